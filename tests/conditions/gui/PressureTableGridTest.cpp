// The analysis pressure table page and its grid, driven as a user drives them: the values
// new rows take, the row limits, the shape checks of typed targets, absolute pressures and
// the many-rows commands. The grid and the table always hold the same rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "core/gui/QtText.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/fields/grid/VXGridField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Targets = std::vector<double>;

// Drives one pressure table through two hosts: the full page with its row buttons, and a bare
// editor holding the grid in the document layout. A test fills the table, opens a host on it, acts
// by clicks, keys or direct calls, then compares the stored targets with the grid's texts, errors
// and row count. The table belongs to the fixture and the host edits it in place, so it must be
// filled before the host opens and must outlive it. Tests that compare texts or type numbers set
// an English locale first, because decimal signs depend on it.
class PressureTableGridTest : public CPageTest {
protected:
    PressureTableGridTest() { platform::RegisterGridControlClass(); }
    // This body runs before the members are destroyed, so the page and grid go while the table
    // they refer to still exists. Clearing the pointer keeps the base class from meeting a deleted
    // frame.
    ~PressureTableGridTest() override
    {
        delete frame;
        frame = nullptr;
    }

    void Fill(const Targets& targets)
    {
        while (table.GetCount() > 0)
            table.Erase(0);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // A fresh row leaves the other columns at their defaults; just the target is set. The
            // insert position equals the current count, so the rows keep the order of the list.
            CPressureData row;
            *row.GetColumn(NPressureData::relativePressure) = targets[i];
            table.InsertRow(row, static_cast<std::uint16_t>(i));
        }
    }
    // The page without analysis conditions: one target column.
    void OpenPage(const Targets& targets)
    {
        // The rows must be in place first: opening the page takes the snapshot that a later
        // restore returns to.
        Fill(targets);
        NewFrame();
        page = new CGasAdsPressTableEditor(CGasAdsPressTableEditor::kTemplateId, frame, table, nullptr, CFileSpec(),
                                           nullptr);
        // A failed ASSERT returns from the enclosing function, which must therefore be void; the
        // openers hand over their results through the members.
        ASSERT_TRUE(testgui::ShowActive(frame));
        grid = page->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
    }
    // A plain page holding the grid in the document layout.
    void OpenDocumentGrid(const Targets& targets, bool absolute = false)
    {
        Fill(targets);
        NewFrame();
        view = new CVXIEditor(CGasAdsPressTableEditor::kTemplateId, frame, &table, nullptr, CFileSpec());
        documentGrid = new CPTable(view, CGasAdsPressTableEditor::kGridId, CPTable::kAnalysisDocument, table, true,
                                   false);
        view->SetCurrentField(documentGrid->GetGridField());
        view->InitFields();
        // The mode is switched once the fields are initialised and before the frame is shown, so
        // the first texts a test reads are already absolute.
        if (absolute)
            documentGrid->SetAbsoluteMode(true);
        ASSERT_TRUE(testgui::ShowActive(frame));
        grid = documentGrid->GetGrid();
        grid->setFocus();
    }
    // Reads the table and not the grid, so a comparison with it shows what was stored whatever the
    // cells display.
    Targets TableTargets() const
    {
        Targets targets;
        for (int i = 0; i < table.GetCount(); ++i)
            targets.push_back(*table.GetRow(static_cast<std::uint16_t>(i)).GetColumn(NPressureData::relativePressure));
        return targets;
    }
    // Grid row 0 is the heading, so data row i is grid row i + 1, and columns shift by one too.
    // The gridtest helpers take data positions while the grid's own calls take grid positions:
    // Enter at (1, 4) is checked at (2, 5).
    int GridRows() const { return grid->GetRowCount() - 1; }
    // Needs OpenPage first: the document layout leaves page unset and has no row buttons to find
    // through it.
    void Click(int id) const
    {
        auto* button = qobject_cast<QPushButton*>(page->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared before the table, which is built on it, and so destroyed after it.
    CTableReportList reports;
    CPressureTable table{reports};
    CGasAdsPressTableEditor* page = nullptr;
    CVXIEditor* view = nullptr;
    CPTable* documentGrid = nullptr;
    platform::GridCtrl* grid = nullptr;
};

TEST_F(PressureTableGridTest, AppendedAndInsertedRowsContinueTheTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Appending repeats the last step: 0.1, 0.2 gives 0.3. Where that would pass 1, as 0.95 + 0.15
    // = 1.1 does, the new row turns back to 0.8; where it would reach zero, as 0.001 - 0.001 does,
    // the last target is halved to 0.0005. A lone 0.5 gives 1.0. Inserting takes the middle of the
    // neighbours, with zero standing before the first row: 0.05 ahead of 0.1, and 0.2 between 0.1
    // and 0.3.
    const struct {
        Targets rows;
        int insertBefore;  // -1: append
        Targets expected;
    } cases[] = {
        {{0.1, 0.2}, -1, {0.1, 0.2, 0.3}},
        {{0.8, 0.95}, -1, {0.8, 0.95, 0.8}},
        {{0.5}, -1, {0.5, 1.0}},
        {{0.002, 0.001}, -1, {0.002, 0.001, 0.0005}},
        {{0.1, 0.3}, 0, {0.05, 0.1, 0.3}},
        {{0.1, 0.3}, 1, {0.1, 0.2, 0.3}},
    };
    for (const auto& c : cases) {
        OpenPage(c.rows);
        if (c.insertBefore < 0) {
            Click(CGasAdsPressTableEditor::kAppendButtonId);
        } else {
            gridtest::Select(grid, c.insertBefore, 0);
            Click(CGasAdsPressTableEditor::kInsertButtonId);
        }
        const Targets got = TableTargets();
        ASSERT_EQ(got.size(), c.expected.size());
        // The targets are computed, and 0.2 + 0.1 is not exactly 0.3 in binary, hence the
        // tolerance. The size check above has to stop the test first, or the index could run past
        // the expected rows.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-12) << "row " << i << " of case " << c.rows.size();
        EXPECT_EQ(GridRows(), static_cast<int>(c.expected.size()));
        EXPECT_TRUE(page->IsModified());
    }
}

TEST_F(PressureTableGridTest, RefusedRowOperationsChangeNeitherGridNorTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Targets full;
    for (int i = 0; i < CPTable::kMaxTableRows; ++i)
        full.push_back((i + 1) * 0.0004);
    OpenPage(full);
    gridtest::Select(grid, 10, 0);
    Click(CGasAdsPressTableEditor::kInsertButtonId);
    Click(CGasAdsPressTableEditor::kAppendButtonId);
    EXPECT_EQ(table.GetCount(), CPTable::kMaxTableRows);
    EXPECT_EQ(GridRows(), CPTable::kMaxTableRows);
    // Calling the grid class directly tests its own limit as well, since a click on a disabled
    // button would do nothing and prove less.
    EXPECT_FALSE(page->GetTable()->InsertRow(0));
    EXPECT_FALSE(page->GetTable()->AppendRow());

    // The lower limit is one row: neither the button nor the direct call may empty the table.
    OpenPage({0.4});
    gridtest::Select(grid, 0, 0);
    Click(CGasAdsPressTableEditor::kDeleteButtonId);
    EXPECT_FALSE(page->GetTable()->DeleteRow(0));
    EXPECT_EQ(TableTargets(), Targets{0.4});
    EXPECT_EQ(GridRows(), 1);
}

TEST_F(PressureTableGridTest, AnEmptyTableShowsOneSeedRow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({});
    // The seed row goes into the table itself, not just on screen, with the smallest target the
    // column accepts.
    EXPECT_EQ(TableTargets(), Targets{1e-9});
    EXPECT_EQ(GridRows(), 1);
    EXPECT_EQ(gridtest::Text(grid, 0, 4), QString("0.000000001"));
}

// A target must not make a dip in the table, nor repeat its neighbour's text; a refused
// text stays in sight with its error and the table keeps its value.
TEST_F(PressureTableGridTest, TypedTargetsMustKeepTheTableShape)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({0.3, 0.35, 0.4});
    // Between 0.3 and 0.4, 0.2 is a dip, 0.3 repeats the row above and zero falls below the range,
    // while 0.37 keeps the rise. The accepted text comes last because the refused ones must find
    // 0.35 still stored and the checks after the loop rely on 0.37.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"0.2", false}, {"0.3", false}, {"0.000000000", false}, {"0.37", true}};
    for (const auto& c : cases) {
        gridtest::Enter(grid, 1, 4, c.text);
        EXPECT_EQ(TableTargets()[1] == QString(c.text).toDouble(), c.accepted) << c.text;
        EXPECT_EQ(grid->GetItemError(2, 5) == 0, c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(TableTargets()[1], 0.35) << c.text;
        }
    }
    // The next row starts from the new target.
    EXPECT_EQ(table.GetRow(2).GetStartPressure(), 0.37);
    EXPECT_EQ(gridtest::Text(grid, 2, 0), QString("0.370000000"));
}

