#include "reports/micropore/ReportsMicroporeLibrary.h"

#include <memory>

#include "reports/micropore/HKReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/reportopt/GasAdsReportTypes.h"

void RegisterReportsMicroporeLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterIsothermReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Isotherm, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CIsothermReportType>(hub, file, openMode, CIsothermReportType::kOptionIndex));
    });
    RegisterHKReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::HK, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CHKReportType>(hub, file, openMode, CHKReportType::kOptionIndex));
    });
}

WizardReportAdjuster HKWizardAdjuster()
{
    // Microporous carbons (material 5) are measured as slits on carbon-graphite; the other
    // materials as cylinders on the first adsorbent.
    constexpr int kCarbonMaterial = 5;
    return [](CReportTypeBase& report, const SMethodWizardAnswers& answers) {
        auto* hk = dynamic_cast<CHKReportType*>(&report);
        if (hk == nullptr)
            return;
        const bool carbon = answers.material == kCarbonMaterial;
        hk->SetPoreGeometry(carbon ? CHKCalc::Slit : CHKCalc::Cylinder);
        hk->GetPhysicalParameters().SetCurrent(carbon ? 2 : 1);
    };
}
