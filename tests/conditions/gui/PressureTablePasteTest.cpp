// The analysis pressure table page over a document's analysis conditions, edited by every
// path into the table: a paste checked once as the table it leaves (grown by lines past the
// last row, refused whole with its first refused entry named), typed targets that a later
// entry lets the table take, rows appended only while the table takes them, and refusals
// that quote what was typed. The expected tables are worked out by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "core/gui/QtText.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "ui/fields/grid/VXGridField.h"

namespace VESTRA_TEST_FILE {

namespace {

using Values = std::vector<double>;
using Page = CGasAdsPressTableEditor;

// Grid columns of the document layout (the row numbers are column 0).
constexpr int kStartColumn = 0;
constexpr int kTargetColumn = 4;

class PressureTablePasteTest : public condition_editors::CEditorTest {
protected:
    ~PressureTablePasteTest() override
    {
        delete frame;
        frame = nullptr;
    }
    // The page as All Sections > Analysis Conditions > Pressure Table... opens it over the
    // conditions' table holding these targets (in thousands of mmHg when absolute), each row
    // starting from the target above.
    void OpenPage(const Values& targets, bool absolute = false)
    {
        CPressureTable& table = record.PressureTable;
        while (table.GetCount() > 0)
            table.Erase(0);
        for (std::size_t i = 0; i < targets.size(); ++i)
            table.InsertRow(Row(targets[i], 0.0, i == 0 ? 0.0 : targets[i - 1]), static_cast<std::uint16_t>(i));
        record.AbsolutePressure = absolute ? 1 : 0;
        NewFrame();
        page = new Page(Page::kTemplateId, frame, table, &hub, file, &record);
        ASSERT_TRUE(testgui::ShowActive(frame));
        grid = page->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
    }
    Values Targets() const
    {
        return Column([](const CPressureData& row) { return *row.GetColumn(NPressureData::relativePressure); });
    }
    Values Starts() const { return Column([](const CPressureData& row) { return row.GetStartPressure(); }); }
    template <class Get>
    Values Column(Get get) const
    {
        Values values;
        for (int i = 0; i < record.PressureTable.GetCount(); ++i)
            values.push_back(get(record.PressureTable.GetRow(static_cast<std::uint16_t>(i))));
        return values;
    }
    std::string Message() const { return page->GetTable()->GetGridField()->GetMessage().ToUtf8(); }
    // Ctrl+V of the text on the data cell.
    void Paste(int row, int col, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        grid->setFocus();
        page->GetTable()->GetGridField()->SetFocusCell(row + 1, col + 1);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    }
    void Press(int id) const
    {
        auto* button = qobject_cast<QPushButton*>(page->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void ExpectValues(const Values& got, const Values& expected, const std::string& what)
    {
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-12) << what << ", row " << i + 1;
    }
    // The table and the grid hold these rows, none of them refused.
    void ExpectTable(const Values& targets, const Values& starts, const std::string& step) const
    {
        ExpectValues(Targets(), targets, step + ": targets");
        ExpectValues(Starts(), starts, step + ": starts");
        EXPECT_EQ(grid->GetRowCount() - 1, static_cast<int>(targets.size())) << step;
        EXPECT_FALSE(page->GetTable()->GetGridField()->HasError()) << step;
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_EQ(gridtest::Text(grid, static_cast<int>(i), kStartColumn),
                      ToQString(page->GetTable()->FormatColumnValue(kStartColumn, starts[i])))
                << step << ", start of row " << i + 1;
    }

    CGasAdsAnalysisCond record{static_cast<CCoordSubset*>(nullptr)};
    Page* page = nullptr;
    platform::GridCtrl* grid = nullptr;
};

// A paste of several lines is one edit: the table it leaves is checked once, and taken whole
// (growing the table by the lines past its last row) or refused whole, naming the first
// entry it refuses with the text pasted.
TEST_F(PressureTablePasteTest, APasteIsCheckedOnceAsTheTableItLeaves)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const Values five = {0.05, 0.10, 0.15, 0.20, 0.25};
    const struct {
        const char* name;
        Values rows;
        int row;
        const char* text;
        Values targets;  // the table afterwards: the rows as they were when refused
        Values starts;
        const char* message;  // the message line afterwards; null: no refusal
    } cases[] = {
        // 0.20 equals row 4's old target, but row 4 becomes 0.30 in the same paste.
        {"four lines onto row 2 of five", five, 1, "0.10\n0.20\n0.30\n0.40\n", {0.05, 0.10, 0.20, 0.30, 0.40},
         {0.0, 0.05, 0.10, 0.20, 0.30}, nullptr},
        {"four lines into one row", {0.05}, 0, "0.10\r\n0.20\r\n0.30\r\n0.40", {0.10, 0.20, 0.30, 0.40},
         {0.0, 0.10, 0.20, 0.30}, nullptr},
        {"two lines past the last row", five, 4, "0.3\n0.2", {0.05, 0.10, 0.15, 0.20, 0.30, 0.20},
         {0.0, 0.05, 0.10, 0.15, 0.20, 0.30}, nullptr},
        {"a line that is no number", five, 1, "0.12\nabc\n0.3", five, {0.0, 0.05, 0.10, 0.15, 0.20},
         "Nothing was pasted. Row 3, Target Pressure: \"abc\" is not a number. Enter a value from 0.000000001 to "
         "1.000000000."},
        {"a dip the finished table would hold", five, 2, "0.01\n0.22", five, {0.0, 0.05, 0.10, 0.15, 0.20},
         "Nothing was pasted. Row 3, Target Pressure: \"0.01\" would lie below both its neighbours, 0.100000000 "
         "(row 2) and 0.220000000 (row 4): the table rises, then may only fall."},
        {"two rows alike", five, 3, "0.3\n0.3", five, {0.0, 0.05, 0.10, 0.15, 0.20},
         "Nothing was pasted. Row 4, Target Pressure: \"0.3\" is the value of row 5 already; rows next to each "
         "other need different values."},
        {"a target out of range as typed", five, 1, "0.1\n1e-12", five, {0.0, 0.05, 0.10, 0.15, 0.20},
         "Nothing was pasted. Row 3, Target Pressure: \"1e-12\" lies outside 0.000000001 to 1.000000000."},
    };
    for (const auto& c : cases) {
        OpenPage(c.rows);
        Paste(c.row, kTargetColumn, c.text);
        ExpectValues(Targets(), c.targets, std::string(c.name) + ": targets");
        ExpectValues(Starts(), c.starts, std::string(c.name) + ": starts");
        EXPECT_EQ(grid->GetRowCount() - 1, static_cast<int>(c.targets.size())) << c.name;
        EXPECT_FALSE(page->GetTable()->GetGridField()->HasError()) << c.name;
        for (std::size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(gridtest::Text(grid, static_cast<int>(i), kTargetColumn),
                      ToQString(page->GetTable()->FormatColumnValue(kTargetColumn, c.targets[i])))
                << c.name << ", row " << i + 1 << ": the grid shows the table";
        if (c.message)
            EXPECT_EQ(Message(), c.message) << c.name;
        else
            EXPECT_EQ(Message().find("Row "), std::string::npos) << c.name << ": " << Message();
        EXPECT_EQ(page->IsModified(), c.message == nullptr) << c.name;
    }
}

// A paste of more columns than the table has from the cell pasted on (the target, its last
// column; a later row's start, which follows the target above): the cells it has take
// theirs, checked as one edit as ever, and the rest is named by its columns and lines in
// the pasted text; junk among the rest is not looked at. A refusal of what fits refuses all.
TEST_F(PressureTablePasteTest, ColumnsTheTableHasNoCellForAreNamed)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        const char* name;
        Values rows;
        int row;
        int col;
        const char* text;
        Values targets;
        Values starts;
        const char* message;
    } cases[] = {
        {"three columns onto row 1's target", {0.05}, 0, kTargetColumn, "0.05\t0.04\tx\n0.10\t0.09\tx\n0.15\t0.14\tx\n",
         {0.05, 0.10, 0.15}, {0.0, 0.05, 0.10},
         "Left out of the paste: columns 2 to 3 of lines 1 to 3 (6 of its entries); the table takes no text there."},
        {"a start and a target on each line", {0.05, 0.10}, 0, kStartColumn, "0.01\t0.05\n0.05\t0.10\n",
         {0.05, 0.10}, {0.01, 0.05},
         "Left out of the paste: column 1 of line 2 (1 of its entries); the table takes no text there."},
        {"junk past the last column and a line that is no number", {0.05, 0.10}, 0, kTargetColumn,
         "0.05\tx\nabc\ty\n", {0.05, 0.10}, {0.0, 0.05},
         "Nothing was pasted. Row 2, Target Pressure: \"abc\" is not a number. Enter a value from 0.000000001 to "
         "1.000000000."},
    };
    for (const auto& c : cases) {
        OpenPage(c.rows);
        Paste(c.row, c.col, c.text);
        ExpectValues(Targets(), c.targets, std::string(c.name) + ": targets");
        ExpectValues(Starts(), c.starts, std::string(c.name) + ": starts");
        EXPECT_EQ(grid->GetRowCount() - 1, static_cast<int>(c.targets.size())) << c.name;
        EXPECT_EQ(Message(), c.message) << c.name;
    }
}

// Lines past the largest table and columns past the last are both named.
TEST_F(PressureTablePasteTest, LinesAndColumnsLeftOutAreNamedTogether)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Values rising;
    for (int i = 0; i < CPTable::kMaxTableRows - 1; ++i)
        rising.push_back((i + 1) * 0.0004);
    OpenPage(rising);
    Paste(CPTable::kMaxTableRows - 2, kTargetColumn, "0.7996\tx\n0.8\n0.9\n");
    ASSERT_EQ(record.PressureTable.GetCount(), CPTable::kMaxTableRows);
    EXPECT_NEAR(Targets().back(), 0.8, 1e-12);
    EXPECT_EQ(Message(), "Line 3 of the paste was left out: the table holds at most 2000 rows. Left out of the paste: "
                         "column 2 of line 1 (1 of its entries); the table takes no text there.");
}

