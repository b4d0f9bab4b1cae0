// The report section of the preparation block: which rows appear depends on the
// capability flags of the model that made the document.

#include "conditions/ConditionReportMargins.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

namespace {

// Wraps a field kept as a plain double in its quantity type, so that its row can be formatted like
// those of VacuumLevel or TempTarget, which are passed as they are.
template <class Q>
Q Shown(double value)
{
    Q quantity;
    quantity.SetRawValue(value);
    return quantity;
}

// A value outside the three enumerators, for instance from stored data, gives an empty text.
CStr ElevatorReportText(CGasAdsAnalysisPrep::EElevatorOperation operation)
{
    switch (operation) {
    case CGasAdsAnalysisPrep::eElevatorOperation0: return CStr(8256u);
    case CGasAdsAnalysisPrep::eElevatorOperation1: return CStr(8257u);
    case CGasAdsAnalysisPrep::eElevatorOperation2: return CStr(8258u);
    }
    return CStr();
}

void AddValueRow(CReportParamTable& table, unsigned int nameId, const TFormattedNumeric<double>& value)
{
    AddValueLine(table, CStr(nameId), value);
}

void AddNumberRow(CReportParamTable& table, unsigned int nameId, double value, int decimals, unsigned int unitId)
{
    // The row takes the unit by address, so it needs a named object that lives through the call.
    const CStr unit(unitId);
    table.AddNumberRow(static_cast<int>(nameId), decimals, value, &unit);
}

}  // namespace

// Uses the flags of the options linked to this block; the overload below takes them from the
// caller instead.
CReportDataItemBase* CGasAdsAnalysisPrep::WriteReportSection(const SReportTablePlace& place) const
{
    return WriteReportSection(place, GetLinkedOptions(*this));
}

// Writes up to three tables in order: the titled main one, the heating table, and an untitled one
// for the timed step and the elevator or switch row. The backfill-heating flag is tested first
// wherever it competes with another flag.
CReportDataItemBase* CGasAdsAnalysisPrep::WriteReportSection(const SReportTablePlace& place,
                                                             const CSubsetOptions& capabilities) const
{
    const auto HasCapability = [&capabilities](std::int32_t id) { return capabilities.GetFlag(id); };
    const bool perMinute = HasCapability(kFlagEvacRatePerMinute);
    const bool backfillHeating = HasCapability(kFlagBackfillHeating);
    {
        CReportParamTable table(&place.page, place.linkSlot, CStr(6665u), kConditionReportLeft, kConditionReportRight,
                                place.model);
        // Only the EvacRateOff branch below can clear this. With the backfill-heating or
        // per-minute flag set, the rate and pressure rows do not depend on EvacRateOff.
        bool evacuationRows = true;
        if (backfillHeating) {
            table.AddYesNoRow(8253, PrepBackfill != 0);
            // Without a backfill adsorptive the row stays, with an empty value.
            table.AddRow(6714, BackfillAdsorptive ? BackfillAdsorptive->GetName() : CStr());
        } else if (!perMinute) {
            table.AddYesNoRow(6666, EvacRateOff != 0);
            // EvacRateOff = 1 prints yes and drops the rate and pressure rows; 0 prints no and
            // keeps them.
            evacuationRows = EvacRateOff == 0;
        }
        if (evacuationRows) {
            // The two rates are separate fields under one label, 6667. Per-minute wins when both
            // flags are set, and with neither there is no rate row.
            if (perMinute)
                AddValueRow(table, 6667, Shown<DEvacRateMin>(EvacRateMin));
            else if (HasCapability(kFlagPlainEvacRate))
                AddValueRow(table, 6667, Shown<DEvacRate>(EvacRate));
            if (HasCapability(kFlagEvacPressure))
                AddValueRow(table, 6670, Shown<DEvacPress>(EvacPress));
        }
        if (backfillHeating)
            AddValueRow(table, 6717, VacuumLevel);
        else if (HasCapability(kFlagEvacPressure))
            AddValueRow(table, 6716, VacuumSetpoint);
        // Printed for every model; only the unit depends on the per-minute flag.
        AddNumberRow(table, 6671, EvacTime, 2, EvacTimeUnitTextId(perMinute));
        if (backfillHeating) {
            table.AddYesNoRow(8254, HeatingMantleOn != 0);
            if (HeatingMantleOn != 0) {
                AddValueRow(table, 8339, TempTarget);
                AddValueRow(table, 8338, HeatingRampRate);
                AddValueRow(table, 8347, HoldPress);
            }
        }
    }
    // Repeats the test from the block above because the heating table is a separate table, added
    // once the main table's builder has gone out of scope.
    if (backfillHeating && HeatingMantleOn != 0)
        HeatingTable.WriteReportTable(place, CStr());

    // Created even when no flag below adds a row, since its item is the return value.
    CReportParamTable second(&place.page, place.linkSlot, CStr(), kConditionReportLeft, kConditionReportRight,
                             place.model);
    if (HasCapability(kFlagTimedStep)) {
        second.AddYesNoRow(6680, TimedStepOn != 0);
        if (TimedStepOn != 0)
            AddNumberRow(second, 6681, TimedStepTime, 0, 1451);
    }
    // The elevator row takes the place of the extra-switch row, so the two never appear together.
    if (backfillHeating)
        second.AddRow(8255, ElevatorReportText(ElevatorOperation));
    else if (HasCapability(kFlagExtraSwitch))
        second.AddYesNoRow(6718, ExtraSwitch != 0);
    // The caller gets the last table's item, not that of the titled first one.
    return second.GetTable();
}
