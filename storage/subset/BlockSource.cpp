/*
 * Reads blocks at given offsets from a seekable stream, clearing its state flags around each
 * access.
 */
#include "storage/subset/BlockSource.h"

#include <istream>

CBlockSource::~CBlockSource() = default;

CIStreamBlockSource::CIStreamBlockSource(std::istream& in) : m_in(in) {}

std::uint64_t CIStreamBlockSource::Size()
{
    if (!m_sized) {
        m_sized = true;
        // A failed state left by an earlier read would make tellg return -1 and the size 0.
        m_in.clear();
        m_in.seekg(0, std::ios::end);
        const std::streamoff end = m_in.tellg();
        m_size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        m_in.clear();
    }
    return m_size;
}

int CIStreamBlockSource::ReadAt(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got)
{
    got = 0;
    if (offset >= Size())
        return 0;
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(offset));
    if (!m_in)
        return 0;
    m_in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(n));
    got = static_cast<std::size_t>(m_in.gcount());
    // A short read sets the end and fail flags, which must not stay for the stream's next user.
    m_in.clear();
    return 0;
}

