// The report selector bar in a real report frame: its columns, which of its buttons are
// enabled, and showing, hiding, deleting and closing through its buttons, a double click and
// the Delete key (after the confirmation, which Cancel refuses), and the keys: Tab through
// the list and the buttons, the list's arrow keys, the buttons' letters and the page keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/controls/RptTabCtrl.h"
#include "reports/output/gui/select/TBRptSel.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportSaveChooser.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/output/gui/frame/ReportFrameTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

class TBRptSelTest : public report_frame_test::ReportWindowTest {
protected:
    // A frame on screen over a model with these reports; its bar.
    CTBRptSel* Open(const std::vector<std::string>& names, bool sample = false)
    {
        model = std::make_shared<CReportModel>();
        for (const std::string& name : names)
            reports.push_back(model->AddReportType(CStr::FromUtf8(name)));
        model->SetSampleReport(sample);
        frame = Frame(model);
        if (!frame || !frame->GetSelectorBar()) {
            ADD_FAILURE() << "no frame with a bar";
            return nullptr;
        }
        return frame->GetSelectorBar();
    }

    QTreeWidget* List() const { return frame->GetSelectorBar()->GetList(); }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < List()->topLevelItemCount(); ++row)
            rows.push_back(List()->topLevelItem(row)->text(0).toStdString());
        return rows;
    }

    void Select(const std::vector<int>& rows) const
    {
        List()->clearSelection();
        for (int row : rows)
            List()->topLevelItem(row)->setSelected(true);
    }

    std::vector<std::int32_t> Shown() const { return frame->GetShownFlags(); }

    std::shared_ptr<CReportModel> model;
    std::vector<CReportTypeData*> reports;
    QPointer<CReportFrame> frame;
};

QPushButton* Button(CTBRptSel* bar, int id)
{
    for (QPushButton* button : bar->findChildren<QPushButton*>())
        if (platform::ControlIdOf(button) == id)
            return button;
    ADD_FAILURE() << "no button " << id;
    return nullptr;
}

void Click(CTBRptSel* bar, int id)
{
    if (QPushButton* button = Button(bar, id))
        QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the confirmation 1014 with its OK or Cancel button.
std::function<void(QWidget*)> Answer(const char* button)
{
    return [button](QWidget* dialog) {
        for (QPushButton* candidate : dialog->findChildren<QPushButton*>())
            if (candidate->text() == QString::fromLatin1(button)) {
                QTest::mouseClick(candidate, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no " << button;
    };
}

}  // namespace

// The name column fits the widest name within the room beside the list's scroll bar; a
// longer name wraps onto further lines of its row rather than running on behind the edge.
TEST_F(TBRptSelTest, ListsTheReportsUnderItsCaptionWithTheNameColumnFittedToTheWidestName)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"BET"}, {"BET", "t-Plot Report"}, {"BET", "Horvath-Kawazoe Differential Pore Volume Plot"}};
    for (const auto& names : cases) {
        CTBRptSel* bar = Open(names);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Rows(), names);
        EXPECT_EQ(List()->headerItem()->text(0), ToQString(CStr(3078u)));
        EXPECT_EQ(List()->headerItem()->text(1), QStringLiteral("V"));
        int widest = 0;
        for (const std::string& name : names)
            widest = std::max(widest, QFontMetrics(List()->font()).horizontalAdvance(QString::fromStdString(name)));
        const int room = List()->contentsRect().width() - List()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        EXPECT_EQ(List()->columnWidth(0), std::min(widest + 10, room)) << names.size();
        EXPECT_EQ(List()->columnWidth(1), 0);
        EXPECT_TRUE(List()->isColumnHidden(1));
        EXPECT_EQ(List()->horizontalScrollBar()->maximum(), 0) << names.size();
        if (widest + 10 > room) {
            // The long name's row is taller than the short one's: it shows on more lines.
            const int shortRow = List()->visualItemRect(List()->topLevelItem(0)).height();
            EXPECT_GT(List()->visualItemRect(List()->topLevelItem(1)).height(), shortRow);
        }
        for (int row = 0; row < List()->topLevelItemCount(); ++row) {
            Select({row});
            EXPECT_EQ(bar->SelectedReports(), std::vector<CReportTypeData*>{reports[static_cast<std::size_t>(row)]});
        }
        delete frame.data();
        reports.clear();
    }
}

