// What an operator meets around an analysis run on the simulated analyser, offscreen in the
// real main frame: Start with the sample's window open or closed before, the run stored only
// once the analyser took it, a stored run it never ran, exit while a run goes on and after
// it, and a sample another run holds chosen on a selection page.
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"

#include <QMdiArea>
#include <functional>

#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "core/log/LogUIInterface.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/ports/PortSampleShell.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/Hub.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/SectionServices.h"

namespace VESTRA_TEST_FILE {

namespace {

using analysis_demo_test::AnalysisDemoRunTest;
using analysis_demo_test::RawBlock;

// A holder of a file's code in the hub that runs a check whenever the file's holders are
// asked or told anything; it never has an opinion of its own.
class HubWatch : public CBaseVXI {
public:
    HubWatch(Hub& hub, const CFileSpec& file, std::function<void()> check) : CBaseVXI(&hub), m_check(std::move(check))
    {
        hub.AcquireCode(this, 0, file.GetFullPath(), kReadMode);
    }
    void OnItemChanged(const SHubCode&, CBaseRequest*) override { m_check(); }
    int AnswerRequest(const SHubCode&, CBaseRequest&) override
    {
        m_check();
        return kNoOpinion;
    }

private:
    static constexpr std::int32_t kReadMode = 3;
    std::function<void()> m_check;
};

// The operator's steps that more than one of the tests below takes.
class AnalysisOperatorTest : public AnalysisDemoRunTest {
protected:
    ~AnalysisOperatorTest() override
    {
        if (m_sampleWindows) {
            SetPortSampleShell(nullptr);
            SetDocumentWindowFactory({});
        }
    }
    // Sample files open in their document windows with their editors, as at the program's
    // start, and the per-port lists reach them through the program's port shell.
    void OpenSampleWindowsAsTheProgramDoes()
    {
        m_sampleWindows = true;
        InstallSampleDocumentTest();
        platform::RegisterGridControlClass();
        RegisterAnalysisCondEditors();
        InstallSampleTubeEditorMakers();
        InstallDegasCondEditorMakers();
        InstallGasAdsReportOptEditorMakers();
        InstallGasAdsSampleEditorMakers();
        InstallDocumentWindowFactory();
        SetPortSampleShell(&portShell);
    }
    // The standard window opened next (the unit command opens the next free port's).
    CAnalysisWizard* OpenNextStandardWindow(CAnalysisWizard* except = nullptr)
    {
        // With a run going on the command asks whether the run's window is meant: No, another
        // port's for a new analysis.
        const int answer = shown->answer;
        shown->answer = 1;
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        shown->answer = answer;
        for (int port = 0; port < 6; ++port) {
            CAnalysisController* controller = Standard()->GetPortController(port);
            CAnalysisWizard* wizard = controller ? controller->GetAnalysisWizard() : nullptr;
            if (wizard && wizard != except && wizard->GetStateId() == CAnalysisWizard::kSelection)
                return wizard;
        }
        return nullptr;
    }
    // Choose... on the selection page's row of the port the page has selected, the file
    // dialog answering with the file.
    void ChooseOnPage(CAnalysisWizard* wizard, const CFileSpec& file)
    {
        // The file dialog answers with the file; with the program's port shell installed
        // its browsing is answered so, else a stand-in shell answers for the while.
        std::unique_ptr<port_sample_test::CFakeShell> standIn;
        if (m_sampleWindows) {
            portShell.SetFileBrowser([file](const SPortBrowseRequest&, std::vector<CFileSpec>& chosen) {
                chosen = {file};
                return true;
            });
        } else {
            standIn = std::make_unique<port_sample_test::CFakeShell>();
            standIn->browseAnswer = {file};
        }
        QAbstractButton* choose = RowButton(wizard, kChooseBase);
        ASSERT_NE(choose, nullptr);
        choose->click();
        QApplication::processEvents();
    }
    // The first usable button of the selection page's rows of the kind (choose, show, ...):
    // the row of the port the page has selected.
    static constexpr int kChooseBase = 600;
    static constexpr int kShowBase = 650;
    static QAbstractButton* RowButton(CAnalysisWizard* wizard, int base)
    {
        auto* page = dynamic_cast<CSelectSampleState*>(wizard->GetState());
        if (!page || !page->GetView())
            return nullptr;
        for (int port = 0; port < 6; ++port)
            if (auto* button = qobject_cast<QAbstractButton*>(page->GetView()->GetDlgItem(base + port));
                button && button->isVisibleTo(page->GetView()) && button->isEnabled())
                return button;
        return nullptr;
    }
    // Port 1's page with the sample chosen by Choose... and shown in its window by Show.
    void ChooseAndShow(const CFileSpec& spec, CAnalysisWizard*& wizard, QPointer<CContainer>& window)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
        ChooseOnPage(wizard, spec);
        ASSERT_NE(wizard->GetSamples()->CountSamples(), 0);
        QAbstractButton* show = RowButton(wizard, kShowBase);
        ASSERT_NE(show, nullptr);
        show->click();
        QApplication::processEvents();
        window = portShell.FindContainerForFile(spec);
    }
    // Every window the frame lists has gone once the events are through.
    static void LetClosedWindowsGo()
    {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::vector<std::string> SampleLogOf(const CFileSpec& spec)
    {
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        return stored && stored->IsOpen() ? LogTextsOf(*stored) : std::vector<std::string>();
    }

    CContainerPortShell portShell;

private:
    bool m_sampleWindows = false;
};

}  // namespace

// A sample that another analysis is running is refused on the selection page, when it is
// chosen, not after Start: the page stays without a sample, Start stays grey and the
// operator is told that the file is in use.
TEST_F(AnalysisOperatorTest, ASampleAnotherRunHoldsIsRefusedWhenChosen)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* first = StartRun(spec);
    ASSERT_EQ(first->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilPoints(first, 1);
    CAnalysisWizard* second = OpenNextStandardWindow(first);
    ASSERT_NE(second, nullptr);
    shown->texts.clear();
    // Whatever the file lists' attribute cache says of the file's state (it can lag behind
    // a file held open by a run, and then says "Entered"), the run's hold decides.
    files->GetFileManager().SetCachedAttribute(spec, FileAttrId::Status, CStr(u"8"));
    ChooseOnPage(second, spec);
    EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36105) % spec.GetFullPath()).ToUtf8()));
    for (int port = 0; port < 6; ++port)
        EXPECT_EQ(second->GetSamples()->GetSample(port).lock(), nullptr) << "port " << port + 1;
    EXPECT_FALSE(second->IsButtonEnabled(1)) << "Start";
    EXPECT_FALSE(shown->texts.empty()) << "the operator is told why";
    EXPECT_EQ(second->GetStateId(), CAnalysisWizard::kSelection);
    // The first run goes on untouched.
    Run(60);
    EXPECT_EQ(PointsOf(first), 6);
    second->OnButton3();
    QApplication::processEvents();
}

