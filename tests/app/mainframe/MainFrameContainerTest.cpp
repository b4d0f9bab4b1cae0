// The frame's document windows: the active one, the one showing a file, the status-bar
// size it gives them. The stand-in documents and windows are the document-window tests'.
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest/QTest>

#include "app/mainframe/MainFrameBase.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

// The stand-in document, its editor and the fixture are shared with the document-window
// tests rather than copied.
#include "tests/storage/gui/container/ContainerTestSupport.cpp"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;

constexpr std::uint16_t kMethodType = 338;

class MainFrameContainerTest : public ContainerTest {
protected:
    MainFrameContainerTest()
    {
        frame->resize(900, 700);
        frame->show();
    }
    void Activate(CContainer* container) { frame->GetMdiArea()->setActiveSubWindow(container->GetSubWindow()); }

    // Made after the fixture's area: the frame's own area is the one windows open in.
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    FrameViewsBinding views{*frame};
};

TEST_F(MainFrameContainerTest, NoActiveChildGivesNoWindowForAnyType)
{
    EXPECT_EQ(frame->GetActiveContainer(), nullptr);
    EXPECT_EQ(frame->GetActiveContainer(kLabId), nullptr);
    EXPECT_EQ(frame->GetActiveContainer(0, true), nullptr);
}

TEST_F(MainFrameContainerTest, ActiveContainerFollowsTheActiveOfTwoWindows)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    CContainer* a = OpenWindow("a.lab");
    CContainer* b = OpenWindow("b.lab");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(frame->GetContainers(), (std::vector<CContainer*>{a, b}));
    EXPECT_EQ(a->GetSubWindow()->mdiArea(), frame->GetMdiArea());

    Activate(a);
    EXPECT_EQ(frame->GetActiveContainer(), a);
    Activate(b);
    EXPECT_EQ(frame->GetActiveContainer(), b);
    EXPECT_EQ(frame->GetActiveContainer(kLabId), b);
    EXPECT_EQ(frame->GetActiveContainer(kMethodType), nullptr);
}

TEST_F(MainFrameContainerTest, ChildWindowAnswersForItselfOnlyAtTheSameLevel)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    CContainer* window = OpenWindow("a.lab");
    ASSERT_TRUE(window);
    const int index = window->CreateChild(EditorOf(window));
    ASSERT_EQ(index, 0);
    CContainer* child = window->GetChild(index);
    ASSERT_TRUE(child && child->GetSubWindow());
    window->ShowChild(index, 1);
    Activate(child);
    ASSERT_EQ(frame->GetMdiArea()->currentSubWindow(), child->GetSubWindow());
    EXPECT_EQ(frame->GetActiveContainer(0, false), window);
    EXPECT_EQ(frame->GetActiveContainer(0, true), child);
    EXPECT_EQ(frame->GetActiveContainer(kMethodType, false), nullptr);
    EXPECT_EQ(frame->GetActiveContainer(kMethodType, true), nullptr);
}

TEST_F(MainFrameContainerTest, FileLookupIgnoresLetterCaseAndClosedWindowsLeaveTheList)
{
    WriteLabFile("run.lab", CStr(u"A"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    EXPECT_EQ(frame->FindContainerForFile(SpecOf("RUN.LAB")), window.data());
    EXPECT_TRUE(frame->IsFileOpen(SpecOf("run.lab")));
    EXPECT_FALSE(frame->IsFileOpen(SpecOf("other.lab")));

    EXPECT_TRUE(frame->CloseAllContainers());
    Settle();
    EXPECT_FALSE(window);
    EXPECT_TRUE(frame->GetContainers().empty());
}

TEST_F(MainFrameContainerTest, SaveKeySavesTheActiveWindowsDocumentOnly)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    CContainer* a = OpenWindow("a.lab");
    CContainer* b = OpenWindow("b.lab");
    ASSERT_TRUE(a && b);
    frame->InitFrame();
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    TypeInto(EditorOf(a), kTitleEdit, "A2");
    TypeInto(EditorOf(b), kTitleEdit, "B2");

    Activate(a);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(StoredTitle("a.lab"), CStr(u"A2"));
    EXPECT_FALSE(a->IsModified());
    EXPECT_EQ(StoredTitle("b.lab"), CStr(u"B"));
    EXPECT_TRUE(b->IsModified());

    Activate(b);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(StoredTitle("b.lab"), CStr(u"B2"));
    EXPECT_TRUE(Questions().empty());
}

TEST_F(MainFrameContainerTest, CloseKeyClosesTheActiveWindowOnly)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    QPointer<CContainer> a = OpenWindow("a.lab");
    QPointer<CContainer> b = OpenWindow("b.lab");
    ASSERT_TRUE(a && b);
    frame->InitFrame();
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    Activate(a);
    const QKeySequence close = QKeySequence::keyBindings(QKeySequence::Close).value(0);
    ASSERT_FALSE(close.isEmpty());
    QTest::keySequence(frame.get(), close);
    Settle();
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(frame->GetContainers(), (std::vector<CContainer*>{b.data()}));
}

TEST_F(MainFrameContainerTest, StatusBarHeightIsFixed)
{
    EXPECT_EQ(frame->GetStatusBarSize().height(), 23);
    frame->resize(500, 300);
    EXPECT_EQ(frame->GetStatusBarSize().height(), 23);
    EXPECT_EQ(frame->GetStatusBarSize().width(), frame->centralWidget()->width());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
