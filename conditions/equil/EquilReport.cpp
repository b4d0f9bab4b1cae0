// The report section of the equilibration block and its report-header line.

#include "conditions/ConditionReportMargins.h"
#include "conditions/TextWithUnit.h"
#include "conditions/equil/EquilHeaderLine.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "storage/options/SubsetOptions.h"

namespace {

using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;

// Selects the method table in place of the interval and delay tables.
constexpr std::int32_t kMethodLayoutFlag = 1029;
// Suppresses the delay table, which absolute-pressure mode leaves out as well.
constexpr std::int32_t kNoDelayLineFlag = 1047;
constexpr std::uint16_t kIntervalColumns = 3;
// The unit of the method parameter, a plain count.
constexpr unsigned int kMethodParameterUnit = 6708;

CStr Decimal(unsigned int value)
{
    return CStr(MakeFormat(CStr(u"%d")) % value);
}

// Tests for Interval alone, so a method value other than 0 or 1 is shown as the parameter method.
// EquilHeaderLine differs there and gives no line.
CReportDataItemBase* WriteMethodTable(const CGasAdsAnalysisEquil& block, const SReportTablePlace& place)
{
    CReportParamTable table(&place.page, place.linkSlot, CStr(6707u), kConditionReportLeft, kConditionReportRight,
                            place.model);
    const bool byInterval = block.GetAnalysisMethod() == Method::Interval;
    table.AddRow(6924, CStr(byInterval ? 6925u : 6927u));
    if (byInterval) {
        UIEquilibrationInterval interval;
        // This layout shows one interval, that of entry 0, even when the table has more entries.
        interval.SetRawValue(block.GetEquilInterval(0));
        table.AddRow(6705, interval.FormatWithUnits());
    } else {
        const CStr unit(kMethodParameterUnit);
        table.AddNumberRow(6911, 0, block.GetMethodParameter(), &unit);
    }
    return table.GetTable();
}

// Absolute mode needs a factor of 1000 because the limits are held divided by it: 0.5 is passed to
// DPressureAbs as 500, and the reset limit 1.0 as 1000. Relative mode passes the limit unchanged.
CStr PressureText(double limit, bool absolute)
{
    if (absolute) {
        DPressureAbs pressure;
        pressure.SetRawValue(1000.0 * limit);
        return pressure.GetSecondText();
    }
    DPressureRel pressure;
    pressure.SetRawValue(limit);
    return pressure.GetSecondText();
}

// Writes one row for each entry in use, not for each table slot. Cells are added by column number,
// so the three AddText calls must stay in step with the titles.
CReportDataItemBase* WriteIntervalTable(const CGasAdsAnalysisEquil& block, const SReportTablePlace& place,
                                        bool absolute)
{
    CReportColumnTable table(&place.page, place.linkSlot, CStr(6702u), kIntervalColumns, kConditionReportLeft,
                             kConditionReportRight, place.model);
    table.SetColumnTitle(0, CStr());
    // The title names the unit of the mode. PressureText must be given the same absolute setting,
    // or the numbers would not fit their heading.
    table.SetColumnTitle(1, absolute ? TextWithUnit(6300, DPressureAbs().GetUnitText())
                                     : TextWithUnit(6295, DPressureRel().GetUnitText()));
    table.SetColumnTitle(2, CStr(6312u));
    for (std::uint16_t column = 0; column < kIntervalColumns; ++column)
        table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);
    for (unsigned short i = 0; i < block.GetEntryCount(); ++i) {
        // Slots count from 0 and rows from 1, so entry 0 is shown as 1.
        table.AddText(0, Decimal(i + 1u));
        table.AddText(1, PressureText(block.GetEquilPressure(i), absolute));
        table.AddText(2, Decimal(block.GetEquilInterval(i)));
    }
    return table.GetTable();
}

CReportDataItemBase* WriteDelayTable(const CGasAdsAnalysisEquil& block, const SReportTablePlace& place)
{
    CReportParamTable table(&place.page, place.linkSlot, CStr(), kConditionReportLeft, kConditionReportRight,
                            place.model);
    DHighPressureEquilDelay delay;
    delay.SetRawValue(block.GetHighPressureDelay());
    AddValueLine(table, TextWithUnit(6704, DPressureRel().GetUnitText()), delay);
    return table.GetTable();
}

}  // namespace

// Returns the last table written, which is the delay table when it shows and the interval table
// otherwise.
CReportDataItemBase* CGasAdsAnalysisEquil::WriteReportSection(const SReportTablePlace& place, bool absolute,
                                                              const CSubsetOptions& options) const
{
    if (options.GetFlag(kMethodLayoutFlag))
        return WriteMethodTable(*this, place);
    CReportDataItemBase* last = WriteIntervalTable(*this, place, absolute);
    // The delay applies to high relative pressures only.
    if (!absolute && !options.GetFlag(kNoDelayLineFlag))
        last = WriteDelayTable(*this, place);
    return last;
}

// Does not test the model's capability flag; that is left to the caller.
std::optional<SEquilHeaderLine> EquilHeaderLine(const CGasAdsAnalysisEquil& block)
{
    const auto withUnit = [](unsigned int value, unsigned int unitId) {
        return CStr(MakeFormat(CStr(u"%d %s")) % value % CStr(unitId));
    };
    // There is no default case: a method value that matches neither case leaves the switch and
    // reaches the empty result.
    switch (block.GetAnalysisMethod()) {
    case Method::Interval:
        return SEquilHeaderLine{CStr(6941u), withUnit(block.GetEquilInterval(0), 1451)};
    case Method::Parameter:
        return SEquilHeaderLine{CStr(6911u), withUnit(block.GetMethodParameter(), kMethodParameterUnit)};
    }
    return std::nullopt;
}
