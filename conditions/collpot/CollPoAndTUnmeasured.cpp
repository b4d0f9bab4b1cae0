// What a run whose Po option measures Po and that reported none of it was reduced with:
// the table its readings go into, and the note and header text that name the Po that
// stood in; and the entered Po of a run of absolute pressures, which the analyser runs
// without one.
#include <memory>
#include <string>

#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/collpot/PoWithUnits.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/models/PoAndT.h"

namespace {

// The report header's Po of such a run: the entered one, or the one the entered value gives
// through the Psat gas.
constexpr unsigned kTextEnteredPoNotMeasured = 38171;
constexpr unsigned kTextPsatPoNotMeasured = 38174;
// The sample log's notes.
constexpr unsigned kNoteEnteredPoUsed = 38172;
constexpr unsigned kNotePsatPoUsed = 38173;
// A run of absolute pressures, which the analyser runs without a p°: its entered p° (the
// header's text and the note), and an entered p° that stood in for a measured one.
constexpr unsigned kTextEnteredPoOfAbsoluteTable = 38755;
constexpr unsigned kNoteEnteredPoOfAbsoluteTable = 38756;
constexpr unsigned kTextAbsoluteTableNotMeasured = 38757;
constexpr unsigned kNoteAbsoluteTableNotMeasured = 38758;

}  // namespace

const PoTable& CGasCollPoAndT::GetRunReadingsTable() const
{
    const PoTable* table = GetReadingsTable(PoType);
    return table != nullptr ? *table : measureEachTable;
}

void CGasCollPoAndT::SetRunReading(std::uint16_t index, double po, std::uint16_t minutes)
{
    for (PoTable* table : {&measureIntervalTable, &measurePort3Table, &psatTable, &measureOverSourceTable})
        if (table == &GetRunReadingsTable()) {
            table->SetPoint(index, po, minutes);
            return;
        }
    measureEachTable.SetPoint(index, po, minutes);
}

std::uint16_t CGasCollPoAndT::GetLastRunReadingMinutes() const
{
    const PoTable& table = GetRunReadingsTable();
    return table.IsEmpty() ? 0 : table[static_cast<std::uint16_t>(table.GetCount() - 1)].minutes;
}

bool CGasCollPoAndT::LacksRunPo() const
{
    if (PoType == static_cast<std::uint16_t>(PoEnum::MeasureSample))
        return havePoOverSample == 0;
    const PoTable* table = GetReadingsTable(PoType);
    if (table == nullptr || !table->IsEmpty())
        return false;
    // Measuring for each point, the interval readings stand in where there are any.
    return table != &measureEachTable || measureIntervalTable.IsEmpty();
}

CStr CGasCollPoAndT::NameStandInPo(unsigned enteredTextId, unsigned psatTextId, bool psatPoFirst) const
{
    if (!LacksRunPo())
        return CStr();
    const std::wstring entered = PoWithUnits(enteredPo.GetValue()).ToWide();
    if (PoType != static_cast<std::uint16_t>(PoEnum::CalculateFromPsat))
        return CStr(LoadFormat(enteredTextId) % entered);
    const std::shared_ptr<CPoAndT> model = GetPoModel();
    const std::wstring given = PoWithUnits(model ? model->GetPo() : 0.0).ToWide();
    return psatPoFirst ? CStr(LoadFormat(psatTextId) % given % entered) : CStr(LoadFormat(psatTextId) % entered % given);
}

CStr CGasCollPoAndT::NameAbsoluteTablePo(unsigned enteredTextId, unsigned standInTextId) const
{
    const std::wstring entered = PoWithUnits(enteredPo.GetValue()).ToWide();
    if (PoType == static_cast<std::uint16_t>(PoEnum::Enter))
        return CStr(LoadFormat(enteredTextId) % entered);
    // A Psat gas's missing readings say so in their own words.
    if (PoType != static_cast<std::uint16_t>(PoEnum::CalculateFromPsat) && LacksRunPo())
        return CStr(LoadFormat(standInTextId) % entered);
    return CStr();
}

CStr CGasCollPoAndT::GetUnmeasuredPoNote(bool absoluteTable) const
{
    if (absoluteTable)
        if (CStr note = NameAbsoluteTablePo(kNoteEnteredPoOfAbsoluteTable, kNoteAbsoluteTableNotMeasured);
            !note.IsEmpty())
            return note;
    return NameStandInPo(kNoteEnteredPoUsed, kNotePsatPoUsed, false);
}

CStr CGasCollPoAndT::GetUnmeasuredPoText(bool absoluteTable) const
{
    if (absoluteTable)
        if (CStr text = NameAbsoluteTablePo(kTextEnteredPoOfAbsoluteTable, kTextAbsoluteTableNotMeasured);
            !text.IsEmpty())
            return text;
    return NameStandInPo(kTextEnteredPoNotMeasured, kTextPsatPoNotMeasured, true);
}
