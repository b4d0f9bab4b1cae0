#include "reports/fits/ReportsFitsLibrary.h"

#include <memory>

#include "reports/fits/BETReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/HKPhysicalParams.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace {

// The program option flag under which the summary is offered (set for every model).
constexpr std::uint32_t kSummaryOption = 0;

}  // namespace

void RegisterReportsFitsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterHKPhysicalParamsDescription();
    RegisterSummaryPassFailDescription();
    RegisterSummaryReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Summary, [](Hub* hub, const CFileSpec& file, int openMode) {
        auto summary = std::make_unique<CSummaryReportType>(hub, file, openMode, kSummaryOption);
        summary->Open();
        return std::unique_ptr<CReportTypeBase>(std::move(summary));
    });
    RegisterBETReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::BET, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CBETReportType>(hub, file, openMode, CBETReportType::kOptionIndex));
    });
    RegisterFPlotReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::FPlot, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CFPlotReportType>(hub, file, openMode, CFPlotReportType::kOptionIndex));
    });
}

SWizardReportTuning SummaryWizardTuning()
{
    SWizardReportTuning tuning;
    tuning.switchOffSummaryItems = [](CReportTypeBase& report) {
        if (auto* summary = dynamic_cast<CSummaryReportType*>(&report))
            summary->SelectAll(0);
    };
    tuning.enableSummaryItems = [](CReportTypeBase& report, std::uint16_t reportNumber) {
        if (auto* summary = dynamic_cast<CSummaryReportType*>(&report))
            summary->SelectItemsOfReport(reportNumber);
    };
    return tuning;
}
