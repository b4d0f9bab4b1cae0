// What a running analysis window shows of its run below the graph, offscreen in the real main
// frame over the simulated analyser on its virtual clock. The line of the run's port right
// below the graph (port, phase and point, message) is in sight, not behind the page. The band
// at the window's bottom, its last-point status view, has the room its lines need and shows
// the running port's sample and last point (point, pressure, p/p°, quantity, p°, time) as the
// unit's status window shows them, from the run's first status on: for a run started in the
// window, for a run on another port beside it in its own window, and for a run taken up when
// the program starts again.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "core/log/LogMessage.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "core/text/Format.h"
#include "operation/analysis/gui/LiveGraphStatusView.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "operation/analysis/gui/SelectSamplesSubEditors.h"
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"
#include "tests/instrument/system/gui/UnitStatusView.h"

namespace VESTRA_TEST_FILE {

namespace {

using analysis_demo_test::AnalysisDemoRunTest;

const CLastPointStatusView* LastPointViewOf(const CInstrumentSystemFrame* window);

template <class View>
const View* ViewOf(const CInstrumentSystemFrame* window)
{
    if (!window)
        return nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<const View*>(child))
            return view;
    return nullptr;
}

// The line below the graph is what the window shows at its place: no other view covers it.
void ExpectInSight(const CInstrumentSystemFrame* window, const QWidget* view)
{
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_GT(view->height(), 0);
    const QPoint middle = view->mapTo(window, view->rect().center());
    EXPECT_EQ(window->childAt(middle), view) << "another view covers the line below the graph";
}

// The view is laid out in the window's client area, across it, at its bottom, as high as its
// lines need.
void ExpectLaidOutAtTheBottom(const CInstrumentSystemFrame* window, const CLastPointStatusView* view)
{
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->height(), view->GetPreferredHeight());
    EXPECT_GT(view->height(), 2 * CGasAdsStatusView::LineHeight());
    EXPECT_EQ(view->width(), window->width());
    EXPECT_EQ(view->geometry().bottom(), window->height() - 1);
}

// The port's line of the view holds the sample and every value of the point, each as the unit's
// status window shows it; the view shows no other port.
void ExpectShowsThePortAsTheStatusDoes(const CLastPointStatusView* view, const CFullStatusView* status, int port,
                                       const std::string& sampleName)
{
    ASSERT_NE(view, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(view->CountShownPorts(), 1);
    const CGasAdsStatusView::SPortData* line = view->GetPortData(port);
    const CGasAdsStatusView::SPortData* full = status->GetPortData(port);
    ASSERT_NE(line, nullptr) << "the view shows port " << port + 1;
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(view->AnyPortStarted()) << "the view shows its header and columns, not the idle line";
    EXPECT_NE(line->sampleText.ToUtf8().find(sampleName), std::string::npos) << line->sampleText.ToUtf8();
    const std::pair<const CStr*, const CStr*> columns[] = {
        {&line->pointText, &full->pointText},       {&line->pressureText, &full->pressureText},
        {&line->relativePressureText, &full->relativePressureText},
        {&line->quantityText, &full->quantityText}, {&line->poText, &full->poText},
        {&line->timeText, &full->timeText}};
    for (const auto& [shown, inStatus] : columns) {
        EXPECT_FALSE(shown->IsEmpty()) << "a column of the point is empty";
        EXPECT_EQ(shown->ToUtf8(), inStatus->ToUtf8());
    }
}

const CLastPointStatusView* LastPointViewOf(const CInstrumentSystemFrame* window)
{
    return ViewOf<CLastPointStatusView>(window);
}

}  // namespace

TEST_F(AnalysisDemoRunTest, TheRunningWindowsBandShowsItsPortsLastPointAsTheStatusDoes)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* window = Standard()->GetPortController(0)->GetFrame();
    const CLastPointStatusView* view = LastPointViewOf(window);
    ExpectLaidOutAtTheBottom(window, view);
    // From the first status on: the sample and a pressure and a time while no point is measured.
    Run(2);
    ASSERT_NE(view->GetPortData(0), nullptr);
    EXPECT_NE(view->GetPortData(0)->sampleText.ToUtf8().find("run.SMP"), std::string::npos);
    EXPECT_TRUE(view->AnyPortStarted());
    RunUntilPoints(wizard, 2);
    ASSERT_EQ(PointsOf(wizard), 2);
    Run(1);
    ExpectShowsThePortAsTheStatusDoes(view, UnitStatusView(*system), 0, "run.SMP");
    ExpectLaidOutAtTheBottom(window, view);
    const CLiveGraphStatusView* live = ViewOf<CLiveGraphStatusView>(window);
    ExpectInSight(window, live);
    ASSERT_NE(live->GetPortData(0), nullptr);
    EXPECT_FALSE(live->GetPortData(0)->pointText.IsEmpty());
}

