// The t-plot report type's options as others see them: its rows of the options listing
// and its part of the sample's XML export.
#include <pugixml.hpp>

#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

// Turns the current option values into two outward forms and changes none of them. The listing is
// a parameter table holding the page switches, the thickness range, the correction factor, the
// selected curve and the area source. The XML form is fuller: it also carries the pressure range,
// all six curves and the entered area, whichever curve or source is selected.
constexpr int kTPlotTableRow = 7120;
constexpr int kTPlotGraphRow = 7121;
constexpr unsigned int kMinimumRow = 7123;
constexpr unsigned int kMaximumRow = 7124;
constexpr int kTPlotFactorRow = 7125;
constexpr int kSourceRow = 5572;

// Wraps the bare stored number, without converting it, so that AddValueLine receives a typed
// thickness.
DThickness Thickness(double value)
{
    DThickness thickness;
    thickness.SetRawValue(value);
    return thickness;
}

}  // namespace

CReportDataItemBase* CTPlotReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                         const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The table works through the address of last, and last is returned, so the caller's next item
    // follows the table and not the item before it.
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[CExportOptions::kHeadings] != 0, report, &last, GetReportName(),
                            NFitPages::kLeft, NFitPages::kRight, model);
    table.AddYesNoRow(kTPlotTableRow, m_showTable != 0);
    table.AddYesNoRow(kTPlotGraphRow, m_showGraph != 0);
    AddValueLine(table, CStr(kMinimumRow), Thickness(GetThicknessMin()));
    AddValueLine(table, CStr(kMaximumRow), Thickness(GetThicknessMax()));
    table.AddNumberRow(kTPlotFactorRow, 3, GetCorrectionFactor());
    // Lists the parameters of the selected curve only; the other five show up in the XML alone.
    GetCurrentEquation().WriteParameterTable(table);
    table.AddRow(kSourceRow, GetAreaSourceText());
    return last;
}

void CTPlotReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const
{
    if (!reportOptions)
        return;
    pugi::xml_node report = reportOptions.append_child("report");
    report.append_attribute("id") = "tplot";
    const CPressureRange* range = GetPressureRange();
    writer.AddRange(report, "relativePressure", range->GetMin(), range->GetMax());
    writer.AddRange(report, "thickness", GetThicknessMin(), GetThicknessMax());
    WriteThicknessEquationList(writer, report, m_curveType);
    // Writes the unselected curves as well, so that their parameters are kept. The selection
    // itself is passed to the equation list above.
    for (const Equation* curve : {static_cast<const Equation*>(&m_halsey), static_cast<const Equation*>(&m_harkins),
                                  static_cast<const Equation*>(&m_carbon), static_cast<const Equation*>(&m_broekhoff),
                                  static_cast<const Equation*>(&m_user), static_cast<const Equation*>(&m_kjs)})
        curve->WriteXml(writer, report);
    // Each item is marked by its own comparison, so a stored source outside 0 to 2 leaves all
    // three unmarked.
    pugi::xml_node sources = writer.AddSelectList(report, "surfaceArea");
    writer.AddSelectItem(sources, "bet", "BET", m_areaSource == BETArea);
    writer.AddSelectItem(sources, "lang", "Langmuir", m_areaSource == LangmuirArea);
    writer.AddSelectItem(sources, "entered", "Entered", m_areaSource == EnteredArea);
    // The writer takes an address and GetValue returns a value, hence the local copy. It is
    // written even when the source is not EnteredArea.
    const double entered = m_enteredArea.GetValue();
    XmlWriteTypedDouble(report, "enteredArea", &entered);
    XmlWriteTypedDouble(report, "surfaceAreaCorrectionFactor", &m_values[CorrectionFactor]);
}
