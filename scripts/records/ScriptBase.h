#pragma once
// The record buffer of an instrument script. Its capacity is fixed when it is
// made and it never grows: an append that does not fit sets the overflow flag
// and writes nothing, so a caller writes a whole script step by step and looks
// once at the end whether it fitted. A script is made for one message, filled
// once, detached and sent; it is never rewound.

#include <cstddef>
#include <cstdint>
#include <vector>

struct SScrValveBlock;

class CScrScriptBase {
public:
    explicit CScrScriptBase(std::uint32_t capacity);
    virtual ~CScrScriptBase();
    CScrScriptBase(const CScrScriptBase&) = delete;
    CScrScriptBase& operator=(const CScrScriptBase&) = delete;

    // Hands the written bytes over to the sender (sized to the used length, no
    // copy) and leaves the script without a buffer; the used length stays.
    std::vector<std::uint8_t> Detach();

    const std::uint8_t* GetBytes() const { return m_bytes.data(); }
    std::uint32_t GetUsedLength() const { return m_used; }
    std::uint32_t GetCapacity() const { return m_capacity; }
    bool HasBuffer() const { return !m_bytes.empty(); }

    // Set when an append did not fit: the script is incomplete and must not be sent.
    bool IsOverflow() const { return m_overflow != 0; }
    // Set by the script container when a script declares more recordings than the analyser keeps.
    bool HasTooManyRecordings() const { return m_tooMany != 0; }
    void SetTooManyRecordings() { m_tooMany = 1; }
    // Set by a step that cannot be written as the analyser needs it (a wait for heater 0):
    // its record is left out, so the script must not be sent.
    bool HasRefusedStep() const { return m_refusedStep != 0; }
    void SetRefusedStep() { m_refusedStep = 1; }

    // Control records shared by every script kind.
    void AddRecord32752();                                      // script begin
    void AddRecord32754(std::uint16_t repeatCount);             // counted repeat start
    void AddRecord32755();                                      // repeat stop
    void AddRecord32757(std::uint16_t firstValue, std::uint16_t kind, const void* conditions,
                        std::uint16_t count);                   // conditional repeat start
    void AddRecord32758(std::uint16_t firstValue, const void* conditions,
                        std::uint16_t count);                   // if start
    void AddRecord32759();                                      // if stop
    void AddRecord32760(std::uint16_t recordingCount);          // recordings declared
    void AddRecord32761(std::uint16_t recording, std::uint16_t channelCount);  // recording declared
    void AddRecord32762(std::uint16_t recording, std::uint32_t intervalMs, std::uint16_t channelCount,
                        const std::int16_t* channels);          // record start
    void AddRecord32763();                                      // record stop
    void AddRecord32764(std::uint16_t recording, std::uint16_t channelCount,
                        const std::int16_t* channels);          // store recording
    void AddRecord32765(std::uint16_t stepIndex);               // step marker

    // Record 10, the analyser's valve switching, passed as a whole block.
    void AddRecord10(const SScrValveBlock& block);

protected:
    // Reserves one record and writes its frame: the payload, zero-filled, is
    // returned for the caller to fill; null (and the overflow flag set) when the
    // record would not leave at least one byte of the capacity free.
    std::uint8_t* AppendRecord(std::int32_t opcode, std::size_t payloadLength);

    // An 8-byte head followed by `count` 16-bit channel numbers, zero-padded to 8.
    std::uint8_t* AppendChannelRecord(std::int32_t opcode, std::uint16_t count, const std::int16_t* channels);
    // An 8-byte head (uint16 first value, uint16 second value) followed by condition bytes padded to 8.
    void AppendConditionRecord(std::int32_t opcode, std::uint16_t firstValue, std::uint16_t secondValue,
                               const void* conditions, std::uint16_t count);

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_used = 0;
    std::uint8_t m_tooMany = 0;
    std::uint8_t m_refusedStep = 0;
    std::uint8_t m_overflow = 0;
};