// Ctrl+V of several lines in a cell's editor is the same paste, from that cell on.
TEST_F(PressureTablePasteTest, SeveralLinesPastedInACellsEditorArePastedIntoTheTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({0.05, 0.10, 0.15, 0.20, 0.25});
    gridtest::Select(grid, 1, kTargetColumn);
    ASSERT_TRUE(grid->EditCell(2, kTargetColumn + 1));
    QGuiApplication::clipboard()->setText("0.10\n0.20\n0.30\n0.40\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(grid->IsEditing());
    ExpectTable({0.05, 0.10, 0.20, 0.30, 0.40}, {0.0, 0.05, 0.10, 0.20, 0.30}, "pasted in the editor");
}

// A paste longer than the table's largest size fills it and names the lines left out.
TEST_F(PressureTablePasteTest, LinesPastTheLargestTableAreNamed)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Values rising;
    for (int i = 0; i < CPTable::kMaxTableRows - 1; ++i)
        rising.push_back((i + 1) * 0.0004);
    OpenPage(rising);
    // Row 1999 (0.7996 already) and a new row 2000 (0.8) are kept; lines 3 and 4 are not.
    Paste(CPTable::kMaxTableRows - 2, kTargetColumn, "0.7996\n0.8\n0.9\n0.95\n");
    ASSERT_EQ(record.PressureTable.GetCount(), CPTable::kMaxTableRows);
    EXPECT_NEAR(Targets().back(), 0.8, 1e-12);
    EXPECT_NEAR(Starts().back(), 0.7996, 1e-12);
    EXPECT_EQ(Message(), "Lines 3 to 4 of the paste were left out: the table holds at most 2000 rows.");
}

