// A scrollable form view smaller than its template scrolls its controls; any other form view
// shows no scroll bars.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWheelEvent>

#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/frames/FrameTestViews.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXFormView.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testframes::TestFrame;
using testgui::TestTemplate;

class FormViewScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        form.dialog.id = 9320;
        form.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        form.Add("Edit", 100, u"", {10, 10, 60, 14}, WS_TABSTOP | WS_BORDER)
            .Add("Edit", 101, u"", {100, 70, 60, 14}, WS_TABSTOP | WS_BORDER);
        SetViewFrameMdiArea(&area);
        frame = new TestFrame([](TestFrame*) { return true; }, &log);
        ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 600, 500)));
        // Shown, so that size changes reach the views at once.
        frame->GetSubWindow()->show();
        area.show();
    }
    void TearDown() override { SetViewFrameMdiArea(nullptr); }

    static std::vector<QScrollBar*> ShownBars(const CVXFormView& view) {
        std::vector<QScrollBar*> bars;
        for (QScrollBar* bar : view.findChildren<QScrollBar*>())
            if (bar->isVisibleTo(&view)) bars.push_back(bar);
        return bars;
    }

    TestTemplate form{200, 100};
    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMdiArea area;
    TestFrame* frame = nullptr;
};

TEST_F(FormViewScrollTest, ASmallScrollableViewScrollsItsControls) {
    CVXFormView view(frame, form.dialog, 0, 0, 100, 60, true);
    ASSERT_TRUE(view.IsCreated());
    const QSize full = view.GetTemplateSize();
    ASSERT_GT(full.width(), 100);
    ASSERT_GT(full.height(), 60);
    EXPECT_EQ(ShownBars(view).size(), 2u);
    QWidget* edit = view.GetDlgItem(101);
    const QPoint home = edit->pos();

    view.ScrollToPosition(QPoint(15, 25));
    EXPECT_EQ(view.GetScrollPosition(), QPoint(15, 25));
    EXPECT_EQ(edit->pos(), home - QPoint(15, 25));

    // Past the end: kept inside the range.
    view.ScrollToPosition(QPoint(100000, -5));
    EXPECT_EQ(view.GetScrollPosition().y(), 0);
    EXPECT_LT(view.GetScrollPosition().x(), full.width());
    EXPECT_EQ(edit->pos(), home - QPoint(view.GetScrollPosition().x(), 0));

    // A wheel turn down scrolls the vertical bar.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_GT(view.GetScrollPosition().y(), 0);

    // Grown to the template's size: no bars, the controls back at home.
    view.resize(full);
    EXPECT_TRUE(ShownBars(view).empty());
    EXPECT_EQ(view.GetScrollPosition(), QPoint());
    EXPECT_EQ(edit->pos(), home);
}

TEST_F(FormViewScrollTest, AViewThatDoesNotScrollShowsNoBars) {
    CVXFormView view(frame, form.dialog, 0, 0, 100, 60);
    ASSERT_TRUE(view.IsCreated());
    EXPECT_TRUE(view.findChildren<QScrollBar*>().isEmpty());
    const QPoint home = view.GetDlgItem(101)->pos();
    view.ScrollToPosition(QPoint(10, 10));
    EXPECT_EQ(view.GetScrollPosition(), QPoint());
    EXPECT_EQ(view.GetDlgItem(101)->pos(), home);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
