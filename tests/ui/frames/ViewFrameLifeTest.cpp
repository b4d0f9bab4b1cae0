// A frame's life: creating it with its views, closing (or refusing to), being destroyed,
// its registered views and its tracking limits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "tests/ui/frames/FrameTestViews.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;
using testframes::TestView;
using Log = std::vector<std::string>;

struct Area {
    Area() {
        area.resize(800, 600);
        SetViewFrameMdiArea(&area);
        area.show();
    }
    ~Area() { SetViewFrameMdiArea(nullptr); }

    TestFrame* Make(int viewCount, QRect rect = QRect()) {
        auto* frame = new TestFrame(
            [viewCount](TestFrame* f) {
                for (int i = 0; i < viewCount; ++i) f->AddTestView(2);
                return true;
            },
            &log);
        created = frame->CreateFrame(rect);
        return frame;
    }
    static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The log outlives the area: the frames still write to it while the area deletes them.
    Log log;
    QMdiArea area;
    bool created = false;
};

TEST(ViewFrameLife, ClosingRaisesClosingThenDestroyedAndTheFrameGoes) {
    Area a;
    QPointer<TestFrame> frame = a.Make(2);
    ASSERT_TRUE(a.created);
    QPointer<QMdiSubWindow> sub = frame->GetSubWindow();
    sub->show();
    EXPECT_TRUE(sub->close());
    EXPECT_EQ(a.log, (Log{"can close", "closing", "event 16 views", "destroying", "event 2"}));
    Area::DeleteLater();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(a.area.subWindowList().isEmpty());
}

TEST(ViewFrameLife, AFrameThatRefusesToCloseRaisesNothingAndStays) {
    Area a;
    QPointer<TestFrame> frame = a.Make(1);
    ASSERT_TRUE(a.created);
    frame->allowClose = false;
    frame->GetSubWindow()->show();
    EXPECT_FALSE(frame->GetSubWindow()->close());
    Area::DeleteLater();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(a.log, (Log{"can close"}));
    EXPECT_TRUE(frame->GetSubWindow()->isVisible());
    // Agreeing later closes it as usual.
    frame->allowClose = true;
    EXPECT_TRUE(frame->GetSubWindow()->close());
    EXPECT_EQ(a.log.back(), "event 2");
}

TEST(ViewFrameLife, DestroyedOnceWhenItsAreaGoesOrItIsDestroyedDirectly) {
    Log log;
    {
        Area a;
        a.Make(1);
        ASSERT_TRUE(a.created);
        a.area.closeAllSubWindows();  // closes through each frame
        Area::DeleteLater();
        log = a.log;
    }
    EXPECT_EQ(log, (Log{"can close", "closing", "event 16 views", "destroying", "event 2"}));

    Log destroyedOnly;
    {
        auto area = std::make_unique<Area>();
        TestFrame* frame = area->Make(1);
        ASSERT_TRUE(area->created);
        frame->DestroyFrame();  // no asking
        frame->DestroyFrame();
        destroyedOnly = area->log;
        Area::DeleteLater();
        EXPECT_TRUE(area->area.subWindowList().isEmpty());
    }
    EXPECT_EQ(destroyedOnly, (Log{"destroying", "event 2"}));

    Log withArea;
    {
        Area a;
        QPointer<TestFrame> frame = a.Make(2);
        ASSERT_TRUE(a.created);
        delete frame->GetSubWindow();  // as the area does with its windows when it goes
        EXPECT_TRUE(frame.isNull());
        withArea = a.log;
    }
    EXPECT_EQ(withArea, (Log{"destroying", "event 2"}));
}

TEST(ViewFrameLife, CreateFrameFailsWithoutAnAreaOrWhenTheViewsCannotBeMade) {
    Log log;
    SetViewFrameMdiArea(nullptr);
    TestFrame orphan([](TestFrame*) { return true; }, &log);
    EXPECT_FALSE(orphan.CreateFrame());
    EXPECT_TRUE(orphan.IsCreated());

    Area a;
    QPointer<TestFrame> failing = new TestFrame([](TestFrame* f) {
        f->AddTestView(1);
        return false;
    }, &a.log);
    EXPECT_FALSE(failing->CreateFrame());
    EXPECT_TRUE(failing.isNull());  // the frame object went with its window
    EXPECT_TRUE(a.area.subWindowList().isEmpty());

    // The base frame makes no views and fails.
    QPointer<CVXViewFrame> plain = new CVXViewFrame;
    EXPECT_FALSE(plain->CreateFrame());
    EXPECT_TRUE(plain.isNull());
}

TEST(ViewFrameLife, AnEmptyRectangleSizesTheFrameToShowItsViews) {
    Area a;
    TestFrame* fitted = a.Make(3);
    ASSERT_TRUE(a.created);
    // Three views of 200 x 80 in a column.
    EXPECT_EQ(fitted->sizeHint(), QSize(200, 240));
    EXPECT_GE(fitted->width(), 200);
    EXPECT_GE(fitted->height(), 240);

    TestFrame* placed = a.Make(1, QRect(20, 30, 400, 300));
    ASSERT_TRUE(a.created);
    EXPECT_EQ(placed->GetSubWindow()->geometry(), QRect(20, 30, 400, 300));
}

