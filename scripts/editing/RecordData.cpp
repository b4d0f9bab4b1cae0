/*
 * Keeps a recording's name and one flag per entry of the channel table, and turns them into
 * registry entries and script records. Two numberings are in use: the registry lists table
 * indexes, while the start and store records carry the instrument's channel numbers. The registry
 * is searched by name, so a recording has to be registered before its records are appended, and
 * released under the name it was registered with.
 */
#include "scripts/editing/RecordData.h"

#include <algorithm>

#include "core/io/BinaryIO.h"
#include "scripts/records/ScriptBase.h"
#include "scripts/steps/StepTexts.h"
#include "scripts/steps/StepTime.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"

CScrAnlRecordData::CScrAnlRecordData(std::int32_t kind, std::int32_t channelCount, const std::int16_t* channelNumbers,
                                     const CStr& defaultName)
    : m_kind(kind), m_channelCount(std::max(channelCount, 0)), m_channelNumbers(channelNumbers),
      m_defaultName(defaultName)
{
    // Gives flags its length, on which the loops below rely. The count was raised to at least 0
    // above, so the conversion to size_t cannot wrap.
    SetDefaults();
}

CScrAnlRecordData::CScrAnlRecordData(const CScrAnlRecordData& other) = default;

// Takes over the name and the flags alone; the kind, the channel table and the default name stay
// this object's own, unlike in the copy constructor.
CScrAnlRecordData& CScrAnlRecordData::operator=(const CScrAnlRecordData& other)
{
    CDataContainer::operator=(other);
    name = other.name;
    flags = other.flags;
    // Restores one flag per own channel: with a count of 5, three incoming flags are followed by
    // two zeros; with a count of 3, the last two of five are dropped.
    flags.resize(static_cast<std::size_t>(m_channelCount), 0);
    return *this;
}

void CScrAnlRecordData::SetDefaults()
{
    name = m_defaultName;
    flags.assign(static_cast<std::size_t>(m_channelCount), 0);
}

std::size_t CScrAnlRecordData::GetStoredSize() const
{
    return static_cast<std::size_t>(name.GetStreamSize()) + 2 * flags.size() + 1;
}

std::uint16_t CScrAnlRecordData::ReadBody(std::istream& in)
{
    if (!ReadStoredText(in, name))
        return 0;
    // The number of flags is not stored, so the data must be read with the channel count it was
    // written with, or whatever follows is misread.
    for (std::int16_t& flag : flags)
        ReadLE(in, flag);
    return StreamOk(in);
}

std::uint16_t CScrAnlRecordData::WriteBody(std::ostream& out) const
{
    name.Write(out);
    for (const std::int16_t flag : flags)
        WriteLE(out, flag);
    return StreamOk(out);
}

void CScrAnlRecordData::Set(const CStr& newName, const std::int16_t* newFlags)
{
    name = newName;
    // newFlags must hold at least GetChannelCount() values.
    std::copy_n(newFlags, flags.size(), flags.begin());
}

bool CScrAnlRecordData::HasAnyChannel() const
{
    return std::any_of(flags.begin(), flags.end(), [](std::int16_t flag) { return flag != 0; });
}

CStr CScrAnlRecordData::GetChannelListText() const
{
    const SInstrumentFileNames& names = GetInstrumentFileNames(m_kind);
    const SValueFormatEntry* table = names.GetFormatTable();
    CStr text;
    for (const std::uint16_t index : SelectedIndexes()) {
        // A selected index beyond the format table has no name and is left out of the text.
        if (table != nullptr && index < names.GetFormatCount())
            text.AppendWithSeparator(CStr(static_cast<unsigned int>(table[index].GetNameId())), CStr(L", "));
    }
    return text;
}

std::vector<std::uint16_t> CScrAnlRecordData::SelectedIndexes() const
{
    std::vector<std::uint16_t> indexes;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] != 0)
            indexes.push_back(static_cast<std::uint16_t>(i));
    }
    return indexes;
}

std::vector<std::int16_t> CScrAnlRecordData::SelectedChannelNumbers() const
{
    std::vector<std::int16_t> numbers;
    for (const std::uint16_t index : SelectedIndexes()) {
        // With flags 1, 0, 1, 1 and channel numbers 4, 5, -1, 7 the selected indexes are 0, 2, 3
        // and the result is 4, 7.
        if (m_channelNumbers != nullptr && m_channelNumbers[index] != -1)
            numbers.push_back(m_channelNumbers[index]);
    }
    return numbers;
}

void CScrAnlRecordData::RegisterRecording(CRecordingRegistry& registry) const
{
    // A known name gains a reference and keeps the channels of its first registration; CanImport
    // tells whether this step's choice agrees with them.
    if (SRecordingSet* found = registry.Find(name)) {
        found->AddReference();
        return;
    }
    SRecordingSet& added = registry.Add(name);
    added.channels = SelectedIndexes();
}

bool CScrAnlRecordData::CanImport(const CRecordingRegistry& registry) const
{
    const SRecordingSet* found = registry.Find(name);
    // Selected indexes are built in ascending order, so equal choices give equal lists.
    return found == nullptr || found->channels == SelectedIndexes();
}

void CScrAnlRecordData::ReleaseRecording(CRecordingRegistry& registry) const
{
    if (SRecordingSet* found = registry.Find(name))
        found->Release();
}

std::uint16_t CScrAnlRecordData::AppendDeclarations(CScrScriptBase& script, const CRecordingRegistry& registry) const
{
    script.AddRecord32760(static_cast<std::uint16_t>(registry.GetCount()));
    // A name the registry does not hold is declared with 0 channels.
    const SRecordingSet* found = registry.Find(name);
    const auto index = static_cast<std::uint16_t>(registry.IndexOf(name));
    script.AddRecord32761(index, found ? static_cast<std::uint16_t>(found->channels.size()) : 0);
    return index;
}

void CScrAnlRecordData::AppendStartRecords(CScrScriptBase& script, const CRecordingRegistry& registry,
                                           double intervalSeconds) const
{
    const std::uint16_t index = AppendDeclarations(script, registry);
    const std::vector<std::int16_t> channels = SelectedChannelNumbers();
    // The channel list is local, so the pointer passed is valid only during this call.
    script.AddRecord32762(index, SecondsToMilliseconds(intervalSeconds), static_cast<std::uint16_t>(channels.size()),
                          channels.data());
}

void CScrAnlRecordData::AppendStoreRecords(CScrScriptBase& script, const CRecordingRegistry& registry) const
{
    const std::uint16_t index = AppendDeclarations(script, registry);
    const std::vector<std::int16_t> channels = SelectedChannelNumbers();
    script.AddRecord32764(index, static_cast<std::uint16_t>(channels.size()), channels.data());
}

std::size_t FindChannelPosition(std::uint16_t tableIndex, const SRecordingSet& recording)
{
    // In the list 2, 5, 9 the index 5 gives 1 and the index 4 gives 3, the length, so compare with
    // the length before using the result.
    const auto found = std::find(recording.channels.begin(), recording.channels.end(), tableIndex);
    return static_cast<std::size_t>(found - recording.channels.begin());
}
