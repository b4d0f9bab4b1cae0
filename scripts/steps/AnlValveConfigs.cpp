/*
 * Supplies what differs between the valve steps: their control numbers, valve names, stored
 * layouts and instrument records. The constructors hand a table of valve entries to the base
 * configuration, and the overrides then work on states passed in as arguments, so one object can
 * serve many steps. Reading brings old set-valves layouts up to the current meaning of open and
 * close, writing uses the current layout only, and WriteRecords turns valve states into blocks of
 * open and close lists. Each size method must agree with what its write method puts out.
 */
#include "scripts/steps/AnlValveConfigs.h"

#include <string>

#include "core/io/BinaryIO.h"
#include "scripts/records/Script4810.h"
#include "scripts/records/ValveBlocks.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

namespace {

constexpr std::int32_t kAnalyserValves = 25;
constexpr std::int32_t kDegasValves = 15;

// Each valve takes three consecutive control numbers, so valve n starts at firstButton + 3 * n.
// With 1091 and 25 valves, valve 0 gets 1091 to 1093 and valve 24 gets 1163 to 1165, just below
// the 1166 that the constructor passes next. The degas range, 1046 with 15 valves, ends at 1090,
// so the two ranges don't overlap.
std::vector<NScrSetValves::SValveEntry> SetValvesEntries(std::int32_t count, std::int32_t firstButton)
{
    std::vector<NScrSetValves::SValveEntry> entries;
    for (std::int32_t n = 0; n < count; ++n)
        entries.push_back({n, firstButton + 3 * n, firstButton + 1 + 3 * n, firstButton + 2 + 3 * n});
    return entries;
}

// One control per valve here: valves 0 to 24 get 1001 to 1025, and the constructor's own numbers
// 1026 and 1000 lie on either side of that range.
std::vector<NScrSelectValve::SValveEntry> SelectValveEntries()
{
    std::vector<NScrSelectValve::SValveEntry> entries;
    for (std::int32_t n = 0; n < kAnalyserValves; ++n)
        entries.push_back({n, 1001 + n});
    return entries;
}

CStr NumberText(const char16_t* prefix, std::int32_t number)
{
    std::u16string text = prefix;
    // The digits from to_string are plain ASCII, so widening each char gives the right UTF-16
    // character.
    for (char c : std::to_string(number))
        text.push_back(static_cast<char16_t>(c));
    return CStr(std::move(text));
}

// No count is stored: the number of values read is the size the vector already has. The caller
// must size it to the valve count first, or the fields after the list are read from the wrong
// place.
void ReadStateList(std::istream& in, std::vector<std::uint16_t>& states)
{
    for (std::uint16_t& state : states)
        ReadLE(in, state);
}

void WriteStateList(std::ostream& out, const std::vector<std::uint16_t>& states)
{
    for (std::uint16_t state : states)
        WriteLE(out, state);
}

// The old layouts stored open as 1 and close as 0.
void SwapOpenAndClose(std::vector<std::uint16_t>& states)
{
    // Values other than open and close stay as they are. The second test must be an else branch,
    // otherwise a state just changed to close would be turned back to open.
    for (std::uint16_t& state : states) {
        if (state == NScrSetValves::kOpen)
            state = NScrSetValves::kClose;
        else if (state == NScrSetValves::kClose)
            state = NScrSetValves::kOpen;
    }
}

// Pairs ids and states by index and stops at the end of the shorter list. A state that is neither
// open nor close puts its valve in neither list: ids 0, 1, 2 with open, close, unchanged give open
// {0} and close {1}.
template <class Block>
Block ValveLists(const std::vector<std::int32_t>& ids, const std::vector<std::uint16_t>& states)
{
    Block block;
    for (std::size_t i = 0; i < ids.size() && i < states.size(); ++i) {
        // The block holds valve ids as single bytes, so an id outside 0 to 255 is left out rather
        // than cut down to another valve's number.
        if (ids[i] < 0 || ids[i] > 0xFF)
            continue;
        if (states[i] == NScrSetValves::kOpen)
            block.open.Add(static_cast<std::uint8_t>(ids[i]));
        else if (states[i] == NScrSetValves::kClose)
            block.close.Add(static_cast<std::uint8_t>(ids[i]));
    }
    return block;
}

}  // namespace

// The printed numbers skip 20, so the offset changes after the calibration valve: 17 gives "18",
// 18 gives "Cal 19", 19 gives "21" and 24 gives "26".
CStr AnalyserValveName(std::int32_t valve)
{
    if (valve < 0 || valve >= kAnalyserValves)
        return {};
    if (valve < 18)
        return NumberText(u"", valve + 1);
    if (valve == 18)
        return CStr(u"Cal 19");
    return NumberText(u"", valve + 2);
}

CStr DegasValveName(std::int32_t valve)
{
    if (valve < 0 || valve >= kDegasValves)
        return {};
    return NumberText(u"D", valve + 1);
}

// ---------------------------------------------------------------- analysis manifold

CScrAnlSetValvesConfig::CScrAnlSetValvesConfig()
    : CConfig(SetValvesEntries(kAnalyserValves, 1091), {1166, 1167, 1168, 30053, 1169, 1170, 15170, 1172})
{
}