TEST(ViewFrameLife, TrackingLimitsBoundTheFrameWindow) {
    Area a;
    TestFrame* frame = a.Make(1);
    ASSERT_TRUE(a.created);
    QMdiSubWindow* sub = frame->GetSubWindow();
    frame->SetMinTrackSize(QRect(0, 0, 150, 0));  // a zero height sets no height
    EXPECT_EQ(sub->minimumSize(), QSize(150, 0));
    ASSERT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    frame->SetMaxTrackSize(QRect(10, 10, 500, 400));
    EXPECT_EQ(sub->maximumSize(), QSize(500, 400));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Only the first maximum removes the button; a program that puts it back keeps it.
    sub->setWindowFlags(sub->windowFlags() | Qt::WindowMaximizeButtonHint);
    frame->SetMaxTrackSize(QRect(0, 0, 600, 0));
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(sub->maximumSize(), QSize(600, QWIDGETSIZE_MAX));

    SMinMaxInfo info{QSize(1, 2), QSize(3, 4)};
    CVXFrameInterface::ApplyTrackRects(QRect(), QRect(5, 5, 0, 70), info);
    EXPECT_EQ(info.minTrackSize, QSize(1, 2));
    EXPECT_EQ(info.maxTrackSize, QSize(3, 70));
}

// A frame of one fixed size (a wizard) that opens while the user works maximised is
// maximised as well: it fills the workspace, its views keep their places, and restored it
// goes back to its fixed size.
TEST(ViewFrameLife, AFixedSizeFrameMaximisedFillsTheWorkspace) {
    Area a;
    TestFrame* document = a.Make(1);
    ASSERT_TRUE(a.created);
    document->GetSubWindow()->show();
    document->GetSubWindow()->showMaximized();
    QApplication::processEvents();

    TestFrame* wizard = a.Make(1, QRect(0, 0, 300, 200));
    ASSERT_TRUE(a.created);
    wizard->SetMinTrackSize(QRect(0, 0, 300, 200));
    wizard->SetMaxTrackSize(QRect(0, 0, 300, 200));
    QMdiSubWindow* sub = wizard->GetSubWindow();
    sub->show();
    wizard->ActivateFrame();
    QApplication::processEvents();
    ASSERT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), a.area.viewport()->rect());
    QWidget* view = wizard->GetViews()[0]->GetViewWindow();
    ASSERT_TRUE(view);
    const QRect viewPlace = view->geometry();
    EXPECT_TRUE(wizard->rect().contains(viewPlace));
    // Placing the frame (as a frame fits itself to its views) leaves it maximised.
    wizard->SetClientRect(QRect(0, 0, 300, 200));
    EXPECT_EQ(sub->geometry(), a.area.viewport()->rect());

    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), QSize(300, 200));
    EXPECT_EQ(sub->maximumSize(), QSize(300, 200));
    EXPECT_EQ(view->geometry(), viewPlace);
}

// A frame whose smallest size is taller than the workspace (an analysis window on a small
// screen) is never held larger than the workspace: maximised it fills the workspace, its
// bottom edge (where its buttons are) in sight and no scroll bar beside it; the bound follows
// the workspace as it shrinks and grows; in a workspace large enough the smallest size holds.
TEST(ViewFrameLife, ASmallestSizeLargerThanTheWorkspaceIsBoundedByIt) {
    Area a;
    TestFrame* frame = a.Make(1);
    ASSERT_TRUE(a.created);
    frame->SetMinTrackSize(QRect(0, 0, 700, 900));
    QMdiSubWindow* sub = frame->GetSubWindow();
    const QSize room = a.area.viewport()->size();
    ASSERT_LT(room.height(), 900);
    EXPECT_EQ(sub->minimumSize(), QSize(700, room.height()));
    sub->show();
    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), a.area.viewport()->rect());
    EXPECT_FALSE(a.area.verticalScrollBar()->isVisible());

    a.area.resize(600, 450);
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), a.area.viewport()->rect());
    EXPECT_LE(sub->minimumHeight(), a.area.viewport()->height());
    EXPECT_FALSE(a.area.verticalScrollBar()->isVisible());

    a.area.resize(1000, 1000);
    QApplication::processEvents();
    EXPECT_EQ(sub->minimumSize(), QSize(700, 900));
    EXPECT_EQ(sub->geometry(), a.area.viewport()->rect());
}

TEST(ViewFrameLife, AddViewReplacesAtAPositionAndRemovingClearsTheActiveView) {
    Area a;
    TestFrame* frame = a.Make(2);
    ASSERT_TRUE(a.created);
    auto* first = static_cast<TestView*>(frame->GetViews()[0]);
    auto* second = static_cast<TestView*>(frame->GetViews()[1]);
    frame->AddView(nullptr);
    EXPECT_EQ(frame->GetViews().size(), 2u);
    // Moving a view to another position leaves its old place empty.
    frame->AddView(second, 0);
    EXPECT_EQ(frame->GetViews(), (std::vector<CVXFrameInterface*>{second, nullptr}));
    frame->AddView(first, 1);
    frame->SetActiveView(first);
    frame->RemoveView(first);
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(frame->GetViews(), (std::vector<CVXFrameInterface*>{second, nullptr}));
}

TEST(ViewFrameLife, StatusTextNeedsAStatusBar) {
    struct BarFrame : TestFrame {
        using TestFrame::TestFrame;
        void MakeBar() { CreateStatusBar(23); }
    };
    Area a;
    auto* frame = new BarFrame([](TestFrame* f) { f->AddTestView(1); return true; }, &a.log);
    ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 300, 200)));
    frame->SetStatusText(CStr(L"ignored"));
    ASSERT_EQ(frame->GetStatusBar(), nullptr);
    frame->MakeBar();
    frame->SetStatusText(CStr(L"Ready"));
    EXPECT_EQ(frame->GetStatusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(frame->GetStatusBar()->height(), 23);
    EXPECT_EQ(frame->GetStatusBar()->geometry().bottom(), frame->height() - 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
