/*
 * Keeps the heating steps of a degas in five fixed slots with a count, and edits, stores, reports
 * and describes them. Inserting, removing, copying, writing and reporting work on the slots below
 * the count, so the slots above it may hold old steps. The kind kept beside the steps selects,
 * through CDegasTableEntry::FindRampRate, which ramp rate the accessors and the report use.
 * Reading takes the count, then the steps through their own reader, then the kind, and writing
 * puts them out in that order.
 */
#include "sample/degas/DegasTable.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleReportMargins.h"
#include "sample/degas/DegasStepColumnTitles.h"

namespace {

constexpr unsigned int kTableName = 8677;
constexpr unsigned int kCountName = 3464;
constexpr unsigned int kKindName = 3465;
constexpr unsigned int kStepsName = 3466;

constexpr std::uint16_t kReportColumns = 4;

}  // namespace

CDegasTable::CDegasTable(EDegasType kind) : m_degasType(kind)
{
}

void CDegasTable::Reset()
{
    // The count goes to zero first. Otherwise Insert would refuse a full table, or push the old
    // steps up instead of replacing them.
    m_count = 0;
    Insert(CDegasTableEntry(), 0);
}

std::size_t CDegasTable::GetStoredSize() const
{
    // Version byte, count, steps and kind: three steps take 1 + 2 + 3 * 35 + 2 = 110 bytes.
    return 1 + 2 + CDegasTableEntry::kStoredSize * m_count + 2;
}

// Returns zero on failure. The count and some steps may have been overwritten by then, so after a
// zero the contents are not to be used as they are.
std::uint16_t CDegasTable::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    // Cleared at the start, so that the flag speaks of this read alone.
    m_refusedForCount = false;
    if (!ReadLE(in, count))
        return 0;
    // Tested before the count is taken over, because the loop below indexes the slots with it. A
    // stored 6 sets the flag and leaves the present count and steps alone.
    if (count > kMaxSteps) {
        m_refusedForCount = true;
        return 0;
    }
    m_count = count;
    // A step of a layout this build does not know fails the stream (what follows it
    // cannot be placed), so the table fails too and its owner stops there.
    bool everyStepRead = true;
    for (std::uint16_t i = 0; i < count && everyStepRead; ++i)
        everyStepRead = m_entries[i].Read(in) != 0;
    // Version 1 ends after the steps, so reading a kind there would take bytes that belong to the
    // owner's next field.
    if (everyStepRead && GetVersionMember() >= 2) {
        std::uint16_t kind = 0;
        if (!ReadLE(in, kind))
            return 0;
        // The number is taken as it is, even outside the named kinds; FindRampRate then answers
        // null.
        m_degasType = static_cast<EDegasType>(kind);
    }
    return StreamOk(in);
}

std::uint16_t CDegasTable::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_count);
    for (std::uint16_t i = 0; i < m_count; ++i)
        m_entries[i].Write(out);
    WriteLE(out, static_cast<std::uint16_t>(m_degasType));
    return StreamOk(out);
}

bool CDegasTable::Insert(const CDegasTableEntry& entry, std::uint16_t index)
{
    // An index equal to the count is allowed and appends the step.
    if (m_count >= kMaxSteps || index > m_count)
        return false;
    // The step may be one of this table's own slots, which the move overwrites.
    const CDegasTableEntry step = entry;
    // Runs from the top down so that each step is copied before its slot is overwritten. With
    // three steps and index 1, slot 2 goes to 3, slot 1 goes to 2, and slot 1 is then free.
    for (std::uint16_t i = m_count; i > index; --i)
        m_entries[i] = m_entries[i - 1];
    m_entries[index] = step;
    ++m_count;
    return true;
}

bool CDegasTable::Remove(std::uint16_t index)
{
    if (index >= m_count)
        return false;
    // Runs upwards, the opposite of Insert. With three steps and index 0, slot 1 goes to 0 and
    // slot 2 to 1; slot 2 keeps its old content but no longer counts.
    for (std::uint16_t i = index; i + 1 < m_count; ++i)
        m_entries[i] = m_entries[i + 1];
    --m_count;
    return true;
}

