#include "reports/micropore/ReportsMicroporeLibrary.h"

#include <memory>

#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "sample/reportopt/GasAdsReportTypes.h"

void RegisterReportsMicroporeLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterIsothermReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Isotherm, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CIsothermReportType>(hub, file, openMode, CIsothermReportType::kOptionIndex));
    });
    RegisterDubininReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Dubinin, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CDubininReportType>(hub, file, openMode, CDubininReportType::kOptionIndex));
    });
}
