// The Freundlich block of the summary page.
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

constexpr unsigned int kTableTitle = 6191;
constexpr int kRelativeKRow = 7215;
constexpr int kKRow = 7216;
constexpr int kNRow = 7214;
constexpr int kDecimals = 4;
constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;

}  // namespace

bool AddFreundlichSummaryRows(CReportType* type, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                              CReportDataItemBase** last)
{
    auto* freundlich = dynamic_cast<CFreundlichReportType*>(type);
    if (freundlich == nullptr || !InitReportOverData(*freundlich, isotherms))
        return false;
    // The run ends on the last overlay it computed; the summary shows the sample.
    freundlich->Calculate(isotherms, 0);
    CReportParamTable table(page, last, CStr(kTableTitle), kLeft, kRight, model);
    // K as the results page shows it: already in display units, without a unit once
    // divided by the capacity.
    if (freundlich->useMonolayerCapacity != 0) {
        table.AddRangeRow(kRelativeKRow, kDecimals, freundlich->GetK(), freundlich->GetKError());
    } else {
        const CStr unit = freundlich->GetKUnitText();
        table.AddRangeRow(kKRow, kDecimals, freundlich->GetK(), freundlich->GetKError(), &unit);
    }
    table.AddRangeRow(kNRow, kDecimals, freundlich->GetN(), freundlich->GetNError());
    table.AddBlankRow();
    return true;
}
