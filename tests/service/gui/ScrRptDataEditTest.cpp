// The data report's dialog, driven offscreen: its table combo, its item list with the
// add, edit, delete and move buttons, and Cancel restoring the report.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <istream>
#include <ostream>

#include "platform/gui/ControlInfo.h"
#include "service/ServiceLibrary.h"
#include "service/summary/ScrRptSummary.h"
#include "service/gui/ScrRptDataEdit.h"
#include "service/gui/ScrRptEditing.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/service/stats/ScrStatFixture.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

// What the fake items' editors answer, in order: OK with a title to take, or Cancel.
struct SEditAnswer {
    bool ok;
    const char16_t* title;
};
// Each Edit call takes one answer from the front. The queue is global because the dialog makes its
// items through plain maker functions, which leave a test no way to hand an item its answers.
std::deque<SEditAnswer> g_answers;
// The column list pointer of each Edit call in call order, null included. Tests compare the
// pointers with the directory's own entries and do not follow them.
std::vector<const ScrColumnList*> g_columnsSeen;

// An item of any kind whose editor answers from the queue.
class CFakeItem : public CScrRptItem {
public:
    // The kind is data here, so one class can stand for all five kinds the add buttons make.
    explicit CFakeItem(std::uint16_t kind) : m_kind(kind) {}
    void SetDefaults() override { title = CStr(u"New"); }
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(title.GetStreamSize()); }
    // The title is the whole body, so ReadBody and WriteBody must stay mirror images. Both report
    // success as nonzero, taken from the stream's state.
    std::uint16_t ReadBody(std::istream& in) override
    {
        title.Read(in);
        return !in.fail();
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        title.Write(out);
        return out.good();
    }
    std::uint16_t GetKind() const override { return m_kind; }
    CStr GetTitle() const override { return title; }
    bool IsShown(const ScrItemValues*) const override { return true; }
    bool Edit(HWND, const ScrColumnList* columns) override
    {
        // Recorded before the queue is looked at, so an edit that is cancelled or finds no answer
        // leaves its column list here too.
        g_columnsSeen.push_back(columns);
        // An empty queue counts as Cancel, so a case that queues nothing cannot change an item's
        // title through Edit.
        if (g_answers.empty())
            return false;
        const SEditAnswer answer = g_answers.front();
        g_answers.pop_front();
        // The title changes on OK only; after Cancel an existing item keeps its old one.
        if (answer.ok)
            title = CStr(answer.title);
        return answer.ok;
    }

    CStr title{u"New"};

private:
    std::uint16_t m_kind;
};

// SetMaker stores a plain function and the maker's argument is not used here, so the kind is baked
// in as a template argument: each instantiation is a separate function making one kind.
template <std::uint16_t Kind>
std::unique_ptr<CScrRptItem> MakeFake(std::int32_t)
{
    return std::make_unique<CFakeItem>(Kind);
}

// Searches the window's children at every depth for the control id, since group boxes and the like
// may lie in between. The first match wins; null when no control has the id.
QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