// Save As needs rows; a sample report's window keeps Save As and Print disabled, also after
// a delete rebuilt the list.
TEST_F(TBRptSelTest, SaveAsNeedsRowsAndASampleReportKeepsSaveAndPrintDisabled)
{
    struct SCase {
        std::vector<std::string> names;
        bool sample;
        bool saveAs, print;
    };
    const SCase cases[] = {
        {{}, false, false, true},
        {{"BET", "t-Plot"}, false, true, true},
        {{}, true, false, false},
        {{"BET", "t-Plot"}, true, false, false},
    };
    for (const SCase& c : cases) {
        CTBRptSel* bar = Open(c.names, c.sample);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->IsControlEnabled(CTBRptSel::kSaveAsId), c.saveAs) << c.names.size() << c.sample;
        EXPECT_EQ(bar->IsControlEnabled(CTBRptSel::kPrintId), c.print);
        if (!c.names.empty()) {
            Select({0});
            testgui::RunWhileModal([&] { Click(bar, CTBRptSel::kDeleteId); return 0; }, Answer("OK"));
            EXPECT_EQ(Rows().size(), c.names.size() - 1);
            EXPECT_EQ(bar->IsControlEnabled(CTBRptSel::kSaveAsId), c.saveAs);
            EXPECT_EQ(bar->IsControlEnabled(CTBRptSel::kPrintId), c.print);
        }
        delete frame.data();
        reports.clear();
    }
}

TEST_F(TBRptSelTest, ShowAndHideActOnEverySelectedRowAndShowSelectsTheFirstOnesTab)
{
    CTBRptSel* bar = Open({"BET", "Langmuir", "t-Plot"});
    ASSERT_NE(bar, nullptr);
    Select({0, 2});
    Click(bar, CTBRptSel::kHideId);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{0, 1, 0}));

    Click(bar, CTBRptSel::kShowId);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_TRUE(frame->GetView()->IsShownInSplitter(reports[0]));

    // A double click shows the row under it and selects its tab.
    frame->HideReportType(reports[2]);
    QTreeWidgetItem* item = List()->topLevelItem(2);
    const QPoint centre = List()->visualItemRect(item).center();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 0})) << "a single click only selects";
    EXPECT_FALSE(frame->GetView()->IsShownInSplitter(reports[2]));
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_TRUE(frame->GetView()->IsShownInSplitter(reports[2]));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"BET", "Langmuir", "t-Plot"}));
    // A single click on a shown report brings its page to the front.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->topLevelItem(1)).center());
    EXPECT_TRUE(frame->GetView()->IsShownInSplitter(reports[1]));
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 1}));
}

// Delete (button or key) asks first; OK deletes every selected report and rebuilds the list,
// Cancel deletes nothing; without a selected row nothing is asked.
TEST_F(TBRptSelTest, DeleteAsksFirstAndDeletesTheSelectedReportsOnOk)
{
    struct SCase {
        bool byKey;
        const char* answer;
        std::vector<std::string> rows;
    };
    const SCase cases[] = {
        {false, "OK", {"Langmuir"}},
        {true, "OK", {"Langmuir"}},
        {false, "Cancel", {"BET", "Langmuir", "t-Plot"}},
        {true, "Cancel", {"BET", "Langmuir", "t-Plot"}},
    };
    for (const SCase& c : cases) {
        CTBRptSel* bar = Open({"BET", "Langmuir", "t-Plot"});
        ASSERT_NE(bar, nullptr);
        Select({0, 2});
        testgui::RunWhileModal(
            [&] {
                if (c.byKey) {
                    List()->setFocus();
                    QTest::keyClick(List(), Qt::Key_Delete);
                } else {
                    Click(bar, CTBRptSel::kDeleteId);
                }
                return 0;
            },
            Answer(c.answer));
        EXPECT_EQ(Rows(), c.rows) << c.byKey << c.answer;
        EXPECT_EQ(model->GetReportTypes().GetCount(), c.rows.size());
        EXPECT_EQ(Shown().size(), c.rows.size());
        delete frame.data();
        reports.clear();
    }

    CTBRptSel* bar = Open({"BET"});
    ASSERT_NE(bar, nullptr);
    Select({});
    Click(bar, CTBRptSel::kDeleteId);  // no dialog comes up: nothing to ask about
    EXPECT_EQ(Rows(), std::vector<std::string>{"BET"});
}

