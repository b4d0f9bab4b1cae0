/*
 * Holds a script as one byte buffer of fixed capacity and appends framed records to it. Every
 * record goes through AppendRecord, which checks the space, writes opcode and length, and returns
 * the zeroed payload for the caller to fill. Channel and condition records have helpers of their
 * own on top of it. Detach hands the bytes over and ends the script's use as a buffer.
 */
#include "scripts/records/ScriptBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/ScriptRecordFrame.h"
#include "scripts/records/ValveBlocks.h"

// The buffer gets its full size at once and is not enlarged when appending, so a payload pointer
// stays valid until Detach.
CScrScriptBase::CScrScriptBase(std::uint32_t capacity)
    : m_bytes(capacity), m_capacity(capacity)
{
}

CScrScriptBase::~CScrScriptBase() = default;

std::vector<std::uint8_t> CScrScriptBase::Detach()
{
    std::vector<std::uint8_t> bytes = std::move(m_bytes);
    // A moved-from vector has no guaranteed content. Emptying it explicitly is what lets
    // AppendRecord recognise a detached script.
    m_bytes = {};
    // Cuts off the unused rest. The minimum matters on a second call: m_used still holds the old
    // count, and without it the empty vector would grow to that many zeros.
    bytes.resize(std::min<std::size_t>(bytes.size(), m_used));
    return bytes;
}

std::uint8_t* CScrScriptBase::AppendRecord(std::int32_t opcode, std::size_t payloadLength)
{
    // 64-bit arithmetic: no record size can wrap the test around. A detached
    // script has no buffer left to write into, so it refuses like a full one.
    // The frame's length field is signed 32-bit; a longer payload cannot be framed.
    const std::uint64_t recordSize = ScrFrame::kHeaderSize + std::uint64_t{payloadLength};
    // The comparison also refuses a record that would fill the buffer exactly: with 1000 of 1024
    // bytes used, a record of 23 bytes including its header fits and one of 24 does not.
    if (m_bytes.empty() || payloadLength > std::uint64_t{INT32_MAX} ||
        std::uint64_t{m_used} + recordSize >= m_capacity) {
        // The mark stays set, but it is not tested above, so a shorter record can still be
        // appended after a refused one. A caller must check the mark before relying on the script
        // being complete.
        m_overflow = 1;
        return nullptr;
    }
    std::uint8_t* record = m_bytes.data() + m_used;
    StoreLE(record, opcode);
    StoreLE(record + 4, static_cast<std::int32_t>(payloadLength));
    std::uint8_t* payload = record + ScrFrame::kHeaderSize;
    // Callers rely on this, since many write only some of the payload bytes.
    std::memset(payload, 0, payloadLength);
    m_used += static_cast<std::uint32_t>(recordSize);
    return payload;
}

std::uint8_t* CScrScriptBase::AppendChannelRecord(std::int32_t opcode, std::uint16_t count,
                                                  const std::int16_t* channels)
{
    // The first 8 bytes are left for the caller's own values, and the channel numbers follow at
    // two bytes each: three channels fill bytes 8 to 13.
    std::uint8_t* payload = AppendRecord(opcode, 8 + ScrFrame::PaddedLength(2 * std::size_t{count}));
    // With a null channel list the record keeps its length and the numbers stay zero.
    if (payload && channels) {
        for (std::size_t i = 0; i < count; ++i)
            StoreLE(payload + 8 + 2 * i, channels[i]);
    }
    return payload;
}

void CScrScriptBase::AppendConditionRecord(std::int32_t opcode, std::uint16_t firstValue,
                                           std::uint16_t secondValue, const void* conditions,
                                           std::uint16_t count)
{
    // The count only determines the length and is not stored itself, so a reader sees the padded
    // size.
    std::uint8_t* payload = AppendRecord(opcode, 8 + ScrFrame::PaddedLength(count));
    if (!payload)
        return;
    StoreLE(payload, firstValue);
    StoreLE(payload + 2, secondValue);
    // memcpy must not be given a null pointer even for zero bytes, hence both tests.
    if (conditions && count)
        std::memcpy(payload + 8, conditions, count);
}

void CScrScriptBase::AddRecord32752()
{
    AppendRecord(ScrFrame::kScriptBegin, 0);
}

void CScrScriptBase::AddRecord32754(std::uint16_t repeatCount)
{
    if (std::uint8_t* payload = AppendRecord(ScrFrame::kRepeatStartCounted, 8))
        StoreLE(payload, repeatCount);
}

void CScrScriptBase::AddRecord32755()
{
    AppendRecord(ScrFrame::kRepeatStop, 0);
}

void CScrScriptBase::AddRecord32757(std::uint16_t firstValue, std::uint16_t kind, const void* conditions,
                                    std::uint16_t count)
{
    AppendConditionRecord(ScrFrame::kRepeatStartConditional, firstValue, kind, conditions, count);
}

void CScrScriptBase::AddRecord32758(std::uint16_t firstValue, const void* conditions, std::uint16_t count)
{
    // This record has one value of its own, so the second is sent as 0.
    AppendConditionRecord(ScrFrame::kIfStart, firstValue, 0, conditions, count);
}

void CScrScriptBase::AddRecord32759()
{
    AppendRecord(ScrFrame::kIfStop, 0);
}

void CScrScriptBase::AddRecord32760(std::uint16_t recordingCount)
{
    if (std::uint8_t* payload = AppendRecord(ScrFrame::kRecordingsDeclared, 8))
        StoreLE(payload, recordingCount);
}

void CScrScriptBase::AddRecord32761(std::uint16_t recording, std::uint16_t channelCount)
{
    if (std::uint8_t* payload = AppendRecord(ScrFrame::kRecordingDeclared, 8)) {
        StoreLE(payload, recording);
        StoreLE(payload + 2, channelCount);
    }
}

void CScrScriptBase::AddRecord32762(std::uint16_t recording, std::uint32_t intervalMs,
                                    std::uint16_t channelCount, const std::int16_t* channels)
{
    if (std::uint8_t* payload = AppendChannelRecord(ScrFrame::kRecordStart, channelCount, channels)) {
        // The interval takes four bytes, which moves the recording to byte 4 and the count to byte
        // 6. In record 32764 they are at 0 and 2.
        StoreLE(payload, intervalMs);
        StoreLE(payload + 4, recording);
        StoreLE(payload + 6, channelCount);
    }
}

void CScrScriptBase::AddRecord32763()
{
    AppendRecord(ScrFrame::kRecordStop, 0);
}

void CScrScriptBase::AddRecord32764(std::uint16_t recording, std::uint16_t channelCount,
                                    const std::int16_t* channels)
{
    if (std::uint8_t* payload = AppendChannelRecord(ScrFrame::kStoreRecording, channelCount, channels)) {
        StoreLE(payload, recording);
        StoreLE(payload + 2, channelCount);
    }
}

void CScrScriptBase::AddRecord32765(std::uint16_t stepIndex)
{
    if (std::uint8_t* payload = AppendRecord(ScrFrame::kStepMarker, 8))
        StoreLE(payload, stepIndex);
}

// The opcode is the plain number 10, the value of kSetValves in CScr4810Types, which this class
// does not derive from.
void CScrScriptBase::AddRecord10(const SScrValveBlock& block)
{
    if (std::uint8_t* payload = AppendRecord(10, SScrValveBlock::kSize))
        block.Encode(payload);
}