// A missing control, or one that is no button, fails the test with its id. The ASSERT leaves only
// this function, so the caller's next steps still run.
void Click(QWidget* window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// The texts as the list widget shows them, the empty last line included. Without a list control
// the result is empty, so a comparison fails instead of crashing.
QStringList Lines(QWidget* window)
{
    QStringList lines;
    auto* list = qobject_cast<QListWidget*>(Control(window, CScrRptDataEdit::kItems));
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// A report with the items A, B and C and a directory of two tables, built anew for each test. The
// makers and the two queues are global, so the constructor sets them and the destructor puts the
// makers back.
class ScrRptDataEditTest : public ::testing::Test {
protected:
    ScrRptDataEditTest()
    {
        testgui::EnsureDialogFonts();
        scr_stats::RegisterLibraries();
        // Set after RegisterLibraries, so that the fakes are the makers in force for these kinds
        // when a button adds an item.
        CScrRptItem::SetMaker(0, &MakeFake<0>);
        CScrRptItem::SetMaker(1, &MakeFake<1>);
        CScrRptItem::SetMaker(2, &MakeFake<2>);
        CScrRptItem::SetMaker(3, &MakeFake<3>);
        CScrRptItem::SetMaker(4, &MakeFake<4>);
        // Added against the name order, so a combo that shows Adsorption first proves the sorting
        // rather than the order of adding.
        directory.Add(CStr(u"Continuous")).channels = {0, 3};
        directory.Add(CStr(u"Adsorption")).channels = {1};
        report.name = CStr(u"Report");
        for (const char16_t* title : {u"A", u"B", u"C"}) {
            auto item = std::make_unique<CFakeItem>(0);
            item->title = CStr(title);
            // Inserting at the current size appends, so the items end up in the order A, B, C.
            report.InsertItem(report.GetItems().size(), std::move(item));
        }
        // The globals outlive a fixture; an answer left by one test would otherwise be given to
        // the next test's editor.
        g_answers.clear();
        g_columnsSeen.clear();
    }
    ~ScrRptDataEditTest() override
    {
        // Clears every type code before the real makers are registered, so that no fake is left
        // for tests that run later in the same process.
        for (std::uint16_t kind = 0; kind < CScrRptItem::kTypeCodes; ++kind)
            CScrRptItem::SetMaker(kind, nullptr);
        RegisterServiceLibrary();
    }

    // Read from the report, not from the widget, so the model is checked apart from what Lines
    // sees on the screen.
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& item : report.GetItems())
            titles << QString::fromStdU16String(item->GetTitle().Text());
        return titles;
    }

    // Runs the dialog on the report with the steps; true for OK.
    bool Run(std::function<void(CScrRptDataEdit&, QWidget*)> steps, bool ok = true)
    {
        CScrRptDataEdit dialog(nullptr, report, &directory);
        // The steps run while RunModal blocks, and the closing click comes after them, so steps
        // must leave the dialog open. An ASSERT that fails inside steps returns from steps alone;
        // the click still follows and the modal loop ends.
        return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
            steps(dialog, window);
            Click(window, ok ? 1 : 2);
        });
    }

    // Dialogs get its address, and the column lists the editors see are pointers into it, so it
    // has to stay put while a test compares them.
    CRecordingRegistry directory;
    CScrRptData report{kAnalyserKind};
};

TEST_F(ScrRptDataEditTest, OpensWithTheTablesTheItemsAndTheFirstLineSelected)
{
    struct {
        const char16_t* tableName;
        QStringList tables;
        int selected;
    } cases[] = {
        // Directory order (names sorted); the report's name selected.
        {u"Continuous", {"Adsorption", "Continuous"}, 1},
        // A name the directory lacks goes first and stays selected.
        {u"Gone", {"Gone", "Adsorption", "Continuous"}, 0},
    };
    for (const auto& c : cases) {
        report.tableName = CStr(c.tableName);
        EXPECT_TRUE(Run([&](CScrRptDataEdit&, QWidget* window) {
            auto* combo = qobject_cast<QComboBox*>(Control(window, CScrRptDataEdit::kTable));
            ASSERT_NE(combo, nullptr);
            // Read from the combo itself: with "Gone" it has three entries, the unknown name at
            // index 0 and the directory's two after it.
            QStringList tables;
            for (int i = 0; i < combo->count(); ++i)
                tables << combo->itemText(i);
            EXPECT_EQ(tables, c.tables);
            EXPECT_EQ(combo->currentIndex(), c.selected);
            // The list has one line more than the report has items. That empty line is where a new
            // item can be appended.
            EXPECT_EQ(Lines(window), (QStringList{"A", "B", "C", ""}));
            auto* list = qobject_cast<QListWidget*>(Control(window, CScrRptDataEdit::kItems));
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_TRUE(Control(window, CScrRptDataEdit::kEdit)->isEnabled());
            EXPECT_TRUE(Control(window, CScrRptDataEdit::kDelete)->isEnabled());
        }));
        // OK without touching the combo leaves the name as it was, even "Gone", which the
        // directory does not have.
        EXPECT_EQ(report.tableName, CStr(c.tableName));
    }
}

