#include "app/entry/ProgramHooks.h"

#include <string>

#include "app/entry/ProgramLibraries.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/hooks/HookList.h"
#include "sample/document/gui/SampleWindowShowing.h"
#include "app/application/WaitCursor.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ContainerSaveAs.h"
#include "app/program/mainframe/MainFrameQueries.h"
#include "app/program/ports/ProgramPortShell.h"
#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/files/FileSpec.h"
#include "reports/model/items/ReportModel.h"
#include "core/units/BaseUnits.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "logs/gui/InstLogViewFactory.h"
#include "logs/gui/LogUI.h"
#include "logs/gui/OptionsPassword.h"
#include "reports/framework/gui/InstallColumnChooser.h"
#include "reports/framework/gui/InstallPressureRangeDialog.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/fits/gui/FitReportEditors.h"
#include "reports/poresize/gui/PoresizeReportEditors.h"
#include "reports/micropore/gui/MicroporeReportEditors.h"
#include "reports/micropore/gui/DubininReportEditors.h"
#include "reports/poresize/gui/PoresizeReportEditors.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "reports/framework/reportgen/SampleReportGeneration.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/output/gui/dest/InstallReportDestinations.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/options/GraphAxisSubEditor.h"
#include "reports/output/gui/poredata/InstallImportedDataDialogs.h"
#include "reports/output/gui/overlay/OverlaySelector.h"
#include "reports/output/gui/select/ReportSelectDlg.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/gui/BlankFreeSpaceReader.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/document/gui/SampleChangeRecord.h"
#include "sample/gui/SampleLogCommentDlg.h"
#include "scripting/gui/ScriptWaitWindow.h"
#include "spc/gui/InstallSPCEditors.h"
#include "scripting/gui/UDRApprovalDialog.h"
#include "scripting/gui/ScriptingReportEditors.h"
#include "scripts/gui/StepEditors.h"
#include "service/gui/ScrSampleEditors.h"
#include "sample/info/gui/SmpInfoEditorOpener.h"
#include "sample/log/SampleLogHooks.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/cache/CacheHooks.h"
#include "storage/gui/ReportDestEditing.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/sections/SectionServices.h"
#include "storage/subsystem/FileSubsystemServices.h"
#include "ui/frames/MdiClient.h"
#include "ui/units/InstallUnitsDialog.h"
#include "instrument/gui/InstConfigDialog.h"
#include "instrument/gui/StartupDialogs.h"
#include "instrument/gui/ResultsPageOpener.h"
#include "instrument/gui/GasInletFields.h"
#include "ui/views/MainFrameHooks.h"

namespace {

// Each answer asks the main frame that stands at the time; without one no file counts as
// shown.
void InstallSampleShellAnswers()
{
    SSampleShellHooks hooks;
    hooks.isShownModified = [](const CFileSpec& file) {
        const CMainFrameBase* frame = FindProgramMainFrame();
        const CContainer* window = frame != nullptr ? frame->FindContainerForFile(file) : nullptr;
        return window != nullptr && window->IsModified();
    };
    hooks.shownDocument = [](const CFileSpec& file) -> CCoordSubset* {
        const CMainFrameBase* frame = FindProgramMainFrame();
        const CContainer* window = frame != nullptr ? frame->FindContainerForFile(file) : nullptr;
        return window != nullptr ? window->GetDocument() : nullptr;
    };
    SetSampleShellHooks(std::move(hooks));
}

// A finished report goes to the report windows with the main window as their owner; a
// report without a destination record is shown.
void InstallSampleReportOutput()
{
    SetSampleReportOutput([](std::shared_ptr<CReportModel> model, CReportDest* destination, const CFileSpec& file) {
        if (!model)
            return true;
        const CReportDest screen(CReportFrame::kToScreen, CFileSpec(), 1, 1, kFileTypeReport, 1);
        return OutputReport(FindProgramMainFrame(), std::move(model), destination ? *destination : screen, file) !=
               EOutputRun::End;
    });
}

}  // namespace