CStr CScrAnlSetValvesConfig::GetName() const { return CStr(kStrAnalyserSetValvesName); }
std::uint16_t CScrAnlSetValvesConfig::GetTypeCode() const { return kStepSetValves; }
CStr CScrAnlSetValvesConfig::GetValveName(std::int32_t id) const { return AnalyserValveName(id); }
std::uint8_t CScrAnlSetValvesConfig::GetVersion() const { return 2; }
// Two bytes per valve state plus two for the additional state, 52 bytes for 25 valves. Change it
// together with WriteStates.
std::size_t CScrAnlSetValvesConfig::GetStatesSize() const { return 2 * GetValves().size() + 2; }

void CScrAnlSetValvesConfig::ReadStates(std::istream& in, std::uint8_t version, NScrSetValves::SScrState& data) const
{
    ReadStateList(in, data.states);
    if (version > 1) {
        ReadLE(in, data.additional);
        return;
    }
    // A version 1 body ends after the valve states, so nothing more may be read. The states are
    // swapped to today's meaning and the additional state gets a neutral value.
    SwapOpenAndClose(data.states);
    data.additional = NScrSetValves::kUnchanged;
}

void CScrAnlSetValvesConfig::WriteStates(std::ostream& out, const NScrSetValves::SScrState& data) const
{
    WriteStateList(out, data.states);
    WriteLE(out, data.additional);
}

void CScrAnlSetValvesConfig::WriteRecords(CScrScript4810& script, const std::vector<std::int32_t>& ids,
                                          const std::vector<std::uint16_t>& states, std::uint16_t additional) const
{
    SScrValveBlock block = ValveLists<SScrValveBlock>(ids, states);
    // The block has its own codes for the additional state, so it is translated and not copied;
    // whatever is neither open nor close becomes kAdditionalOther.
    block.additionalState = additional == NScrSetValves::kOpen    ? SScrValveBlock::kAdditionalOpen
                            : additional == NScrSetValves::kClose ? SScrValveBlock::kAdditionalClose
                                                                  : SScrValveBlock::kAdditionalOther;
    script.AddRecord10(block);
}

// ---------------------------------------------------------------- degas manifold

CScrDegSetValvesConfig::CScrDegSetValvesConfig()
    : CConfig(SetValvesEntries(kDegasValves, 1046), {-1, -1, -1, 30052, 1169, 1170, 15170, 1172})
{
}

CStr CScrDegSetValvesConfig::GetName() const { return CStr(kStrDegasSetValvesName); }
std::uint16_t CScrDegSetValvesConfig::GetTypeCode() const { return kStepDegasSetValves; }
CStr CScrDegSetValvesConfig::GetValveName(std::int32_t id) const { return DegasValveName(id); }
std::uint8_t CScrDegSetValvesConfig::GetVersion() const { return 2; }
// Two bytes per valve and no additional state, 30 bytes for 15 valves.
std::size_t CScrDegSetValvesConfig::GetStatesSize() const { return 2 * GetValves().size(); }

// The additional state isn't part of this layout, so data.additional keeps the value it had before
// the call.
void CScrDegSetValvesConfig::ReadStates(std::istream& in, std::uint8_t version, NScrSetValves::SScrState& data) const
{
    ReadStateList(in, data.states);
    if (version < 2)
        SwapOpenAndClose(data.states);
}

void CScrDegSetValvesConfig::WriteStates(std::ostream& out, const NScrSetValves::SScrState& data) const
{
    WriteStateList(out, data.states);
}

// The additional state is ignored; only the open and close lists go into the record.
void CScrDegSetValvesConfig::WriteRecords(CScrScript4810& script, const std::vector<std::int32_t>& ids,
                                          const std::vector<std::uint16_t>& states, std::uint16_t) const
{
    script.AddRecord12(ValveLists<SScrDegasValveBlock>(ids, states));
}

// ---------------------------------------------------------------- valve selection

CScrAnlSelectValveConfig::CScrAnlSelectValveConfig() : CConfig(SelectValveEntries(), {30089, 30090, 1026, 1000}) {}

std::uint16_t CScrAnlSelectValveConfig::GetTypeCode() const { return kStepSelectValve; }
CStr CScrAnlSelectValveConfig::GetValveName(std::int32_t id) const { return AnalyserValveName(id); }
std::uint8_t CScrAnlSelectValveConfig::GetVersion() const { return 1; }

// The label's size varies with its text, so the size depends on the data: the label, two bytes per
// selectable flag and two for the automatic value.
std::size_t CScrAnlSelectValveConfig::GetDataSize(const NScrSelectValve::SData& data) const
{
    return static_cast<std::size_t>(data.label.GetStreamSize()) + 2 * GetValves().size() + 2;
}

// The fields must be read in the order WriteData puts them out: label, flags, automatic value.
// There is only one layout, so the version isn't looked at.
void CScrAnlSelectValveConfig::ReadData(std::istream& in, std::uint8_t, NScrSelectValve::SData& data) const
{
    ReadStoredText(in, data.label);
    ReadStateList(in, data.selectable);
    ReadLE(in, data.automatic);
}

void CScrAnlSelectValveConfig::WriteData(std::ostream& out, const NScrSelectValve::SData& data) const
{
    data.label.Write(out);
    WriteStateList(out, data.selectable);
    WriteLE(out, data.automatic);
}

void CScrAnlSelectValveConfig::WriteRecords(CScrScript4810& script, bool automatic) const
{
    script.AddRecord11(automatic ? 1 : 0);
}
