#include "reports/poresize/ReportsPoresizeLibrary.h"

#include <memory>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "sample/method/MethodWizardAnswers.h"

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

WizardReportAdjuster DFTPoreSizeWizardAdjuster()
{
    return [](CReportTypeBase& report, const SMethodWizardAnswers& answers) {
        auto* dft = dynamic_cast<CDFTPoreSizeReportType*>(&report);
        if (dft == nullptr)
            return;
        const CDFTModelList& models = CDFTModelList::Instance();
        std::vector<CStr> names;
        for (const CDFTModelSpec* model : models)
            names.push_back(model != nullptr ? model->GetIdentifier() : CStr());
        const int chosen = ChooseWizardDftModel(names, answers.material);
        if (chosen >= 0 && models[static_cast<std::size_t>(chosen)] != nullptr)
            dft->GetModelSpec() = *models[static_cast<std::size_t>(chosen)];
    };
}
