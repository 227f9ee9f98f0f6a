/*
 * Turns the outcome of opening or reading a file into a phrase that fits inside a Failure's
 * message. FileReason chooses by the kind of the look and hands over to ErrorReason where only the
 * error code tells the cause. ErrorReason searches a fixed table and falls back on the system's
 * text. The texts are marked with the same context string that Phrase passes on, so the two have
 * to be changed together.
 */
#include "files/file_reason.h"

#include "files/visible_text.h"

#include <array>
#include <utility>

namespace vexlore {

namespace {

using Argument = Failure::Argument;

// `values` fill the numbered places of `text`, the first one going to %1; phrases without such
// places leave it empty.
Argument Phrase(const char* text, std::vector<std::string> values = {})
{
    return Failure::Phrase("vexlore::FileReason", text, std::move(values));
}

// One row of the table below. The table is constexpr, so `phrase` has to point to text that lives
// as long as the program, such as a literal.
struct KnownError {
    std::errc error;
    const char* phrase;
};

// The system errors a file can meet, in the words of the C library's English messages.
constexpr std::array KnownErrors{
    KnownError{std::errc::no_such_file_or_directory, VEXLORE_TRANSLATABLE("vexlore::FileReason", "No such file or directory")},
    KnownError{std::errc::permission_denied, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Permission denied")},
    KnownError{std::errc::operation_not_permitted, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Operation not permitted")},
    KnownError{std::errc::too_many_symbolic_link_levels, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Too many levels of symbolic links")},
    KnownError{std::errc::filename_too_long, VEXLORE_TRANSLATABLE("vexlore::FileReason", "File name too long")},
    KnownError{std::errc::is_a_directory, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Is a directory")},
    KnownError{std::errc::not_a_directory, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Not a directory")},
    KnownError{std::errc::io_error, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Input/output error")},
    KnownError{std::errc::too_many_files_open, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Too many open files")},
    KnownError{std::errc::too_many_files_open_in_system, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Too many open files in system")},
    KnownError{std::errc::not_enough_memory, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Cannot allocate memory")},
    KnownError{std::errc::no_such_device_or_address, VEXLORE_TRANSLATABLE("vexlore::FileReason", "No such device or address")},
    KnownError{std::errc::no_such_device, VEXLORE_TRANSLATABLE("vexlore::FileReason", "No such device")},
    KnownError{std::errc::value_too_large, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Value too large for defined data type")},
    KnownError{std::errc::file_too_large, VEXLORE_TRANSLATABLE("vexlore::FileReason", "File too large")},
    KnownError{std::errc::resource_unavailable_try_again, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Resource temporarily unavailable")},
    KnownError{std::errc::invalid_argument, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Invalid argument")},
    KnownError{std::errc::device_or_resource_busy, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Device or resource busy")},
    KnownError{std::errc::text_file_busy, VEXLORE_TRANSLATABLE("vexlore::FileReason", "Text file busy")},
};

} // namespace

Failure::Argument ErrorReason(std::error_code error)
{
    // Comparing an error_code with a std::errc tests for equivalence, not for the same number and
    // category, so codes of the system category match as well. EACCES, for example, equals
    // std::errc::permission_denied and gives "Permission denied".
    for (const KnownError& known : KnownErrors) {
        if (error == known.error)
            return Phrase(known.phrase);
    }
    // Passed on as a finished value, not as a phrase, because the system's text is none of the
    // marked ones.
    return Failure::Shown(error.message());
}

// Meant for a file that was refused: the look of an open file holds no cause to put into words.
Failure::Argument FileReason(const FileLook& look)
{
    switch (look.kind) {
    case FileKind::Missing:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::FileReason", "File not found"));
    case FileKind::Folder:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::FileReason", "it is a folder"));
    case FileKind::Special:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::FileReason", "it is not a regular file"));
    case FileKind::ParentNotFolder:
        // Names the path that blocks the way, not the one asked for: when "/a/b" is a file, a
        // failed open of "/a/b/c" gives "/a/b" here.
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::FileReason", "\"%1\" is not a folder"), {VisiblePath(look.notFolder)});
    // These kinds have no phrase of their own. Listing them in place of a default lets a compiler
    // that checks switches point out a kind added to FileKind later.
    case FileKind::Unreachable:
    case FileKind::RegularFile:
        break;
    }
    return ErrorReason(look.error);
}

} // namespace vexlore
