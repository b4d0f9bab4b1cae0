#include "reports/poresize/ReportsPoresizeLibrary.h"

#include <memory>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "sample/method/MethodWizardAnswers.h"

#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace {

// The pages a user of a BJH report reads first: the table, the cumulative pore volume and
// the dV/dlog(D) distribution (graph pages 1 and 3 hold these kinds by default).
constexpr int kCumulativeVolumeGraph = BJHFirstGraphPage;
constexpr int kLogVolumeDistributionGraph = BJHFirstGraphPage + 2;

// Without a kernel of the names the wizard looks for, one that ships for the adsorptive:
// slit pores for a carbon, cylindrical ones for the oxides and zeolites of the others.
int FittingWizardDftModel(const CDFTModelList& models, const SMethodWizardAnswers& answers)
{
    constexpr int kCarbonMaterial = 5;
    const CStr gas = answers.adsorptiveKind == EMethodAdsorptiveKind::Nitrogen  ? CStr(u"N2")
                     : answers.adsorptiveKind == EMethodAdsorptiveKind::Krypton ? CStr(u"Kr")
                                                                                 : CStr();
    if (gas.IsEmpty())
        return -1;
    const std::int32_t geometry = answers.material == kCarbonMaterial ? DFTGeometrySlit : DFTGeometryCylinder;
    return models.IndexOfFitting(DFTCategoryPorosity, gas, 0.0, geometry);
}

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

WizardReportAdjuster BJHWizardAdjuster()
{
    return [](CReportTypeBase& report, const SMethodWizardAnswers&) {
        auto* bjh = dynamic_cast<CBJHBaseReportType*>(&report);
        if (bjh == nullptr)
            return;
        // The record's defaults switch every page off: a report ticked in the wizard
        // would print nothing.
        for (int page : {static_cast<int>(BJHTabularPage), kCumulativeVolumeGraph, kLogVolumeDistributionGraph,
                         static_cast<int>(BJHSummarySwitch)})
            bjh->SetReportSelection(page, 1);
    };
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
        int chosen = ChooseWizardDftModel(names, answers.material);
        if (chosen < 0)
            chosen = FittingWizardDftModel(models, answers);
        if (chosen >= 0 && models[static_cast<std::size_t>(chosen)] != nullptr)
            dft->GetModelSpec() = *models[static_cast<std::size_t>(chosen)];
    };
}
