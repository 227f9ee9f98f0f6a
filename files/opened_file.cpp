/*
 * Builds whole-file and streamed reading on OpenedFile::Read, which may give fewer bytes than
 * asked for.
 */
#include "files/opened_file.h"

namespace vexlore {

bool OpenedFile::ReadAll(std::string& into, std::uint64_t limit, std::error_code& error)
{
    if (m_size > limit)
        return false;
    into.resize(static_cast<std::size_t>(m_size));
    std::size_t done = 0;
    while (done < into.size()) {
        const std::size_t got = Read(into.data() + done, into.size() - done, error);
        // No bytes before the measured size is reached means that the file shrank; `error` then
        // stays clear.
        if (error || got == 0)
            return false;
        done += got;
    }
    // A file that grew since it was opened is not the file that was measured.
    char probe = 0;
    return Read(&probe, 1, error) == 0 && !error;
}

OpenedFileBuffer::int_type OpenedFileBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // After a failure the stream stays ended and the first error is kept, as the file is not read
    // again.
    if (m_error)
        return traits_type::eof();
    const std::size_t got = m_file.Read(m_buffer, sizeof m_buffer, m_error);
    if (got == 0)
        return traits_type::eof();
    setg(m_buffer, m_buffer, m_buffer + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace vexlore
