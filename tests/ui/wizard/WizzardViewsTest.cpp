// The wizard's two views: the button bar (its buttons, their states and captions, the default
// button, clicks) and the wizard view that hosts the step views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "platform/gui/WindowText.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/wizard/WizardTestSupport.h"
#include "ui/events/Event.h"
#include "ui/frames/DialogFonts.h"
#include "ui/wizard/WizzardButtonView.h"

namespace VESTRA_TEST_FILE {

namespace {

using wizardtest::kBack;
using wizardtest::kCancel;
using wizardtest::kFinish;
using wizardtest::kNext;
using wizardtest::Log;
using wizardtest::WizardWindow;

class WizzardViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        w = std::make_unique<WizardWindow>();
        ASSERT_TRUE(w->created);
    }
    void TearDown() override { w.reset(); }

    std::unique_ptr<WizardWindow> w;
};

TEST_F(WizzardViewsTest, TheBarHasFourButtonsSizedByEightCapitalHWithTheWizardsCaptions) {
    const QFontMetrics metrics(GetDialogFont());
    const QSize size(metrics.horizontalAdvance(QStringLiteral("HHHHHHHH")) + 8, metrics.height() + 8);
    const char* captions[] = {"< &Back", "&Next >", "&Finish", "Cancel"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(w->bar->GetButton(i), nullptr);
        EXPECT_EQ(w->bar->GetButton(i)->GetControlId(), 500 + i);
        EXPECT_EQ(platform::GetWindowText(w->Button(i)), QString::fromUtf8(captions[i]));
        EXPECT_EQ(w->Button(i)->size(), size);
        EXPECT_TRUE(w->Button(i)->isVisible());
        EXPECT_TRUE(w->Enabled(i));
    }
    EXPECT_EQ(w->bar->GetButton(4), nullptr);
    EXPECT_EQ(w->bar->GetButton(-1), nullptr);

    // Back and Next on the left in that order, Finish and then Cancel on the right.
    const int barWidth = w->bar->width();
    EXPECT_EQ(w->Button(kBack)->x(), 10);
    EXPECT_EQ(w->Button(kNext)->x(), 10 + size.width() + 10);
    EXPECT_EQ(w->Button(kCancel)->x(), barWidth - 10 - size.width());
    EXPECT_EQ(w->Button(kFinish)->x(), barWidth - 2 * (10 + size.width()));

    // The bar takes its place in the frame, is its active view and the frame knows it.
    EXPECT_EQ(w->frame->GetViews().at(2), w->bar);
    EXPECT_EQ(w->frame->GetActiveView(), w->bar);
    EXPECT_EQ(w->frame->GetWizzardButtonView(), w->bar);
    EXPECT_EQ(w->wizard->GetButtonView(), w->bar);
    EXPECT_EQ(w->wizard->CreateButtonView(w->frame), w->bar);
    // The bar starts with its tab stops in the frame's focus cycle.
    EXPECT_NE(w->bar->FindField(CVXBaseView::kFirstTabStopId), nullptr);
    EXPECT_NE(w->bar->FindField(CVXBaseView::kLastTabStopId), nullptr);
}

TEST_F(WizzardViewsTest, TheWizardsButtonFlagsAndCaptionsReachTheBar) {
    w->wizard->SetButtonVisible(kFinish, false);
    EXPECT_TRUE(w->Button(kFinish)->isHidden());
    EXPECT_FALSE(w->Enabled(kFinish));
    EXPECT_EQ(w->bar->GetActiveButton(kFinish), nullptr);

    w->wizard->SetButtonVisible(kFinish, true);
    EXPECT_FALSE(w->Button(kFinish)->isHidden());
    EXPECT_TRUE(w->Enabled(kFinish));
    EXPECT_EQ(w->bar->GetActiveButton(kFinish), w->bar->GetButton(kFinish));

    w->wizard->SetButtonEnabled(kBack, false);
    EXPECT_FALSE(w->Enabled(kBack));
    EXPECT_FALSE(w->Button(kBack)->isHidden());
    EXPECT_EQ(w->bar->GetActiveButton(kBack), nullptr);

    w->wizard->SetButtonText(kFinish, CStr(u"&Start"));
    EXPECT_EQ(platform::GetWindowText(w->Button(kFinish)), QStringLiteral("&Start"));
    // Indexes outside the bar change nothing on it.
    w->wizard->SetButtonVisible(4, false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w->Button(i)->isHidden()) << i;
}

