#include "files/opened_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <climits>

namespace vexlore {

// Windows has no FIFO that can stand in a folder: opening never waits, and the open file is
// checked as on other systems.
OpenedFile::OpenedFile(const std::filesystem::path& path)
{
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        // A name that Windows cannot hold (a tab, a line break, '<') names no file there.
        const int savedErrno = errno == EINVAL ? ENOENT : errno;
        std::error_code notAFolder;
        // Windows refuses to open a folder as "access denied".
        if (savedErrno == EACCES && std::filesystem::is_directory(path, notAFolder))
            m_look.kind = FileKind::Folder;
        else
            m_look = LookAfterFailedOpen(path, std::error_code(savedErrno, std::generic_category()));
        return;
    }
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0) {
        m_look = {FileKind::Unreachable, std::error_code(errno, std::generic_category()), {}};
    } else if ((status.st_mode & _S_IFMT) == _S_IFDIR) {
        m_look.kind = FileKind::Folder;
    } else if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        m_look.kind = FileKind::Special;
    } else {
        m_look.kind = FileKind::RegularFile;
        m_size = static_cast<std::uint64_t>(status.st_size);
        m_handle = fd;
        return;
    }
    ::_close(fd);
}

OpenedFile::~OpenedFile()
{
    if (m_handle >= 0)
        ::_close(static_cast<int>(m_handle));
}

std::size_t OpenedFile::Read(char* into, std::size_t length, std::error_code& error)
{
    const unsigned chunk = length > INT_MAX ? INT_MAX : static_cast<unsigned>(length);
    const int got = ::_read(static_cast<int>(m_handle), into, chunk);
    if (got < 0) {
        error = std::error_code(errno, std::generic_category());
        return 0;
    }
    return static_cast<std::size_t>(got);
}

} // namespace vexlore
