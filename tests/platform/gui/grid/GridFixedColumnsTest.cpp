// The grid control with several fixed columns: they stay in view and in place while the data
// scrolls sideways, a press on one selects its row, the data cells are edited and moved
// through as with one fixed column, and columns keep their widths when they become fixed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>

#include "tests/platform/gui/grid/GridTestForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridtest::GridForm;
using platform::GridCellId;
using platform::GridCtrl;

constexpr int kColumns = 14;
constexpr int kFixed = 3;
constexpr int kWidth = 60;
const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 220);

// The test form's grid with 14 columns, the first three fixed, each 60 pixels wide and the
// row numbers 30; the name column's cell of row 2 is red and its title blue.
struct FixedColumnsForm : GridForm {
    FixedColumnsForm() {
        grid->SetColumnCount(kColumns);
        grid->SetFixedColumnCount(kFixed);
        grid->SetColumnWidth(0, 30);
        for (int col = 1; col < kColumns; ++col) grid->SetColumnWidth(col, kWidth);
        for (int col = 1; col < kColumns; ++col) grid->SetItemText(0, col, QStringLiteral("C%1").arg(col));
        for (int row = 1; row < grid->GetRowCount(); ++row) {
            grid->SetItemText(row, 0, QString::number(row));
            grid->SetItemText(row, 1, QStringLiteral("name %1").arg(row));
            grid->SetItemText(row, 2, QStringLiteral("7%1.0").arg(row));
        }
        grid->SetItemBkColour(2, 1, kRed);
        grid->SetItemBkColour(0, 1, kBlue);
    }

    QHeaderView* RowHeader() const { return grid->verticalHeader(); }
    // Where the user presses fixed cell (row, col) on the row header: worked out from the
    // column widths and the row's place, as the user sees them.
    QPoint FixedCellCentre(int row, int col) const {
        int left = 0;
        for (int c = 0; c < col; ++c) left += grid->GetColumnWidth(c);
        const int section = row - grid->GetFixedRowCount();
        return {left + grid->GetColumnWidth(col) / 2,
                RowHeader()->sectionViewportPosition(section) + RowHeader()->sectionSize(section) / 2};
    }
    void ScrollToTheRight() const {
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QApplication::processEvents();
    }
};

// Whether the image holds a pixel of that hue inside the rectangle: a pixel where the
// colour's strong channel beats the others by far (the style shades a cell's colour).
bool HasColour(const QImage& image, const QRect& rect, const QColor& colour) {
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int strong = colour.red() > colour.blue() ? pixel.red() : pixel.blue();
            const int others = colour.red() > colour.blue() ? std::max(pixel.green(), pixel.blue())
                                                            : std::max(pixel.red(), pixel.green());
            if (strong - others > 100) return true;
        }
    return false;
}

TEST(GridFixedColumnsTest, TheFixedColumnsStayInViewAndInPlaceWhileTheDataScrollsSideways) {
    FixedColumnsForm form;
    ASSERT_TRUE(form.Show());
    GridCtrl& grid = *form.grid;
    EXPECT_EQ(grid.GetFixedColumnCount(), kFixed);
    EXPECT_EQ(grid.model()->columnCount(), kColumns - kFixed) << "the model's items are the data cells";
    EXPECT_EQ(grid.GetColumnWidth(0), 30);
    EXPECT_EQ(grid.GetColumnWidth(1), kWidth);
    EXPECT_EQ(grid.GetColumnWidth(2), kWidth);

    // The row header holds the three fixed columns; the data begin right of it.
    QHeaderView* header = form.RowHeader();
    const QRect headerPlace(header->mapTo(&grid, QPoint(0, 0)), header->size());
    EXPECT_EQ(header->width(), 30 + 2 * kWidth);
    EXPECT_EQ(grid.viewport()->mapTo(&grid, QPoint(0, 0)).x(), headerPlace.right() + 1);
    EXPECT_EQ(grid.GetTopLeftNonFixedCell(), (GridCellId{1, kFixed}));
    // Red: the name cell of row 2, in the name column's place on the row header.
    const int row2Top = header->sectionViewportPosition(1);
    const QRect nameCellOfRow2(30, row2Top, kWidth, header->sectionSize(1));
    EXPECT_TRUE(HasColour(header->grab().toImage(), nameCellOfRow2, kRed));
    EXPECT_FALSE(HasColour(header->grab().toImage(), nameCellOfRow2.translated(kWidth, 0), kRed));

    form.ScrollToTheRight();
    const GridCellId shown = grid.GetTopLeftNonFixedCell();
    EXPECT_GT(shown.col, kFixed + 3) << "the data scrolled";
    EXPECT_EQ(QRect(header->mapTo(&grid, QPoint(0, 0)), header->size()), headerPlace) << "the fixed columns stayed";
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(HasColour(header->grab().toImage(), nameCellOfRow2, kRed)) << "and still show their cells";
    EXPECT_FALSE(grid.viewport()->rect().intersects(grid.GetCellRect(1, kFixed))) << "the first data column scrolled";
    EXPECT_TRUE(grid.viewport()->rect().intersects(grid.GetCellRect(1, kColumns - 1)));
    EXPECT_EQ(grid.viewport()->mapTo(&grid, QPoint(0, 0)).x(), headerPlace.right() + 1)
        << "no data cell lies under the fixed columns";

    // The corner above shows the fixed columns' titles: the name column's blue one in its place.
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width(), header->width());
    const QImage titles = corner->grab().toImage();
    EXPECT_TRUE(HasColour(titles, QRect(30, 0, kWidth, corner->height()), kBlue));
    EXPECT_FALSE(HasColour(titles, QRect(0, 0, 30, corner->height()), kBlue));
}

