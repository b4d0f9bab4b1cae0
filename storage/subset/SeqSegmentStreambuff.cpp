#include "storage/subset/SeqSegmentStreambuff.h"

#include <algorithm>

#include "storage/subset/SeqFileSegment.h"

CSeqSegmentStreambuff::CSeqSegmentStreambuff(std::shared_ptr<CWriteSegment> writer, std::size_t bufferSize)
    : m_writer(std::move(writer)), m_buffer(std::max(bufferSize, kMinimumBuffer), '\0')
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CSeqSegmentStreambuff::CSeqSegmentStreambuff(std::shared_ptr<CReadSegment> reader, std::size_t bufferSize)
    : m_reader(std::move(reader)), m_buffer(std::max(bufferSize, kMinimumBuffer), '\0')
{
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
    Fill();
}

CSeqSegmentStreambuff::~CSeqSegmentStreambuff()
{
    if (m_writer)
        Flush();
}

bool CSeqSegmentStreambuff::Flush()
{
    if (!m_writer)
        return false;
    const std::size_t waiting = static_cast<std::size_t>(pptr() - pbase());
    if (waiting == 0)
        return m_writer->IsOpen();
    m_writer->Write(pbase(), static_cast<std::uint32_t>(waiting));
    if (!m_writer->IsOpen())
        return false;
    m_flushed += waiting;
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return true;
}

bool CSeqSegmentStreambuff::Fill()
{
    if (!m_reader)
        return false;
    std::uint32_t count = 0;
    m_reader->Read(m_buffer.data(), static_cast<std::uint32_t>(m_buffer.size()), &count);
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
    return count > 0;
}

CSeqSegmentStreambuff::int_type CSeqSegmentStreambuff::overflow(int_type c)
{
    if (!m_writer || !Flush())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int CSeqSegmentStreambuff::sync()
{
    if (m_reader)
        return 0;
    return Flush() ? 0 : -1;
}

CSeqSegmentStreambuff::int_type CSeqSegmentStreambuff::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!m_reader || !m_reader->IsOpen() || !Fill())
        return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

CSeqSegmentStreambuff::pos_type CSeqSegmentStreambuff::seekoff(off_type, std::ios_base::seekdir dir,
                                                               std::ios_base::openmode)
{
    if (dir != std::ios_base::cur)
        return pos_type(0);
    if (m_writer)
        return pos_type(static_cast<off_type>(m_flushed + static_cast<std::size_t>(pptr() - pbase())));
    return pos_type(static_cast<off_type>(gptr() - eback()));
}

CSeqSegmentStreambuff::pos_type CSeqSegmentStreambuff::seekpos(pos_type, std::ios_base::openmode)
{
    return pos_type(0);
}