TEST_F(AnalysisDemoRunTest, EachRunningWindowsBandShowsItsOwnPort)
{
    StartSystem();
    CAnalysisWizard* first = StartRun(WriteSample());
    ASSERT_EQ(first->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    // Port 2's window, for a second run beside the first (No to the question about port 1's).
    const CFileSpec second(CStr::FromUtf8((folder.Path() / "data" / "second.SMP").string()));
    std::filesystem::copy_file((folder.Path() / "data" / "run.SMP"), folder.Path() / "data" / "second.SMP");
    shown->answer = CLogMessage::No;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisController* port2 = Standard()->GetPortController(1);
    ASSERT_NE(port2->GetFrame(), nullptr);
    CAnalysisWizard* other = port2->GetAnalysisWizard();
    other->GetSamples()->OpenPortSample(1, second, 4, true, 0);
    Start(other);
    QApplication::processEvents();
    ASSERT_EQ(other->GetStateId(), CAnalysisWizard::kRunning) << warnings;

    for (int i = 0; i < 6000; ++i) {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(other->GetSamples()->GetSample(1).lock());
        if (PointsOf(first) >= 1 && sample && sample->GetGasAdsCollectedData()->GetPointCount() >= 1)
            break;
        loop.Run(100);
        QApplication::processEvents();
    }
    Run(1);
    const CLastPointStatusView* firstView = LastPointViewOf(Standard()->GetPortController(0)->GetFrame());
    const CLastPointStatusView* secondView = LastPointViewOf(port2->GetFrame());
    ExpectLaidOutAtTheBottom(port2->GetFrame(), secondView);
    ExpectShowsThePortAsTheStatusDoes(firstView, UnitStatusView(*system), 0, "run.SMP");
    ExpectShowsThePortAsTheStatusDoes(secondView, UnitStatusView(*system), 1, "second.SMP");
}

TEST_F(AnalysisDemoRunTest, ARunTakenUpAtTheNextStartShowsItsLastPointInTheBand)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    RunUntilPoints(wizard, 2);
    CloseProgram();
    Run(1);

    StartSystem();
    CAnalysisController* port1 = Standard()->GetPortController(0);
    ASSERT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
    ASSERT_EQ(port1->GetAnalysisWizard()->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilPoints(port1->GetAnalysisWizard(), 3);
    Run(1);
    const CLastPointStatusView* view = LastPointViewOf(port1->GetFrame());
    ExpectLaidOutAtTheBottom(port1->GetFrame(), view);
    ExpectShowsThePortAsTheStatusDoes(view, UnitStatusView(*system), 0, "run.SMP");
}

// Before Start the band shows the port the page has chosen; at the run's end the band keeps the
// run's last point and the line under the graph says the run finished, through the review.
TEST_F(AnalysisDemoRunTest, TheBandShowsTheChosenPortAndKeepsTheFinishedRunsLastPoint)
{
    StartSystem();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisController* port1 = Standard()->GetPortController(0);
    CAnalysisWizard* wizard = port1->GetAnalysisWizard();
    const auto* page = dynamic_cast<CSelectSampleStateView*>(wizard->GetCurrentView());
    ASSERT_NE(page, nullptr);
    const auto* single = dynamic_cast<const CSinglePortSubEditor*>(page->GetSubEditor());
    ASSERT_NE(single, nullptr);
    const CLastPointStatusView* band = LastPointViewOf(port1->GetFrame());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->CountShownPorts(), 1);
    EXPECT_NE(band->GetPortData(single->GetSelectedPort()), nullptr) << "the band names the chosen port";
    wizard->OnButton3();
    QApplication::processEvents();

    const CFileSpec spec = WriteSample();
    wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    RunUntilPoints(wizard, 6);
    Run(1);
    band = LastPointViewOf(port1->GetFrame());
    ASSERT_NE(band, nullptr);
    const std::string lastPoint = band->GetPortData(0)->pointText.ToUtf8();
    const std::string lastPressure = band->GetPortData(0)->pressureText.ToUtf8();
    for (int i = 0; i < 600 && wizard->GetStateId() != CAnalysisWizard::kReview; ++i)
        Run(1);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    Run(5);
    const CGasAdsStatusView::SPortData* kept = band->GetPortData(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->pointText.ToUtf8(), lastPoint);
    EXPECT_EQ(kept->pressureText.ToUtf8(), lastPressure);
    EXPECT_FALSE(kept->quantityText.IsEmpty());
    EXPECT_FALSE(kept->timeText.IsEmpty());
    EXPECT_TRUE(band->AnyPortStarted()) << "the band shows the point's columns, not the idle line";
    const std::string finished = CStr(LoadFormat(30162) % spec.GetCompactPath(54) % 1).ToUtf8();
    const CLiveGraphStatusView* line = ViewOf<CLiveGraphStatusView>(port1->GetFrame());
    ExpectInSight(port1->GetFrame(), line);
    ASSERT_NE(line->GetPortData(0), nullptr);
    EXPECT_EQ(line->GetPortData(0)->message.ToUtf8(), finished);
    EXPECT_EQ(line->GetPortData(0)->phaseText.ToUtf8(), CStr(8226u).ToUtf8());
}

}  // namespace VESTRA_TEST_FILE
