/*
 * Composes the value cell of a row as one text and hands it to the table's AddRow; UnitOf settles
 * the unit for all three row forms.
 */
#include "reports/model/tables/ReportValueRows.h"

#include "core/text/Str.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

// Only a null pointer selects the value's own label; a pointer to an empty text prints no unit.
CStr UnitOf(const TFormattedNumeric<double>& value, const CStr* unit)
{
    return unit != nullptr ? *unit : value.GetUnitText();
}

}  // namespace

void AddValueLine(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& value, const CStr* unit)
{
    table.AddRow(name, value.GetSecondText() + u" " + UnitOf(value, unit));
}

void AddValueUncertaintyRow(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& value,
                            const TFormattedNumeric<double>& uncertainty, const CStr* unit)
{
    // One unit serves both numbers; the uncertainty's own unit label is not consulted, so both
    // must be in the same unit.
    table.AddRow(name, value.GetSecondText() + u" \u00B1 " + uncertainty.GetSecondText() + u" " + UnitOf(value, unit));
}

void FormatRangeText(CReportParamTable& table, const CStr& name, const TFormattedNumeric<double>& lower,
                     const TFormattedNumeric<double>& upper, const CStr* unit)
{
    table.AddRow(name, lower.GetSecondText() + u" to " + upper.GetSecondText() + u" " + UnitOf(lower, unit));
}
