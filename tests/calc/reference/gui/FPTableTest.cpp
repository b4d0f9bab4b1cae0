// The fixed pore-size grid on a real form: it keeps 2 to 1000 falling sizes in step with
// the table, new rows continue the table, and an edit must stay between its neighbours.
#include "calc/reference/gui/FPTable.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "calc/reference/FixedPoreTable.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/fields/grid/GridTableForm.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

namespace {

// Answers every question yes (0) and shows nothing.
class CYesMessages : public CLogUIInterface {
public:
    // Keeps the log file named by the tests in the temporary folder, away from the working folder.
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-fptable-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    // Answers at once without opening a window, so a click that raises a question cannot leave the
    // test waiting for a user.
    int ShowMessage(const CStr&, int, CWnd*, int) override { return 0; }
};

using Sizes = std::vector<double>;

// Appends the sizes as given. Tests use this to build tables with no size or one size, which the
// grid then has to fill up to two.
CFixedPoreTable TableOf(const Sizes& sizes)
{
    CFixedPoreTable table;
    for (double v : sizes)
        table.Append(CFixedPoreData(v));
    return table;
}

Sizes SizesOf(const CFixedPoreTable& table)
{
    Sizes sizes;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        sizes.push_back(table.GetSize(i));
    return sizes;
}

// The text a user types for a size in base units.
CStr Typed(double size)
{
    // GridSizes parses with the same formatter, so text and value agree in the active unit.
    return DPoreSize::StaticFormatter().Format(size);
}

// Builds a form with a grid, four row buttons and the CFPTable under test. The constructor
// prepares what the whole process shares, Open creates the controls for the sizes a test asks for,
// and the destructor puts the units and the logger back.
class FPTableTest : public ::testing::Test {
protected:
    // Replace hands back the logger that was active. It is held here until the destructor
    // reinstates it, while the silent messages go to the new one.
    FPTableTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CYesMessages>());
        testgui::EnsureDialogFonts();
        platform::RegisterGridControlClass();
        GetBaseUnits().RestoreDefaults();
    }
    ~FPTableTest() override
    {
        GetBaseUnits().RestoreDefaults();
        CLogger::Replace(m_savedLogger);
    }

    // The order matters: the controls get their ids before the fields naming those ids are created
    // and InitFields runs, and the form is shown before the grid takes the focus. A failed
    // ASSERT_TRUE leaves this function only, not the test that called it.
    void Open(const Sizes& sizes)
    {
        table = TableOf(sizes);
        // The dialog is the Qt parent of the grid and the buttons and deletes them, so the
        // pointers kept in the fixture do not own them.
        grid = new platform::GridCtrl(&view.dialog);
        grid->setGeometry(10, 10, 360, 200);
        platform::SetControlInfo(grid, kGridId, platform::ControlClass::Custom, 0);
        // The buttons start at x 10, 90, 170 and 250 and are 70 wide, below the grid, which ends
        // at y 210. None overlaps another, so a click reaches the one meant.
        int x = 10;
        for (int id : {kInsertId, kDeleteId, kClearId, kAppendId}) {
            auto* button = new QPushButton(QString::number(id), &view.dialog);
            button->setGeometry(x, 260, 70, 24);
            platform::SetControlInfo(button, id, platform::ControlClass::Button, 0);
            buttons.push_back(button);
            x += 80;
        }
        fp = new CFPTable(&view, kGridId, table);
        fp->SetButtons(new CVXButtonField(kInsertId), new CVXButtonField(kDeleteId), new CVXButtonField(kClearId),
                       new CVXButtonField(kAppendId));
        ASSERT_TRUE(view.InitFields());
        ASSERT_TRUE(testgui::ShowActive(&view.dialog));
        grid->setFocus();
    }
    // Sends a real mouse click, so the way from the button through the view to the table is tested
    // too. An id that no button has clicks nothing.
    void Click(int id)
    {
        for (QPushButton* button : buttons)
            if (platform::ControlIdOf(button) == id)
                QTest::mouseClick(button, Qt::LeftButton);
    }
    // Reads the sizes back from the shown text, to compare them with the table. GetRowCount is one
    // more than the number of sizes: two sizes give 3, and rows 0 and 1 are read.
    Sizes GridSizes() const
    {
        Sizes sizes;
        for (int row = 0; row + 1 < grid->GetRowCount(); ++row) {
            // Starts from -1, a size no test expects, so a cell whose text gives no number shows
            // up as a mismatch.
            double v = -1;
            DPoreSize::StaticFormatter().Parse(FromQString(gridtest::Text(grid, row, 0)), v);
            sizes.push_back(v);
        }
        return sizes;
    }

    static constexpr int kGridId = 100;
    static constexpr int kInsertId = 2162, kDeleteId = 2164, kClearId = 2163, kAppendId = 2160;

    std::shared_ptr<CLogger> m_savedLogger;
    CFixedPoreTable table;  // outlives the view
    // Members are destroyed in reverse order, so the view goes first, while the table it edits
    // still exists.
    gridui::TableView view;
    std::vector<QPushButton*> buttons;
    platform::GridCtrl* grid = nullptr;
    CFPTable* fp = nullptr;
};

TEST_F(FPTableTest, AGridOnAShortTableShowsTwoSizes)
{
    Open({});
    // Opening the grid is enough to change the table: with no size in it, it takes the defaults 10
    // and 5.
    EXPECT_EQ(SizesOf(table), (Sizes{10.0, 5.0}));
    EXPECT_EQ(GridSizes(), (Sizes{10.0, 5.0}));
    // GetItemText counts the heading row and the number column, which gridtest::Text leaves out,
    // so this is the number beside the second size.
    EXPECT_EQ(grid->GetItemText(2, 0), QString("    2"));
}