// Typing rising targets from the top over an appended absolute table: each refusal names
// its row, column, reason and the text typed; a text kept in sight is taken once a later
// entry lets the table take it, and each start follows the target above.
TEST_F(PressureTablePasteTest, RisingTargetsTypedFromTheTopAreTakenOnceTheTableAllowsThem)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({}, true);
    for (int i = 0; i < 3; ++i)
        Press(Page::kAppendButtonId);
    // The seed row's 0.000001 mmHg continued: 0.000002, 0.000003, 0.000004 mmHg.
    ExpectTable({1e-9, 2e-9, 3e-9, 4e-9}, {0.0, 1e-9, 2e-9, 3e-9}, "appended");

    gridtest::Enter(grid, 0, kTargetColumn, "100");
    EXPECT_EQ(Message(), "Row 1, Target Pressure: \"100\" would leave row 2 (0.000002 mmHg) below both its "
                         "neighbours: the table rises, then may only fall.");
    gridtest::Enter(grid, 1, kTargetColumn, "150");
    EXPECT_EQ(Message(), "Row 2, Target Pressure: \"150\" would leave row 3 (0.000003 mmHg) below both its "
                         "neighbours: the table rises, then may only fall.");
    EXPECT_NE(grid->GetItemError(1, kTargetColumn + 1), 0) << "row 1 keeps its text in sight";
    gridtest::Enter(grid, 2, kTargetColumn, "200");
    // 200 taken lets 150 be taken, and then 100.
    gridtest::Enter(grid, 3, kTargetColumn, "250");
    ExpectTable({0.1, 0.15, 0.2, 0.25}, {0.0, 0.1, 0.15, 0.2}, "typed");
    EXPECT_EQ(gridtest::Text(grid, 0, kTargetColumn), QString("100.000000"));
    EXPECT_EQ(gridtest::Text(grid, 1, kTargetColumn), QString("150.000000"));
    EXPECT_EQ(Message().find("Row "), std::string::npos) << Message();
}

