#include "scripts/records/ScriptRecordReader.h"

#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/ScriptRecordFrame.h"

CScrRecordReader::CScrRecordReader(const std::uint8_t* bytes, std::size_t size)
    : m_bytes(bytes), m_size(bytes ? size : 0)
{
}

CScrRecordReader::EResult CScrRecordReader::Next(SScrRecord& record)
{
    if (m_malformed)
        return kMalformed;
    if (m_offset == m_size)
        return kEnd;
    const std::size_t left = m_size - m_offset;
    if (left < ScrFrame::kHeaderSize) {
        m_malformed = true;
        return kMalformed;
    }
    const std::uint8_t* frame = m_bytes + m_offset;
    const std::int32_t length = LoadLE<std::int32_t>(frame + 4);
    if (length < 0 || length % ScrFrame::kPayloadAlignment != 0 ||
        static_cast<std::size_t>(length) > left - ScrFrame::kHeaderSize) {
        m_malformed = true;
        return kMalformed;
    }
    record.opcode = LoadLE<std::int32_t>(frame);
    record.payload = frame + ScrFrame::kHeaderSize;
    record.length = static_cast<std::uint32_t>(length);
    m_offset += ScrFrame::kHeaderSize + static_cast<std::size_t>(length);
    return kRecord;
}

bool CScrRecordReader::IsWellFormed(const std::uint8_t* bytes, std::size_t size)
{
    CScrRecordReader reader(bytes, size);
    SScrRecord record;
    EResult result;
    while ((result = reader.Next(record)) == kRecord) {
    }
    return result == kEnd;
}