TEST_F(ScrRptDataEditTest, TheTableChoiceBecomesTheTableName)
{
    EXPECT_TRUE(Run([&](CScrRptDataEdit&, QWidget* window) {
        auto* combo = qobject_cast<QComboBox*>(Control(window, CScrRptDataEdit::kTable));
        combo->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, the signal Qt sends for a user's own choice, so
        // the test sends it by hand.
        emit combo->activated(0);
    }));
    EXPECT_EQ(report.tableName, CStr(u"Adsorption"));
}

TEST_F(ScrRptDataEditTest, ItemCommandsOnTheSelectedLine)
{
    // Each case: the line selected, the button, the editor's answer; then the items, the
    // list's lines and the line selected.
    struct {
        int line;
        int button;
        std::vector<SEditAnswer> answers;
        QStringList titles;
        // After an add the selection stays with the line it was on: inserting S at 0 pushes A to
        // 1, and appending T at 3 pushes the empty line to 4. A moved item keeps its selection as
        // well.
        int selectedAfter;
    } cases[] = {
        {3, CScrRptDataEdit::kAddTable, {{true, u"T"}}, {"A", "B", "C", "T"}, 4},     // the empty line appends
        {0, CScrRptDataEdit::kAdd1DStat, {{true, u"S"}}, {"S", "A", "B", "C"}, 1},    // inserts before the line
        {1, CScrRptDataEdit::kAddGraph, {{false, u""}}, {"A", "B", "C"}, 1},           // Cancel adds nothing
        {1, CScrRptDataEdit::kEdit, {{true, u"B2"}}, {"A", "B2", "C"}, 1},             // the new name
        {1, CScrRptDataEdit::kEdit, {{false, u""}}, {"A", "B", "C"}, 1},
        {3, CScrRptDataEdit::kEdit, {}, {"A", "B", "C"}, 3},                           // not an item line
        {1, CScrRptDataEdit::kDelete, {}, {"A", "C"}, 1},                              // keeps the index
        {3, CScrRptDataEdit::kDelete, {}, {"A", "B", "C"}, 3},
        {1, CScrRptDataEdit::kMoveUp, {}, {"B", "A", "C"}, 0},
        {0, CScrRptDataEdit::kMoveUp, {}, {"A", "B", "C"}, 0},                         // the first stays
        {1, CScrRptDataEdit::kMoveDown, {}, {"A", "C", "B"}, 2},
        {2, CScrRptDataEdit::kMoveDown, {}, {"A", "B", "C"}, 2},                       // the last stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " button " << c.button);
        // Replaces the whole queue, so nothing left by an earlier case can answer for this one.
        g_answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_TRUE(Run([&](CScrRptDataEdit& dialog, QWidget* window) {
            // Selected through the dialog's field rather than the widget; the buttons act on the
            // field's selection.
            dialog.GetItemList()->SetCurSel(c.line);
            Click(window, c.button);
            QStringList lines = c.titles;
            lines << "";
            EXPECT_EQ(Lines(window), lines);
            EXPECT_EQ(dialog.GetItemList()->GetSelectedIndex(), c.selectedAfter);
            // With three titles, indexes 0 to 2 are items and 3 is the empty line. After T is
            // appended there are four, so the selected index 4 is the empty line and both buttons
            // must be off.
            const bool itemLine = c.selectedAfter < static_cast<int>(c.titles.size());
            EXPECT_EQ(Control(window, CScrRptDataEdit::kEdit)->isEnabled(), itemLine);
            EXPECT_EQ(Control(window, CScrRptDataEdit::kDelete)->isEnabled(), itemLine);
        }));
        // Checked once more after OK has closed the dialog, this time on the report itself.
        EXPECT_EQ(Titles(), c.titles);
        // Shows that each prepared answer was asked for, so the add and edit cases did reach the
        // item's editor.
        EXPECT_TRUE(g_answers.empty());
        // Put the three items back for the next case.
        while (!report.GetItems().empty())
            report.RemoveItem(0);
        for (const char16_t* title : {u"A", u"B", u"C"}) {
            auto item = std::make_unique<CFakeItem>(0);
            item->title = CStr(title);
            report.InsertItem(report.GetItems().size(), std::move(item));
        }
    }
}