// A typed target out of range is quoted as typed, not as the grid would show it.
TEST_F(PressureTablePasteTest, ARefusalQuotesTheTextTyped)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({0.05, 0.1, 0.2});
    gridtest::Enter(grid, 1, kTargetColumn, "1e-12");
    EXPECT_EQ(Message(), "Row 2, Target Pressure: \"1e-12\" lies outside 0.000000001 to 1.000000000.");
    EXPECT_NE(grid->GetItemError(2, kTargetColumn + 1), 0);
    ExpectValues(Targets(), {0.05, 0.1, 0.2}, "1e-12 refused");
}

// Append adds only a row the table takes: at the table's lowest pressure it refuses, saying
// why, and no row is left in error however often it is pressed.
TEST_F(PressureTablePasteTest, AppendAddsOnlyARowTheTableTakes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // 0.000000004, 0.000000002: next 0 is at the minimum, so the larger of 1e-9 and half of
    // 2e-9, 1e-9; after it half of 1e-9 rounds to 1e-9 again, the value of the row above.
    OpenPage({4e-9, 2e-9});
    for (int i = 0; i < 200; ++i)
        Press(Page::kAppendButtonId);
    ExpectTable({4e-9, 2e-9, 1e-9}, {0.0, 4e-9, 2e-9}, "200 appends at the bottom of the range");
    EXPECT_EQ(Message(), "No row was appended. Row 4, Target Pressure: 0.000000001 is the value of row 3 already; "
                         "rows next to each other need different values.");

    // From a rising table: up to 1.0, down again in steps of 0.05 and then by halves; every
    // row the appends leave is taken, neighbours differ, and the last append names its row.
    OpenPage({0.05, 0.1});
    for (int i = 0; i < 200; ++i)
        Press(Page::kAppendButtonId);
    const Values targets = Targets();
    ASSERT_LT(targets.size(), 202u);
    EXPECT_FALSE(page->GetTable()->GetGridField()->HasError());
    for (int row = 0; row < static_cast<int>(targets.size()); ++row)
        EXPECT_EQ(grid->GetItemError(row + 1, kTargetColumn + 1), 0) << row + 1;
    EXPECT_NEAR(targets[19], 1.0, 1e-12);
    EXPECT_NEAR(targets[20], 0.95, 1e-12);
    EXPECT_NEAR(targets.back(), 1e-9, 1e-12);
    const std::string refused =
        "No row was appended. Row " + std::to_string(targets.size() + 1) + ", Target Pressure: ";
    EXPECT_EQ(Message().rfind(refused, 0), 0u) << Message();
}

