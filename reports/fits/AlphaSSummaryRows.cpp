/*
 * Turns the sample's fitted alpha-s line into at most two table rows: the slope goes into the area
 * and the intercept into the micropore volume. Both rows read the state that Calculate leaves in
 * the report object, so it has to run before either is written.
 */
#include "reports/fits/AlphaSSummaryRows.h"

#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

constexpr unsigned int kAlphaSSummaryTitle = 6193;

}  // namespace

bool AddAlphaSSummaryRows(CReportType* type, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                          CReportDataItemBase** last)
{
    auto* alphaS = dynamic_cast<CAlphaSReportType*>(type);
    if (alphaS == nullptr || isotherms.GetCount() == 0 || !InitReportOverData(*alphaS, isotherms))
        return false;
    const GAD& sample = *isotherms.GetAt(0);
    alphaS->Calculate(sample);
    // The block has no spacer rows.
    CReportParamTable table(page, last, CStr(kAlphaSSummaryTitle), NFitPages::kLeft, NFitPages::kRight, model);
    if (alphaS->GetSurfaceArea().GetValue() > 0.0) {
        DSurfaceArea0 area;
        // With no point at or above relative pressure 0.4, or with the first one already past it,
        // there is nothing to interpolate and the row shows the no-area text.
        table.AddRow(CAlphaSReportType::kAreaRow,
                     alphaS->ComputeSurfaceArea(area) ? area.FormatWithUnits() : CStr(CAlphaSReportType::kNoAreaText));
    }
    DPoreVolume volume;
    volume.SetRawValue(alphaS->GetFit().intercept * sample.DensityFactor);
    AddValueLine(table, CStr(CAlphaSReportType::kMicroporeLine), volume);
    return true;
}