TEST_F(FPTableTest, ASingleSizeIsRepeated)
{
    Open({40.0});
    // The filled-up pair is equal, although a typed size must differ from its neighbours.
    EXPECT_EQ(SizesOf(table), (Sizes{40.0, 40.0}));
    EXPECT_EQ(GridSizes(), (Sizes{40.0, 40.0}));
}

TEST(FPTableValues, NewRowsContinueTheTable)
{
    struct Case {
        Sizes table;
        int index;
        double expected;
    };
    // With {10, 5} the step is 5: index 2 gives 5 - 5 = 0, index 0 gives 10 + 5 = 15, and index 1
    // gives (10 + 5) / 2 = 7.5. With {60000, 10000} the step is 50000, and 60000 + 50000 = 110000
    // is too large.
    const Case cases[] = {
        {{}, 0, 1.0},                    // an empty table: the minimum
        {{10.0}, 1, 5.0},                // one size: half of it
        {{10.0, 5.0}, 2, 0.0},           // appended: the last step, not held to the minimum
        {{10.0, 5.0}, 0, 15.0},          // before the first: the first step upwards
        {{60000.0, 10000.0}, 0, 1.0},    // 110000 passes the maximum: the minimum instead
        {{10.0, 5.0}, 1, 7.5},           // between two: their mean
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFPTable::NewRowValue(TableOf(c.table), c.index), c.expected) << c.table.size() << ' ' << c.index;
}

TEST_F(FPTableTest, RowButtonsInsertAppendAndDelete)
{
    Open({10.0, 5.0});
    gridtest::Select(grid, 1, 0);
    Click(kAppendId);
    EXPECT_EQ(SizesOf(table), (Sizes{10.0, 5.0, 0.0}));
    gridtest::Select(grid, 0, 0);
    Click(kInsertId);
    // The new row goes before the selected one, so 10 + 5 = 15 becomes the first size.
    EXPECT_EQ(SizesOf(table), (Sizes{15.0, 10.0, 5.0, 0.0}));
    EXPECT_EQ(GridSizes(), SizesOf(table));
    EXPECT_EQ(grid->GetItemText(4, 0), QString("    4"));

    gridtest::Select(grid, 0, 0);
    // The selection stays on the first row after a deletion, so the two clicks remove 15 and then
    // 10.
    Click(kDeleteId);
    Click(kDeleteId);
    EXPECT_EQ(SizesOf(table), (Sizes{5.0, 0.0}));
    Click(kDeleteId);  // two rows are the least
    EXPECT_EQ(SizesOf(table), (Sizes{5.0, 0.0}));
    // Two sizes and the heading row.
    EXPECT_EQ(grid->GetRowCount(), 3);
}

TEST_F(FPTableTest, AnInsertPastTheMaximumTakesTheMinimum)
{
    Open({60000.0, 10000.0});
    gridtest::Select(grid, 0, 0);
    Click(kInsertId);
    // The row goes before the selected one whatever its value is, so the minimum stands above
    // 60000.
    EXPECT_EQ(SizesOf(table), (Sizes{1.0, 60000.0, 10000.0}));
    EXPECT_EQ(GridSizes(), SizesOf(table));
}

TEST_F(FPTableTest, ClearKeepsTheFirstTwoSizes)
{
    Open({50.0, 40.0, 30.0, 20.0, 10.0});
    Click(kClearId);  // the question is answered yes
    // Clear cuts the table back to two rows, the least the grid shows, and does not empty it.
    EXPECT_EQ(SizesOf(table), (Sizes{50.0, 40.0}));
    EXPECT_EQ(GridSizes(), (Sizes{50.0, 40.0}));
}

TEST_F(FPTableTest, AnEditMustStayBetweenItsNeighbours)
{
    Open({10.0, 5.0, 2.0});
    // A middle row between its neighbours 10 and 2 (strictly).
    EXPECT_TRUE(fp->ValidateCell(1, 0, Typed(6.0)));
    EXPECT_TRUE(fp->ValidateCell(1, 0, Typed(4.0)));
    EXPECT_FALSE(fp->ValidateCell(1, 0, Typed(12.0)));
    EXPECT_FALSE(fp->ValidateCell(1, 0, Typed(10.0)));
    EXPECT_FALSE(fp->ValidateCell(1, 0, Typed(1.5)));
    // An end row has one neighbour. The first must be above 5, so 4 fails and 12 passes; the last
    // must be below 5, so 5 itself fails and 1.5 passes.
    EXPECT_FALSE(fp->ValidateCell(0, 0, Typed(4.0)));
    EXPECT_TRUE(fp->ValidateCell(0, 0, Typed(12.0)));
    EXPECT_FALSE(fp->ValidateCell(2, 0, Typed(5.0)));
    EXPECT_TRUE(fp->ValidateCell(2, 0, Typed(1.5)));

    // Typed into the grid: the accepted value reaches the table, the refused one not.
    gridtest::Enter(grid, 1, 0, ToQString(Typed(4.0)));
    EXPECT_EQ(SizesOf(table), (Sizes{10.0, 4.0, 2.0}));
    gridtest::Enter(grid, 1, 0, ToQString(Typed(12.0)));
    // 12 is above the first size, 10, so the cell keeps the 4 entered before.
    EXPECT_EQ(SizesOf(table), (Sizes{10.0, 4.0, 2.0}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