TEST_F(PressureTableGridTest, AbsolutePressuresAreStoredInThousands)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({0.1, 0.9}, true);
    gridtest::Enter(grid, 1, 4, "500");
    // The typed 500 is divided by 1000 for storage, and the untouched 0.1 is multiplied by 1000
    // for display.
    EXPECT_EQ(TableTargets()[1], 0.5);
    EXPECT_EQ(gridtest::Text(grid, 1, 4), QString("500.000000"));
    EXPECT_EQ(gridtest::Text(grid, 0, 4), QString("100.000000"));
}

TEST_F(PressureTableGridTest, AChangedPressureUnitRedrawsEveryRow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({0.1, 0.2, 0.76}, true);
    // Taken before the unit changes, since the change redraws the cells at once. The stored 0.76
    // reads 760 mmHg here and 1 atm afterwards; the table value itself must not move.
    const QString before = gridtest::Text(grid, 2, 4);
    const CUnitsType& pressure = GasPressure_T::Instance();
    GetBaseUnits().SetActiveChoice(pressure, 35);  // atm
    EXPECT_EQ(before, QString("760.000000"));
    EXPECT_EQ(gridtest::Text(grid, 2, 4), QString("1.000000000"));
    EXPECT_EQ(gridtest::Text(grid, 1, 4), QString("0.263157895"));  // 200 mmHg over 760
    EXPECT_TRUE(grid->GetItemText(0, 5).contains("atm")) << grid->GetItemText(0, 5).toStdString();
    EXPECT_EQ(TableTargets()[2], 0.76);
}

