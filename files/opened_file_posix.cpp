/*
 * Opens, checks and reads a file through a POSIX descriptor. The constructor stores the descriptor
 * in m_handle only when all its checks have passed and closes it otherwise, so Read and the
 * destructor can go by m_handle alone.
 */
#include "files/opened_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlore {

OpenedFile::OpenedFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_look = LookAfterFailedOpen(path, std::error_code(errno, std::generic_category()));
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // errno is saved here, before the close below can change it.
        m_look = {FileKind::Unreachable, std::error_code(errno, std::generic_category()), {}};
    } else if (S_ISDIR(status.st_mode)) {
        m_look.kind = FileKind::Folder;
    } else if (!S_ISREG(status.st_mode)) {
        m_look.kind = FileKind::Special;
    } else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        // Reading is to start with O_NONBLOCK cleared, so a file whose flags cannot be changed is
        // refused.
        m_look = {FileKind::Unreachable, std::error_code(errno, std::generic_category()), {}};
    } else {
        m_look.kind = FileKind::RegularFile;
        m_size = static_cast<std::uint64_t>(status.st_size);
        m_handle = fd;
        return;
    }
    ::close(fd);
}

OpenedFile::~OpenedFile()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
}

// `error` is not cleared on success, so callers pass in a clear one.
std::size_t OpenedFile::Read(char* into, std::size_t length, std::error_code& error)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), into, length);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal that interrupts the call before any byte is read is no failure; the read is
        // tried again.
        if (errno != EINTR) {
            error = std::error_code(errno, std::generic_category());
            return 0;
        }
    }
}

} // namespace vexlore
