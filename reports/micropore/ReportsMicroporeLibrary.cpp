/*
 * Connects the report types of this library to the rest of the program at start-up. Each type gets
 * a member description and a catalogue factory that builds it from a file, and the two
 * registrations stand side by side for most types. A separate adjuster sets up the Horvath-Kawazoe
 * report from the method wizard's answers.
 */
#include "reports/micropore/ReportsMicroporeLibrary.h"

#include <memory>

#include "reports/micropore/HKReportType.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/OptionsReportType.h"
#include "reports/micropore/SmpLogReportType.h"
#include "reports/micropore/ValidationReportType.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace {

// The catalogue row's factory of a report type made over the file manager.
template <class T>
GasAdsReportTypeFactory FactoryOf(std::uint32_t optionIndex)
{
    // The index is captured by value because the factory is called after FactoryOf has returned.
    // The result is handed over as a CReportTypeBase, so the caller owns the report without
    // knowing its class.
    return [optionIndex](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(std::make_unique<T>(hub, file, openMode, optionIndex));
    };
}

}  // namespace

void RegisterReportsMicroporeLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterIsothermReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Isotherm,
                               FactoryOf<CIsothermReportType>(CIsothermReportType::kOptionIndex));
    // Describing the options or sample-log type builds a temporary object of it to measure where
    // the flag lies, so the constructors of these types run during registration.
    RegisterOptionsReportTypeDescription();
    RegisterSmpLogReportTypeDescription();
    RegisterManuIsothermReportDescription();
    RegisterValidationReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Options,
                               FactoryOf<COptionsReportType>(COptionsReportType::kOptionIndex));
    SetGasAdsReportTypeFactory(EGasAdsReportType::SampleLog,
                               FactoryOf<CSmpLogReportType>(CSmpLogReportType::kOptionIndex));
    // The catalogue's ReferenceIsotherm row is served by CManuIsothermReport; the two names mean
    // the same report.
    SetGasAdsReportTypeFactory(EGasAdsReportType::ReferenceIsotherm,
                               FactoryOf<CManuIsothermReport>(CManuIsothermReport::kOptionIndex));
    SetGasAdsReportTypeFactory(EGasAdsReportType::Validation,
                               FactoryOf<CValidationReportType>(CValidationReportType::kOptionIndex));
    RegisterHKReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::HK, FactoryOf<CHKReportType>(CHKReportType::kOptionIndex));
    RegisterMPMethodReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::MPMethod,
                               FactoryOf<CMPMethodReportType>(CMPMethodReportType::kOptionIndex));
    RegisterDubininReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Dubinin,
                               FactoryOf<CDubininReportType>(CDubininReportType::kOptionIndex));
}

WizardReportAdjuster HKWizardAdjuster()
{
    // Microporous carbons (material 5) are measured as slits on carbon-graphite; the other
    // materials as cylinders on the first adsorbent.
    constexpr int kCarbonMaterial = 5;
    return [](CReportTypeBase& report, const SMethodWizardAnswers& answers) {
        // The adjuster accepts any report type, and one that is not a CHKReportType is left
        // unchanged.
        auto* hk = dynamic_cast<CHKReportType*>(&report);
        if (hk == nullptr)
            return;
        const bool carbon = answers.material == kCarbonMaterial;
        // Geometry and adsorbent are set as a pair: material 5 gives Slit with adsorbent 2, while
        // material 4, for example, gives Cylinder with adsorbent 1.
        hk->SetPoreGeometry(carbon ? CHKCalc::Slit : CHKCalc::Cylinder);
        hk->GetPhysicalParameters().SetCurrent(carbon ? 2 : 1);
    };
}
