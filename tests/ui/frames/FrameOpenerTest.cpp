// A window closed in front hands the keyboard back to the control it was opened from, in the
// window that control is in, not to the window the workspace would bring forward itself (the
// one activated last) nor to the first control of the opener's window.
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
using testframes::TestView;

struct OpenerFixture : ::testing::Test {
    OpenerFixture() {
        area.resize(600, 500);
        SetViewFrameMdiArea(&area);
        area.show();
        area.activateWindow();
        active = QTest::qWaitForWindowActive(&area);
    }
    ~OpenerFixture() override { SetViewFrameMdiArea(nullptr); }

    // A window of one view with three edits, made, shown and activated now.
    TestFrame* Open(bool maximised = false) {
        auto* frame = new TestFrame(
            [](TestFrame* f) {
                f->AddTestView(3);
                return true;
            },
            &log);
        if (!frame->CreateFrame()) return nullptr;
        maximised ? frame->GetSubWindow()->showMaximized() : frame->GetSubWindow()->show();
        area.setActiveSubWindow(frame->GetSubWindow());
        QApplication::processEvents();
        return frame;
    }
    static QLineEdit* Edit(TestFrame* frame, int index) {
        return static_cast<TestView*>(frame->GetViews().at(0))->edits.at(static_cast<std::size_t>(index));
    }
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Closed as the user closes it; the window is deleted after the close, as in the program.
    void Close(TestFrame* frame) {
        frame->GetSubWindow()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    std::vector<std::string> log;  // outlives the area, which deletes the frames that write it
    QMdiArea area;
    bool active = false;
};

TEST_F(OpenerFixture, AWindowClosedInFrontHandsTheKeyboardBackToItsOpener) {
    ASSERT_TRUE(active);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "restored");
        TestFrame* document = Open(maximised);
        TestFrame* other = Open(maximised);
        ASSERT_NE(document, nullptr);
        ASSERT_NE(other, nullptr);
        area.setActiveSubWindow(document->GetSubWindow());
        Focus(Edit(document, 2));  // the control that opens the page
        TestFrame* page = Open(maximised);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetOpener(), Edit(document, 2));
        // The user looks at the other window and comes back to the page: made and activated
        // after the document, the other is the one the workspace would bring forward.
        area.setActiveSubWindow(other->GetSubWindow());
        QApplication::processEvents();
        area.setActiveSubWindow(page->GetSubWindow());
        Focus(Edit(page, 1));
        Close(page);
        EXPECT_EQ(area.activeSubWindow(), document->GetSubWindow());
        EXPECT_EQ(QApplication::focusWidget(), Edit(document, 2));
        Close(other);
        Close(document);
    }
}

// A window that takes another's place (a document saved under a new name) hands the keyboard
// back where the other would have.
TEST_F(OpenerFixture, AWindowThatTakesAnothersPlaceHandsTheKeyboardBackToTheOthersOpener) {
    ASSERT_TRUE(active);
    TestFrame* analysis = Open();
    Focus(Edit(analysis, 1));
    TestFrame* untitled = Open();
    Focus(Edit(untitled, 0));
    TestFrame* saved = Open();
    saved->TakeOpenerOf(*untitled);
    Close(untitled);  // behind the window that took its place
    EXPECT_EQ(area.activeSubWindow(), saved->GetSubWindow());
    Close(saved);
    EXPECT_EQ(area.activeSubWindow(), analysis->GetSubWindow());
    EXPECT_EQ(QApplication::focusWidget(), Edit(analysis, 1));
}

// A window closed in front hands nothing back where its opener's window is hidden or
// minimised since, or is gone: no window the user did not bring forward comes to the front.
// A window closed behind another takes the keyboard from nobody.
TEST_F(OpenerFixture, NoWindowComesForwardThatTheUserPutAwayAndAWindowClosedBehindTakesNothing) {
    ASSERT_TRUE(active);
    TestFrame* hidden = Open();
    Focus(Edit(hidden, 0));
    TestFrame* page = Open();
    hidden->GetSubWindow()->hide();
    Close(page);
    EXPECT_FALSE(hidden->GetSubWindow()->isVisible());

    TestFrame* minimised = Open();
    Focus(Edit(minimised, 0));
    page = Open();
    minimised->GetSubWindow()->showMinimized();
    area.setActiveSubWindow(page->GetSubWindow());
    QApplication::processEvents();
    Close(page);
    EXPECT_TRUE(minimised->GetSubWindow()->isMinimized());

    TestFrame* first = Open();
    Focus(Edit(first, 2));
    TestFrame* behind = Open();
    TestFrame* front = Open();
    Focus(Edit(front, 1));
    Close(behind);
    EXPECT_EQ(area.activeSubWindow(), front->GetSubWindow());
    EXPECT_EQ(QApplication::focusWidget(), Edit(front, 1));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