// Insert adds only a row the table takes, as Append does.
TEST_F(PressureTablePasteTest, InsertAddsOnlyARowTheTableTakes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The mean of 0.000000001 and 0.000000002 shows as one of them.
    OpenPage({0.000000001, 0.000000002, 0.1});
    gridtest::Select(grid, 1, kTargetColumn);
    Press(Page::kInsertButtonId);
    ExpectTable({1e-9, 2e-9, 0.1}, {0.0, 1e-9, 2e-9}, "insert between 1e-9 and 2e-9");
    EXPECT_EQ(Message().rfind("No row was inserted. Row 2, Target Pressure: 0.00000000", 0), 0u) << Message();
}

// Delete takes a row out only when the table takes what is left: rows that become neighbours
// may not show the same value, and a new first row must still lie above its start (the
// target of the row deleted). A refusal names the row by its number in the grid as it is.
TEST_F(PressureTablePasteTest, DeleteTakesOutOnlyARowTheTableCanLose)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        const char* name;
        Values rows;
        int row;  // deleted, from 0
        Values targets;  // the table afterwards
        Values starts;
        const char* message;  // the message line afterwards; null: no refusal
    } cases[] = {
        {"the peak between two rows alike", {0.1, 0.2, 0.1}, 1, {0.1, 0.2, 0.1}, {0.0, 0.1, 0.2},
         "No row was deleted. Row 1, Target Pressure: 0.100000000 is the value of row 3 already; rows next to each "
         "other need different values."},
        {"rows alike as the grid shows them", {0.1, 0.2, 0.1000000001, 0.05}, 1, {0.1, 0.2, 0.1000000001, 0.05},
         {0.0, 0.1, 0.2, 0.1000000001},
         "No row was deleted. Row 1, Target Pressure: 0.100000000 is the value of row 3 already; rows next to each "
         "other need different values."},
        {"the first row of a falling table", {0.5, 0.3}, 0, {0.5, 0.3}, {0.0, 0.5},
         "No row was deleted. Row 2, Target Pressure: 0.300000000 is not above the start pressure, 0.500000000."},
        {"a middle row of a rising table", {0.1, 0.2, 0.3}, 1, {0.1, 0.3}, {0.0, 0.1}, nullptr},
        {"the peak between different rows", {0.1, 0.3, 0.2}, 1, {0.1, 0.2}, {0.0, 0.1}, nullptr},
        {"the first row of a table that rises first", {0.1, 0.3, 0.2}, 0, {0.3, 0.2}, {0.1, 0.3}, nullptr},
        {"the last row after two rows alike but one", {0.1, 0.2, 0.1, 0.05}, 3, {0.1, 0.2, 0.1}, {0.0, 0.1, 0.2},
         nullptr},
    };
    for (const auto& c : cases) {
        OpenPage(c.rows);
        gridtest::Select(grid, c.row, kTargetColumn);
        Press(Page::kDeleteButtonId);
        ExpectTable(c.targets, c.starts, c.name);
        if (c.message)
            EXPECT_EQ(Message(), c.message) << c.name;
        else
            EXPECT_EQ(Message().find("Row "), std::string::npos) << c.name << ": " << Message();
        EXPECT_EQ(page->IsModified(), c.message == nullptr) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
