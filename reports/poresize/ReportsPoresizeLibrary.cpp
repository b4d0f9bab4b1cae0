#include "reports/poresize/ReportsPoresizeLibrary.h"

#include <memory>

#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace {

template <class Type>
void SetFactory(EGasAdsReportType row)
{
    SetGasAdsReportTypeFactory(row, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(std::make_unique<Type>(hub, file, openMode, Type::kOptionIndex));
    });
}

}  // namespace

void RegisterReportsPoresizeLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterBJHReportTypeDescriptions();
    SetFactory<CBJHAdReportType>(EGasAdsReportType::BJHAdsorption);
    SetFactory<CBJHDesReportType>(EGasAdsReportType::BJHDesorption);
    SetFactory<CDHAdReportType>(EGasAdsReportType::DHAdsorption);
    SetFactory<CDHDesReportType>(EGasAdsReportType::DHDesorption);
    RegisterDFTReportTypeDescriptions();
    SetFactory<CDFTDualModelReportType>(EGasAdsReportType::DFTDualModel);
    SetFactory<CDFTPoreSizeReportType>(EGasAdsReportType::DFTPoreSize);
    SetFactory<CDFTSurfaceEnergyReportType>(EGasAdsReportType::DFTSurfaceEnergy);
}
