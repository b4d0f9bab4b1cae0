#pragma once
// The recording part of the recording steps: a recording's name and its choice of the
// kind's channels. It keeps the script's recording registry consistent (every step that
// names a recording holds one reference to its entry; an entry lists the table indexes
// of its channels) and writes the recording declarations and the start or store record.

#include <cstdint>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

class CRecordingRegistry;
class CScrScriptBase;
struct SRecordingSet;

class CScrAnlRecordData : public CDataContainer {
public:
    // channelNumbers: one instrument channel per entry of the kind's channel table, -1
    // for one the step cannot record; not owned, it outlives the data.
    CScrAnlRecordData(std::int32_t kind, std::int32_t channelCount, const std::int16_t* channelNumbers,
                      const CStr& defaultName);
    CScrAnlRecordData(const CScrAnlRecordData& other);
    CScrAnlRecordData& operator=(const CScrAnlRecordData& other);

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Replaces the name and copies the channel count's flags.
    void Set(const CStr& name, const std::int16_t* flags);
    bool HasAnyChannel() const;
    // The selected channels' names in table order, joined with ", ".
    CStr GetChannelListText() const;

    void RegisterRecording(CRecordingRegistry& registry) const;
    bool CanImport(const CRecordingRegistry& registry) const;
    void ReleaseRecording(CRecordingRegistry& registry) const;

    void AppendStartRecords(CScrScriptBase& script, const CRecordingRegistry& registry, double intervalSeconds) const;
    void AppendStoreRecords(CScrScriptBase& script, const CRecordingRegistry& registry) const;

    std::int32_t GetChannelCount() const { return m_channelCount; }
    // The instrument channel of the table entry; -1 for one the step cannot record.
    std::int16_t GetChannelNumber(int index) const
    {
        return index >= 0 && index < m_channelCount && m_channelNumbers ? m_channelNumbers[index] : -1;
    }
    const CStr& GetName() const { return name; }

    CStr name;
    std::vector<std::int16_t> flags;

private:
    std::vector<std::uint16_t> SelectedIndexes() const;
    std::vector<std::int16_t> SelectedChannelNumbers() const;
    // 0x7FF8 and 0x7FF9; the recording's index.
    std::uint16_t AppendDeclarations(CScrScriptBase& script, const CRecordingRegistry& registry) const;

    std::int32_t m_kind;
    std::int32_t m_channelCount;
    const std::int16_t* m_channelNumbers;
    CStr m_defaultName;
};

// The position of a channel's table index in a registry entry's channel list; the list's
// length when the entry does not hold it.
std::size_t FindChannelPosition(std::uint16_t tableIndex, const SRecordingSet& recording);
