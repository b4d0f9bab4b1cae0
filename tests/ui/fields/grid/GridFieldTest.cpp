// The grid field over a real grid: what the user types reaches the table's data through the
// cells' checks, errors show in the cells, the corner and the view, and the columns follow
// the active units.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/units/BaseUnits.h"
#include "platform/gui/PendingEdits.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/ui/fields/grid/GridTableForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridui::TableForm;
using platform::GridCellId;

constexpr std::uint16_t kKPa = 32;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

struct CommitCounter {
    int commits = 0;
    // The comma operator counts the call and then returns 0, so the handler's result does not
    // depend on the count.
    int OnCommit(zEvent*) { return ++commits, 0; }
};

class GridFieldTest : public ::testing::Test {
protected:
    // A switch to kPa outlasts the form that saw it, so the defaults are put back for the tests
    // that expect mmHg.
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

TEST_F(GridFieldTest, ATypedValueIsStoredCommittedAndTheFocusMovesDown) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    CommitCounter counter;
    form.Field().AddCommitHandler(&counter, &CommitCounter::OnCommit, gridui::kGridId);
    ASSERT_TRUE(form.Open());

    // Enter takes data rows and columns counted from 0. The grid also counts its header row and
    // its row-number column, so data cell (0, 0) is grid cell (1, 1). After the entry the focus
    // goes one row down, to (2, 1).
    form.Enter(0, 0, QStringLiteral("55"));
    EXPECT_EQ(form.rows[0].pressure, 55.0);
    EXPECT_EQ(form.Text(0, 0), "55.00") << "shown as the column's formatter shows it";
    EXPECT_EQ(form.table->log, (std::vector<std::string>{"store 0,0 55.00"}));
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{2, 1}));
    EXPECT_TRUE(form.view.IsModified());
    EXPECT_EQ(counter.commits, 1);
    ASSERT_FALSE(form.view.messages.empty());
    EXPECT_EQ(form.view.messages.back(), "Enter 0.00 to 100.00 mmHg.") << "the focus column's message";

    // Row 2 is the last one, so there is no row to go down to and the focus stays at grid cell (3,
    // 2). That cell is in the name column, so the view now shows that column's message.
    form.Enter(2, 1, QStringLiteral("zz"));
    EXPECT_EQ(form.rows[2].name, "zz");
    EXPECT_EQ(form.view.messages.back(), "Any name but \"bad\".");
    EXPECT_EQ(form.grid->GetItemState(1, 1) & platform::GVIS_SELECTED, 0u) << "only the focus cell is marked";
    EXPECT_NE(form.grid->GetItemState(3, 2) & platform::GVIS_SELECTED, 0u) << "the focus stays on the last row";
}

TEST_F(GridFieldTest, CharactersTheColumnRefusesAreDropped) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    form.Select(0, 0);
    TableForm::Type(QStringLiteral("4a;2"));
    // The text is read from the open editor, before anything is committed, which shows that the
    // characters were dropped while typing and not by a later check.
    auto* editor = qobject_cast<QLineEdit*>(form.grid->GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "42");
    TableForm::Key(Qt::Key_Escape);

    form.Enter(0, 1, QStringLiteral("a;b"));
    EXPECT_EQ(form.rows[0].name, "a;b") << "a text column takes any character";
}