// The run is stored only once the analyser has taken it: until its first status of the
// run, the window's block holds the selection, so a program stopped in between (killed
// while the samples were being stamped) is not taken up as a run that never started.
TEST_F(AnalysisOperatorTest, TheRunIsStoredOnceTheAnalyserHasTakenIt)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = Port1WithSample(spec);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    auto* run = dynamic_cast<CAnalysisState*>(wizard->GetState());
    ASSERT_NE(run, nullptr);
    const auto storedStateId = [&] {
        RawBlock block(&files->GetFileManager(), loop.config->GetScheduleFile(), 1359);
        // A block without the run ends with the state id.
        const std::size_t size = block.bytes.size();
        if (size >= 76 && block.U16(size - 76) == CAnalysisWizard::kRunning)
            return static_cast<int>(CAnalysisWizard::kRunning);
        return size >= 2 ? static_cast<int>(block.U16(size - 2)) : -2;
    };
    EXPECT_FALSE(run->IsAccepted());
    EXPECT_EQ(storedStateId(), CAnalysisWizard::kSelection) << "stamped and sent, not yet taken";
    for (int i = 0; i < 100 && !run->IsAccepted(); ++i) {
        loop.Run(100);
        QApplication::processEvents();
    }
    ASSERT_TRUE(run->IsAccepted());
    EXPECT_EQ(storedStateId(), CAnalysisWizard::kRunning);
    Run(60);
    EXPECT_EQ(LeaveReview(wizard, spec)->GetState(), 1);
}

