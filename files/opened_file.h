#pragma once

#include "files/file_kind.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <streambuf>
#include <string>
#include <system_error>

namespace vexlore {

// A file opened for reading only when what stands at its path is a regular file.
class OpenedFile {
public:
    // Opens `path` (symbolic links followed) without waiting for anything, then looks at what was
    // opened: a FIFO, device or socket is refused before a byte is read, so no file put in place
    // of another can block the program. Nothing is checked before the open, so nothing can be
    // swapped in between a check and the open. On refusal Look() says what stands there and
    // why; Look().kind is RegularFile exactly when the file is open. Missing means that nothing
    // at all stands at the path: a symbolic link to nothing is Unreachable.
    explicit OpenedFile(const std::filesystem::path& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    const FileLook& Look() const { return m_look; }
    bool IsOpen() const { return m_look.kind == FileKind::RegularFile; }

    // The file's length in bytes, as it was when it was opened.
    std::uint64_t Size() const { return m_size; }

    // Reads up to `length` bytes into `into`: the count read, 0 at the end of the file. On a
    // failure returns 0 and sets `error`.
    std::size_t Read(char* into, std::size_t length, std::error_code& error);

    // Reads the whole file when it holds at most `limit` bytes. A failure sets `error`; a file
    // that is longer than `limit` or that changes length while it is read leaves `error` clear
    // and returns false.
    bool ReadAll(std::string& into, std::uint64_t limit, std::error_code& error);

private:
    FileLook m_look;
    std::uint64_t m_size = 0;
    std::intptr_t m_handle = -1;
};

// A stream buffer that reads an open file, for std::istream. A read failure is kept in
// Error() and ends the stream.
class OpenedFileBuffer : public std::streambuf {
public:
    explicit OpenedFileBuffer(OpenedFile& file) : m_file(file) {}

    const std::error_code& Error() const { return m_error; }

protected:
    int_type underflow() override;

private:
    OpenedFile& m_file;
    std::error_code m_error;
    char m_buffer[4096];
};

} // namespace vexlore