TEST_F(GridFieldTest, ARefusedEntryStaysVisibleInRedAndLeavesTheDataAlone) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        const char* typed;
        int code;
    };
    // The first two fail the cell's own range check: 1e5 is 100000, so the e was accepted as a
    // character and the value refused. 66 lies within 0 to 100 and passes the cell, so its refusal
    // comes from the table and has a code of its own.
    const Case cases[] = {
        {"150", CVXField::kErrorRange},                  // above the range
        {"1e5", CVXField::kErrorRange},                  // an exponent that leaves the range
        {"66", CVXGridField::kErrorRefusedByTable},      // a number the table refuses
    };
    TableForm form;
    form.table->refused.insert("66");
    ASSERT_TRUE(form.Open());
    for (const Case& c : cases) {
        form.Enter(0, 0, QString::fromLatin1(c.typed));
        EXPECT_EQ(form.Text(0, 0), QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_EQ(form.table->Pressure(0)->GetErrorCode(), c.code) << c.typed;
        EXPECT_EQ(form.grid->GetItemBkColour(1, 1), kRed) << c.typed;
        EXPECT_TRUE(form.Field().HasError()) << c.typed;
        EXPECT_EQ(form.grid->GetItemText(0, 0), "X") << c.typed;
        EXPECT_EQ(form.grid->GetItemFgColour(0, 0), kRed) << c.typed;
        EXPECT_EQ(form.rows[0].pressure, 10.0) << c.typed;
        EXPECT_EQ(form.view.log.back(), "error") << c.typed;
        EXPECT_EQ(form.view.messages.back(), "Enter 0.00 to 100.00 mmHg.") << c.typed;

        // Ends the round in the state it began in. 10 is the starting value, yet it is stored
        // again, which gives the one store for each case that is counted after the loop.
        form.Enter(0, 0, QStringLiteral("10"));
        EXPECT_FALSE(form.Field().HasError()) << c.typed;
        EXPECT_EQ(form.grid->GetItemBkColour(1, 1), kWhite) << c.typed;
        EXPECT_EQ(form.grid->GetItemText(0, 0), "") << c.typed;
        EXPECT_EQ(form.view.log.back(), "cleared") << c.typed;
    }
    EXPECT_EQ(form.table->log.size(), std::size(cases)) << "only the valid entries were stored";
}

TEST_F(GridFieldTest, TheErrorClearsOnlyWhenNoOtherCellIsInError) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    form.Enter(0, 0, QStringLiteral("150"));
    form.Enter(2, 0, QStringLiteral("101"));
    form.view.log.clear();

    // Correcting one of two bad cells turns that cell white, but row 2 still holds 101, so the
    // field stays in error and reports it again.
    form.Enter(0, 0, QStringLiteral("50"));
    EXPECT_EQ(form.grid->GetItemBkColour(1, 1), kWhite);
    EXPECT_TRUE(form.Field().HasError());
    EXPECT_EQ(form.grid->GetItemText(0, 0), "X");
    EXPECT_EQ(form.view.log, (std::vector<std::string>{"error"})) << "still in error";

    form.Enter(2, 0, QStringLiteral("5"));
    EXPECT_FALSE(form.Field().HasError());
    EXPECT_EQ(form.grid->GetItemText(0, 0), "");
    EXPECT_EQ(form.view.log.back(), "cleared");
    EXPECT_EQ(form.Pressures(), (std::vector<double>{50.0, 20.0, 5.0}));
}

TEST_F(GridFieldTest, PastedRowsGoThroughTheSameChecksAsTyping) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    form.Select(1, 0);
    // Pasting starts at the focus cell, so the three lines go to data row 1, data row 2 and a row
    // that does not exist. Cells are checked one by one: 200 is refused while the y beside it is
    // stored. The newline at the end does not count as a fourth line.
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5\tx\n200\ty\n7\tz\n"));
    TableForm::Key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(form.Pressures(), (std::vector<double>{10.0, 1.5, 30.0})) << "200 is out of range";
    EXPECT_EQ(form.rows[1].name, "x");
    EXPECT_EQ(form.rows[2].name, "y");
    EXPECT_EQ(form.Text(1, 0), "1.50");
    // A refused text stays as it was pasted, while the accepted 1.5 takes the column's format.
    EXPECT_EQ(form.Text(2, 0), "200");
    EXPECT_EQ(form.grid->GetItemBkColour(3, 1), kRed);
    EXPECT_TRUE(form.Field().HasError());
    EXPECT_EQ(form.rows.size(), 3u) << "the line beyond the last row is left out";
    // ... and named after the refusal of 200.
    const std::string leftOut =
        "Left out of the paste: columns 1 to 2 of line 3 (2 of its entries); the table takes no text there.";
    const std::string message = form.Field().GetMessage().ToUtf8();
    EXPECT_TRUE(message.ends_with(" " + leftOut)) << message;
    EXPECT_GT(message.size(), leftOut.size() + 1) << "the refusal first";
    EXPECT_EQ(form.view.messages.back(), message);
}