// The many-rows commands: one value to the selected row or to all, and an empty value
// gives each cell its quantity's default.
TEST_F(PressureTableGridTest, OneValueGoesToTheSelectedRowsOrToAll)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({0.1, 0.2, 0.3});
    gridtest::Select(grid, 1, 2);
    // The command blocks in a dialog until it is closed, so the second function types the value
    // and presses Return while the dialog is open.
    testgui::RunWhileModal([&] { documentGrid->RunColumnCommand(CPTable::kApplySelected, 1, 2); return 0; },
                           [](QWidget* modal) {
                               QTest::keyClicks(QApplication::focusWidget(), "2.5");
                               QTest::keyClick(modal, Qt::Key_Return);
                           });
    const double untouched = table.GetRow(0).GetDoseIncrement().GetValue();
    // Guards the checks around it: had the command reached every row, row 0 would hold 2.5 too and
    // the comparison with row 2 would still pass.
    EXPECT_NE(untouched, 2.5);
    EXPECT_EQ(table.GetRow(1).GetDoseIncrement().GetValue(), 2.5);
    EXPECT_EQ(table.GetRow(2).GetDoseIncrement().GetValue(), untouched);

    testgui::RunWhileModal([&] { documentGrid->RunColumnCommand(CPTable::kApplyAll, 0, 3); return 0; },
                           [](QWidget* modal) {
                               QTest::keyClicks(QApplication::focusWidget(), "30");
                               QTest::keyClick(modal, Qt::Key_Return);
                           });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.GetRow(static_cast<std::uint16_t>(i)).GetEquilibrationInterval().GetValue(), 30) << i;

    // This command asks for no value, so it runs without a dialog helper. It has real changes to
    // undo: 30 in column 3 of each row, and 2.5 in column 2 of row 1.
    documentGrid->RunColumnCommand(CPTable::kDefaultAll, 0, 3);
    documentGrid->RunColumnCommand(CPTable::kDefaultAll, 0, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetRow(static_cast<std::uint16_t>(i)).GetEquilibrationInterval().GetValue(), 5) << i;
        EXPECT_EQ(table.GetRow(static_cast<std::uint16_t>(i)).GetDoseIncrement().GetValue(), 1.0) << i;
    }
    EXPECT_EQ(gridtest::Text(grid, 1, 2), QString("1.0000"));
}

