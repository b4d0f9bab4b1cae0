// What every report type's pages share: the base page, the "not generated" and
// validation notices, the validation question and the curves in the standard styles.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/ReportTypeCurveStyle.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/ValidationCoverage.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleBase.h"

namespace {

// Number under which IsValidated checks that the validation report is selected and fetches its
// list entry, which has to implement IValidationCoverage for the answer to be true.
constexpr std::uint16_t kValidationReport = 122;
constexpr unsigned int kValidationFailedText = 8054;
constexpr unsigned int kSampleFileTableTitle = 6461;
constexpr unsigned int kLeftOutPointsTitle = 5062;

// Notices span the page's width in one line.
constexpr SReportRect kNoticeRect{0, 0, 775, 25};
constexpr std::uint16_t kNoticeTextStyle = 2;
// Items follow the one before them with the usual gap.
constexpr std::uint32_t kBelowLink = 6;

constexpr SReportRect kSampleFileTableRect{75, 0, 775, 50};
constexpr std::int32_t kSampleFileColumnWidth = 500;

using NReportTypeCurves::kLightShade;
using NReportTypeCurves::kDrawPointsAndLine;
constexpr std::uint8_t kDrawPoints = 2;
// Interactive overlays in mode 1 cycle through symbols 3 to 8, so they meet neither the 1 of curve
// 0 nor the 9 that the other modes give an overlay.
constexpr std::uint8_t kFirstOverlaySymbol = 3;
constexpr std::uint8_t kOverlaySymbolCycle = 6;
constexpr std::uint8_t kSampleSymbolInteractive = 1;
constexpr std::uint8_t kOtherOverlaySymbol = 9;

// The first item on a page has nothing to follow and gets its links reset instead, so callers can
// pass after through without testing it.
void LinkBelowOrAlone(CReportDataItemBase& item, CReportDataItemBase* after)
{
    if (after != nullptr)
        item.LinkTo(after, kBelowLink);
    else
        item.ResetLinks();
}

// One centred line across the page in report text style 2.
CReportDataItemBase* AddNotice(CReportTypeData* report, const CStr& text, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportTextData* notice = report->AddTextItem();
    notice->SetText(text);
    notice->SetRect(kNoticeRect, true);
    notice->AlignCenter();
    SReportFont font = notice->GetFont();
    font.styleIndex = kNoticeTextStyle;
    notice->SetFont(font);
    LinkBelowOrAlone(*notice, after);
    return notice;
}

// The first isotherm of a run is the sample's own.
const GAD* FirstIsotherm(const GADList& isotherms)
{
    return isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
}

}  // namespace

CReportDataItemBase* CReportType::WritePage(int, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                            CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportTableData* table = report->AddTableItem();
    table->SetTitle(CStr(kSampleFileTableTitle));
    table->SetRect(kSampleFileTableRect, true);
    LinkBelowOrAlone(*table, after);
    table->ShowColumnTitles(true);
    table->SetOptionBit1(false);
    table->SetOptionBit2(false);

    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    // A blank entry comes first and the path second; without an isotherm the blank entry is all
    // the column holds.
    column->AppendString(CStr());
    if (const GAD* first = FirstIsotherm(isotherms))
        column->AppendString(first->GetFileSpec().GetFullPath());
    if (STableColumnInfo* info = table->AddColumn(column->GetId(), CStr(), column)) {
        info->columnWidth = kSampleFileColumnWidth;
        info->SetAlignment(kColumnAlignCenter);  // format bit 1 set, bit 2 clear
    }
    return table;
}

CReportDataItemBase* CReportType::WriteValidationTable(CReportModel&, CReportTypeData*, GADList&,
                                                       CReportDataItemBase* after)
{
    return after;
}

// The returned item carries the outcome: after itself when DoInitReport succeeds, a new notice
// with the report's options title when it fails and there is a report to write to.
// WriteConditionsTable compares the result with after to decide whether to go on.
CReportDataItemBase* CReportType::InitOrNotGenerated(GADList& isotherms, CReportTypeData* report,
                                                     CReportDataItemBase* after)
{
    const int count = GetDataItemCount(isotherms);
    if (DoInitReport(isotherms, static_cast<unsigned int>(count)))
        return after;
    const CStr text(LoadFormat(NReportTypeTexts::kNotGenerated) % GetOptionsTitle().ToWide());
    return AddNotice(report, text, after);
}

CReportDataItemBase* CReportType::WriteConditionsTable(CReportModel& model, CReportTypeData* report,
                                                      GADList& isotherms, CReportDataItemBase* after,
                                                      const CStr& title,
                                                      const std::function<void(CReportParamTable&)>& fill)
{
    constexpr std::int32_t kLeft = 75;
    constexpr std::int32_t kRight = 775;
    CReportDataItemBase* notice = InitOrNotGenerated(isotherms, report, after);
    if (notice != after)
        return notice;
    // The table works on last through its address, and last is read only after fill and the blank
    // row, so the item it names by then is the one the next item follows.
    CReportDataItemBase* last = after;
    CReportParamTable table(report, &last, title, kLeft, kRight, model);
    fill(table);
    table.AddBlankRow();
    return last;
}