// A paste that brings more than the table has cells for: the cells it has take their
// parts, and the rest is named by its columns and lines in the pasted text.
TEST_F(GridFieldTest, APasteNamesWhatTheTableHasNoCellFor) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        const char* name;
        int row;
        const char* text;
        std::vector<double> pressures;
        const char* message;  // null: the column's message as before
    } cases[] = {
        {"a third column", 0, "1.5\tx\tjunk\n2.5\ty\tjunk\n", {1.5, 2.5, 30.0},
         "Left out of the paste: column 3 of lines 1 to 2 (2 of its entries); the table takes no text there."},
        {"a third column on one line", 1, "1.5\tx\n2.5\ty\tjunk\tmore\n", {10.0, 1.5, 2.5},
         "Left out of the paste: columns 3 to 4 of line 2 (2 of its entries); the table takes no text there."},
        {"a line past the last row", 2, "1.5\n2.5\n", {10.0, 20.0, 1.5},
         "Left out of the paste: column 1 of line 2 (1 of its entries); the table takes no text there."},
        {"a block that fits", 0, "1.5\tx\n", {1.5, 20.0, 30.0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own form, so the pressures start at 10, 20 and 30, and a row that the
        // paste does not reach keeps its value.
        TableForm form;
        ASSERT_TRUE(form.Open());
        form.Select(c.row, 0);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        TableForm::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form.Pressures(), c.pressures);
        // Leaving something out gives a message but no error, as the cells that do exist accepted
        // their parts.
        EXPECT_FALSE(form.Field().HasError());
        if (c.message)
            EXPECT_EQ(form.Field().GetMessage().ToUtf8(), c.message);
        else
            EXPECT_EQ(form.Field().GetMessage().ToUtf8().find("Left out"), std::string::npos);
    }
}

TEST_F(GridFieldTest, AUnitsChangeShowsTheHeaderCellsAndMessageInTheNewUnit) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.grid->GetItemText(0, 1), "Pressure (mmHg)");
    // With the focus in the pressure column the view shows that column's message, which the units
    // change then has to renew.
    form.Select(0, 0);

    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    // Formats in the unit active at the time of the call, so it gives kPa texts only because it is
    // called after the switch.
    const auto shown = [](double value) {
        CStr text = gridui::PressureFormatter().Format(value);
        return ToQString(text.Trim());
    };
    EXPECT_EQ(form.grid->GetItemText(0, 1), "Pressure (kPa)");
    EXPECT_EQ(form.Text(0, 0), shown(10.0));
    EXPECT_EQ(form.Text(2, 0), shown(30.0));
    // The expected texts come from the same formatter as the cells, so they would agree even if
    // the switch had no effect; this check proves that the text changed.
    EXPECT_NE(form.Text(0, 0), "10.00");
    EXPECT_EQ(QString::fromStdString(form.view.messages.back()),
              "Enter " + shown(0.0) + " to " + shown(100.0) + " kPa.");
    EXPECT_EQ(form.rows[0].pressure, 10.0) << "the data stays in base units";
    EXPECT_FALSE(form.view.IsModified());
}