TEST(GridFixedColumnsTest, APressOnAFixedCellSelectsItsRowInTheFocusColumn) {
    FixedColumnsForm form;
    ASSERT_TRUE(form.Show());
    GridCtrl& grid = *form.grid;
    QWidget* header = form.RowHeader()->viewport();

    // No focus cell yet: the row's first data cell in view takes the focus.
    form.ScrollToTheRight();
    const int firstShown = grid.GetTopLeftNonFixedCell().col;
    form.other->setFocus();
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, form.FixedCellCentre(2, 1));
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{2, firstShown}));
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("sel 2,%1").arg(firstShown)}));
    EXPECT_EQ(GridForm::Focus(), &grid) << "the grid takes the keyboard focus";

    // With a focus cell the row changes and the column stays; the view does not jump.
    form.FocusCell(1, kColumns - 1);
    grid.EnsureVisible(1, kColumns - 1);
    const int scrolled = grid.horizontalScrollBar()->value();
    const struct {
        int row;
        int col;
    } presses[] = {{3, 2}, {1, 0}, {2, 1}};
    for (const auto& press : presses) {
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, form.FixedCellCentre(press.row, press.col));
        EXPECT_EQ(grid.GetFocusCell(), (GridCellId{press.row, kColumns - 1})) << press.row << "," << press.col;
    }
    EXPECT_EQ(grid.horizontalScrollBar()->value(), scrolled);
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("sel 3,%1").arg(kColumns - 1),
                                     QStringLiteral("sel 1,%1").arg(kColumns - 1),
                                     QStringLiteral("sel 2,%1").arg(kColumns - 1)}));

    // A focus column scrolled out of view gives way to the first one shown.
    form.FocusCell(1, kFixed);
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, form.FixedCellCentre(3, 1));
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, grid.GetTopLeftNonFixedCell().col}));
    EXPECT_GT(grid.GetFocusCell().col, kFixed);

    // A double click on a fixed cell edits nothing; a press ends an edit with its text kept.
    QTest::mouseDClick(header, Qt::LeftButton, Qt::NoModifier, form.FixedCellCentre(3, 1));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(3, 1), "name 3");
    form.FocusCell(1, kColumns - 1);
    GridForm::Type(QStringLiteral("9"));
    ASSERT_TRUE(grid.IsEditing());
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, form.FixedCellCentre(3, 2));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(1, kColumns - 1), "9");
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, kColumns - 1}));
}