// A caption longer than eight capital H widens its button, which still ends 10 pixels from
// the bar's edge beside Cancel, and shows the caption whole; a short one gives the bar's size
// back.
TEST_F(WizzardViewsTest, AButtonIsAsWideAsItsCaptionNeeds) {
    const QSize size = CWizzardButtonView::ButtonSize();
    const QString longCaption = QStringLiteral("Cancel &Analysis of every port...");
    w->wizard->SetButtonText(kFinish, CStr(longCaption.toStdU16String()));
    QString shown = longCaption;
    shown.remove(QLatin1Char('&'));
    const int need = QFontMetrics(w->Button(kFinish)->font()).horizontalAdvance(shown);
    ASSERT_GT(need, size.width()) << "the caption is longer than the bar's button";
    EXPECT_GE(w->Button(kFinish)->contentsRect().width(), need);
    EXPECT_EQ(w->Button(kFinish)->x() + w->Button(kFinish)->width() + 10, w->Button(kCancel)->x());
    EXPECT_EQ(w->Button(kCancel)->x(), w->bar->width() - 10 - size.width());

    w->wizard->SetButtonText(kFinish, CStr(u"&Finish"));
    EXPECT_EQ(w->Button(kFinish)->size(), size);
    EXPECT_EQ(w->Button(kFinish)->x(), w->bar->width() - 2 * (10 + size.width()));
}

TEST_F(WizzardViewsTest, TheDefaultButtonIsTheFirstActiveOfNextBackFinishCancel) {
    struct Case {
        bool active[4];
        int expected;  // -1: the current field stays as it was
    };
    const Case cases[] = {
        {{true, true, true, true}, kNext},
        {{true, false, true, true}, kBack},
        {{false, false, true, true}, kFinish},
        {{true, false, true, false}, kBack},  // Next and Cancel hidden
        {{false, false, false, true}, kCancel},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) w->wizard->SetButtonVisible(i, c.active[i]);
        w->bar->SetCurrentField(nullptr);
        w->wizard->UpdateViews();
        EXPECT_EQ(w->bar->GetCurrentField(), w->bar->GetButton(c.expected)) << c.expected;
    }
    // With no active button the current field is left alone.
    for (int i = 0; i < 4; ++i) w->wizard->SetButtonEnabled(i, false);
    CVXField* before = w->bar->GetField(0);
    w->bar->SetCurrentField(before);
    w->bar->UpdateDefaultButton();
    EXPECT_EQ(w->bar->GetCurrentField(), before);
}

TEST_F(WizzardViewsTest, DisablingTheFocusedButtonClearsTheCurrentField) {
    ASSERT_TRUE(testgui::ShowActive(&w->area));
    w->bar->GetButton(kFinish)->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(w->bar->GetCurrentField(), w->bar->GetButton(kFinish));
    w->wizard->SetButtonEnabled(kFinish, false);
    EXPECT_EQ(w->bar->GetCurrentField(), nullptr);
    EXPECT_FALSE(w->Enabled(kFinish));

    // A button without the focus leaves the current field as it is.
    w->bar->SetCurrentField(w->bar->GetButton(kNext));
    w->wizard->SetButtonEnabled(kBack, false);
    EXPECT_EQ(w->bar->GetCurrentField(), w->bar->GetButton(kNext));
}

TEST_F(WizzardViewsTest, OnlyClicksOfTheFourButtonsReachTheWizardAndEveryClickIsHandled) {
    for (const std::uint32_t id : {499u, 504u, 0u}) {
        zEvent event;
        event.id = id;
        EXPECT_EQ(w->bar->OnButtonClick(&event), 1) << id;
    }
    EXPECT_TRUE(w->log.empty());
    zEvent next;
    next.id = 501;
    EXPECT_EQ(w->bar->OnButtonClick(&next), 1);
    EXPECT_EQ(w->log, (Log{"wizard button 1", "activate 1", "changed 1", "view 1"}));
}

