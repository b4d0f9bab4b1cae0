/*
 * Connects the fit and summary reports to the rest of the program through registered descriptions
 * and callbacks. RegisterReportsFitsLibrary gives each report type a factory that builds the
 * report and passes its ownership to the caller. The other functions return callables that act
 * only when run: those for the method wizard recognise their report by its dynamic type, and the
 * heat-of-adsorption one computes and produces a report over an editor. None of the callables
 * captures anything, so they can be kept and run repeatedly.
 */
#include "reports/fits/ReportsFitsLibrary.h"

#include <memory>

#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/HKPhysicalParams.h"
#include "reports/fits/HOAReport.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/reportopt/GasAdsReportTypes.h"

namespace {

// The program option flag under which the summary is offered (set for every model).
constexpr std::uint32_t kSummaryOption = 0;
// The wizard's material whose t-plot uses the carbon-black curve.
constexpr int kCarbonBlackMaterial = 4;

}  // namespace

void RegisterReportsFitsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterHKPhysicalParamsDescription();
    RegisterSummaryPassFailDescription();
    RegisterSummaryReportTypeDescription();
    // This is the one factory here that also opens the report before handing it over. The
    // unique_ptr frees the report if Open throws.
    SetGasAdsReportTypeFactory(EGasAdsReportType::Summary, [](Hub* hub, const CFileSpec& file, int openMode) {
        auto summary = std::make_unique<CSummaryReportType>(hub, file, openMode, kSummaryOption);
        summary->Open();
        // The move turns the owner of the concrete type into an owner of the base type, leaving
        // the local pointer empty.
        return std::unique_ptr<CReportTypeBase>(std::move(summary));
    });
    RegisterBETReportTypeDescription();
    // Building the base pointer explicitly makes the lambda return that type; deduction would
    // otherwise give a pointer to the concrete report. The factories below follow the same
    // pattern, each with the option index of its own class.
    SetGasAdsReportTypeFactory(EGasAdsReportType::BET, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CBETReportType>(hub, file, openMode, CBETReportType::kOptionIndex));
    });
    RegisterLangmuirReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Langmuir, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CLangmuirReportType>(hub, file, openMode, CLangmuirReportType::kOptionIndex));
    });
    RegisterFreundlichReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Freundlich, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CFreundlichReportType>(hub, file, openMode, CFreundlichReportType::kOptionIndex));
    });
    RegisterTemkinReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::Temkin, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CTemkinReportType>(hub, file, openMode, CTemkinReportType::kOptionIndex));
    });
    RegisterTPlotReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::TPlot, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CTPlotReportType>(hub, file, openMode, CTPlotReportType::kOptionIndex));
    });
    RegisterAlphaSReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::AlphaS, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CAlphaSReportType>(hub, file, openMode, CAlphaSReportType::kOptionIndex));
    });
    RegisterFPlotReportTypeDescription();
    SetGasAdsReportTypeFactory(EGasAdsReportType::FPlot, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<CFPlotReportType>(hub, file, openMode, CFPlotReportType::kOptionIndex));
    });
}

WizardReportAdjuster TPlotWizardAdjuster()
{
    return [](CReportTypeBase& report, const SMethodWizardAnswers& answers) {
        // A report of another type gives a null pointer and is left alone, so the adjuster may be
        // run on any report.
        auto* tplot = dynamic_cast<CTPlotReportType*>(&report);
        // Carbon black: its own thickness curve over the range its micropores leave.
        if (tplot != nullptr && answers.material == kCarbonBlackMaterial) {
            // For material 4 the thickness range becomes 4.5 to 6.5; for any other material the
            // t-plot keeps its curve and range.
            tplot->SetCurveType(CThicknessFunction::CarbonBlack);
            tplot->SetThicknessRange(4.5, 6.5);
        }
    };
}

// Both callbacks pass over a report that is not the summary. The switching off has to run before
// the items of the added reports are enabled, since run afterwards it would clear them again.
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

HOAReportStarter HeatOfAdsorptionReportStarter()
{
    return [](IHOAReportEditor& editor) {
        // The report lives only for this call and borrows the editor by address, so the editor
        // must last until the call returns.
        CHOAReport report(&editor);
        // A failed calculation ends here, before Generate is reached, and the false result tells
        // the caller that no report was produced.
        if (!report.Calculate())
            return false;
        report.Generate();
        return true;
    };
}
