/*
 * Keeps a table of up to ten equilibration intervals, each with a pressure limit, plus the delay
 * and the method. EntryCount says how many slots are in use; the others are saved too. SetEntry,
 * InsertEntry and RemoveEntry change a copy of the table and hand it to SetEntries, which checks
 * the limit order before it stores anything, so a refused edit leaves the block as it was.
 */
#include "conditions/equil/GasAdsAnalysisEquil.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

using NGasAdsAnalysisEquil::kMaxEntries;

namespace {

// Keeps an unchecked index inside the ten slots, so a bad caller reads a slot
// rather than memory beyond the table.
unsigned short Slot(unsigned short index)
{
    // Index 12 gives slot 9, for example. The bound is the table size, not EntryCount, so an index
    // from EntryCount to 9 reads an unused slot.
    return std::min<unsigned short>(index, kMaxEntries - 1);
}

}  // namespace

CGasAdsAnalysisEquil::CGasAdsAnalysisEquil(CCoordSubset* owner) : CLinkSubsetOptions(owner)
{
    // A fresh block already holds the reset values, so nothing reads unset slots.
    Reset();
}

CGasAdsAnalysisEquil::~CGasAdsAnalysisEquil() = default;

void CGasAdsAnalysisEquil::Reset()
{
    EntryCount = 1;
    Entries[0] = SEquil{5, 1.0};
    HighPressureDelay = 600;
    AnalysisMethod = EnumAnalysisMethod::Interval;
    MethodParameter = 10;
}

std::uint16_t CGasAdsAnalysisEquil::ReadBody(std::istream& in)
{
    // A body read on its own (no version byte read yet) is taken as the current layout.
    const std::uint8_t version = GetVersionMember();
    return ReadWholeOrNothing(*this, in, [version](CGasAdsAnalysisEquil& read, std::istream& s) {
        if (version == 0 || version >= 3) {
            bool ok = ReadLE(s, read.EntryCount);
            // The slots are stored whatever the count, so all of them must be read to reach the
            // delay. Testing ok first stops the reading at the first failure.
            for (SEquil& entry : read.Entries)
                ok = ok && ReadLE(s, entry.Interval) && ReadLE(s, entry.PressureLimit);
            ok = ok && ReadLE(s, read.HighPressureDelay);
            std::uint16_t method = 0;
            ok = ok && ReadLE(s, method) && ReadLE(s, read.MethodParameter);
            // A count the ten slots cannot hold (or none at all) has no meaning.
            if (!ok || read.EntryCount < 1 || read.EntryCount > kMaxEntries)
                return false;
            read.AnalysisMethod = static_cast<EnumAnalysisMethod>(method);
        } else {
            std::uint16_t interval = 0;
            if (!ReadLE(s, interval) || !ReadLE(s, read.HighPressureDelay))
                return false;
            // Versions 1 and 2 hold one interval and no limit, which becomes a single entry with
            // limit 1.0. Version 1 has no method fields either, so those keep what the object
            // already held.
            read.SetSingleInterval(interval);
            if (version == 2) {
                std::uint16_t method = 0;
                if (!ReadLE(s, method) || !ReadLE(s, read.MethodParameter))
                    return false;
                read.AnalysisMethod = static_cast<EnumAnalysisMethod>(method);
            }
        }
        return true;
    });
}

std::uint16_t CGasAdsAnalysisEquil::WriteBody(std::ostream& out) const
{
    WriteLE(out, EntryCount);
    for (const SEquil& entry : Entries) {
        WriteLE(out, entry.Interval);
        WriteLE(out, entry.PressureLimit);
    }
    WriteLE(out, HighPressureDelay);
    WriteLE(out, static_cast<std::uint16_t>(AnalysisMethod));
    WriteLE(out, MethodParameter);
    return StreamOk(out);
}

std::uint16_t CGasAdsAnalysisEquil::GetEquilInterval(unsigned short index) const
{
    return Entries[Slot(index)].Interval;
}

double CGasAdsAnalysisEquil::GetEquilPressure(unsigned short index) const
{
    return Entries[Slot(index)].PressureLimit;
}

const CGasAdsAnalysisEquil::SEquil& CGasAdsAnalysisEquil::GetEntry(unsigned short index) const
{
    return Entries[Slot(index)];
}

void CGasAdsAnalysisEquil::SetSingleInterval(unsigned short interval)
{
    EntryCount = 1;
    Entries[0] = SEquil{interval, 1.0};
}

// Limits must rise strictly and may then fall strictly; either part can be missing, and equal
// neighbours are refused. 0.1, 0.5, 0.9, 0.4 passes: the first loop stops at i = 3 and the second
// reaches 4, the count. 0.5, 0.3, 0.4 fails, as the second loop stops at 2 of 3.
bool CGasAdsAnalysisEquil::IsValidLimitOrder(const SEquil* entries, std::uint16_t count)
{
    if (count < 1 || count > kMaxEntries)
        return false;
    std::uint16_t i = 1;
    while (i < count && entries[i].PressureLimit > entries[i - 1].PressureLimit)
        ++i;
    while (i < count && entries[i].PressureLimit < entries[i - 1].PressureLimit)
        ++i;
    return i == count;
}

bool CGasAdsAnalysisEquil::SetEntries(const SEquil* entries, std::uint16_t count)
{
    if (!IsValidLimitOrder(entries, count))
        return false;
    std::copy(entries, entries + count, Entries.begin());
    EntryCount = count;
    return true;
}

bool CGasAdsAnalysisEquil::SetEntry(unsigned short index, const SEquil& entry)
{
    if (index >= EntryCount)
        return false;
    auto table = Entries;
    table[index] = entry;
    return SetEntries(table.data(), EntryCount);
}

bool CGasAdsAnalysisEquil::InsertEntry(unsigned short index, const SEquil& entry)
{
    // An index equal to EntryCount appends. Refusing a full table also keeps the shift below
    // within the ten slots.
    if (index > EntryCount || EntryCount >= kMaxEntries)
        return false;
    auto table = Entries;
    // Copies from the back because source and target overlap: with 3 entries and index 1, slot 2
    // moves to 3 and then slot 1 to 2.
    std::copy_backward(table.begin() + index, table.begin() + EntryCount, table.begin() + EntryCount + 1);
    table[index] = entry;
    return SetEntries(table.data(), static_cast<std::uint16_t>(EntryCount + 1));
}

bool CGasAdsAnalysisEquil::RemoveEntry(unsigned short index)
{
    // The last remaining entry cannot be removed, since a table needs at least one.
    if (index >= EntryCount || EntryCount <= 1)
        return false;
    auto table = Entries;
    // With limits 0.3, 0.5, 0.3, removing index 1 puts 0.3 next to 0.3.
    std::copy(table.begin() + index + 1, table.begin() + EntryCount, table.begin() + index);
    // Removing can make two equal limits neighbours; such a table is refused.
    return SetEntries(table.data(), static_cast<std::uint16_t>(EntryCount - 1));
}
