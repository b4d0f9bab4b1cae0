// The status strip of a script window as the far side's status blocks drive it: the share
// of steps done and its text, the end of the steps, a timed step's time that stops at its
// planned length and while the run is held, the red bar while held, and the step label
// shown only in service mode.
#include <gtest/gtest.h>

#include <QImage>

#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/WaitStep.h"
#include "service/gui/ScrStatusView.h"
#include "service/gui/ScrWndStatus.h"
#include "tests/service/gui/ScrRunFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scrrun_test;

namespace {

class ScrWndStatusTest : public ScrRunTest {
protected:
    ScrWndStatusTest()
    {
        // Eight steps; step 3 (the fourth) waits 90 seconds, the others for the operator.
        for (int i = 0; i < 8; ++i) {
            auto step = std::make_unique<CScrAnlWaitStep>();
            step->waitType = i == 3 ? CScrAnlWaitStep::kSeconds : CScrAnlWaitStep::kOperator;
            step->seconds = 90;
            script.InsertStep(std::move(step), script.GetStepCount());
        }
    }
    // The model, then the run's script as the analysis state names it.
    std::unique_ptr<CScrWndStatus> Make()
    {
        auto status = std::make_unique<CScrWndStatus>(channel.get(), config);
        channel->SetStepCount(8);
        channel->SetScriptInfo(CStr(u"Demo store"), &script);
        return status;
    }
    ~ScrWndStatusTest() override { ClearOption(kServiceModeOption); }

    static CStr Percent(int p) { return CStr(LoadFormat(CScrWndStatus::kPercentFormat) % p); }
    static CStr Seconds(int step, double done, double planned)
    {
        return CStr(LoadFormat(CScrWndStatus::kSecondsFormat) % step % done % planned);
    }

    CScrAnlScript script{0};
};

TEST_F(ScrWndStatusTest, TheBarShowsTheShareOfStepsDone)
{
    const auto made = Make();
    CScrWndStatus& status = *made;
    EXPECT_EQ(status.GetValue(0), CStr(u"Demo store"));
    Status({.runState = 1, .step = 2});
    EXPECT_EQ(status.GetPercent(), 25);
    Status({.runState = 1, .step = 3});
    EXPECT_EQ(status.GetPercent(), 37);
    EXPECT_EQ(status.GetPercentText(), Percent(37));
    EXPECT_EQ(Percent(37), CStr(u"37% of Steps Complete"));
    Status({.runState = 1, .step = 4});
    EXPECT_EQ(status.GetValue(1), script.GetStepText(4));
}

TEST_F(ScrWndStatusTest, TheLastStepShowsAHundredAndStops)
{
    const auto made = Make();
    CScrWndStatus& status = *made;
    Status({.runState = 1, .step = 8});
    EXPECT_EQ(status.GetPercent(), 100);
    EXPECT_EQ(status.GetPercentText(), CStr(u"100% of Steps Complete"));
    EXPECT_EQ(status.GetRunState(), CScrWndStatus::kStepsDone);
    Status({.runState = 1, .step = 8, .logNext = 3});  // another status, the same run state
    EXPECT_EQ(status.GetPercent(), 100);
    Status({.runState = 0});
    EXPECT_EQ(status.GetPercent(), 0);
    EXPECT_EQ(status.GetPercentText(), CStr());
}

TEST_F(ScrWndStatusTest, ATimedStepShowsAtMostItsPlannedTime)
{
    const auto made = Make();
    CScrWndStatus& status = *made;
    Status({.runState = 1, .step = 3});
    EXPECT_EQ(status.GetStepDuration(), 90000u);
    EXPECT_TRUE(status.IsUpdateRunning());
    Tick(30000);
    EXPECT_EQ(status.GetValue(1), Seconds(4, 30, 90));
    Tick(65000);
    EXPECT_EQ(status.GetValue(1), Seconds(4, 90, 90));
}

TEST_F(ScrWndStatusTest, HoldStopsTheClockAndPaintsTheBarRed)
{
    const auto made = Make();
    CScrWndStatus& status = *made;
    CScrStatusView* view = status.CreateView(nullptr, QRect(QPoint(0, 0), CScrStatusView::GetPreferredSize()));
    Status({.runState = 1, .step = 3});
    Tick(30000);
    EXPECT_EQ(view->GetBarColour(), CScrStatusView::kBarColour);
    Status({.runState = 1, .held = 1, .step = 3});
    EXPECT_TRUE(status.IsHeld());
    EXPECT_EQ(view->GetBarColour(), CScrStatusView::kHeldBarColour);
    Tick(20000);
    Status({.runState = 1, .held = 1, .step = 3, .logNext = 1});
    EXPECT_EQ(status.GetValue(1), Seconds(4, 30, 90));

    // The bar's filled part in the painted strip is red.
    const QImage image = view->grab().toImage();
    const int lh = image.height() / 5;
    EXPECT_EQ(image.pixelColor(view->width() / 20 + 4, 3 * lh), ToQColor(CScrStatusView::kHeldBarColour));

    Status({.runState = 1, .held = 0, .step = 3, .logNext = 2});
    Tick(10000);
    EXPECT_EQ(status.GetValue(1), Seconds(4, 40, 90));
}

TEST_F(ScrWndStatusTest, TheStepLabelIsShownOnlyInServiceMode)
{
    const auto made = Make();
    CScrWndStatus& status = *made;
    CScrStatusView* view = status.CreateView(nullptr, QRect(QPoint(0, 0), CScrStatusView::GetPreferredSize()));
    Status({.runState = 1, .step = 1});
    const QImage plain = view->grab().toImage();
    SetOption(kServiceModeOption);
    const QImage service = view->grab().toImage();
    EXPECT_NE(plain, service);
    ClearOption(kServiceModeOption);
    EXPECT_EQ(view->grab().toImage(), plain);
    EXPECT_EQ(status.GetLabel(1), CStr(CScrWndStatus::kStepLabel));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
