// The analysis pressure table page over a document's analysis conditions whose program sets
// no model flags, as every document of this model: the target column is there to type into,
// the row buttons continue the typed targets, the stored table holds what was typed, and a
// refused target says which row and column and why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <sstream>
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

using Targets = std::vector<double>;
using Page = CGasAdsPressTableEditor;

// Grid columns of the document layout (the row numbers are column 0).
constexpr int kStartColumn = 0;
constexpr int kIntervalColumn = 3;
constexpr int kTargetColumn = 4;

class PressureTableTypedTargetsTest : public condition_editors::CEditorTest {
protected:
    ~PressureTableTypedTargetsTest() override
    {
        delete frame;
        frame = nullptr;
    }
    // The page as All Sections > Analysis Conditions > Pressure Table... opens it, over the
    // conditions' table holding these targets (none: the default method's empty table).
    void OpenPage(const Targets& targets, bool absolute = false)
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
    Targets TableTargets() const
    {
        Targets targets;
        for (int i = 0; i < record.PressureTable.GetCount(); ++i)
            targets.push_back(
                *record.PressureTable.GetRow(static_cast<std::uint16_t>(i)).GetColumn(NPressureData::relativePressure));
        return targets;
    }
    std::string Message() const { return page->GetTable()->GetGridField()->GetMessage().ToUtf8(); }
    void Press(int id) const
    {
        auto* button = qobject_cast<QPushButton*>(page->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ExpectTargets(const Targets& expected, const char* step) const
    {
        const Targets got = TableTargets();
        ASSERT_EQ(got.size(), expected.size()) << step;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-12) << step << ", row " << i + 1;
        EXPECT_EQ(grid->GetRowCount() - 1, static_cast<int>(expected.size())) << step;
    }

    CGasAdsAnalysisCond record{static_cast<CCoordSubset*>(nullptr)};
    Page* page = nullptr;
    platform::GridCtrl* grid = nullptr;
};

TEST_F(PressureTableTypedTargetsTest, TheTargetColumnIsShownAndTheIntervalColumnLeftToTheEquilibrationPage)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({0.05, 0.1});
    EXPECT_GT(grid->GetColumnWidth(kTargetColumn + 1), 0);
    EXPECT_TRUE(grid->GetItemText(0, kTargetColumn + 1).startsWith("Target Pressure"));
    EXPECT_EQ(grid->GetColumnWidth(kIntervalColumn + 1), 0);
    EXPECT_EQ(gridtest::Text(grid, 1, kTargetColumn), QString("0.100000000"));
    EXPECT_FALSE(grid->IsCellEditable(2, kStartColumn + 1)) << "a later row starts at the row above's target";
    EXPECT_TRUE(grid->IsCellEditable(2, kTargetColumn + 1));
}