TEST_F(ScrRptDataEditTest, AddsTheKindOfItsButtonOverTheTablesColumns)
{
    const std::pair<int, std::uint16_t> buttons[] = {
        {CScrRptDataEdit::kAddTable, 0},  {CScrRptDataEdit::kAddGraph, 1},     {CScrRptDataEdit::kAdd1DStat, 2},
        {CScrRptDataEdit::kAdd2DStat, 3}, {CScrRptDataEdit::kAddHistogram, 4},
    };
    report.tableName = CStr(u"Continuous");
    for (const auto& entry : buttons) {
        const int button = entry.first;
        const std::uint16_t kind = entry.second;
        // One answer per round: each add opens one editor, and its OK is what lets the item into
        // the report.
        g_answers = {{true, u"N"}};
        EXPECT_TRUE(Run([&](CScrRptDataEdit& dialog, QWidget* window) {
            dialog.GetItemList()->SetCurSel(0);
            Click(window, button);
        }));
        EXPECT_EQ(report.GetItems().front()->GetKind(), kind);
        // Takes the added item out again, so that the next button also starts from A, B and C.
        report.RemoveItem(0);
    }
    // back() on an empty vector is undefined, so the test stops here if no editor ever ran.
    ASSERT_FALSE(g_columnsSeen.empty());
    // The same address, not just equal contents: the editor is given the directory's own list.
    EXPECT_EQ(g_columnsSeen.back(), &directory.Find(CStr(u"Continuous"))->channels);
    // A table the directory lacks: the editor gets no column list.
    report.tableName = CStr(u"Gone");
    g_answers = {{true, u"N"}};
    EXPECT_TRUE(Run([&](CScrRptDataEdit& dialog, QWidget* window) {
        dialog.GetItemList()->SetCurSel(0);
        Click(window, CScrRptDataEdit::kAddTable);
    }));
    EXPECT_EQ(g_columnsSeen.back(), nullptr);
}

TEST_F(ScrRptDataEditTest, WithNothingSelectedNothingIsAdded)
{
    // Queued so that an editor that did open would confirm and add "N". The unchanged titles then
    // mean that the add was refused, not cancelled.
    g_answers = {{true, u"N"}};
    EXPECT_TRUE(Run([&](CScrRptDataEdit&, QWidget* window) {
        auto* list = qobject_cast<QListWidget*>(Control(window, CScrRptDataEdit::kItems));
        // Qt keeps the current row and the selection apart, so both are cleared.
        list->setCurrentRow(-1);
        list->clearSelection();
        Click(window, CScrRptDataEdit::kAddTable);
    }));
    EXPECT_EQ(Titles(), (QStringList{"A", "B", "C"}));
}

