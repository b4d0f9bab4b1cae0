// The table's row buttons and row operations: their enabling, the maximum and minimum row
// counts, the row numbers, the question before clearing, and cells that add their row.
#include <gtest/gtest.h>

#include <functional>

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/fields/grid/GridTableForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridui::SRow;
using gridui::TableForm;
using platform::GridCellId;

// Row i gets the pressure 10 * (i + 1) and a letter counted from a, so three rows are 10 a, 20 b
// and 30 c; the tests tell by these which row moved or went. A count of 0 gives an empty table.
std::vector<SRow> Rows(int count) {
    std::vector<SRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({10.0 * (i + 1), std::string(1, static_cast<char>('a' + i))});
    return rows;
}

// Which of insert, delete, clear and append are enabled, as "IDCA" with "-" for disabled.
std::string Enabled(const TableForm& form) {
    std::string state;
    const char* letters = "IDCA";
    // Both branches advance i, so a disabled button still uses up its letter and each place stands
    // for one button: insert and clear alone give "I-C-". The ids in the loop have to keep the
    // order of the letters.
    int i = 0;
    for (int id : {gridui::kInsertId, gridui::kDeleteId, gridui::kClearId, gridui::kAppendId})
        state += form.Button(id)->isEnabled() ? letters[i++] : (++i, '-');
    return state;
}

TEST(GridRowButtonsTest, TheButtonsFollowTheRowsTheLimitsAndTheFocusCell) {
    struct Case {
        const char* name;
        int rows, maxRows, minRows;
        bool readOnly;
        const char* enabled;
    };
    // A limit of 0 means no limit, as the first case shows. At the maximum of 3 both buttons that
    // add a row go off; at the minimum of 2 only delete does.
    const Case cases[] = {
        {"free", 3, 0, 0, false, "IDCA"},
        {"at the maximum", 3, 3, 0, false, "-DC-"},
        {"at the minimum", 2, 0, 2, false, "I-CA"},
        {"empty: nothing to act on but appending", 0, 0, 0, false, "---A"},
        {"read-only", 3, 0, 0, true, "----"},
    };
    for (const Case& c : cases) {
        TableForm form(Rows(c.rows));
        form.table->SetMaxRows(c.maxRows);
        form.table->SetMinRows(c.minRows);
        ASSERT_TRUE(form.Open()) << c.name;
        if (c.readOnly) form.table->SetReadOnly(true);
        if (c.rows > 0) form.Select(0, 0);
        EXPECT_EQ(Enabled(form), c.enabled) << c.name;
    }
}

TEST(GridRowButtonsTest, TheGridNeverHoldsMoreRowsThanTheMaximum) {
    TableForm form(Rows(3));
    form.table->SetMaxRows(4);
    ASSERT_TRUE(form.Open());
    // Five rows are cut to the maximum of four. Only the grid grows: the data still has three
    // rows, as the end of the test shows.
    form.table->SetRowCount(5);
    EXPECT_EQ(form.table->GetDataRowCount(), 4);
    EXPECT_EQ(form.RowNumbers(), (QStringList{"    1", "    2", "    3", "    4"}));
    // A smaller count does not shrink the grid, which keeps its four rows.
    form.table->SetRowCount(1);
    EXPECT_EQ(form.table->GetDataRowCount(), 4);

    form.Select(0, 0);
    EXPECT_EQ(Enabled(form), "-DC-");
    form.Click(gridui::kAppendId);
    form.Click(gridui::kInsertId);
    EXPECT_EQ(form.rows.size(), 3u) << "refused at the maximum";
}

TEST(GridRowButtonsTest, InsertingBeforeTheFirstRowRenumbersAndFocusesTheNewRow) {
    TableForm form(Rows(3));
    ASSERT_TRUE(form.Open());
    // Column 1 is selected so that the focus can be seen to move to the first data column of the
    // new row.
    form.Select(0, 1);
    form.Click(gridui::kInsertId);

    ASSERT_EQ(form.rows.size(), 4u);
    EXPECT_EQ(form.rows[0].name, "");
    EXPECT_EQ(form.rows[1].name, "a");
    EXPECT_EQ(form.Text(1, 0), "10.00");
    EXPECT_EQ(form.Text(0, 0), "0.00");
    EXPECT_EQ(form.RowNumbers(), (QStringList{"    1", "    2", "    3", "    4"}));
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{1, 1})) << "the new row's first data cell";
    EXPECT_EQ(QApplication::focusWidget(), form.grid);
    EXPECT_TRUE(form.view.IsModified());
}

TEST(GridRowButtonsTest, AppendingAddsARowAtTheEndAndTellsTheGridsParent) {
    TableForm form(Rows(2));
    ASSERT_TRUE(form.Open());
    std::vector<int> told;
    // Connected after Open, so whatever building the table sends is not in the list, and one
    // append has to give exactly one entry.
    QObject::connect(form.grid, &platform::GridCtrl::parentNotified, [&](int code) { told.push_back(code); });
    form.Select(0, 0);
    form.Click(gridui::kAppendId);
    EXPECT_EQ(form.rows.size(), 3u);
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{3, 1}));
    EXPECT_EQ(form.RowNumbers(), (QStringList{"    1", "    2", "    3"}));
    EXPECT_EQ(told, (std::vector<int>{7}));
}

