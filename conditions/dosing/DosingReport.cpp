// The report tables of the dosing options and of the end-of-analysis backfill.

#include "conditions/ConditionReportMargins.h"
#include "conditions/TextWithUnit.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

// Takes the capability flags from the options linked to this block and leaves the work to the
// overload below.
CReportDataItemBase* CGasAdsDoseOpt::WriteReport(const SReportTablePlace& place) const
{
    return WriteReport(place, GetLinkedOptions(*this));
}

// The table of rows is written in every case, even with no rows. The low-pressure table follows
// only under its flag.
CReportDataItemBase* CGasAdsDoseOpt::WriteReport(const SReportTablePlace& place,
                                                 const CSubsetOptions& capabilities) const
{
    CReportColumnTable rows(&place.page, place.linkSlot, CStr(6787u), 3, kConditionReportLeft, kConditionReportRight,
                            place.model);
    // The units in the headings come from freshly made quantities and not from a row, so they are
    // there when the block has no rows.
    rows.SetColumnTitle(0, TextWithUnit(6783, DPressureRel().GetUnitText()));
    rows.SetColumnTitle(1, TextWithUnit(6790, DDoseIncrement().GetUnitText()));
    rows.SetColumnTitle(2, CStr(6791u));
    for (std::uint16_t index = 0; index < RowCount; ++index) {
        const CGasAdsDoseOptEntry& row = *Rows[index];
        rows.AddText(0, row.Pressure.GetSecondText());
        // Only the column that belongs to the row's dose type is filled, the other gets a blank. A
        // percentage row of 12.5 gives its pressure, a blank and "12.50".
        rows.AddText(1, row.DoseType == CGasAdsDoseOptEntry::FixedAmount ? row.DoseAmount.GetSecondText()
                                                                         : CStr(u" "));
        rows.AddText(2, row.DoseType == CGasAdsDoseOptEntry::Percentage
                            ? CStr(MakeFormat(CStr(u"%.2f")) % row.DosePercent)
                            : CStr(u" "));
    }
    if (!capabilities.GetFlag(kFlagLowPressureDose))
        return rows.GetTable();

    // The title is built from text 6787, the title of the rows table, so the two tables stay
    // matched if that text changes.
    CReportParamTable table(&place.page, place.linkSlot, CStr(MakeFormat(CStr(u"%s options")) % CStr(6787u)),
                            kConditionReportLeft, kConditionReportRight, place.model);
    table.AddYesNoRow(6661, LowPressureDoseOn != 0);
    // With the dose switched off the table ends after its yes/no row, and the stored amount and
    // limits are not printed.
    if (LowPressureDoseOn != 0) {
        // The amount is held as a plain double; it is put into a DLowPressDose so that the line is
        // written from a quantity.
        DLowPressDose amount;
        amount.SetRawValue(LowPressureDoseAmount);
        AddValueLine(table, CStr(6662u), amount);
        // Both limit rows take the unit by address, so it has to be a named object and not a
        // temporary.
        const CStr unit(1450u);
        table.AddNumberRow(6663, 2, LowPressureDoseLowerLimit, &unit);
        table.AddNumberRow(6664, 2, LowPressureDoseUpperLimit, &unit);
    }
    return table.GetTable();
}

CReportDataItemBase* CGasAdsAnalysisBackf::WriteReport(const SReportTablePlace& place) const
{
    return WriteReport(place, GetLinkedOptions(*this));
}

CReportDataItemBase* CGasAdsAnalysisBackf::WriteReport(const SReportTablePlace& place,
                                                       const CSubsetOptions& capabilities) const
{
    // The flag decides three things: the table title, whether the BackfillOn row appears, and
    // whether the gas name comes from the block or from the bound adsorptive.
    const bool adsorptive = capabilities.GetFlag(kFlagBackfillAdsorptive);
    CReportParamTable table(&place.page, place.linkSlot, CStr(adsorptive ? 8264u : 6711u), kConditionReportLeft,
                            kConditionReportRight, place.model);
    if (!adsorptive)
        table.AddYesNoRow(6712, BackfillOn != 0);
    table.AddYesNoRow(6713, BackfillGasOn != 0);
    // The gas is named only when BackfillGasOn is set, whatever BackfillOn says.
    if (BackfillGasOn != 0) {
        if (!adsorptive) {
            table.AddRow(6714, BackfillGasName);
        } else {
            // The adsorptive can be null, as in the block made for the member descriptions; the
            // row then stays with an empty text.
            table.AddRow(6714, BackfillGasData ? BackfillGasData->GetName() : CStr());
        }
    }
    return table.GetTable();
}
