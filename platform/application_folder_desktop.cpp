#include "platform/application_folder.h"

#include "failure/failure.h"
#include "files/file_reason.h"
#include "files/visible_text.h"

#include <QString>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <vector>
#else
#include <unistd.h>
#include <vector>
#endif

namespace vexlore {

namespace {

using Argument = Failure::Argument;

constexpr char Context[] = "vexlore::ApplicationFolder";

// Kept as its parts, not as a sentence: a start-up failure is met before the user's language
// is installed, and is put in it when it is reported.
[[noreturn]] void ThrowNotFound(Argument reason)
{
    throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ApplicationFolder",
                                             "The folder that holds the program could not be found (%1), so its list "
                                             "and pictures cannot be read."),
                        {std::move(reason)});
}

[[noreturn, maybe_unused]] void ThrowNotFound(const std::string& reason)
{
    ThrowNotFound(Failure::Shown(QString::fromLocal8Bit(reason).toStdString()));
}

[[noreturn]] void ThrowNotFound(const char* phrase, std::vector<std::string> values = {})
{
    ThrowNotFound(Failure::Phrase(Context, phrase, std::move(values)));
}

// The program file's path, as the system gives it: never through a QString, which would lose
// bytes that are not valid in the current encoding.
std::filesystem::path ProgramFile()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            ThrowNotFound(std::system_category().message(static_cast<int>(GetLastError())));
        // A full buffer means the name may have been cut; try again with twice the room.
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        if (buffer.size() >= 32768 * 2)
            ThrowNotFound(VEXLORE_TRANSLATABLE("vexlore::ApplicationFolder", "the program's path is too long"));
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0)
        ThrowNotFound(VEXLORE_TRANSLATABLE("vexlore::ApplicationFolder", "the system did not give the program's path"));
    std::error_code error;
    // The path may go through symbolic links; the bundle's own folder is where its data is.
    const std::filesystem::path file = std::filesystem::canonical(buffer.data(), error);
    if (error)
        ThrowNotFound(error.message());
    return file;
#else
    constexpr const char* Self = "/proc/self/exe";
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(Self, buffer.data(), buffer.size());
        if (length < 0)
            ThrowNotFound(ErrorReason(std::error_code(errno, std::generic_category())));
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length)));
        buffer.resize(buffer.size() * 2);
    }
#endif
}

} // namespace

std::filesystem::path ApplicationFolder()
{
    return FolderOfProgram(ProgramFile());
}

std::filesystem::path FolderOfProgram(const std::filesystem::path& programFile)
{
    if (!programFile.is_absolute() || !programFile.has_parent_path())
        ThrowNotFound(VEXLORE_TRANSLATABLE("vexlore::ApplicationFolder", "the system gave \"%1\""), {VisiblePath(programFile)});
    return programFile.parent_path();
}

} // namespace vexlore