TEST_F(WizzardViewsTest, TheFramesNotificationAndActiveButtonsGoThroughTheBar) {
    w->bar->NotifyWizzard(5, -6);
    EXPECT_EQ(w->log, (Log{"notify 5 -6"}));
    w->Click(kNext);
    EXPECT_EQ(w->frame->GetWizzardButtonView()->GetActiveButton(kBack), nullptr);
    EXPECT_EQ(w->frame->GetWizzardButtonView()->GetActiveButton(kNext), w->bar->GetButton(kNext));
    EXPECT_EQ(w->bar->GetActiveButton(4), nullptr);
}

TEST_F(WizzardViewsTest, SetViewWithNullTakesTheStepViewOutAndDestroysIt) {
    w->Click(kNext);
    CWizzardView* view = w->wizard->GetWizzardView();
    QPointer<QWidget> step = w->StepView();
    ASSERT_FALSE(step.isNull());
    EXPECT_EQ(view->GetViewWindow(), step.data());
    EXPECT_TRUE(view->AcceptsFocus());
    view->SetView(nullptr);
    EXPECT_EQ(w->frame->GetViews().at(1), nullptr);
    EXPECT_EQ(view->GetHostedView(), nullptr);
    EXPECT_EQ(view->GetViewWindow(), nullptr);
    EXPECT_FALSE(view->AcceptsFocus());
    EXPECT_EQ(w->wizard->GetCurrentView(), nullptr);
    WizardWindow::Settle();
    EXPECT_TRUE(step.isNull());
}

TEST_F(WizzardViewsTest, EveryRefreshRebuildsTheStepViewUnlessTheViewIsKept) {
    w->Click(kNext);
    QPointer<QWidget> first = w->StepView();
    w->wizard->UpdateViews();
    WizardWindow::Settle();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(w->StepView(), nullptr);

    // A wizard view that keeps its step view refreshes only while it hosts none.
    CWizzardView* view = w->wizard->GetWizzardView();
    view->SetViewPerState(false);
    QPointer<QWidget> kept = w->StepView();
    w->wizard->UpdateViews();
    EXPECT_EQ(w->StepView(), kept.data());
    // ... and keeps it when the step is left: the next step shows it as well.
    w->Click(kNext);
    EXPECT_EQ(w->wizard->GetStateId(), 2);
    EXPECT_EQ(w->StepView(), kept.data());
}

TEST_F(WizzardViewsTest, TheActiveViewOverrideBecomesTheFramesActiveViewOnEveryChange) {
    auto* side = new testframes::TestView(w->frame, 1, QRect(0, 0, 100, 40));
    w->frame->AddView(side);
    w->wizard->SetActiveViewOverride(side);
    w->wizard->OnKey(kNext);
    EXPECT_EQ(w->frame->GetActiveView(), side);
    w->frame->SetActiveView(w->bar);
    w->wizard->OnKey(kNext);
    EXPECT_EQ(w->frame->GetActiveView(), side);
}

TEST_F(WizzardViewsTest, LeavingAStepClosesAPopupOpenInItsView) {
    w->Click(kNext);
    ASSERT_TRUE(testgui::ShowActive(&w->area));
    auto* view = static_cast<testframes::TestView*>(w->wizard->GetCurrentView());
    QPointer<QMenu> menu = new QMenu(view->edits.at(0));
    menu->addAction(QStringLiteral("Item"));
    menu->popup(QPoint(0, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), menu.data());
    w->wizard->OnKey(kNext);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A popup outside the step view is none of the step's business.
    QMenu outside(w->Button(kBack));
    outside.addAction(QStringLiteral("Item"));
    outside.popup(QPoint(0, 0));
    w->wizard->OnKey(kBack);
    EXPECT_EQ(QApplication::activePopupWidget(), &outside);
    outside.close();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