CDegasTableEntry* CDegasTable::GetEntry(std::uint16_t index)
{
    // The test is against the slots, not the count, so a caller that wants real steps has to bound
    // the index by GetCount().
    return index < kMaxSteps ? &m_entries[index] : nullptr;
}

const CDegasTableEntry* CDegasTable::GetEntry(std::uint16_t index) const
{
    return index < kMaxSteps ? &m_entries[index] : nullptr;
}

// Slots past the other table's count keep what they held here, and the refused flag stays this
// table's own.
void CDegasTable::CopyFrom(const CDegasTable& other)
{
    m_count = other.m_count;
    for (std::uint16_t i = 0; i < m_count; ++i)
        m_entries[i] = other.m_entries[i];
    m_degasType = other.m_degasType;
}

const TFormattedNumeric<double>* CDegasTable::GetRampRate(std::uint16_t index) const
{
    const CDegasTableEntry* entry = GetEntry(index);
    return entry != nullptr ? entry->FindRampRate(m_degasType) : nullptr;
}

bool CDegasTable::SetRampRate(std::uint16_t index, double rate)
{
    // Null stands for an index past the slots or an unknown kind; both end in false. A slot above
    // the count is accepted.
    CDegasTableEntry* entry = GetEntry(index);
    TFormattedNumeric<double>* rampRate = entry != nullptr ? entry->FindRampRate(m_degasType) : nullptr;
    if (rampRate == nullptr)
        return false;
    rampRate->SetValue(rate);
    return true;
}

CReportDataItemBase* CDegasTable::WriteReportTable(const SReportTablePlace& place, const CStr& title) const
{
    CReportColumnTable table(&place.page, place.linkSlot, title, kReportColumns, kSampleReportTableLeft,
                             kSampleReportTableRight, place.model);
    // Taken from the quantity type rather than from a step, so a table without steps has its unit
    // too.
    const CStr temperatureUnit = DSoakTemp::StaticFormatter().GetUnitsText();
    table.SetColumnTitle(0, CStr(NDegasStepColumnTitles::kStep));
    table.SetColumnTitle(1, CStr(LoadFormat(NDegasStepColumnTitles::kSoakTemp) % temperatureUnit));
    table.SetColumnTitle(2, CStr(LoadFormat(NDegasStepColumnTitles::kRampRate) % temperatureUnit));
    table.SetColumnTitle(3, CStr(NDegasStepColumnTitles::kSoakTime));
    for (std::uint16_t column = 0; column < kReportColumns; ++column)
        table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);

    for (std::uint16_t i = 0; i < m_count; ++i) {
        const CDegasTableEntry& step = m_entries[i];
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % (i + 1)));
        table.AddText(1, step.GetSoakTemp().GetSecondText());
        // The kind is the same for all steps, so an unknown one leaves the whole ramp rate column
        // without text.
        if (const TFormattedNumeric<double>* rampRate = step.FindRampRate(m_degasType))
            table.AddText(2, rampRate->GetSecondText());
        table.AddText(3, step.GetSoakTime().GetSecondText());
    }
    return table.GetTable();
}

void CDegasTable::RegisterType()
{
    // Serves only to measure offsets; the kind is given because the constructor asks for one.
    const CDegasTable table(eDegasPrepStation);
    RegisterTypeDescription<CDegasTable>(
        NMeta::TextOfId(kTableName),
        {NMeta::MemberUInt16(MemberOffset(table, table.m_count), NMeta::TextOfId(kCountName)),
         NMeta::MemberArray<CDegasTableEntry, kMaxSteps>(MemberOffset(table, table.m_entries),
                                                         NMeta::TextOfId(kStepsName),
                                                         NMeta::ClassMembersOf<CDegasTableEntry>()),
         NMeta::MemberEnum<EDegasType>(MemberOffset(table, table.m_degasType), NMeta::TextOfId(kKindName))});
}