TEST_F(ScrRptDataEditTest, EditKeepsOkAndCancelRestoresTheReport)
{
    report.tableName = CStr(u"Continuous");
    // A log report has no dialog: nothing shows and the answer is no.
    CScrRptLog log;
    EXPECT_FALSE(EditScrRpt(log, nullptr, &directory));
    EXPECT_FALSE(log.HasSnapshot());

    const auto change = [&](bool ok) {
        // Queued anew for both runs: the add below uses the answer whether the dialog then ends
        // with OK or Cancel.
        g_answers = {{true, u"Z"}};
        // Must exist before EditScrRpt is called, as that call blocks until the dialog closes and
        // these steps are what closes it.
        testgui::ModalSteps steps([&](QWidget* window) {
            auto* name = qobject_cast<QLineEdit*>(Control(window, CScrRptDataEdit::kName));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // With the old text selected the typed letters replace it; otherwise they would join
            // "Report".
            name->selectAll();
            QTest::keyClicks(name, "Renamed");
            auto* combo = qobject_cast<QComboBox*>(Control(window, CScrRptDataEdit::kTable));
            combo->setCurrentIndex(0);
            Click(window, CScrRptDataEdit::kDelete);
            Click(window, CScrRptDataEdit::kAddHistogram);
            Click(window, ok ? 1 : 2);
        });
        return EditScrRpt(report, nullptr, &directory);
    };
    // Cancel runs first because it must give back the starting state, which the OK run then starts
    // from.
    EXPECT_FALSE(change(false));
    EXPECT_EQ(report.name, CStr(u"Report"));
    EXPECT_EQ(report.tableName, CStr(u"Continuous"));
    EXPECT_EQ(Titles(), (QStringList{"A", "B", "C"}));
    // The snapshot Cancel restores from is gone once the call ends, and the same holds after OK.
    EXPECT_FALSE(report.HasSnapshot());

    EXPECT_TRUE(change(true));
    EXPECT_EQ(report.name, CStr(u"Renamed"));
    EXPECT_EQ(report.tableName, CStr(u"Adsorption"));
    EXPECT_EQ(Titles(), (QStringList{"Z", "B", "C"}));
    EXPECT_FALSE(report.HasSnapshot());
}

}  // namespace

// The items are model code without dialogs of their own: each add button opens its item's
// editor beside the data report's, and what that editor confirms is kept.
TEST_F(ScrRptDataEditTest, EachAddButtonOpensItsItemsEditor)
{
    // Has to follow the fixture's constructor, which put the fakes in force. A, B and C are
    // already made and stay fakes.
    RegisterServiceLibrary();  // the real items of kinds 0, 1 and 4
    report.tableName = CStr(u"Continuous");
    const std::pair<int, std::uint16_t> buttons[] = {
        {CScrRptDataEdit::kAddTable, 0},  {CScrRptDataEdit::kAddGraph, 1},     {CScrRptDataEdit::kAdd1DStat, 2},
        {CScrRptDataEdit::kAdd2DStat, 3}, {CScrRptDataEdit::kAddHistogram, 4}};
    for (const auto& entry : buttons) {
        const int button = entry.first;
        const std::uint16_t kind = entry.second;
        bool editorShown = false;
        EXPECT_TRUE(Run([&](CScrRptDataEdit& dialog, QWidget* window) {
            dialog.GetItemList()->SetCurSel(0);
            // A second set of steps, nested in the running ones. It must exist before the click,
            // because the click does not return until the item's editor is closed; only then does
            // Run press OK in the outer dialog.
            testgui::ModalSteps editor([&](QWidget* itemEditor) {
                editorShown = true;
                Click(itemEditor, 1);
            });
            Click(window, button);
        }));
        EXPECT_TRUE(editorShown) << kind;
        // The three fakes and the one new item; the editor's OK is what kept it.
        ASSERT_EQ(report.GetItems().size(), 4u) << kind;
        EXPECT_EQ(report.GetItems().front()->GetKind(), kind);
        report.RemoveItem(0);
    }
}

// A summary report opens the summary editor; Cancel gives the report back as it was.
TEST_F(ScrRptDataEditTest, ASummaryReportEditsThroughTheSummaryEditor)
{
    CScrRptSummary summary(kAnalyserKind);
    summary.name = CStr(u"Summary");
    // Both runs use the same summary, so the second also shows that a cancelled edit leaves it
    // usable.
    for (const bool ok : {false, true}) {
        bool editorShown = false;
        testgui::ModalSteps steps([&](QWidget* editor) {
            editorShown = true;
            Click(editor, ok ? 1 : 2);
        });
        EXPECT_EQ(EditScrRpt(summary, nullptr, &directory), ok);
        EXPECT_TRUE(editorShown);
        // Nothing was typed, so the name stays the same on either way out.
        EXPECT_EQ(summary.name, CStr(u"Summary"));
    }
}

}  // namespace VESTRA_TEST_FILE
