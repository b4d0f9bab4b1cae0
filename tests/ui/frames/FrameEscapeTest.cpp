// Esc that no control takes reaches the frame wherever the focus is in its window: in a view
// (a control that ignores the key), on a view with nothing that takes keys, or on the MDI
// subwindow itself, as after a click on its title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "tests/ui/frames/FrameTestViews.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;

// A frame that counts the Esc keys it is offered; it takes them while `takes` is set.
class EscapeFrame : public TestFrame {
public:
    using TestFrame::TestFrame;
    bool OnEscape() override {
        ++escapes;
        return takes;
    }
    int escapes = 0;
    bool takes = true;
};

struct EscapeFixture : ::testing::Test {
    EscapeFixture() {
        area.resize(600, 500);
        SetViewFrameMdiArea(&area);
        frame = new EscapeFrame(
            [](TestFrame* f) {
                f->AddTestView(1);
                return true;
            },
            &log);
        frame->CreateFrame();
        frame->GetSubWindow()->show();
        area.show();
        area.activateWindow();
        active = QTest::qWaitForWindowActive(&area);
    }
    ~EscapeFixture() override { SetViewFrameMdiArea(nullptr); }

    std::vector<std::string> log;
    QMdiArea area;
    EscapeFrame* frame = nullptr;
    bool active = false;
};

TEST_F(EscapeFixture, EscReachesTheFrameFromAControlFromAnEmptyViewAndFromTheSubwindow) {
    ASSERT_TRUE(active);
    auto* view = static_cast<testframes::TestView*>(frame->GetViews().at(0));
    QWidget* sub = frame->GetSubWindow();
    struct SPlace {
        const char* name;
        QWidget* target;
    };
    const SPlace places[] = {
        {"an edit of the view", view->edits.at(0)},
        {"the view itself, with no control that takes keys", view},
        {"the subwindow, after a click on its title bar", sub},
    };
    int expected = 0;
    for (const SPlace& place : places) {
        place.target->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(place.target, Qt::Key_Escape);
        EXPECT_EQ(frame->escapes, ++expected) << place.name;
    }
    // Esc with a modifier is no Cancel.
    QTest::keyClick(sub, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(frame->escapes, expected);
}

// A frame that does nothing with Esc leaves it to the subwindow and the workspace.
TEST_F(EscapeFixture, AnEscTheFrameDoesNotTakeGoesOn) {
    ASSERT_TRUE(active);
    frame->takes = false;
    QWidget* sub = frame->GetSubWindow();
    sub->setFocus(Qt::MouseFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(sub, &press);
    EXPECT_EQ(frame->escapes, 1);
    EXPECT_FALSE(press.isAccepted());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
