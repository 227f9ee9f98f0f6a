#include "files/folder_check.h"

#include "files/description_file.h"
#include "files/list_file.h"
#include "files/visible_text.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace vexlore {

namespace {

constexpr char Context[] = "vexlore::CheckFolder";

// A province list as one language's run reads it: the list it asks for, or the preferred list in
// its place where that stands there (ReadListFile).
struct ListReading {
    std::string_view fileName;
    std::string_view preferredFileName;
};

// The readings of the province lists, English's then French's.
constexpr ListReading ListReadings[] = {
    {"Provinces.txt", ""},
    {"Provinces.txt", "Provinces_fr.txt"},
};

// What the check has found so far: the problems, each once, and the names whose pictures it
// checks, each once, in the order they came.
class Findings {
public:
    void Add(const Failure& problem)
    {
        const auto same = [&problem](const Failure& seen) { return std::string_view(seen.what()) == problem.what(); };
        const bool known = std::any_of(m_check.problems.begin(), m_check.problems.end(), same);
        if (!known)
            m_check.problems.push_back(problem);
    }

    void AddNames(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
                m_names.push_back(name);
        }
    }

    const std::vector<std::string>& Names() const { return m_names; }
    void CountPicture() { ++m_check.picturesChecked; }
    FolderCheck Result() { return std::move(m_check); }

private:
    FolderCheck m_check;
    std::vector<std::string> m_names;
};

// The picture at `path` read, checked and decoded; throws the Failure that names the fault.
DecodedSize Decoded(const PictureFiles& files, const std::filesystem::path& path, const PictureDecoder& decode)
{
    try {
        return decode(path, files.Read(path));
    } catch (const std::bad_alloc&) {
        PictureFiles::ThrowLoadFailure(path, Failure::Phrase(Context, VEXLORE_TRANSLATABLE("vexlore::CheckFolder",
                                                                                           "Not enough memory to read it")));
    }
}

// The flag picture of `name` and its double-size version, as the program shows them.
void CheckPicture(PictureFiles& files, std::string_view name, const PictureDecoder& decode, Findings& findings)
{
    std::filesystem::path path;
    DecodedSize size;
    try {
        path = files.FlagPicturePath(name);
        findings.CountPicture();
        size = Decoded(files, path, decode);
    } catch (const Failure& problem) {
        findings.Add(problem);
        return;
    }
    const std::filesystem::path sharp = files.DoubleSizeOf(path);
    if (sharp.empty())
        return;
    try {
        findings.CountPicture();
        const DecodedSize sharpSize = Decoded(files, sharp, decode);
        if (sharpSize != DecodedSize{size.width * 2, size.height * 2}) {
            throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::CheckFolder",
                                                     "The double-size flag picture \"%1\" is %2 x %3 pixels, not "
                                                     "twice the %4 x %5 of \"%6\", so it is never shown."),
                          {Failure::Shown(VisiblePath(sharp)), Failure::Shown(std::to_string(sharpSize.width)),
                           Failure::Shown(std::to_string(sharpSize.height)), Failure::Shown(std::to_string(size.width)),
                           Failure::Shown(std::to_string(size.height)), Failure::Shown(VisiblePath(path))});
        }
    } catch (const Failure& problem) {
        findings.Add(problem);
    }
}

} // namespace

FolderCheck CheckFolder(const std::filesystem::path& folder, const NameKey& key, std::size_t listLength,
                        const PictureDecoder& decode)
{
    Findings findings;
    // A folder mistyped or not there is one problem, rather than one for each file it lacks.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        findings.Add(Failure(Context, VEXLORE_TRANSLATABLE("vexlore::CheckFolder", "The folder \"%1\" was not found."),
                             {Failure::Shown(VisiblePath(folder))}));
        return findings.Result();
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        findings.Add(Failure(Context, VEXLORE_TRANSLATABLE("vexlore::CheckFolder", "\"%1\" is a file, not a folder."),
                             {Failure::Shown(VisiblePath(folder))}));
        return findings.Result();
    }
    // Each file the program reads from its folder is read here by the reader the program uses,
    // its failures added to the findings, and the flag names it holds to the names.
    for (const ListReading& reading : ListReadings) {
        const ListFileContents list =
            ReadListFileContents(folder, reading.fileName, reading.preferredFileName, key, listLength);
        if (list.failure)
            findings.Add(*list.failure);
        findings.AddNames(list.names);
        // The descriptions that go with the list, which a lesson goes on without.
        for (const Failure& problem : ReadDescriptionFile(folder, DescriptionFileFor(reading.fileName),
                                                          DescriptionFileFor(reading.preferredFileName), key,
                                                          listLength)
                                          .problems) {
            findings.Add(problem);
        }
    }

    PictureFiles pictures(folder, key);
    for (const std::string& name : findings.Names())
        CheckPicture(pictures, name, decode, findings);
    return findings.Result();
}

} // namespace vexlore
