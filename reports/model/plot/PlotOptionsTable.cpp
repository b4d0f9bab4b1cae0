// The plot options as a name/value table of the options listing.
#include "reports/model/plot/PlotData.h"

#include "core/quantities/FormattedNumeric.h"
#include "core/quantities/Formatter.h"
#include "core/text/Str.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

constexpr int kFirstCurvesRow = 1905;
constexpr int kSecondCurvesRow = 1906;
constexpr int kXAutomaticRow = 1907;
constexpr int kYAutomaticRow = 1908;
constexpr int kInteractiveRow = 1909;
constexpr int kXRangeRow = 1910;
constexpr int kYRangeRow = 1911;

constexpr std::int32_t kAxisTableLeft = 75;
constexpr std::int32_t kAxisTableRight = 475;

// A bare unit type carries no number format of its own: fixed with three decimals
// from a thousandth up to a million, scientific outside.
constexpr SNumberFormat kRangeFormat{0, 3, number_format_mode::Automatic, 1.0e6, 1.0e-3, 3};

// Writes both limits of a fixed axis as one row. They go through the same formatter, so they share
// units and number format.
void AddRangeRow(CReportParamTable& table, int nameId, const CUnitsTypeList& units, double minimum, double maximum)
{
    TFormatter<double> formatter(-1.0e300, 1.0e300, 0.0, kRangeFormat, kRangeFormat, units);
    FormatRangeText(table, CStr(static_cast<unsigned int>(nameId)), TFormattedNumeric<double>(formatter, minimum),
                    TFormattedNumeric<double>(formatter, maximum));
}

}  // namespace

CReportTableData* CPlotData::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                             CReportDataItemBase** previous, const CUnitsTypeList& xUnits,
                                             const CUnitsTypeList& yUnits, const CStr& caption, bool showCurveRows,
                                             bool showInteractiveRow, bool titled) const
{
    if (page == nullptr)  // a free table would go with the builder
        return nullptr;
    // The builder gets the caller's previous pointer itself, not a copy of the item, so tables
    // made one after another with the same variable stack down the page.
    CReportParamTable table(titled, page, previous, caption + u" axis data", kAxisTableLeft, kAxisTableRight, model);
    // Rows appear in the order of these calls. The BJH options switch the curve rows off and keep
    // the interactive row.
    if (showCurveRows) {
        table.AddYesNoRow(kFirstCurvesRow, GetFlag(kPlotFirstCurves));
        table.AddYesNoRow(kSecondCurvesRow, GetFlag(kPlotSecondCurves));
    }
    if (showInteractiveRow)
        table.AddYesNoRow(kInteractiveRow, GetFlag(kPlotInteractive));
    table.AddYesNoRow(kXAutomaticRow, IsXAutomatic());
    // An automatic axis still holds limits, such as the default 0 to 1 for x, but does not use
    // them, so they are left out. For the same reason xUnits and yUnits count only for a fixed
    // axis.
    if (!IsXAutomatic())
        AddRangeRow(table, kXRangeRow, xUnits, GetMinimum().X(), GetMaximum().X());
    table.AddYesNoRow(kYAutomaticRow, IsYAutomatic());
    if (!IsYAutomatic())
        AddRangeRow(table, kYRangeRow, yUnits, GetMinimum().Y(), GetMaximum().Y());
    // The builder ends here, while the table stays with the page; the caller receives a pointer to
    // it.
    return table.GetTable();
}