// A run stored as started that the analyser never ran (the block an earlier program left
// when it stored the run before the analyser took it, and was then stopped) is ended at the
// next start with a message naming the sample: the sample is given back as it was and the
// port is free again, where the window used to stay in a run nothing could end.
TEST_F(AnalysisOperatorTest, AStoredRunTheAnalyserNeverRanEndsWithAMessageAndFreesItsPort)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = Port1WithSample(spec);
    wizard->Store();
    CloseProgram();
    {
        // The window's block, with the run state on port 1 not yet taken by the analyser.
        auto samples = std::make_shared<CGasAnalysisSamplesData>(6);
        CReportDest destinationA(0, CFileSpec(), 1, 1, 0, 1);
        CReportDest destinationB(0, CFileSpec(), 1, 1, 0, 1);
        DPoPress po;
        DBathTemp bath;
        CAnalysisWizardRecord record(&files->GetFileManager(), loop.config->GetScheduleFile(),
                                     CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Standard, 0),
                                     {samples, &destinationA, &destinationB, &po, &bath}, [](int) { return nullptr; });
        record.Open();
        ASSERT_TRUE(record.IsOpen());
        ASSERT_EQ(samples->GetPortFileSpec(0), spec);
        CAnalysisState run(nullptr, nullptr, samples, destinationA, destinationB, nullptr, nullptr,
                           EAnalysisKind::Standard);
        record.SetCurrent(CAnalysisWizard::kRunning, &run);
        ASSERT_NE(record.Save(CFileSpec::Empty()), 0);
    }
    shown->texts.clear();
    StartSystem();
    wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    Run(5);
    const CStr path = spec.GetCompactPath(54);
    EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36103) % path % 1).ToUtf8()));
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview) << "the run has ended";
    EXPECT_FALSE(loop.config->IsAnalysisPortInUse(0));
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), CSampleBase::kNoDataState) << "given back as it was";
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 0);
    stored.reset();
    const std::vector<std::string> log = SampleLogOf(spec);
    EXPECT_EQ(std::count(log.begin(), log.end(), CStr(LoadFormat(36102) % path % 1).ToUtf8()), 1);
    // The port takes a new analysis.
    EXPECT_EQ(OpenNextStandardWindow(), Standard()->GetPortController(0)->GetAnalysisWizard());
}

// Exit while a run goes on asks first, with No as the default button; No leaves every
// window as it was: the sample windows, the analysis window with its run and the main
// window. Once the run has finished (its review page open) nothing is in progress and
// exit asks nothing.
TEST_F(AnalysisOperatorTest, NoAtExitDuringARunLeavesEveryWindowAndTheRunAsTheyWere)
{
    StartSystem();
    CInitStartupType& units = GetInitStartupType(0);
    if (units.GetCapacity() < 1)
        units.SetCapacity(1);
    units.AddSystemAt(0, system);
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [] { return MayCloseInstruments(0) == 1; };
    frame->SetCloseHooks(hooks);
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    // Another sample open in its window beside the run.
    const CFileSpec otherSpec(CStr::FromUtf8((folder.Path() / "data" / "other.SMP").string()));
    std::unique_ptr<CGasAdsSample> other = CreateGasAdsSample(files->GetFileManager(), otherSpec, 4);
    ASSERT_TRUE(other && other->IsOpen());
    ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    QPointer<CContainer> otherWindow = other->OpenWindow();
    ASSERT_FALSE(otherWindow.isNull());
    other.release();  // the window owns its document
    CAnalysisWizard* wizard = StartRun(spec);
    RunUntilPoints(wizard, 2);
    QPointer<QWidget> analysisWindow = Standard()->GetPortController(0)->GetFrame();
    ASSERT_FALSE(analysisWindow.isNull());

    shown->texts.clear();
    shown->questionStyles.clear();
    shown->answer = 1;  // No
    frame->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown->Showed(CStr(1988u).ToUtf8()));
    ASSERT_EQ(shown->questionStyles.size(), 1u);
    EXPECT_EQ(shown->questionStyles[0], CLogUIInterface::kNoDefault);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(otherWindow.isNull()) << "the sample window stays";
    EXPECT_FALSE(analysisWindow.isNull()) << "the analysis window stays";
    EXPECT_EQ(frame->GetContainers().size(), 1u);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    Run(60);
    EXPECT_EQ(PointsOf(wizard), 6) << "the run went on to its end";

    // The review page of the finished run: nothing is in progress.
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    shown->texts.clear();
    shown->answer = 0;
    EXPECT_EQ(MayCloseInstruments(0), 1);
    EXPECT_FALSE(shown->Showed(CStr(1988u).ToUtf8())) << "exit after a finished run asks nothing";
    wizard->OnButton3();
    QApplication::processEvents();
    if (otherWindow)
        otherWindow->Close(true);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    units.ForgetSystem(0);
    frame->SetCloseHooks({});
}

