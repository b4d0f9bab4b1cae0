// Tab and Shift+Tab walk across the views of a frame through their invisible tab stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "tests/ui/frames/FrameTestViews.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;
using testframes::TestView;

// An MDI area shown and active, with one frame of views made by `make`.
struct FrameFixture {
    explicit FrameFixture(const std::function<bool(TestFrame*)>& make) {
        area.resize(600, 500);
        SetViewFrameMdiArea(&area);
        frame = new TestFrame(make, &log);
        created = frame->CreateFrame();
        if (created) frame->GetSubWindow()->show();
        area.show();
        area.activateWindow();
        active = QTest::qWaitForWindowActive(&area);
    }
    ~FrameFixture() { SetViewFrameMdiArea(nullptr); }

    void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMdiArea area;
    TestFrame* frame = nullptr;
    bool created = false;
    bool active = false;
};

struct ThreeViews : FrameFixture {
    ThreeViews()
        : FrameFixture([](TestFrame* f) {
              for (int i = 0; i < 3; ++i) f->AddTestView(2);
              return true;
          }) {
        // Read back once the fixture is made: the views' order in the frame.
        for (int i = 0; i < 3 && created; ++i) views[i] = static_cast<TestView*>(frame->GetViews()[i]);
    }
    TestView* views[3] = {};
};

TEST(ViewFrameFocus, TabMovesFromTheLastFieldOfAViewToTheFirstOfTheNextAndWraps) {
    ThreeViews f;
    ASSERT_TRUE(f.created && f.active);
    f.Focus(f.views[0]->edits[0]);
    f.Press(Qt::Key_Tab);  // inside the view as in a dialog
    EXPECT_EQ(QApplication::focusWidget(), f.views[0]->edits[1]);
    f.Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.views[1]->edits[0]);
    EXPECT_EQ(f.frame->GetActiveView(), f.views[1]);
    f.Press(Qt::Key_Tab);
    f.Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.views[2]->edits[0]);
    f.Press(Qt::Key_Tab);
    f.Press(Qt::Key_Tab);  // from the last view the cycle starts again
    EXPECT_EQ(QApplication::focusWidget(), f.views[0]->edits[0]);
    EXPECT_EQ(f.frame->GetActiveView(), f.views[0]);
    // The tab stops never became a current field.
    for (TestView* view : f.views) {
        EXPECT_NE(view->current, view->Find(kLeadingTabStopId));
        EXPECT_NE(view->current, view->Find(kTrailingTabStopId));
    }
}

TEST(ViewFrameFocus, ShiftTabMovesToTheLastFieldOfThePreviousViewAndWraps) {
    ThreeViews f;
    ASSERT_TRUE(f.created && f.active);
    f.Focus(f.views[1]->edits[0]);
    f.Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.views[0]->edits[1]);
    f.Press(Qt::Key_Tab, Qt::ShiftModifier);
    f.Press(Qt::Key_Tab, Qt::ShiftModifier);  // from the first view to the last one
    EXPECT_EQ(QApplication::focusWidget(), f.views[2]->edits[1]);
    EXPECT_EQ(f.frame->GetActiveView(), f.views[2]);
}

TEST(ViewFrameFocus, ViewsWithoutFieldsAndRemovedViewsAreSkipped) {
    TestView* views[4] = {};
    FrameFixture f([&views](TestFrame* frame) {
        views[0] = frame->AddTestView(1);
        views[1] = frame->AddTestView(0);  // only its two tab stops: takes no part
        views[2] = frame->AddTestView(1);
        views[3] = frame->AddTestView(1);
        return true;
    });
    ASSERT_TRUE(f.created && f.active);
    EXPECT_FALSE(views[1]->AcceptsFocus());
    delete views[2];  // leaves a null entry in its place
    ASSERT_EQ(f.frame->GetViews().size(), 4u);
    EXPECT_EQ(f.frame->GetViews()[2], nullptr);
    f.Focus(views[0]->edits[0]);
    f.Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), views[3]->edits[0]);
    f.Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), views[0]->edits[0]);
    EXPECT_EQ(f.frame->GetFirstFocusView(), views[0]);
    EXPECT_EQ(f.frame->GetLastFocusView(), views[3]);
}

