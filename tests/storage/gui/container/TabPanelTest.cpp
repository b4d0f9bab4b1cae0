// The tab strip of a document window: two-line labels, one tab per section editor, a tab
// chosen shows its editor, a tab whose editor has an error is painted red, and the tabs
// share the strip's width.
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "storage/gui/TabPanel.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "storage/sections/SampleDocumentOps.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

struct SLabelCase {
    const char* label;
    const char* shown;
};

TEST(TabPanelLabelTest, LabelsAreSplitAtTheirSecondHalf)
{
    const SLabelCase cases[] = {
        {"Sample Information", "Sample\nInformation"},                // one blank
        {"Abcdef ghijklm nopqrst", "Abcdef ghijklm\nnopqrst"},       // 22 long, blanks 6 and 14
        {"Abcdef ghij klmnopqrst", "Abcdef ghij klmnopqrst"},         // blanks 6 and 11: none past 11
        {"ab cd ef gh ij", "ab cd ef\ngh\nij"},                       // every blank past 7
        {"Isotherm", "Isotherm"},                                     // no blank
        {"Free\nspace and more", "Free\nspace and more"},            // broken already
    };
    for (const SLabelCase& one : cases)
        EXPECT_EQ(CTabPanel::SplitLabel(QString::fromUtf8(one.label)), QString::fromUtf8(one.shown)) << one.label;
}

// Sample documents are the ones whose windows offer the section view.
class TabPanelTest : public ContainerTest {
protected:
    TabPanelTest()
    {
        SSampleDocumentOps ops;
        ops.isSample = [](const CCoordSubset& document) {
            return dynamic_cast<const CLabDocument*>(&document) != nullptr;
        };
        SetSampleDocumentOps(ops);
    }

    CContainer* OpenTwoSectionWindow()
    {
        WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
        CContainer* window = OpenWindow("run.lab");
        if (!window)
            return nullptr;
        DocumentOf(window)->sectionCaptions = {CStr(u"Sample Information"), CStr(u"Analysis Conditions")};
        window->SetView(1);
        Settle();
        return window;
    }

    static QColor ColourInTab(CTabPanel* panel, int index)
    {
        const QImage image = panel->grab().toImage();
        return image.pixelColor(panel->tabRect(index).topLeft() + QPoint(4, 4));
    }
};

TEST_F(TabPanelTest, TheSectionViewHasOneTabPerEditorAndATabShowsItsEditor)
{
    QPointer<CContainer> window = OpenTwoSectionWindow();
    ASSERT_TRUE(window);
    CTabPanel* panel = window->GetTabPanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->count(), 2);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->tabText(0), "Sample\nInformation");
    EXPECT_EQ(panel->tabText(1), "Analysis\nConditions");
    ASSERT_EQ(window->GetEditors().size(), 2u);
    EXPECT_EQ(window->GetCurrentEditor(), window->GetEditors()[0]);
    // Three text lines high; the editors start below the strip.
    EXPECT_EQ(panel->GetTabHeight(), 3 * QFontMetrics(panel->font()).height());
    EXPECT_GE(window->GetEditors()[0]->y(), panel->GetTabHeight());

    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->tabRect(1).center());
    EXPECT_EQ(window->GetCurrentEditor(), window->GetEditors()[1]);
    EXPECT_TRUE(window->GetEditors()[1]->isVisible());
    EXPECT_FALSE(window->GetEditors()[0]->isVisible());

}

