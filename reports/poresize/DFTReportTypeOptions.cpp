// The DFT options as others see them: their table of the options listing and their
// part of the sample's XML export.
#include <pugixml.hpp>

#include "core/files/FileSpec.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NPageTable::kTableLeft;
using NPageTable::kTableRight;

// Text ids of the row names. Their numbers do not follow the order on the page, which
// AddOptionsSummary sets by its sequence of AddRow calls.
constexpr int kMethodRow = 7411;
constexpr int kGeometryRow = 7412;
constexpr int kModelRow = 7410;
constexpr int kDualFileRow = 7414;
constexpr int kDualModelRow = 7413;
constexpr int kSmoothingRow = 7409;
constexpr int kDFTMethod = 3343;
constexpr int kClassicalMethod = 3342;
constexpr int kSlit = 3344;
constexpr int kCylinder = 3345;
constexpr int kCompactPathLength = 54;

// Turns a stored 0 or 1 into the text of the matching id: a DFT type of 0 reads as id 3343, a 1 as
// id 3342. Any other value gives an empty string rather than a wrong choice.
CStr ChoiceText(std::int32_t value, int zeroText, int oneText)
{
    if (value == 0)
        return CStr(static_cast<unsigned int>(zeroText));
    if (value == 1)
        return CStr(static_cast<unsigned int>(oneText));
    return CStr();
}

}  // namespace

// Chains two tables after the given item: this report's own options, then the sub-reports' table,
// whose result is returned for the caller to continue from. A null report adds nothing and hands
// the same item back.
CReportDataItemBase* CDFTReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                       const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool titled = options.flags[CExportOptions::kHeadings] != 0;
    CReportDataItemBase* last = after;
    {
        // The table holds the address of last, so the inner block ends its life before last is
        // passed to the sub-reports' table.
        CReportParamTable table(titled, report, &last, GetOptionsTitle(), kTableLeft, kTableRight, model);
        table.AddRow(kMethodRow, ChoiceText(m_modelSpec.GetDFTType(), kDFTMethod, kClassicalMethod));
        table.AddRow(kGeometryRow, ChoiceText(m_modelSpec.GetGeometry(), kSlit, kCylinder));
        table.AddRow(kModelRow, m_modelSpec.GetIdentifier());
        if (IsDualModel()) {
            table.AddRow(kDualFileRow, CFileSpec(m_dualSampleFile).GetCompactPath(kCompactPathLength));
            table.AddRow(kDualModelRow, m_dualModelSpec.GetIdentifier());
        }
        table.AddRow(kSmoothingRow, m_regularization.GetText());
    }
    return m_subReports->WriteOptionsTable(report, model, titled, last);
}

void CDFTReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const
{
    // An empty node handle tests false, and then nothing is written.
    if (!reportOptions)
        return;
    pugi::xml_node report = reportOptions.append_child("report");
    report.append_attribute("id") = m_constants.xmlId;
    // A named local, because the typed writer takes the value by address.
    const double smoothing = m_regularization.GetValue();
    XmlWriteTypedDouble(report, "regularization", &smoothing);
    m_modelSpec.WriteXml(writer, report, "modelSpec");
    const CPressureRange* range = GetPressureRange();
    writer.AddRange(report, "relativePressure", range->GetMin(), range->GetMax());
    // Elements common to both kinds of fit belong above this return; those below are written for a
    // dual model only.
    if (!IsDualModel())
        return;
    // The record keeps the dual sample by its file; the element carries that path.
    report.append_child("dualSampleId").text().set(m_dualSampleFile.ToUtf8().c_str());
    m_dualModelSpec.WriteXml(writer, report, "dualModelSpec");
    writer.AddRange(report, "dualRelativePressure", m_dualRelativePressure.GetMin(), m_dualRelativePressure.GetMax());
}