TEST_F(GridFieldTest, ReadOnlyColumnsAndCellsAreNotEditedAndLookIt) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    form.table->SetColumnReadOnly(1);
    // Exempts one cell from its read-only column: in column 1, rows 0 and 1 stay locked and row 2
    // can be edited.
    form.table->SetCellEditable(2, 1);
    for (int row = 0; row < 3; ++row) {
        const bool readOnly = row != 2;
        EXPECT_EQ((form.grid->GetItemState(row + 1, 2) & platform::GVIS_READONLY) != 0, readOnly) << row;
        EXPECT_EQ(form.grid->GetItemBkColour(row + 1, 2), readOnly ? ReadOnlyCellColour() : kWhite) << row;
    }
    form.Enter(0, 1, QStringLiteral("q"));
    form.Enter(2, 1, QStringLiteral("w"));
    EXPECT_EQ(form.rows[0].name, "a");
    EXPECT_EQ(form.rows[2].name, "w");

    // The table's own flag also covers the pressure column, which was editable until now, and it
    // disables the row buttons. Taking it back makes the cell and the append button usable again.
    form.table->SetReadOnly(true);
    form.Enter(1, 0, QStringLiteral("9"));
    EXPECT_EQ(form.rows[1].pressure, 20.0);
    for (QPushButton* button : form.buttons) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    form.table->SetReadOnly(false);
    form.Enter(1, 0, QStringLiteral("9"));
    EXPECT_EQ(form.rows[1].pressure, 9.0);
    EXPECT_TRUE(form.Button(gridui::kAppendId)->isEnabled());
}

TEST_F(GridFieldTest, AnEditInProgressIsKeptBeforeACommandOrAButtonRuns) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());

    // A menu command or accelerator: the focus stays in the grid.
    form.Select(0, 0);
    TableForm::Type(QStringLiteral("77"));
    ASSERT_TRUE(form.grid->IsEditing());
    // With the focus still in the grid there is no focus loss to end the edit, so this call has to
    // store the text and close the editor.
    platform::CommitPendingEdits();
    EXPECT_EQ(form.rows[0].pressure, 77.0);
    EXPECT_FALSE(form.grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), form.grid);

    // A row button clicked with the mouse: the append sees the typed value in place.
    form.Select(1, 0);
    TableForm::Type(QStringLiteral("88"));
    // Here the click itself ends the edit: 88 is stored in row 1, and the appended row comes last
    // with a pressure of 0.
    form.Click(gridui::kAppendId);
    EXPECT_EQ(form.Pressures(), (std::vector<double>{77.0, 88.0, 30.0, 0.0}));
}

TEST_F(GridFieldTest, LosingTheFocusKeepsTheEditAndTheFieldIsNoLongerCurrent) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TableForm form;
    ASSERT_TRUE(form.Open());
    form.Select(2, 1);
    EXPECT_EQ(form.view.GetCurrentField(), &form.Field());
    TableForm::Type(QStringLiteral("n"));
    // Nothing but the focus change ends this edit; the typed n is stored without an Enter key.
    form.other->setFocus();
    EXPECT_EQ(form.rows[2].name, "n");
    EXPECT_EQ(form.view.GetCurrentField(), nullptr);
    EXPECT_EQ(form.grid->GetItemState(3, 2) & platform::GVIS_SELECTED, 0u) << "the mark goes with the focus";
    EXPECT_EQ(form.Field().GetFocusCell(), (GridCellId{3, 2})) << "the focus cell is kept";
}

TEST_F(GridFieldTest, DataColumnsCountRightOfEveryFixedColumn) {
    TableForm form;
    ASSERT_TRUE(form.Open());
    gridui::TargetGrid& table = *form.table;
    // The pressure column becomes fixed: the names are data column 0.
    ASSERT_TRUE(form.grid->SetFixedColumnCount(2));
    EXPECT_EQ(table.GetDataColumnCount(), 1);
    EXPECT_EQ(table.GetCellText(1, 0).ToUtf8(), "b");
    EXPECT_EQ(table.AddColumn(CStr(u"Extra"), 5), 1) << "the new data column";
    EXPECT_EQ(form.grid->GetColumnCount(), 4);
    // The argument counts data columns: two fixed columns and one of data leave three in the grid.
    table.TruncateColumns(1);
    EXPECT_EQ(table.GetDataColumnCount(), 1) << "one data column is left";
    EXPECT_EQ(form.grid->GetColumnCount(), 3);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
