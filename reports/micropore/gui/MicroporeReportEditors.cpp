/*
 * Connects report numbers with functions that open the matching editor in a given window. Each
 * function receives a general report, casts it to the type it expects and returns false when the
 * cast fails, so no editor is built on the wrong report. The isotherm and HK reports get both an
 * interactive page and an options page; the others registered here get options only. The isotherm
 * page has its own helper because it needs a sample with collected data.
 */
#include "reports/micropore/gui/MicroporeReportEditors.h"

#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/ValidationReportType.h"
#include "reports/micropore/gui/HKEditor.h"
#include "reports/micropore/gui/HKInteractiveEditor.h"
#include "reports/micropore/gui/IsothermEditor.h"
#include "reports/micropore/gui/IsothermInteractiveEditor.h"
#include "reports/micropore/gui/MPEditor.h"
#include "reports/micropore/gui/ManuIsothermEditor.h"
#include "reports/micropore/gui/ValidationEditor.h"
#include "sample/base/SampleBase.h"
#include "sample/document/CollectedDataFollowsConditions.h"
#include "sample/document/GasAdsSample.h"
#include "storage/gui/container/Container.h"

namespace {

// The isotherm page edits the first isotherm's sample: its collected data, its sample
// information and its summary report. Without collected data nothing opens.
bool OpenIsothermPage(CReportType& edited, const std::shared_ptr<GADList>& isotherms, CContainer& window)
{
    // Each step below yields null when the one before it did, so a single test at the end covers a
    // wrong report type, an empty or absent list, a missing sample and collected data of another
    // kind.
    auto* isotherm = dynamic_cast<CIsothermReportType*>(&edited);
    const GAD* first = isotherms && isotherms->GetCount() > 0 ? isotherms->GetAt(0) : nullptr;
    CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    auto* data = sample != nullptr ? dynamic_cast<CGasAdsCollectedData*>(sample->GetCollectedData()) : nullptr;
    if (isotherm == nullptr || data == nullptr)
        return false;
    // Conditions changed since the sample was read reach the page too, until a run started.
    if (auto* gas = dynamic_cast<CGasAdsSample*>(sample))
        FollowAnalysisConditionsUntilARun(*gas);
    // The first isotherm is known to exist here, since the collected data were reached through it.
    // The summary may still be null when the cast fails; it is handed on as a pointer and does not
    // stop the page from opening.
    auto* summary = dynamic_cast<CSummaryReportType*>(first->GetReportType(CSummaryReportType::kReportNumber));
    // A plain new throws on failure and does not return null, so reaching this line means true.
    // The page gets the whole isotherm list, although its data and sample information come from
    // the first entry.
    return new CIsothermInteractiveEditor(*isotherm, summary, *data, isotherms, &window,
                                          sample->GetSampleInformation(),
                                          CIsothermInteractiveEditor::FormFor(*data)) != nullptr;
}

}  // namespace

void RegisterMicroporeReportEditors()
{
    // The second report and the last number are not needed for this page, so the lambda drops
    // them.
    RegisterInteractiveEditor(CIsothermReportType::kReportNumber,
                              [](CReportType& edited, CReportType&, const std::shared_ptr<GADList>& isotherms,
                                 CContainer& window, int) { return OpenIsothermPage(edited, isotherms, window); });
    // The same report number is registered twice, once for each kind of editor. The && builds the
    // editor only after the cast has succeeded, and the result tells the caller whether one was
    // made.
    RegisterOptionsEditor(CIsothermReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* isotherm = dynamic_cast<CIsothermReportType*>(&edited);
        return isotherm != nullptr && new IsothermEditor(*isotherm, &window) != nullptr;
    });
    // The editor asks the report for its dialog template, so none is passed here.
    RegisterOptionsEditor(CManuIsothermReport::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* manual = dynamic_cast<CManuIsothermReport*>(&edited);
        return manual != nullptr && new CManuIsothermEditor(*manual, &window) != nullptr;
    });
    RegisterOptionsEditor(CValidationReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* validation = dynamic_cast<CValidationReportType*>(&edited);
        return validation != nullptr &&
               new CValidationEditor(CValidationReportType::kEditorTemplate, *validation, &window) != nullptr;
    });
    RegisterOptionsEditor(CHKReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* hk = dynamic_cast<CHKReportType*>(&edited);
        return hk != nullptr && new CHKEditor(CHKReportType::kEditorTemplate, *hk, &window) != nullptr;
    });
    // The template id comes from this report object, whereas the HK and validation pages use a
    // constant of their class.
    RegisterOptionsEditor(CMPMethodReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* mp = dynamic_cast<CMPMethodReportType*>(&edited);
        return mp != nullptr && new CMPEditor(mp->GetEditorTemplateId(), *mp, &window) != nullptr;
    });
    // Here the second report is used: the page receives the isotherm report by address beside its
    // own report, together with the isotherm list.
    RegisterInteractiveEditor(CHKReportType::kReportNumber,
                              [](CReportType& edited, CReportType& isothermReport,
                                 const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
                                  auto* hk = dynamic_cast<CHKReportType*>(&edited);
                                  return hk != nullptr &&
                                         new CHKInteractiveEditor(*hk, &isothermReport, isotherms, &window,
                                                                  CHKReportType::kInteractiveTemplate) != nullptr;
                              });
}
