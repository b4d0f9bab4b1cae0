// The method wizard's pages driven through their real buttons: Back, Next and Finish,
// the page without Back, Cancel, and the frame fixed to the first page.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "sample/method/gui/GasMethodWizard.h"
#include "sample/method/gui/MethodView.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

// The two page templates differ in what the tests need: 5582 has a Back button and 5581 has none.
constexpr unsigned kPageWithBack = 5582;
constexpr unsigned kPageWithoutBack = 5581;

// Three pages: with Back, without Back, with Back; counts what the wizard asks.
class CTestMethodWizard : public CGasMethodWizard {
public:
    CTestMethodWizard() : CGasMethodWizard(300) {}
    // Builds the pages straight from the templates, so these tests need neither a method folder
    // nor gas files. The pages are all added before the others are hidden, and the frame is then
    // fitted to the first one.
    bool CreateViews() override
    {
        for (unsigned id : {kPageWithBack, kPageWithoutBack, kPageWithBack}) {
            auto* page = new CMethodView(this, id);
            AddView(page);
            pages.push_back(page);
        }
        ShowFirstPageOnly();
        FitToPage(pages.front());
        return true;
    }
    // Refuses until a test sets canFinish, and counts the questions so that a test can tell a
    // refusal from never having been asked.
    bool CanFinish() override
    {
        ++canFinishAsked;
        return canFinish;
    }
    // Returning true lets the wizard close itself afterwards.
    bool Finish() override
    {
        ++finished;
        return true;
    }

    std::vector<CMethodView*> pages;
    bool canFinish = false;
    int canFinishAsked = 0;
    int finished = 0;
};