TEST(GridFixedColumnsTest, AScrolledDataCellIsClickedEditedAndMovedFromAsWithOneFixedColumn) {
    FixedColumnsForm form;
    ASSERT_TRUE(form.Show());
    GridCtrl& grid = *form.grid;
    form.ScrollToTheRight();
    const int col = kColumns - 2;

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(2, col));
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{2, col}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.CellCentre(2, col));
    ASSERT_EQ(grid.GetEditCell(), (GridCellId{2, col}));
    // The editor lies over its cell, right of the fixed columns.
    const QRect editor(grid.GetEditor()->mapTo(&grid, QPoint(0, 0)), grid.GetEditor()->size());
    const QRect cell = grid.GetCellRect(2, col).translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    EXPECT_TRUE(cell.contains(editor)) << "editor over its cell";
    EXPECT_GT(editor.left(), form.RowHeader()->mapTo(&grid, QPoint(form.RowHeader()->width(), 0)).x());

    GridForm::Type(QStringLiteral("42"));
    GridForm::Key(Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(2, col), "42");
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, col}));

    // Keys stay within the data cells: Home goes to the first data column and brings it into
    // view, Left stops there, Right and End go back.
    GridForm::Key(Qt::Key_Home);
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, kFixed}));
    EXPECT_FALSE(grid.GetCellRect(3, kFixed).isEmpty());
    GridForm::Key(Qt::Key_Left);
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, kFixed}));
    GridForm::Key(Qt::Key_End);
    EXPECT_EQ(grid.GetFocusCell(), (GridCellId{3, kColumns - 1}));
    EXPECT_FALSE(grid.GetCellRect(3, kColumns - 1).isEmpty());
    EXPECT_FALSE(grid.EditCell(3, 1)) << "a fixed cell is not edited";
}

TEST(GridFixedColumnsTest, TheUserWidensAFixedColumnByDraggingTheBorderOfItsTitle) {
    FixedColumnsForm form;
    ASSERT_TRUE(form.Show());
    GridCtrl& grid = *form.grid;
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    const int border = 30 + kWidth;  // the name column's right border
    const int y = corner->height() / 2;

    const auto drag = [&](int fromX, int toX) {
        QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, QPoint(fromX, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, y), corner->mapToGlobal(QPointF(toX, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(corner, &move);
        QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, QPoint(toX, y));
    };
    drag(border - 1, border + 39);
    EXPECT_EQ(grid.GetColumnWidth(1), kWidth + 40);
    EXPECT_EQ(grid.GetColumnWidth(2), kWidth);
    EXPECT_EQ(form.RowHeader()->width(), 30 + 2 * kWidth + 40) << "the data make room";

    // A press away from a border drags nothing.
    drag(border + 10, border + 60);
    EXPECT_EQ(grid.GetColumnWidth(1), kWidth + 40);
    EXPECT_EQ(grid.GetColumnWidth(2), kWidth);
}

TEST(GridFixedColumnsTest, ColumnsKeepTheirWidthsTextsAndTitlesWhenTheyBecomeFixedAndAgainWhenNot) {
    GridForm form;
    GridCtrl& grid = *form.grid;  // 4 columns, 1 fixed, 80 pixels each
    grid.SetColumnWidth(2, 55);
    grid.SetItemText(0, 2, QStringLiteral("Title"));
    grid.SetItemFormat(0, 2, platform::DT_CENTER | platform::DT_WORDBREAK);
    grid.SetItemText(1, 2, QStringLiteral("a"));
    grid.SetItemText(1, 3, QStringLiteral("b"));

    ASSERT_TRUE(grid.SetFixedColumnCount(3));
    EXPECT_EQ(grid.GetColumnWidth(1), 80);
    EXPECT_EQ(grid.GetColumnWidth(2), 55);
    EXPECT_EQ(grid.GetColumnWidth(3), 80);
    EXPECT_EQ(grid.GetItemText(1, 2), "a");
    EXPECT_TRUE(grid.IsCellFixed(1, 2));
    EXPECT_FALSE(grid.IsCellFixed(1, 3));
    EXPECT_EQ(grid.GetItemFormat(0, 2), platform::DT_CENTER | platform::DT_WORDBREAK) << "a title stays a title";
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), "b");
    grid.SetColumnWidth(2, 70);
    EXPECT_EQ(grid.GetColumnWidth(2), 70);

    ASSERT_TRUE(grid.SetFixedColumnCount(1));
    EXPECT_EQ(grid.GetColumnWidth(1), 80);
    EXPECT_EQ(grid.GetColumnWidth(2), 70);
    EXPECT_FALSE(grid.IsCellFixed(1, 2));
    EXPECT_EQ(grid.GetItemText(1, 2), "a");
    EXPECT_EQ(grid.model()->columnCount(), 3);

    // More fixed columns than the grid has: it grows to hold them.
    ASSERT_TRUE(grid.SetFixedColumnCount(6));
    EXPECT_EQ(grid.GetColumnCount(), 6);
    EXPECT_EQ(grid.model()->columnCount(), 0);
    EXPECT_GT(grid.GetColumnWidth(5), 0);
    EXPECT_FALSE(grid.SetFixedColumnCount(-1));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
