// The grid control's shape and look: rows and columns coming and going with their texts and
// the focus cell, the fixed row and column shown as headers, cell replacement, and the grid
// made from a dialog template.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <memory>

#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/grid/GridControlClass.h"
#include "tests/platform/gui/grid/GridTestForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridtest::GridForm;
using platform::GridCellId;
using platform::GridCtrl;

// The texts of one grid column, top to bottom.
QStringList ColumnTexts(const GridCtrl& grid, int col) {
    // The loop starts at the header row, so a text's place in the list is its row number and the
    // header's own text comes first.
    QStringList texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) texts << grid.GetItemText(row, col);
    return texts;
}

// Gives each data row its starting number as text, so that after inserts and deletes the texts
// still tell which row went where. Row 0 stays empty.
void Label(GridCtrl& grid) {
    for (int row = 1; row < grid.GetRowCount(); ++row) grid.SetItemText(row, 1, QStringLiteral("r%1").arg(row));
}

// The steps build on each other: every insert or delete shifts the row numbers that the later
// calls use.
TEST(GridShapeTest, RowsAreInsertedAndDeletedAroundTheFocusCell) {
    GridForm form;
    GridCtrl& grid = *form.grid;
    Label(grid);
    grid.SetFocusCell(2, 1);

    // The focus is on "r2" in row 2; a row put in at 1 pushes both the text and the focus to row
    // 3.
    EXPECT_EQ(grid.InsertRow(QStringLiteral("new"), 1), 1) << "before the first data row";
    // The first empty text is the header's, the second the new row's: the text given to InsertRow
    // goes into column 0.
    EXPECT_EQ(ColumnTexts(grid, 1), (QStringList{"", "", "r1", "r2", "r3"}));
    EXPECT_EQ(grid.GetItemText(1, 0), "new");
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, 1})) << "the focus stays on its row";
    // The result is the new row's number: rows 0 to 4 exist by now, so the appended one is 5.
    EXPECT_EQ(grid.InsertRow(), 5) << "at the end";
    EXPECT_EQ(grid.InsertRow(QString(), 0), -1) << "not above the header";

    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_FALSE(grid.DeleteRow(0)) << "the header stays";
    EXPECT_FALSE(grid.DeleteRow(9));
    // The first insert is undone, and the empty text at the end belongs to the row appended above.
    EXPECT_EQ(ColumnTexts(grid, 1), (QStringList{"", "r1", "r2", "r3", ""}));
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{2, 1}));

    // Row 4 is the last one, so no row moves up into its place to take the focus.
    grid.SetFocusCell(4, 1);
    EXPECT_TRUE(grid.DeleteRow(4));
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, 1})) << "the last row went: the focus moves up";
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST(GridShapeTest, ColumnsAreInsertedAndDeletedWithTheirHeadersAndWidths) {
    GridForm form;
    GridCtrl& grid = *form.grid;
    grid.SetItemText(0, 1, QStringLiteral("A"));
    grid.SetItemText(0, 2, QStringLiteral("B"));
    // A width unlike the other columns' makes it possible to follow "B" as its number changes from
    // 2 to 3 and back.
    grid.SetColumnWidth(2, 55);
    grid.SetFocusCell(1, 2);

    EXPECT_EQ(grid.InsertColumn(QStringLiteral("new"), platform::kFixedCellFormat, 1), 1);
    EXPECT_EQ(grid.GetItemText(0, 2), "A");
    EXPECT_EQ(grid.GetItemText(0, 3), "B");
    EXPECT_EQ(grid.GetColumnWidth(3), 55) << "a column keeps its width";
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{1, 3}));
    EXPECT_TRUE(grid.DeleteColumn(2));
    EXPECT_FALSE(grid.DeleteColumn(0));
    EXPECT_EQ(grid.GetItemText(0, 2), "B");

    grid.SetRowCount(7);
    EXPECT_EQ(grid.GetColumnWidth(2), 55) << "rows added keep the column widths";
    // Zero is exempt from the minimum width a heading imposes: column 2 still has the title "B"
    // and yet reports 0.
    grid.SetColumnWidth(2, 0);
    EXPECT_EQ(grid.GetColumnWidth(2), 0) << "hidden";
}