// The sample shown from the selection page in its own window, edited there and closed
// before Start: the run that starts then reaches no window that is gone (Start used to
// end the program in a closed window's answer to the sample's state change), and the
// closed window leaves the frame's list of windows.
TEST_F(AnalysisOperatorTest, StartAfterTheSampleWindowWasClosedReachesNoClosedWindow)
{
    StartSystem();
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = nullptr;
    QPointer<CContainer> window;
    ChooseAndShow(spec, wizard, window);
    ASSERT_FALSE(window.isNull()) << "Show opens the sample's window";
    EXPECT_EQ(frame->GetContainers().size(), 1u);
    // Saved from its window, then closed by its button.
    ASSERT_TRUE(window->Save(true));
    ASSERT_TRUE(window->Close(false));
    for (int i = 0; i < 10 && window; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(window.isNull()) << "the closed window is gone";
    EXPECT_TRUE(frame->GetContainers().empty()) << "and off the Window menu";

    Start(wizard);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    Run(60);
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

// A Start the run refuses (a port's file can no longer be had) leaves the window on its
// selection page with the operator told why, not in a run with nothing running.
TEST_F(AnalysisOperatorTest, ARefusedStartReturnsTheWindowToTheSelectionPage)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = Port1WithSample(spec);
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    // The file goes after it was chosen: the run cannot open it.
    const std::string path = spec.GetFullPath().ToUtf8();
    const std::string aside = path + ".aside";
    std::filesystem::rename(path, aside);
    shown->texts.clear();
    Start(wizard);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    std::filesystem::rename(aside, path);
    EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    EXPECT_FALSE(shown->texts.empty()) << "the operator is told why";
    wizard->OnButton3();
    QApplication::processEvents();
}

// The sample's window still open at Start: the run takes the file, so the window closes;
// while it goes, the sample's state change of the run must not reach it (Start used to
// end the program there, in the window's answer about a document already deleted).
TEST_F(AnalysisOperatorTest, StartWithTheSampleWindowOpenClosesItAndRuns)
{
    StartSystem();
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = nullptr;
    QPointer<CContainer> window;
    ChooseAndShow(spec, wizard, window);
    ASSERT_FALSE(window.isNull()) << "Show opens the sample's window";

    // Saved from its window, and left open.
    ASSERT_TRUE(window->Save(true));
    QApplication::processEvents();
    // Whenever the file's holders are asked or told during Start, the window on its way out
    // (its deletion waits for the event loop) must not point at the document the list let
    // go of, once that is deleted.
    std::weak_ptr<CSampleBase> listSample;
    for (int port = 0; port < 6 && listSample.expired(); ++port)
        listSample = wizard->GetSamples()->GetSample(port);
    const CCoordSubset* shownDocument = window->GetDocument();
    ASSERT_EQ(shownDocument, static_cast<CCoordSubset*>(listSample.lock().get())) << "the list keeps the window's document";
    int closingWindowsSeen = 0;
    const auto check = [&] {
        if (!window || !window->IsClosing())
            return;
        ++closingWindowsSeen;
        EXPECT_FALSE(listSample.expired() == true && window->GetDocument() == shownDocument)
            << "a closing window still points at the deleted document";
    };
    HubWatch watch(files->GetFileManager(), spec, check);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    EXPECT_GT(closingWindowsSeen, 0) << "the window was closing while the run took the file";
    LetClosedWindowsGo();
    EXPECT_TRUE(window.isNull()) << "the run took the file from the window";
    EXPECT_TRUE(frame->GetContainers().empty());
    Run(60);
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

}  // namespace VESTRA_TEST_FILE
