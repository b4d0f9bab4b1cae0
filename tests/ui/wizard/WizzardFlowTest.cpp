// A wizard in its frame, driven through its buttons as a user would: forward and back
// through its table with the right buttons enabled, Cancel and Finish closing the frame, and
// a stored wizard taken up again at its step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <sstream>
#include <string>

#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/wizard/WizardTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using wizardtest::kBack;
using wizardtest::kCancel;
using wizardtest::kFinish;
using wizardtest::kNext;
using wizardtest::Log;
using wizardtest::WizardWindow;

class WizzardFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        w = std::make_unique<WizardWindow>();
        ASSERT_TRUE(w->created);
    }
    void TearDown() override { w.reset(); }

    std::unique_ptr<WizardWindow> w;
};

TEST_F(WizzardFlowTest, NextAndBackWalkTheTableWithTheRightButtonsEnabled) {
    struct Step {
        int press;
        int id;
        bool back, next, finish;
    };
    const Step walk[] = {
        {kNext, 1, false, true, false}, {kNext, 2, true, true, false}, {kNext, 3, true, false, true},
        {kBack, 2, true, true, false},  {kBack, 1, false, true, false}, {kNext, 2, true, true, false},
    };
    for (const Step& step : walk) {
        QPointer<QWidget> before = w->StepView();
        w->Click(step.press);
        const std::string where = "after pressing " + std::to_string(step.press) + " into " + std::to_string(step.id);
        EXPECT_EQ(w->wizard->GetStateId(), step.id) << where;
        EXPECT_EQ(w->StepName().toStdString(), "step " + std::to_string(step.id)) << where;
        EXPECT_EQ(w->Enabled(kBack), step.back) << where;
        EXPECT_EQ(w->Enabled(kNext), step.next) << where;
        EXPECT_EQ(w->Enabled(kFinish), step.finish) << where;
        EXPECT_TRUE(w->Enabled(kCancel)) << where;
        // The step view before it is out of sight at once and gone once the click is done.
        if (before) {
            EXPECT_FALSE(before->isVisible()) << where;
        }
        WizardWindow::Settle();
        EXPECT_TRUE(before.isNull()) << where;
        EXPECT_TRUE(w->StepView()->isVisible()) << where;
    }
    EXPECT_EQ(w->wizard->GetCurrentView()->GetViewWindow(), w->StepView());
}

TEST_F(WizzardFlowTest, TheStepViewFillsTheFrameAboveTheBar) {
    w->Click(kNext);
    const int barHeight = CWizzardButtonView::BarHeight();
    EXPECT_EQ(w->StepView()->geometry(), QRect(0, 0, w->frame->width(), w->frame->height() - barHeight));
    EXPECT_EQ(w->bar->geometry(), QRect(0, w->frame->height() - barHeight, w->frame->width(), barHeight));
    // The step view takes the frame's step place; the bar keeps its own.
    EXPECT_EQ(w->frame->GetViews().at(2), w->bar);
    EXPECT_GT(w->frame->layouts, 0);
}

TEST_F(WizzardFlowTest, CancelEndsTheWizardAndClosesItsFrame) {
    w->Click(kNext);
    w->Click(kNext);
    w->log.clear();
    w->Click(kCancel);
    EXPECT_EQ(w->log, (Log{"button 3 2", "deactivate 2", "changed -1", "after key 2", "delete 2"}));
    EXPECT_EQ(w->wizard->GetStateId(), -1);
    EXPECT_FALSE(w->wizard->IsActive());
    // The frame let go of the bar at once; it closes once the click is done.
    ASSERT_FALSE(w->frame.isNull());
    EXPECT_EQ(w->frame->GetWizzardButtonView(), nullptr);
    EXPECT_EQ(w->frame->GetViews().at(1), nullptr);
    EXPECT_EQ(w->frame->GetViews().at(2), nullptr);
    WizardWindow::Settle();
    EXPECT_TRUE(w->frame.isNull());
    EXPECT_EQ(w->wizard->GetButtonView(), nullptr);
    EXPECT_TRUE(w->area.subWindowList().isEmpty());
}