TEST(GridRowButtonsTest, DeletingARowMovesTheFocusToTheRowThatTookItsPlace) {
    TableForm form(Rows(3));
    ASSERT_TRUE(form.Open());
    form.Enter(2, 0, QStringLiteral("500"));  // an error that goes with its row
    ASSERT_TRUE(form.Field().HasError());
    form.Select(1, 1);
    form.Click(gridui::kDeleteId);
    // The refused 500 did not reach the data, so the last row still holds 30. Its cell moves up to
    // grid row 2 together with its error, and the field stays in error until the second delete
    // takes that row.
    EXPECT_EQ(form.Pressures(), (std::vector<double>{10.0, 30.0}));
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{2, 2}));
    EXPECT_EQ(form.RowNumbers(), (QStringList{"    1", "    2"}));
    EXPECT_TRUE(form.Field().HasError());

    form.Click(gridui::kDeleteId);
    EXPECT_FALSE(form.Field().HasError());
    EXPECT_EQ(form.grid->GetItemText(0, 0), "");
    EXPECT_EQ(form.view.log.back(), "cleared");
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{1, 2})) << "the last row went: the one before";
}

TEST(GridRowButtonsTest, DeletingTheOnlyRowLeavesTheHeaderAndStillMarksTheChange) {
    TableForm form(Rows(1));
    ASSERT_TRUE(form.Open());
    form.Select(0, 0);
    form.Click(gridui::kDeleteId);
    EXPECT_TRUE(form.rows.empty());
    // The header counts as a row of the grid, so an empty table has a row count of 1.
    EXPECT_EQ(form.grid->GetRowCount(), 1);
    EXPECT_EQ(form.grid->GetItemText(0, 1), "Pressure (mmHg)");
    EXPECT_TRUE(form.view.IsModified());
    EXPECT_EQ(Enabled(form), "---A");

    form.Click(gridui::kAppendId);
    EXPECT_EQ(form.rows.size(), 1u) << "an emptied table grows again";
}

// Puts a logger with a fake display in the place of the process's own, so that the question before
// clearing is answered from m_record and not by a user.
class GridClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CLogger::Replace();
        // The display and the test share the record, so a test can still set the answer and read
        // the questions after the display has been handed over.
        auto display = std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, m_record);
        ASSERT_TRUE(CLogger::Get()->AttachUI(std::move(display)));
    }
    // This runs after a failed assertion too, so later tests get the previous logger back.
    void TearDown() override { CLogger::Replace(m_saved); }

    TempFolder m_folder;
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
};

TEST_F(GridClearTest, ClearingAsksFirstAndNoKeepsEveryRow) {
    TableForm form(Rows(3));
    ASSERT_TRUE(form.Open());
    form.Select(1, 0);

    // The question is asked during the click, so the answer has to be in place before it.
    m_record->answer = CLogMessage::No;
    form.Click(gridui::kClearId);
    ASSERT_EQ(m_record->shown.size(), 1u);
    EXPECT_EQ(m_record->shown[0].text, "Delete every row of the table?");
    EXPECT_EQ(m_record->shown[0].kind, 4) << "a yes-or-no question";
    EXPECT_EQ(form.rows.size(), 3u);
    EXPECT_FALSE(form.view.IsModified());

    m_record->answer = CLogMessage::Yes;
    form.Click(gridui::kClearId);
    EXPECT_TRUE(form.rows.empty());
    EXPECT_EQ(form.grid->GetRowCount(), 1);
    EXPECT_FALSE(form.Field().GetFocusCell().IsValid());
    EXPECT_TRUE(form.view.IsModified());
    EXPECT_EQ(Enabled(form), "---A");
}

TEST(GridRowButtonsTest, CellsSetOnTheRowAfterTheLastAddThatRowOnly) {
    struct Case {
        const char* name;
        std::function<bool(TableForm&, int gridRow)> set;
    };
    // The setters count differently: SetCheck takes a data row and column, the other two take grid
    // ones, each higher by one, so row - 1 and 1 name the same cell as row and 2.
    const Case cases[] = {
        {"SetCheck", [](TableForm& form, int row) {
             form.table->SetCheck(row - 1, 1, true);
             return form.table->GetCheck(row - 1, 1);
         }},
        {"SetCheckCell", [](TableForm& form, int row) { return form.Field().SetCheckCell(row, 2, true); }},
        {"SetBaseCell", [](TableForm& form, int row) { return form.Field().SetBaseCell(row, 2, 5, CStr(u"new")); }},
    };
    for (const Case& c : cases) {
        TableForm form(Rows(2));
        ASSERT_TRUE(form.Open());
        // The header and two data rows are grid rows 0 to 2. Row 3 is the next one and is added on
        // demand; row 5 would leave a gap, so it is refused and the grid does not grow.
        EXPECT_FALSE(c.set(form, 5)) << c.name << ": two rows beyond";
        EXPECT_EQ(form.grid->GetRowCount(), 3) << c.name;
        EXPECT_TRUE(c.set(form, 3)) << c.name;
        EXPECT_EQ(form.grid->GetRowCount(), 4) << c.name;
        EXPECT_TRUE(c.set(form, 3)) << c.name << ": again on the same row";
        EXPECT_EQ(form.grid->GetRowCount(), 4) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