// However the cell's edit begins (here a click on the focus cell), what the user types
// replaces the cell's text, never joins it.
TEST_F(PressureTableGridTest, TypingIntoAClickedCellReplacesItsText)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenDocumentGrid({0.3, 0.35, 0.4});
    const QPoint centre = grid->GetCellRect(2, 5).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);  // the focus cell
    // The first click may only move the focus or may already open the editor; clicking again just
    // when needed covers both.
    if (!grid->IsEditing())
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);  // edits it
    ASSERT_TRUE(grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), "0.37");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
    // Had the keys joined the old text, the cell would read 0.3500000000.37, which is no number,
    // and 0.35 would have stayed.
    EXPECT_EQ(TableTargets()[1], 0.37);
    EXPECT_EQ(gridtest::Text(grid, 1, 4), QString("0.370000000"));
}

// A text a cell cannot take stays in the cell's editor with the range of the column in the
// message line, as a numeric field keeps a refused text; the table keeps its value and the
// focus cell does not move. What the user types next replaces the refused text.
TEST_F(PressureTableGridTest, ARefusedEntryStaysInEditWithTheColumnsRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Three of the refused texts are malformed numbers. The fourth, 12.5, is a proper number, but
    // column 3 takes whole numbers, so 12 passes.
    const struct {
        int col;
        const char* refused;
        const char* accepted;
    } cases[] = {{4, "0.3.7", "0.37"}, {1, "0..1", "0.01"}, {2, "1.2.3", "2.5"}, {3, "12.5", "12"}};
    for (const auto& c : cases) {
        OpenDocumentGrid({0.3, 0.35, 0.4});
        // A copy and not a reference, so it keeps the values from before the entry.
        CPressureData before = table.GetRow(1);
        gridtest::Enter(grid, 1, c.col, c.refused);
        ASSERT_TRUE(grid->IsEditing()) << c.refused;
        EXPECT_EQ(grid->GetEditCell(), (platform::GridCellId{2, c.col + 1})) << c.refused;
        EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{2, c.col + 1})) << c.refused;
        auto* editor = qobject_cast<QLineEdit*>(grid->GetEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString(c.refused));
        EXPECT_EQ(editor->selectedText(), QString(c.refused)) << "typing replaces it";
        EXPECT_NE(grid->GetItemError(2, c.col + 1), 0) << c.refused;
        const std::string message = documentGrid->GetGridField()->GetMessage().ToUtf8();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. The message counts data rows from 1, hence Row 2 for index 1.
        EXPECT_EQ(message.rfind("Row 2, ", 0), 0u) << message;
        EXPECT_NE(message.find("Enter a value from "), std::string::npos) << message;
        EXPECT_EQ(*table.GetRow(1).GetColumn(NPressureData::relativePressure),
                  *before.GetColumn(NPressureData::relativePressure));
        EXPECT_EQ(table.GetRow(1).GetDoseIncrement().GetValue(), before.GetDoseIncrement().GetValue());
        EXPECT_EQ(table.GetRow(1).GetEquilibrationInterval().GetValue(), before.GetEquilibrationInterval().GetValue());

        // The editor is still open with its text selected, so the keys go straight into it without
        // selecting the cell again.
        QTest::keyClicks(QApplication::focusWidget(), c.accepted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(grid->IsEditing()) << c.accepted;
        EXPECT_EQ(grid->GetItemError(2, c.col + 1), 0) << c.accepted;
        EXPECT_TRUE(documentGrid->GetGridField()->GetMessage().IsEmpty()) << "the refusal goes with the text";
    }
    // The target case in full: the range of relative pressures, and the value kept.
    OpenDocumentGrid({0.3, 0.35, 0.4});
    gridtest::Enter(grid, 1, 4, "0.3.7");
    EXPECT_EQ(documentGrid->GetGridField()->GetMessage().ToUtf8(),
              "Row 2, Target Pressure: \"0.3.7\" is not a number. Enter a value from 0.000000001 to 1.000000000.");
    QTest::keyClicks(QApplication::focusWidget(), "0.37");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(TableTargets()[1], 0.37);
    EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{3, 5})) << "Return moves on once the text is taken";
}

TEST_F(PressureTableGridTest, ThePageKeepsASnapshotToRestoreOnCancel)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({0.1, 0.2});
    Click(CGasAdsPressTableEditor::kAppendButtonId);
    // Confirms that a third row was really added, so that the restore has something to take back.
    ASSERT_EQ(table.GetCount(), 3);
    table.RestoreSnapshot();
    EXPECT_EQ(TableTargets(), (Targets{0.1, 0.2}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