TEST_F(WizzardFlowTest, FinishEndsTheWizardFromTheLastStepOnly) {
    w->Click(kNext);
    // Finish has no row from step 1: pressing it there (were it enabled) does nothing.
    w->wizard->OnButton(kFinish);
    EXPECT_EQ(w->wizard->GetStateId(), 1);
    w->Click(kNext);
    w->Click(kNext);
    ASSERT_TRUE(w->Enabled(kFinish));
    w->Click(kFinish);
    EXPECT_EQ(w->wizard->GetStateId(), -1);
    WizardWindow::Settle();
    EXPECT_TRUE(w->frame.isNull());
}

TEST_F(WizzardFlowTest, EnterPressesTheForwardButtonWheneverItIsActive) {
    w->Click(kNext);
    ASSERT_TRUE(testgui::ShowActive(&w->area));
    EXPECT_EQ(w->bar->GetCurrentField(), w->bar->GetButton(kNext));
    w->bar->ActivateView();
    EXPECT_EQ(QApplication::focusWidget(), w->Button(kNext));
    QTest::keyClick(w->Button(kNext), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->wizard->GetStateId(), 2);

    // On the last step Next is disabled: Back is the next choice.
    w->Click(kNext);
    EXPECT_EQ(w->bar->GetCurrentField(), w->bar->GetButton(kBack));
}

TEST_F(WizzardFlowTest, AStoredWizardResumesAtItsStepInANewFrame) {
    w->Click(kNext);
    w->Click(kNext);
    std::ostringstream stored;
    w->wizard->Save(stored);
    EXPECT_EQ(stored.str(), std::string("\x02\x00", 2));
    w.reset();

    WizardWindow again;
    std::istringstream in(stored.str());
    again.wizard->Load(in);
    EXPECT_EQ(again.wizard->GetStateId(), 2);
    EXPECT_EQ(again.StepView(), nullptr);
    EXPECT_TRUE(again.wizard->Resume());
    EXPECT_EQ(again.StepName(), "step 2");
    EXPECT_TRUE(again.Enabled(kBack));
    EXPECT_TRUE(again.Enabled(kNext));
    EXPECT_FALSE(again.Enabled(kFinish));
    again.Click(kNext);
    EXPECT_EQ(again.wizard->GetStateId(), 3);
    EXPECT_EQ(again.StepName(), "step 3");
}

TEST_F(WizzardFlowTest, AWizardDeletedBeforeItsFrameLeavesTheFrameWhole) {
    w->Click(kNext);
    QPointer<QWidget> step = w->StepView();
    w->wizard.reset();
    EXPECT_EQ(w->bar->GetWizzard(), nullptr);
    EXPECT_EQ(w->frame->GetViews().at(1), nullptr);
    WizardWindow::Settle();
    EXPECT_TRUE(step.isNull());
    // The bar's buttons reach nobody now, and all of them are off.
    w->Click(kNext);
    w->bar->UpdateButtonEnabled(kNext);
    EXPECT_FALSE(w->Enabled(kNext));
    EXPECT_EQ(w->bar->GetActiveButton(kNext), nullptr);
}

TEST_F(WizzardFlowTest, AFrameClosedBeforeItsWizardLeavesTheWizardWithoutViews) {
    w->Click(kNext);
    w->frame->GetSubWindow()->close();
    WizardWindow::Settle();
    ASSERT_TRUE(w->frame.isNull());
    EXPECT_EQ(w->wizard->GetButtonView(), nullptr);
    EXPECT_EQ(w->wizard->GetCurrentView(), nullptr);
    EXPECT_EQ(w->wizard->GetWizzardView()->GetFrame(), nullptr);
    // The wizard can still step and end without a window to show it in.
    w->wizard->OnKey(kNext);
    EXPECT_EQ(w->wizard->GetStateId(), 2);
    w->wizard->OnKey(kCancel);
    EXPECT_EQ(w->wizard->GetStateId(), -1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