TEST_F(TBRptSelTest, CloseButtonClosesTheFrameOnceTheClickIsDone)
{
    CTBRptSel* bar = Open({"BET"});
    ASSERT_NE(bar, nullptr);
    Click(bar, CTBRptSel::kCloseId);
    EXPECT_FALSE(frame.isNull()) << "the close is posted";
    for (int i = 0; i < 20 && frame; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

// The close button goes to 8 px above the bottom once the bar is tall enough for it below the
// styles button (bottom of 1027 plus twice its height); a shorter bar leaves it where it is.
TEST_F(TBRptSelTest, CloseButtonFollowsTheBottomOfATallEnoughBar)
{
    CTBRptSel* bar = Open({"BET"});
    ASSERT_NE(bar, nullptr);
    QWidget* styles = Button(bar, CTBRptSel::kStylesId);
    QWidget* close = Button(bar, CTBRptSel::kCloseId);
    ASSERT_TRUE(styles && close);
    const int threshold = styles->y() + styles->height() + 2 * styles->height();
    const int x = close->x();
    for (const int height : {threshold + 300, threshold, threshold - 1}) {
        const int before = close->y();
        bar->resize(bar->width(), height);
        const int expected = height >= threshold ? height - 8 - close->height() : before;
        EXPECT_EQ(close->y(), expected) << height;
        EXPECT_EQ(close->x(), x);
    }
}

// ---- Keys ------------------------------------------------------------------------------------

class TBRptSelKeysTest : public TBRptSelTest {
protected:
    // A frame of three reports (pages without items), active in its area, the keyboard on
    // its tab strip.
    CTBRptSel* OpenActive()
    {
        CTBRptSel* bar = Open({"A", "B", "C"});
        if (!bar)
            return nullptr;
        area.activateWindow();
        if (!QTest::qWaitForWindowActive(&area))
            ADD_FAILURE() << "the area did not become active";
        area.setActiveSubWindow(frame->GetSubWindow());
        Tabs().setFocus();
        QApplication::processEvents();
        return bar;
    }

    CRptTabCtrl& Tabs() const { return frame->GetView()->GetTabControl(); }
    CReportTypeData* Current() const { return report_frame_test::CurrentReport(*frame->GetView()); }

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    // The control id of the widget with the keyboard (-1: none of the bar's).
    int FocusId() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && frame->GetSelectorBar()->isAncestorOf(focus) ? platform::ControlIdOf(focus) : -1;
    }
};

// Tab goes from the tab strip on to the report list and through every button, from the last
// back to the strip; Shift+Tab the other way round.
TEST_F(TBRptSelKeysTest, TabReachesTheListAndEveryButtonAndComesBackToTheTabStrip)
{
    ASSERT_NE(OpenActive(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), &Tabs());
    const std::vector<int> order = {CTBRptSel::kListId,   CTBRptSel::kShowId,  CTBRptSel::kHideId,
                                    CTBRptSel::kDeleteId, CTBRptSel::kSaveAsId, CTBRptSel::kPrintId,
                                    CTBRptSel::kStylesId, CTBRptSel::kCloseId};
    std::vector<int> reached;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Press(Qt::Key_Tab);
        reached.push_back(FocusId());
    }
    EXPECT_EQ(reached, order);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Tabs()) << "Tab from Close did not come back to the tab strip";

    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusId(), CTBRptSel::kCloseId) << "Shift+Tab from the tab strip did not reach Close";
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusId(), CTBRptSel::kStylesId);
}

// Down, Up, Home and End in the list move through the reports, each shown report's page
// coming to the front while the keyboard stays in the list.
TEST_F(TBRptSelKeysTest, TheArrowKeysInTheListBringEachPageToTheFront)
{
    ASSERT_NE(OpenActive(), nullptr);
    List()->setFocus();
    List()->setCurrentItem(List()->topLevelItem(0));
    const struct {
        int key;
        int report;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Current(), reports[static_cast<std::size_t>(step.report)]) << "key " << step.key;
        EXPECT_EQ(QApplication::focusWidget(), List()) << "key " << step.key;
    }
}