class CMethodWizardPagesTest : public ::testing::Test {
protected:
    CMethodWizardPagesTest()
    {
        // Set before Create, so that the wizard's frame opens in this area, where the tests count
        // the sub-windows.
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
        wizard = new CTestMethodWizard;
        // Kept in a member because ASSERT cannot be used in a constructor; each test checks it
        // first.
        created = wizard->Create();
        if (created)
            wizard->GetSubWindow()->show();
    }
    ~CMethodWizardPagesTest() override
    {
        // The list is a copy, so windows can be deleted while looping over it. This runs while the
        // area still exists, and the pointer to the area is reset last, before the area itself is
        // destroyed.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        SetViewFrameMdiArea(nullptr);
    }
    static void Settle()
    {
        // processEvents does not reliably deliver deferred deletions outside an event loop, so
        // they are sent explicitly. The rounds repeat because handling one event can post another.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void Click(CMethodView* page, int id)
    {
        // A failed ASSERT leaves only this function: the test is marked as failed but carries on
        // after the call.
        auto* button = qobject_cast<QAbstractButton*>(page->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Gives the index of the first visible page, or -1 if there is none. A widget counts as
    // visible only when its parents are shown too, which is why the constructor shows the frame.
    int VisiblePage() const
    {
        for (std::size_t i = 0; i < wizard->pages.size(); ++i)
            if (wizard->pages[i]->isVisible())
                return static_cast<int>(i);
        return -1;
    }

    QMdiArea area;
    // Not owned by the fixture: it goes with its sub-window, so it must not be used once the
    // wizard has closed and Settle has run.
    CTestMethodWizard* wizard = nullptr;
    bool created = false;
};

}  // namespace

TEST_F(CMethodWizardPagesTest, BackOnTheFirstPageDoesNothingAndNextMovesOn)
{
    ASSERT_TRUE(created);
    EXPECT_EQ(VisiblePage(), 0);
    // The first page is made from the template with Back, so the button is there to press and must
    // simply have no effect.
    Click(wizard->pages[0], CMethodView::kBackId);
    EXPECT_EQ(VisiblePage(), 0);
    Click(wizard->pages[0], CMethodView::kNextId);
    EXPECT_EQ(VisiblePage(), 1);
    Click(wizard->pages[1], CMethodView::kNextId);
    EXPECT_EQ(VisiblePage(), 2);
    EXPECT_EQ(wizard->canFinishAsked, 0) << "Next before the last page never asks to finish";
    Click(wizard->pages[2], CMethodView::kBackId);
    EXPECT_EQ(VisiblePage(), 1);
}

TEST_F(CMethodWizardPagesTest, TemplateWithoutBackHasNoBackButton)
{
    ASSERT_TRUE(created);
    EXPECT_EQ(wizard->pages[1]->FindField(CMethodView::kBackId), nullptr);
    EXPECT_NE(wizard->pages[1]->FindField(CMethodView::kNextId), nullptr);
    EXPECT_NE(wizard->pages[1]->FindField(CMethodView::kCancelId), nullptr);
    // The counter-check: Back is found on a page from the other template, so its absence above is
    // due to the template and not to the search.
    EXPECT_NE(wizard->pages[0]->FindField(CMethodView::kBackId), nullptr);
}

TEST_F(CMethodWizardPagesTest, FinishRunsOnlyWhenTheWizardCanFinish)
{
    ASSERT_TRUE(created);
    Click(wizard->pages[0], CMethodView::kNextId);
    Click(wizard->pages[1], CMethodView::kNextId);
    Click(wizard->pages[2], CMethodView::kNextId);
    // Asked once and refused, so Finish was not called.
    EXPECT_EQ(wizard->canFinishAsked, 1);
    EXPECT_EQ(wizard->finished, 0);
    Settle();
    ASSERT_EQ(area.subWindowList().size(), 1) << "the wizard stays open";

    wizard->canFinish = true;
    Click(wizard->pages[2], CMethodView::kNextId);
    // Read before Settle, which may destroy the closed wizard along with its counters.
    EXPECT_EQ(wizard->finished, 1);
    Settle();
    EXPECT_TRUE(area.subWindowList().isEmpty()) << "a finished wizard closes";
}

TEST_F(CMethodWizardPagesTest, CancelClosesTheWizard)
{
    ASSERT_TRUE(created);
    Click(wizard->pages[0], CMethodView::kCancelId);
    Settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// The keys of a dialog: Enter, typed in an entry or the material list, is Next (or Finish);
// Esc is Cancel.
TEST_F(CMethodWizardPagesTest, EnterGoesOnAndEscCancelsAsInADialog)
{
    ASSERT_TRUE(created);
    const auto typeIn = [](CMethodView* page, int id, Qt::Key key) {
        QWidget* control = page->GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        control->setFocus();
        QTest::keyClick(control, key);
    };
    typeIn(wizard->pages[0], 16810, Qt::Key_Return);
    EXPECT_EQ(VisiblePage(), 1) << "Enter in the degas temperature";
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both have to move
    // on.
    typeIn(wizard->pages[1], 16800, Qt::Key_Enter);
    EXPECT_EQ(VisiblePage(), 2) << "Enter in the material list";
    // Must be set before the key is sent, or the last page would refuse and the wizard would stay
    // open.
    wizard->canFinish = true;
    typeIn(wizard->pages[2], 16820, Qt::Key_Return);
    EXPECT_EQ(wizard->finished, 1) << "Enter on the last page finishes";
    Settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(CMethodWizardPagesTest, ThePageShownTakesTheKeyboardAndEscCancels)
{
    ASSERT_TRUE(created);
    QWidget* entry = wizard->pages[0]->GetDlgItem(16810);
    ASSERT_NE(entry, nullptr);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_EQ(VisiblePage(), 1);
    // The test does not set the focus itself here: the wizard has to move it off the page it just
    // hid, or Esc would not reach the page shown.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(wizard->pages[1]->isAncestorOf(focus)) << "the keys go to the page shown";
    QTest::keyClick(focus, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(CMethodWizardPagesTest, FrameIsFixedToTheFirstPageWithoutMaximise)
{
    ASSERT_TRUE(created);
    QMdiSubWindow* sub = wizard->GetSubWindow();
    // Equal minimum and maximum sizes leave the user no way to resize the frame.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_GE(wizard->width(), wizard->pages[0]->width());
    EXPECT_GE(wizard->height(), wizard->pages[0]->height());
}

}  // namespace VESTRA_TEST_FILE
