// The report section of the preparation block: which rows appear depends on the
// capability flags of the model that made the document.

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/prep/PrepReportHook.h"
#include "core/text/Str.h"
#include "sample/degas/ReportColumnTableHook.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

namespace {

template <class Q>
Q Shown(double value)
{
    Q quantity;
    quantity.SetRawValue(value);
    return quantity;
}

CStr ElevatorReportText(CGasAdsAnalysisPrep::EElevatorOperation operation)
{
    switch (operation) {
    case CGasAdsAnalysisPrep::eElevatorOperation0: return CStr(8256u);
    case CGasAdsAnalysisPrep::eElevatorOperation1: return CStr(8257u);
    case CGasAdsAnalysisPrep::eElevatorOperation2: return CStr(8258u);
    }
    return CStr();
}

}  // namespace

void CGasAdsAnalysisPrep::WriteReportSection(const SReportTablePlace& place) const
{
    WriteReportSection(place, GetLinkedOptions(*this));
}

void CGasAdsAnalysisPrep::WriteReportSection(const SReportTablePlace& place, const CSubsetOptions& capabilities) const
{
    const PrepReportTableMaker& maker = PrepReportTableHook();
    if (!maker)
        return;
    const auto HasCapability = [&capabilities](std::int32_t id) { return capabilities.GetFlag(id); };
    const bool perMinute = HasCapability(kFlagEvacRatePerMinute);
    const bool backfillHeating = HasCapability(kFlagBackfillHeating);
    {
        const std::unique_ptr<IPrepReportTable> table = maker(place, CStr(6665u));
        if (!table)
            return;
        bool evacuationRows = true;
        if (backfillHeating) {
            table->AddYesNoRow(8253, PrepBackfill != 0);
            const CAdsorptiveProperties* gas = BackfillAdsorptive ? BackfillAdsorptive->GetProperties() : nullptr;
            table->AddTextRow(6714, gas ? gas->GetDescription() : CStr());
        } else if (!perMinute) {
            table->AddYesNoRow(6666, EvacRateOff != 0);
            evacuationRows = EvacRateOff == 0;
        }
        if (evacuationRows) {
            if (perMinute)
                table->AddValueRow(6667, Shown<DEvacRateMin>(EvacRateMin));
            else if (HasCapability(kFlagPlainEvacRate))
                table->AddValueRow(6667, Shown<DEvacRate>(EvacRate));
            if (HasCapability(kFlagEvacPressure))
                table->AddValueRow(6670, Shown<DEvacPress>(EvacPress));
        }
        if (backfillHeating)
            table->AddValueRow(6717, VacuumLevel);
        else if (HasCapability(kFlagEvacPressure))
            table->AddValueRow(6716, VacuumSetpoint);
        table->AddNumberRow(6671, EvacTime, 2, perMinute ? 1452u : 1450u);
        if (backfillHeating) {
            table->AddYesNoRow(8254, HeatingMantleOn != 0);
            if (HeatingMantleOn != 0) {
                table->AddValueRow(8339, TempTarget);
                table->AddValueRow(8338, HeatingRampRate);
                table->AddValueRow(8347, HoldPress);
            }
        }
    }
    if (backfillHeating && HeatingMantleOn != 0)
        HeatingTable.WriteReportTable(place, CStr());

    const std::unique_ptr<IPrepReportTable> second = maker(place, CStr());
    if (!second)
        return;
    if (HasCapability(kFlagTimedStep)) {
        second->AddYesNoRow(6680, TimedStepOn != 0);
        if (TimedStepOn != 0)
            second->AddNumberRow(6681, TimedStepTime, 0, 1451);
    }
    if (backfillHeating)
        second->AddTextRow(8255, ElevatorReportText(ElevatorOperation));
    else if (HasCapability(kFlagExtraSwitch))
        second->AddYesNoRow(6718, ExtraSwitch != 0);
}