TEST(GridShapeTest, TheFixedRowAndColumnAreShownAsHeaders) {
    GridForm form;
    GridCtrl& grid = *form.grid;
    grid.SetItemText(0, 2, QStringLiteral("Pressure"));
    grid.SetItemFgColour(0, 2, QColor(0, 0, 255));
    grid.SetItemText(3, 0, QStringLiteral("    3"));
    grid.SetItemText(0, 0, QStringLiteral("X"));
    grid.SetItemFgColour(0, 0, QColor(255, 0, 0));
    grid.SetItemText(1, 1, QStringLiteral("data"));
    grid.SetItemBkColour(1, 1, QColor(255, 0, 0));
    grid.SetItemFormat(1, 1, platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE);
    // The form must be on the screen before the visibility checks below, since Qt reports a child
    // of a hidden window as not visible.
    ASSERT_TRUE(form.Show());

    // The model leaves out the fixed row and column, so grid cell (row, col) is model index (row -
    // 1, col - 1), and header section 1 is grid column 2.
    const QAbstractItemModel* model = grid.model();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Pressure");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "    3");
    const QModelIndex first = model->index(0, 0);
    EXPECT_EQ(model->data(first).toString(), "data");
    EXPECT_EQ(model->data(first, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // The vertical and horizontal flags turn into Qt alignment; DT_SINGLELINE adds nothing to it.
    EXPECT_EQ(model->data(first, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    EXPECT_TRUE(grid.verticalHeader()->isVisible());

    // The corner above the row numbers shows the cell (0, 0): its red "X" is on the screen.
    const auto corners = grid.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Exactly one button may be a direct child, otherwise front() could be a different one, or the
    // list empty.
    ASSERT_EQ(corners.size(), 1);
    const QImage corner = corners.front()->grab().toImage();
    bool red = false;
    for (int y = 0; y < corner.height() && !red; ++y)
        for (int x = 0; x < corner.width() && !red; ++x) {
            const QColor pixel = corner.pixelColor(x, y);
            // The limits leave room for smoothed glyph edges; one nearly pure red pixel is enough
            // and ends both loops.
            red = pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
        }
    EXPECT_TRUE(red);

    grid.SetColumnWidth(0, 30);
    EXPECT_EQ(grid.GetColumnWidth(0), 30) << "the row-number column";
}

TEST(GridShapeTest, AReplacedCellTakesTheOldOnesPlaceAndTheLookCanBeCopied) {
    GridForm form;
    GridCtrl& grid = *form.grid;
    grid.SetItemFormat(2, 2, platform::DT_RIGHT);
    grid.SetItemBkColour(2, 2, QColor(1, 2, 3));
    // Two state bits are set so that the copy can be seen to take one and drop the other.
    grid.SetItemState(2, 2, platform::GVIS_READONLY | platform::GVIS_MODIFIED);

    auto check = std::make_unique<platform::GridCellCheck>();
    // The look is copied while the old cell is still in the grid and the new one still belongs to
    // the test; ReplaceCell takes over the pointer.
    check->CopyLook(*grid.GetCell(2, 2));
    check->SetCheck(true);
    EXPECT_TRUE(grid.ReplaceCell(2, 2, std::move(check)));
    EXPECT_TRUE(grid.GetCheck(2, 2));
    EXPECT_EQ(grid.GetItemFormat(2, 2), platform::DT_RIGHT);
    EXPECT_EQ(grid.GetItemBkColour(2, 2), QColor(1, 2, 3));
    EXPECT_EQ(grid.GetItemState(2, 2), platform::GVIS_READONLY) << "the look, not the modified mark";
    // Row 9 lies beyond the grid, so nothing is replaced.
    EXPECT_FALSE(grid.ReplaceCell(9, 2, std::make_unique<platform::GridCell>()));
    EXPECT_FALSE(grid.SetCheck(1, 1, true)) << "not a check cell";
}

TEST(GridShapeTest, ATemplateControlOfTheGridClassBecomesAGrid) {
    testgui::EnsureDialogFonts();
    // The class is registered before the template that names it is built.
    platform::RegisterGridControlClass();
    testgui::TestTemplate t(200, 120);
    t.Add("MFCGridCtrl", 150, u"", {5, 5, 150, 80}, res::style::WS_TABSTOP | res::style::WS_BORDER);
    QWidget host;
    const auto instance = platform::BuildDialogTemplate(t.dialog, &host);
    ASSERT_NE(instance, nullptr);
    auto* grid = host.findChild<GridCtrl*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(platform::ControlIdOf(grid), 150);
}

TEST(GridShapeTest, AColumnIsNeverNarrowerThanItsHeading) {
    GridForm form;
    GridCtrl& grid = *form.grid;
    const QString heading = QStringLiteral("Temperature (K)");
    grid.SetItemText(0, 1, heading);
    // Ten pixels is less than the heading needs, so the grid has to widen the request. The text is
    // measured in the header's own font, which keeps the check independent of the platform's
    // fonts.
    grid.SetColumnWidth(1, 10);
    EXPECT_GT(grid.GetColumnWidth(1), QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(heading));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