void InstallProgramHooks()
{
    // The message log's window and boxes (logs/gui) for the logger (core).
    InstallLogUI();
    // Every unit's log view (logs/gui) for the unit's event log (logs/eventlog).
    InstallInstLogViewMaker();
    // The unit selection dialog (ui) for the units command (core).
    InstallUnitsDialog();
    // The start-up's address and board dialogs (instrument/gui) for the start-up (instrument).
    InstallStartupDialogs();
    // The desktop's opener of web pages (platform/gui) for the sample upload's results page (instrument).
    InstallResultsPageOpener();
    // The gas inlets' combo boxes (instrument/gui) for the unit's configuration dialog (instrument).
    InstallGasInletFields();
    // The document windows (storage/gui) for the stored documents.
    InstallDocumentWindowFactory();
    // The destination record's forms and dialogs (reports/output/gui) for the file layer;
    // the overlay file selector for the overlay list; the report selection dialog for the
    // report options.
    InstallReportDestinations();
    InstallOverlaySelector();
    InstallPressureRangeDialog();
    InstallReportSelectDialog();
    // The imported pore-data dialogs (reports/output/gui) for the report options (reports/model).
    InstallImportedDataDialogs();
    // The fields of an adjustable graph axis (reports/output/gui) for its options (reports/model).
    InstallGraphAxisSubEditorMaker();
    // The interactive pages' editors (reports/framework/gui) for the report types (reports/framework).
    InstallInteractiveReportEditors();
    // The report types' options editors (reports/framework/gui) for their Edit
    // (reports/framework), and in both makers the fit reports' editors (reports/fits/gui),
    // the BJH, Dollimore-Heal and DFT reports' (reports/poresize/gui) and the micropore,
    // isotherm, reference-isotherm, validation and Dubinin reports' (reports/micropore/gui).
    InstallReportOptionsEditors();
    RegisterFitReportEditors();
    RegisterPoresizeReportEditors();
    RegisterMicroporeReportEditors();
    RegisterDubininReportEditors();
    RegisterScriptingReportEditors();
    // The main frame's answers and the application's wait cursor for the file layer, and
    // its save-as for a document window's own Save As.
    InstallMainFrameQueries();
    InstallContainerSaveAs();
    InstallWaitCursor();
    // The adsorptive editors (isotherm/gui) for the adsorptive record (isotherm).
    RegisterAdsorptiveEditors();
    // The analysis-condition forms and the gas-adsorption adsorptive form (conditions/gui)
    // for their records (conditions), in front of the plain adsorptive forms.
    RegisterAnalysisCondEditors();
    // The write-back question (spc/gui) of recalculating SPC reports (spc).
    InstallSPCSaveQuestion();
    // The comment dialog (sample/gui) for the sample log (sample).
    InstallSampleLogCommentPrompt();
    InstallScriptWaitWindow();
    // The approval question (scripting/gui) for a report run's unapproved scripts (scripting).
    InstallUDRApprovalDialog();
    // The script steps' dialogs (scripts/gui) for the steps' Edit (scripts).
    InstallScriptStepEditors();
    // The service-test documents' editors and report choice (service/gui) for the documents (service).
    InstallScrDocumentEditors();
    // The sample information's editor window (sample/info/gui) for its section (sample).
    InstallSmpInfoEditorOpener();
    // The windows of the sample documents and their sections (sample/*/gui) for the
    // documents (sample): editors, the blank free-space import and the change record.
    InstallGasAdsSampleEditorMakers();
    InstallSampleTubeEditorMakers();
    InstallDegasCondEditorMakers();
    InstallGasAdsReportOptEditorMakers();
    InstallBlankFreeSpaceReader();
    InstallSampleChangeRecord();
    // The report types' page writing (reports/framework) for a sample's report run
    // (sample/document).
    InstallSampleReportWriter();
    // The summary's item switches (reports/fits) for the method wizard (sample/document).
    SetWizardReportTuning(SummaryWizardTuning());
    // The t-plot's material settings (reports/fits) for the method wizard (sample/document).
    SetWizardReportAdjuster(105, TPlotWizardAdjuster());
    // The BJH reports' pages (reports/poresize) for the method wizard.
    SetWizardReportAdjuster(106, BJHWizardAdjuster());
    SetWizardReportAdjuster(107, BJHWizardAdjuster());
    // The DFT pore-size report's model (reports/poresize) for the method wizard.
    SetWizardReportAdjuster(118, DFTPoreSizeWizardAdjuster());
    // The Horvath-Kawazoe report's geometry and adsorbent (reports/micropore) for the method wizard.
    SetWizardReportAdjuster(108, HKWizardAdjuster());
    // The column chooser (reports/framework/gui) for the report tables' column arrays.
    InstallColumnChooser();
    // The sample documents' answer (sample) to the file layer's windows (storage/gui): which
    // documents are samples; and the main frame's answers (app) for the sample documents.
    InstallSampleDocumentTest();
    InstallSampleShellAnswers();
    // The report windows (reports/output/gui) for the sample documents' finished reports.
    InstallSampleReportOutput();
    // The view framework's way to the live main frame (app) for the views (ui), and the
    // sample window's hiding (sample/document/gui) for the samples (sample/document).
    InstallMainFrameSources();
    InstallSampleWindowShowing();
    // The program's windows and file selector (app/program) for the per-port sample lists
    // (sample/ports).
    InstallProgramPortShell();
    // The option-presentation password dialog (logs/gui) for the file subsystem's
    // presentation commands (storage).
    InstallOptionsPasswordPrompt();
}

std::vector<std::string> MissingProgramHooks()
{
    const std::vector<NHooks::HookList> lists = ProgramLibraryHooks();
    NHooks::SHookCheck check = NHooks::CheckHooks(lists);
    std::vector<std::string> missing = std::move(check.missing);
    for (const std::string& tag : check.unlisted)
        missing.push_back("not listed: " + tag);
    // The DFT reports' editors reach their report types through the makers above.
    for (std::uint16_t number : PoresizeEditedReports()) {
        if (!IsOptionsEditorRegistered(number))
            missing.push_back("options editor " + std::to_string(number));
        if (!IsInteractiveEditorRegistered(number))
            missing.push_back("interactive editor " + std::to_string(number));
    }
    return missing;
}

std::vector<std::string> KnownHookGaps()
{
    const std::vector<NHooks::HookList> lists = ProgramLibraryHooks();
    return NHooks::CheckHooks(lists).knownGaps;
}

bool CheckProgramHooks()
{
    const std::vector<std::string> missing = MissingProgramHooks();
    if (missing.empty())
        return true;
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "" : "; ") + name;
    CLogMessage().Log(CStr(LoadFormat(kProgramHooksMissing) % CStr::FromUtf8(names).ToWide()));
    return false;
}