// The default method's empty table: its seed row's target typed, rows appended and typed,
// one inserted and deleted again; the stored table holds the typed targets, each row
// starting from the one before. Clear All (Yes) leaves the seed row.
TEST_F(PressureTableTypedTargetsTest, FourTypedTargetsAreTheStoredTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({});
    ExpectTargets({1e-9}, "the seed row");
    EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{1, kTargetColumn + 1})) << "the page opens on the target";
    gridtest::Enter(grid, 0, kTargetColumn, "0.05");
    Press(Page::kAppendButtonId);
    ExpectTargets({0.05, 0.1}, "append after one row: twice the last");
    EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{2, kTargetColumn + 1})) << "the new row's target to type";
    Press(Page::kAppendButtonId);
    ExpectTargets({0.05, 0.1, 0.15}, "append: the last step again");
    gridtest::Enter(grid, 2, kTargetColumn, "0.2");
    Press(Page::kAppendButtonId);
    ExpectTargets({0.05, 0.1, 0.2, 0.3}, "append after 0.1, 0.2");
    gridtest::Select(grid, 1, kTargetColumn);
    Press(Page::kInsertButtonId);
    ExpectTargets({0.05, 0.075, 0.1, 0.2, 0.3}, "insert before row 2: the mean of rows 1 and 2");
    EXPECT_EQ(gridtest::Text(grid, 2, kStartColumn), QString("0.075000000"));
    gridtest::Select(grid, 1, kTargetColumn);
    Press(Page::kDeleteButtonId);
    ExpectTargets({0.05, 0.1, 0.2, 0.3}, "the inserted row deleted");
    EXPECT_EQ(gridtest::Text(grid, 1, kStartColumn), QString("0.050000000"));
    EXPECT_FALSE(page->GetTable()->GetGridField()->HasError());
    EXPECT_TRUE(page->IsModified());

    // The stored table, worked out by hand: version 7, four rows after the default row, the
    // start chain 0, 0.05, 0.1, 0.2, pressure mode 0 (relative), not absolute-only.
    const CPressureTable& table = record.PressureTable;
    CPointBytes expected;
    expected.Byte(7).U16(4).U16(0);
    AppendPoint(expected, SPointRecord());
    const double starts[] = {0.0, 0.05, 0.1, 0.2};
    const double targets[] = {0.05, 0.1, 0.2, 0.3};
    for (int i = 0; i < 4; ++i)
        AppendPoint(expected, SPointRecord().Columns(0.0, targets[i], 0.0).Start(starts[i]));
    expected.U16(0).U16(0);
    std::ostringstream written(std::ios::binary);
    ASSERT_TRUE(table.Write(written));
    EXPECT_EQ(written.str(), expected.Str());

    shown->answers = {CLogMessage::No};
    Press(Page::kClearButtonId);
    ExpectTargets({0.05, 0.1, 0.2, 0.3}, "Clear All answered No");
    shown->answers = {CLogMessage::Yes};
    Press(Page::kClearButtonId);
    ExpectTargets({1e-9}, "Clear All answered Yes: the seed row");
    EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{1, kTargetColumn + 1})) << "the seed row's target to type";
}

// Each refusal names the row, the column, why, and the text as typed; the cell keeps the
// refused text marked and the table its value.
TEST_F(PressureTableTypedTargetsTest, ARefusedEntryNamesItsRowColumnAndReason)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        int row;
        int col;
        const char* text;
        const char* message;
    } cases[] = {
        {1, kTargetColumn, "abc",
         "Row 2, Target Pressure: \"abc\" is not a number. Enter a value from 0.000000001 to 1.000000000."},
        {3, kTargetColumn, "1.5", "Row 4, Target Pressure: \"1.5\" lies outside 0.000000001 to 1.000000000."},
        {3, kTargetColumn, "0", "Row 4, Target Pressure: \"0\" lies outside 0.000000001 to 1.000000000."},
        {0, kStartColumn, "0.06", "Row 1, Start Pressure: \"0.06\" is not below the first target, 0.050000000."},
        {1, kTargetColumn, "0.04",
         "Row 2, Target Pressure: \"0.04\" would lie below both its neighbours, 0.050000000 (row 1) and "
         "0.200000000 (row 3): the table rises, then may only fall."},
        {1, kTargetColumn, "0.25",
         "Row 2, Target Pressure: \"0.25\" would leave row 3 (0.200000000) below both its neighbours: the table "
         "rises, then may only fall."},
        {1, kTargetColumn, "0.2",
         "Row 2, Target Pressure: \"0.2\" is the value of row 3 already; rows next to each other need different "
         "values."},
    };
    for (const auto& c : cases) {
        OpenPage({0.05, 0.1, 0.2, 0.3});
        gridtest::Enter(grid, c.row, c.col, c.text);
        EXPECT_EQ(Message(), c.message) << c.text;
        EXPECT_NE(grid->GetItemError(c.row + 1, c.col + 1), 0) << c.text;
        EXPECT_TRUE(page->GetTable()->GetGridField()->HasError()) << c.text;
        ExpectTargets({0.05, 0.1, 0.2, 0.3}, c.text);
        EXPECT_EQ(record.PressureTable.GetRow(0).GetStartPressure(), 0.0) << c.text;
    }

    // Another cell clicked: the refused text stays marked, and the message still names it.
    OpenPage({0.05, 0.1, 0.2, 0.3});
    gridtest::Enter(grid, 1, kTargetColumn, "0.04");
    gridtest::Select(grid, 2, 2);
    EXPECT_EQ(grid->GetFocusCell(), (platform::GridCellId{3, 3}));
    EXPECT_NE(grid->GetItemError(2, kTargetColumn + 1), 0);
    EXPECT_EQ(Message().rfind("Row 2, Target Pressure: \"0.04\" would lie below both its neighbours", 0), 0u)
        << Message();

    // The first target must lie above a typed start.
    OpenPage({0.05, 0.1, 0.2, 0.3});
    gridtest::Enter(grid, 0, kStartColumn, "0.02");
    EXPECT_EQ(record.PressureTable.GetRow(0).GetStartPressure(), 0.02);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    gridtest::Enter(grid, 0, kTargetColumn, "0.01");
    EXPECT_EQ(Message(), "Row 1, Target Pressure: \"0.01\" is not above the start pressure, 0.020000000.");
    ExpectTargets({0.05, 0.1, 0.2, 0.3}, "a target below the start");

    // Falling targets after the highest are a desorption branch, and taken.
    OpenPage({0.05, 0.1, 0.2, 0.3});
    gridtest::Enter(grid, 3, kTargetColumn, "0.15");
    ExpectTargets({0.05, 0.1, 0.2, 0.15}, "a desorption target");
    EXPECT_FALSE(page->GetTable()->GetGridField()->HasError());
}

