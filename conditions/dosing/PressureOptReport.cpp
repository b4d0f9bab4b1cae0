// The pressure-dosing options in the options report of the analysis conditions.

#include "conditions/ConditionReportMargins.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

namespace {

// Wraps a bare double in its quantity type Q, so that AddValueLine gets the unit along with the
// number.
template <class Q>
void AddQuantityLine(CReportParamTable& table, const CStr& name, double value)
{
    Q quantity;
    quantity.SetRawValue(value);
    AddValueLine(table, name, quantity);
}

}  // namespace

CReportDataItemBase* CGasAdsPressureOpt::AppendReportLines(const SReportTablePlace& place, bool absolute,
                                                           bool hidden) const
{
    return AppendReportLines(place, absolute, hidden, GetLinkedOptions(*this));
}

// The rows depend on two document flags, the switches and the pressure mode. Without the
// second-dose flag the table ends after the tolerance row. The high-pressure model drops the dose
// and increment rows and can show the delay instead.
CReportDataItemBase* CGasAdsPressureOpt::AppendReportLines(const SReportTablePlace& place, bool absolute, bool hidden,
                                                           const CSubsetOptions& flags) const
{
    CReportParamTable table(!hidden, &place.page, place.linkSlot, CStr(6651u), kConditionReportLeft,
                            kConditionReportRight, place.model);
    const bool highPressureModel = flags.GetFlag(kFlagHighPressureModel);
    if (!highPressureModel) {
        table.AddYesNoRow(6652, LowPressureDoseOn != 0);
        // The value row follows just when its switch is on, so a stored but inactive dose does not
        // show.
        if (LowPressureDoseOn != 0)
            AddQuantityLine<DLowPressDose>(table, CStr(6653u), LowPressureDose);
        table.AddYesNoRow(6654, MaxIncrementOn != 0);
        if (MaxIncrementOn != 0)
            AddQuantityLine<DMaxVolumeInc>(table, CStr(6655u), MaxVolumeIncrement);
    }
    DAbsPressTolerance tolerance;
    tolerance.SetRawValue(AbsPressureTolerance);
    // The doubled percent sign prints as one: a relative tolerance of 5.0 gives "5.0% or " and
    // then the absolute tolerance with its unit.
    table.AddRow(6656, CStr(MakeFormat(CStr(u"%0.1f%% or %s")) % RelPressureTolerance % tolerance.FormatWithUnits()));

    if (!flags.GetFlag(kFlagSecondDose))
        return table.GetTable();
    // With the high-pressure model and absolute pressure, neither branch adds a row.
    if (!highPressureModel) {
        table.AddYesNoRow(6661, SecondDoseOn != 0);
        if (SecondDoseOn != 0)
            AddQuantityLine<DLowPressDose>(table, CStr(6662u), SecondDose);
    } else if (!absolute) {
        AddValueLine(table, CStr(LoadFormat(6704) % DPressureRel().GetUnitText()), HighPressureEquilDelay);
    }
    // The limits show for the high-pressure model even with SecondDoseOn at 0; the decants below
    // depend on the switch alone.
    if (SecondDoseOn != 0 || highPressureModel) {
        const CStr unit(1450u);
        table.AddNumberRow(6663, 2, SecondLowerLimit, &unit);
        table.AddNumberRow(6664, 2, SecondUpperLimit, &unit);
    }
    if (SecondDoseOn != 0)
        AddValueLine(table, CStr(6668u), MaxDecants);
    return table.GetTable();
}