// Only the first isotherm counts, even when others follow it. False means either that there is no
// isotherm, in which case points is left untouched, or that the isotherm yields no points for this
// report.
bool CReportType::GetSampleRelativePoints(const GADList& isotherms, TDynamicTableBase<CVXPoint, 0>& points) const
{
    const GAD* sample = FirstIsotherm(isotherms);
    if (sample == nullptr)
        return false;
    sample->GetReportPoints(points, NPressureData::relativePressure, *this);
    return points.GetCount() > 0;
}

// ValidationFailed is asked only once IsValidated has confirmed that the validation covers this
// report, so a report outside it gets no notice whatever its own result would be.
CReportDataItemBase* CReportType::AddValidationNotice(GADList& isotherms, CReportTypeData* report,
                                                      CReportDataItemBase* after)
{
    if (!IsValidated(isotherms) || !ValidationFailed(isotherms))
        return after;
    return AddNotice(report, CStr(kValidationFailedText), after);
}

// Walks from the first isotherm to its sample and on to the sample's report options; a break in
// that chain counts as not validated. The report then has to be in the list, it and the validation
// report both have to be selected, and the validation report has to cover this number. An absent
// validation report ends in false too, since dynamic_cast passes a null pointer on as null.
bool CReportType::IsValidated(const GADList& isotherms) const
{
    const GAD* first = FirstIsotherm(isotherms);
    const CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    const CReportOptionsBase* options = sample != nullptr ? sample->GetReportOptions() : nullptr;
    if (options == nullptr)
        return false;
    const std::uint16_t number = GetReportNumber();
    const CReportListBase& list = options->GetReportList();
    if (list.GetById(number) == nullptr || !options->IsSelected(kValidationReport) || !options->IsSelected(number))
        return false;
    const auto* validation = dynamic_cast<const IValidationCoverage*>(list.GetById(kValidationReport));
    return validation != nullptr && validation->IsSelected(number);
}

// Adds a curve on two new columns and returns it without putting points in them. A mode other than
// 0 links a second curve on the same axes, with columns of its own; mode 1 makes that one the
// points left out and draws both curves as points only.
CRSGraphCurveData* CReportType::AddGraphCurve(CReportGraphData& graph, CReportModel& model, const CStr& title,
                                              std::uint16_t xAxis, std::uint16_t yAxis, std::uint16_t curveIndex,
                                              std::uint16_t mode, bool fitLine, std::uint16_t baseIndex)
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    CRSGraphCurveData* curve = graph.AddCurve(title, x, xAxis, y, yAxis);

    std::uint32_t color = CurveColorFromIndex(curveIndex);
    // Taken before the interactive branch can change the colour, so the fit line and the left-out
    // points keep the light shade of curveIndex's own colour.
    const std::uint32_t light = ScaleColorSaturation(color, kLightShade);
    std::uint8_t symbol = CurveSymbolFromIndex(curveIndex);
    if (IsInteractive()) {
        if (mode == 1) {
            // Index 4 gives 4 % 6 + 3 = 7, index 5 gives 8, and index 6 starts again at 3.
            symbol = curveIndex == 0 ? kSampleSymbolInteractive
                                     : static_cast<std::uint8_t>(curveIndex % kOverlaySymbolCycle + kFirstOverlaySymbol);
        } else if (curveIndex == 0) {
            // Outside mode 1, curve 0 takes the symbol and colour of baseIndex, while an overlay
            // takes the colour two places further on: index 1 uses colour 3, in the light shade
            // when baseIndex is not 0.
            symbol = CurveSymbolFromIndex(baseIndex);
            color = CurveColorFromIndex(baseIndex);
        } else {
            symbol = kOtherOverlaySymbol;
            color = CurveColorFromIndex(curveIndex + 2u);
            if (baseIndex != 0)
                color = ScaleColorSaturation(color, kLightShade);
        }
    }
    curve->SetSymbol(symbol);
    curve->SetColor(color);
    curve->SetDrawMode(kDrawPointsAndLine);
    curve->SetLineStyle(0);
    curve->Show();

    if (fitLine) {
        // The overlay supplies the line from here on, so the curve itself goes back to points
        // alone.
        CRSGraphOverlayData* line = curve->SetFitLine(0.0, 0.0);
        line->color = light;
        line->visible = 1;
        curve->SetDrawMode(kDrawPoints);
    }

    if (mode != 0) {
        CDataSetColumn* x2 = model.NewDataSetColumn()->GetObject();
        CDataSetColumn* y2 = model.NewDataSetColumn()->GetObject();
        auto owned = std::make_unique<CRSGraphCurveData>();
        owned->SetColumn(kSlotX, x2, xAxis);
        owned->SetColumn(kSlotY, y2, yAxis);
        // The move leaves owned empty, so the linked curve has to be reached through the pointer
        // LinkCurve returns.
        CRSGraphCurveData* second = curve->LinkCurve(std::move(owned));
        if (mode == 1) {
            second->SetSymbol(static_cast<std::uint8_t>((curveIndex & 1u) * 2u));
            second->SetDrawMode(kDrawPoints);
            second->SetTitle(CStr(kLeftOutPointsTitle));
            second->SetColor(light);
            second->SetContinuation(1);  // the marker flag: the points left out
            curve->SetDrawMode(kDrawPoints);
        }
        second->SetLineStyle(0);
        second->Show();
    }
    return curve;
}
