/*
 * Stores and restores one log entry, a time stamp followed by its text; reading accepts two text
 * forms, writing produces one.
 */
#include "sample/log/SampleLogItem.h"

#include "core/io/BinaryIO.h"

#include <utility>

CSampleLogItem::CSampleLogItem()
{
    SetDefaults();
}

CSampleLogItem::CSampleLogItem(const CTimeStamp& time, const CStr& text) : m_time(time), m_text(text) {}

void CSampleLogItem::SetDefaults()
{
    m_time.Clear();
    m_text.Empty();
}

std::size_t CSampleLogItem::GetStoredSize() const
{
    return CTimeStamp::StoredSize + static_cast<std::size_t>(m_text.GetStreamSize());
}

std::uint16_t CSampleLogItem::ReadBody(std::istream& in)
{
    CTimeStamp time;
    if (!time.Read(in))
        return 0;
    CStr text;
    if (CStr::IsStreamString(in)) {
        text.Read(in);
    } else {
        std::uint16_t length = 0;
        if (!ReadLE(in, length))
            return 0;
        text.ReadAnsi(in, length);
    }
    // This check covers both text branches, whose reads return nothing that is tested here. The
    // members are set only after it, so a failed read leaves the entry as it was.
    if (in.fail())
        return 0;
    m_time = std::move(time);
    m_text = std::move(text);
    return 1;
}

std::uint16_t CSampleLogItem::WriteBody(std::ostream& out) const
{
    m_time.Write(out);
    m_text.Write(out);
    return StreamOk(out);
}