// The buttons' letters reach them from anywhere in the window: Alt+S shows the selected
// hidden report again from the tab strip, Alt+C closes the window.
TEST_F(TBRptSelKeysTest, TheButtonsLettersWorkFromTheTabStrip)
{
    ASSERT_NE(OpenActive(), nullptr);
    frame->HideReportType(reports[1]);
    Select({1});
    Tabs().setFocus();
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 1})) << "Alt+S did not show the report";
    EXPECT_EQ(Current(), reports[1]);

    Tabs().setFocus();
    Press(Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 20 && frame; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull()) << "Alt+C did not close the window";
}

// The report window in the main window's workspace, under a menu bar whose letters are
// those of the bar's Hide and Show.
class TBRptSelMenuBarTest : public TBRptSelKeysTest {
protected:
    void SetUp() override
    {
        for (const char* title : {"&Help", "&Settings"})
            menus.push_back(window.menuBar()->addMenu(QString::fromLatin1(title)));
        for (QMenu* menu : menus)
            menu->addAction(QStringLiteral("&About"));
        window.setCentralWidget(&area);
        window.resize(900, 700);
        ASSERT_TRUE(testgui::ShowActive(&window));
    }
    void TearDown() override
    {
        for (QMenu* menu : menus)
            menu->hide();
        // The area is the fixture's own.
        window.takeCentralWidget();
    }

    QMainWindow window;
    std::vector<QMenu*> menus;
};

// A letter of the bar's buttons wins over the menu bar's from the page and from the bar's
// own list: Alt+H hides the selected report and Help stays shut; Alt+S shows it again.
TEST_F(TBRptSelMenuBarTest, TheBarsLettersWinOverTheMenuBar)
{
    ASSERT_NE(OpenActive(), nullptr);
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "from the list" : "from the tab strip");
        Select({1});
        if (fromList)
            List()->setFocus();
        else
            Tabs().setFocus();
        Press(Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 0, 1})) << "Alt+H did not hide the report";
        EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "Alt+H opened Help";
        Select({1});
        if (fromList)
            List()->setFocus();
        else
            Tabs().setFocus();
        Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(Shown(), (std::vector<std::int32_t>{1, 1, 1})) << "Alt+S did not show the report";
        EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "Alt+S opened Settings";
    }
}

// Ctrl+Tab and Ctrl+PageDown bring the next page to the front, Ctrl+Shift+Tab and
// Ctrl+PageUp the previous one, round the ends; the workspace's own Ctrl+Tab never leaves
// for another window.
TEST_F(TBRptSelKeysTest, CtrlTabAndCtrlPageDownSwitchThePagesRoundTheEnds)
{
    ASSERT_NE(OpenActive(), nullptr);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int report;
    } steps[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_PageDown, Qt::ControlModifier, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 0},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
                 {Qt::Key_PageUp, Qt::ControlModifier, 1}};
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Current(), reports[static_cast<std::size_t>(step.report)]) << "key " << step.key;
    }
    EXPECT_EQ(area.activeSubWindow(), frame->GetSubWindow());
    // From the list the keyboard stays there.
    List()->setFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Current(), reports[2]);
    EXPECT_EQ(QApplication::focusWidget(), List());
}

// Save As reaches the view's save (its file choice comes up once the click is done); the
// styles button runs the default styles dialog.
TEST_F(TBRptSelTest, SaveAsAndStylesButtonsActThroughTheFrame)
{
    CTBRptSel* bar = Open({"BET"});
    ASSERT_NE(bar, nullptr);
    int chosen = 0;
    SetReportSaveChooser([&chosen](const CFileSpec&, const std::vector<std::int32_t>&) {
        ++chosen;
        return CFileSpec();  // cancelled
    });
    Click(bar, CTBRptSel::kSaveAsId);
    for (int i = 0; i < 5 && chosen == 0; ++i)
        QApplication::processEvents();
    EXPECT_EQ(chosen, 1);
    SetReportSaveChooser({});

    QString title;
    testgui::RunWhileModal([&] { Click(bar, CTBRptSel::kStylesId); return 0; }, [&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->close();
    });
    EXPECT_EQ(title, QStringLiteral("Default Report Styles"));
}

}  // namespace VESTRA_TEST_FILE