// A long typed text is quoted by its first 20 and last 19 characters round an ellipsis, so
// that the row, the column and the reason stay on the message line.
TEST_F(PressureTableTypedTargetsTest, ALongTypedTextIsQuotedByItsEnds)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::string ellipsis = "\u2026";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {std::string(150, 'a') + std::string(150, 'z'),
         "Row 2, Target Pressure: \"" + std::string(20, 'a') + ellipsis + std::string(19, 'z') +
             "\" is not a number. Enter a value from 0.000000001 to 1.000000000."},
        // A number of 300 characters, 1.5 written long: too high.
        {"1.5" + std::string(297, '0'),
         "Row 2, Target Pressure: \"1.5" + std::string(17, '0') + ellipsis + std::string(19, '0') +
             "\" lies outside 0.000000001 to 1.000000000."},
        // 40 characters are quoted as typed.
        {"1.5" + std::string(37, '0'), "Row 2, Target Pressure: \"1.5" + std::string(37, '0') +
                                           "\" lies outside 0.000000001 to 1.000000000."},
    };
    for (const auto& c : cases) {
        OpenPage({0.05, 0.1, 0.2, 0.3});
        gridtest::Enter(grid, 1, kTargetColumn, QString::fromStdString(c.text));
        EXPECT_EQ(Message(), c.message) << c.text.size();
        ExpectTargets({0.05, 0.1, 0.2, 0.3}, c.text.c_str());
    }
}

TEST_F(PressureTableTypedTargetsTest, AbsoluteTargetsAreTypedInTheUnitAndRefusedBeyondTheFormattersRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenPage({0.05, 0.15, 0.3, 0.6}, true);
    EXPECT_EQ(gridtest::Text(grid, 3, kTargetColumn), QString("600.000000"));
    gridtest::Enter(grid, 3, kTargetColumn, "1200");
    EXPECT_EQ(Message(),
              "Row 4, Target Pressure: \"1200\" lies outside 0.000001 mmHg to 1,000.000000 mmHg.");
    ExpectTargets({0.05, 0.15, 0.3, 0.6}, "1200 mmHg");
    OpenPage({0.05, 0.15, 0.3, 0.6}, true);
    gridtest::Enter(grid, 3, kTargetColumn, "700");
    ExpectTargets({0.05, 0.15, 0.3, 0.7}, "700 mmHg, stored in thousands");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