TEST(ViewFrameFocus, ASingleViewRefocusesItsOwnFirstAndLastField) {
    TestView* view = nullptr;
    FrameFixture f([&view](TestFrame* frame) {
        view = frame->AddTestView(3);
        return true;
    });
    ASSERT_TRUE(f.created && f.active);
    f.Focus(view->edits[2]);
    f.Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->edits[0]);
    f.Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view->edits[2]);
}

TEST(ViewFrameFocus, TabStopsAreMadeOnceAndOnlyTheTwoDoNotMakeAFocusableView) {
    ThreeViews f;
    ASSERT_TRUE(f.created);
    TestView* view = f.views[0];
    view->CreateTabStops();
    ASSERT_EQ(view->fields.size(), 4u);
    EXPECT_EQ(view->fields.front()->GetControlId(), kLeadingTabStopId);
    EXPECT_EQ(view->fields.back()->GetControlId(), kTrailingTabStopId);
    // A tab stop is never the preferred first or last field, and its window says "TAB".
    EXPECT_FALSE(view->fields.front()->IsActive());
    EXPECT_EQ(view->First(), view->Find(100));
    QWidget* trailing = view->GetDlgItem(kTrailingTabStopId);
    ASSERT_NE(trailing, nullptr);
    EXPECT_EQ(trailing->windowTitle(), QStringLiteral("TAB"));
    EXPECT_EQ(trailing->size(), QSize(0, 0));
    EXPECT_EQ(trailing->pos(), QPoint(view->width(), view->height()));
    EXPECT_TRUE(view->AcceptsFocus());
}

TEST(ViewFrameFocus, ActivatingTheFrameFocusesTheFirstViewNotATabStop) {
    ThreeViews f;
    ASSERT_TRUE(f.created && f.active);
    // Qt gives an activated window's first tab stop the focus: the leading tab stop of the
    // first view, which hands it to that view's first field rather than walking backwards.
    QWidget* focused = QApplication::focusWidget();
    if (focused) {
        EXPECT_EQ(focused, f.views[0]->edits[0]);
        EXPECT_EQ(f.frame->GetActiveView(), f.views[0]);
    }
}

TEST(ViewFrameFocus, NextViewWithoutAnActiveViewDoesNothing) {
    ThreeViews f;
    ASSERT_TRUE(f.created);
    f.frame->RemoveView(f.frame->GetActiveView());
    f.frame->AddView(f.views[0], 0);
    ASSERT_EQ(f.frame->GetActiveView(), nullptr);
    EXPECT_TRUE(f.frame->NextView());
    EXPECT_TRUE(f.frame->PreviousView());
    EXPECT_EQ(f.frame->GetActiveView(), nullptr);
    // Only a listed view that accepts the focus becomes active.
    testframes::TestView stray(f.frame, 1, QRect(0, 0, 10, 10));
    f.frame->SetActiveView(&stray);
    EXPECT_EQ(f.frame->GetActiveView(), nullptr);
    f.frame->SetActiveView(f.views[1]);
    EXPECT_EQ(f.frame->GetActiveView(), f.views[1]);
    EXPECT_TRUE(f.frame->NextView());
    EXPECT_EQ(f.frame->GetActiveView(), f.views[2]);
    EXPECT_EQ(f.views[2]->current, f.views[2]->Find(100));
}

TEST(ViewFrameFocus, AltKeysGoToTheFocusableViewsInOrderUntilOneTakesIt) {
    ThreeViews f;
    ASSERT_TRUE(f.created);
    f.views[1]->takesMnemonic = QChar(u'k');
    EXPECT_TRUE(f.frame->PassMnemonic(QChar(u'k')));
    EXPECT_EQ(f.views[0]->mnemonics.size(), 1u);
    EXPECT_EQ(f.views[1]->mnemonics.size(), 1u);
    EXPECT_TRUE(f.views[2]->mnemonics.empty());
    EXPECT_FALSE(f.frame->PassMnemonic(QChar(u'z')));
    EXPECT_EQ(f.views[2]->mnemonics.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
