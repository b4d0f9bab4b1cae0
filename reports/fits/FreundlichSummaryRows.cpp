// The Freundlich block of the summary page.
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

constexpr unsigned int kFreundlichSummaryTitle = 6191;

}  // namespace

bool AddFreundlichSummaryRows(CReportType* type, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                              CReportDataItemBase** last)
{
    auto* freundlich = dynamic_cast<CFreundlichReportType*>(type);
    if (freundlich == nullptr || !InitReportOverData(*freundlich, isotherms))
        return false;
    // The run ends on the last overlay it computed; the summary shows the sample.
    freundlich->Calculate(isotherms, 0);
    CReportParamTable table(page, last, CStr(kFreundlichSummaryTitle), NFitPages::kLeft, NFitPages::kRight, model);
    // K as the results page shows it: already in display units, without a unit once
    // divided by the capacity.
    if (freundlich->useMonolayerCapacity != 0) {
        table.AddRangeRow(CFreundlichReportType::kRelativeKRow, CFreundlichReportType::kConstantDecimals,
                          freundlich->GetK(), freundlich->GetKError());
    } else {
        const CStr unit = freundlich->GetKUnitText();
        table.AddRangeRow(CFreundlichReportType::kKRow, CFreundlichReportType::kConstantDecimals, freundlich->GetK(),
                          freundlich->GetKError(), &unit);
    }
    table.AddRangeRow(CFreundlichReportType::kNRow, CFreundlichReportType::kConstantDecimals, freundlich->GetN(),
                      freundlich->GetNError());
    table.AddBlankRow();
    return true;
}
