#include "reports/fits/ReportsFitsLibrary.h"

#include "reports/fits/BETReportType.h"
#include "reports/fits/HKPhysicalParams.h"
#include "sample/reportopt/GasAdsReportTypes.h"

void RegisterReportsFitsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterHKPhysicalParamsDescription();
    RegisterBETReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::BET, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CBETReportType>(hub, file, openMode, CBETReportType::kOptionIndex));
    });
}