// Tab leaves the strip as it leaves any control, into the page shown; the arrow keys on the
// strip and Ctrl+Tab, Ctrl+Shift+Tab anywhere in the window switch the pages, round the ends,
// never another document window.
TEST_F(TabPanelTest, TabLeavesTheStripAndCtrlTabOrTheArrowsSwitchThePages)
{
    QPointer<CContainer> window = OpenTwoSectionWindow();
    ASSERT_TRUE(window && window->GetTabPanel());
    CTabPanel* panel = window->GetTabPanel();
    window->GetSubWindow()->mdiArea()->setActiveSubWindow(window->GetSubWindow());
    const auto page = [&](int index) { return static_cast<CLabEditor*>(window->GetEditors()[index]); };
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    };

    panel->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(window->GetCurrentEditor(), page(0)) << "Tab switched the page";
    EXPECT_TRUE(page(0)->isAncestorOf(QApplication::focusWidget())) << "Tab did not enter the page";
    for (int i = 0; i < 6; ++i)  // on through the page and the button bar, never switching the page
        press(Qt::Key_Tab);
    EXPECT_EQ(window->GetCurrentEditor(), page(0));

    panel->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->GetCurrentEditor(), page(0)) << "Shift+Tab switched the page";
    EXPECT_TRUE(window->GetButtonBar()->isAncestorOf(QApplication::focusWidget()))
        << "Shift+Tab from the strip did not go back to the button bar";

    panel->setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(window->GetCurrentEditor(), page(1));
    EXPECT_EQ(QApplication::focusWidget(), panel) << "the arrow keys keep the focus on the strip";
    press(Qt::Key_Left);
    EXPECT_EQ(window->GetCurrentEditor(), page(0));

    // Ctrl+Tab from a field of the page: the next page, with the keyboard in it.
    page(0)->Edit(kNoteEdit)->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->GetCurrentEditor(), page(1));
    EXPECT_TRUE(page(1)->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->GetCurrentEditor(), page(0)) << "Ctrl+Tab did not go round to the first page";
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->GetCurrentEditor(), page(1));
    EXPECT_TRUE(page(1)->isAncestorOf(QApplication::focusWidget()));
    // Ctrl+Shift+Tab as a keyboard may report it, Tab with Shift: the X11 keyboard's Backtab
    // with Shift matches only a shortcut bound so, never one of Ctrl+Shift+Backtab.
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->GetCurrentEditor(), page(0)) << "Ctrl+Shift+Tab did not switch the page";
    EXPECT_EQ(window->GetSubWindow()->mdiArea()->activeSubWindow(), window->GetSubWindow());
}

// The strip with the keyboard shows it: a dotted frame inside the current tab, which goes
// when the keyboard leaves.
TEST_F(TabPanelTest, TheStripShowsAFocusMarkWhileItHasTheKeyboard)
{
    QPointer<CContainer> window = OpenTwoSectionWindow();
    ASSERT_TRUE(window && window->GetTabPanel());
    CTabPanel* panel = window->GetTabPanel();
    window->GetSubWindow()->mdiArea()->setActiveSubWindow(window->GetSubWindow());
    const auto tabImage = [panel] { return panel->grab(panel->tabRect(panel->currentIndex())).toImage(); };
    window->GetCurrentEditor()->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(panel->hasFocus());
    const QImage without = tabImage();
    panel->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(panel->hasFocus());
    EXPECT_NE(tabImage(), without) << "no focus mark on the current tab";
    window->GetCurrentEditor()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tabImage(), without);
}

TEST_F(TabPanelTest, APageWithAnErrorHasARedTab)
{
    QPointer<CContainer> window = OpenTwoSectionWindow();
    ASSERT_TRUE(window && window->GetTabPanel());
    CTabPanel* panel = window->GetTabPanel();
    EXPECT_NE(ColourInTab(panel, 1), QColor(255, 0, 0));
    window->OnEditorError(window->GetEditors()[1]);
    EXPECT_TRUE(panel->GetErrorFlag(1));
    EXPECT_FALSE(panel->GetErrorFlag(0));
    EXPECT_EQ(ColourInTab(panel, 1), QColor(255, 0, 0));
    EXPECT_NE(ColourInTab(panel, 0), QColor(255, 0, 0));
    panel->SetErrorFlag(1, false);
    EXPECT_NE(ColourInTab(panel, 1), QColor(255, 0, 0));
}

// From 150 (300 shared by two) the width moves only by steps of more than 2 pixels, then
// shrinks until both fit.
TEST_F(TabPanelTest, TheTabsShareTheStripsWidth)
{
    QPointer<CContainer> window = OpenTwoSectionWindow();
    ASSERT_TRUE(window && window->GetTabPanel());
    CTabPanel* panel = window->GetTabPanel();
    struct SStep {
        int stripWidth;
        int tabWidth;
        int spare;
    };
    const SStep steps[] = {{300, 150, 0}, {301, 150, 1}, {305, 150, 5}, {306, 153, 0},
                           {303, 151, 1}, {290, 145, 0}};
    for (const SStep& step : steps) {
        panel->resize(step.stripWidth, panel->height());
        EXPECT_EQ(panel->FitTabs(), step.spare) << step.stripWidth;
        EXPECT_EQ(panel->GetTabWidth(), step.tabWidth) << step.stripWidth;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
