// The calibration display's rows on a dialog: the places of a row's controls, a row moved
// into another row's places, and the display's click handlers.
#include <gtest/gtest.h>

#include <QWidget>

#include "scripts/editing/gui/CalDisplayLayout.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;

SCalRowDesc RowOf(int first)
{
    SCalRowDesc row;
    for (int i = 0; i < SCalRowDesc::kControls; ++i)
        row.controlIds[static_cast<std::size_t>(i)] = first + i;
    return row;
}

// Two rows of a label, three values and a unit, the second row lower and narrower.
struct TwoRows {
    testgui::TestTemplate t{220, 80, u"Calibration"};
    TwoRows()
    {
        for (int r = 0; r < 2; ++r) {
            const int y = 10 + 30 * r;
            const int w = 30 - 4 * r;
            t.Add("Static", 100 + 10 * r, u"Port", {5, y, 35, 8}, SS_LEFT)
                .Add("Edit", 101 + 10 * r, u"", {45, y, w, 12}, WS_BORDER)
                .Add("Edit", 102 + 10 * r, u"", {80, y, w, 12}, WS_BORDER)
                .Add("Edit", 103 + 10 * r, u"", {115, y, w, 12}, WS_BORDER)
                .Add("Static", 104 + 10 * r, u"mmHg", {150, y, 25, 8}, SS_LEFT);
        }
        t.Add("Button", CVXFormDialog::IDCANCEL, u"Close", {160, 60, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    }
};

QRect ClientRect(const CVXFormDialog& dialog, int id)
{
    QWidget* control = dialog.GetDlgItem(id);
    return QRect(control->mapTo(dialog.GetWnd(), QPoint(0, 0)), control->size());
}

class Listener {
public:
    int OnRefresh(zEvent* event)
    {
        clicked = static_cast<int>(event->id);
        return 1;
    }
    int clicked = 0;
};

TEST(CalDisplayLayoutTest, MoveRowPutsTheFiveControlsAtTheLayoutRecordsRectangles)
{
    testgui::EnsureDialogFonts();
    TwoRows rows;
    CVXFormDialog dialog(nullptr, rows.t.dialog);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);

    SCalRowLayout first;
    CollectCalRowRects(dialog, first, RowOf(100));
    for (int i = 0; i < SCalRowDesc::kControls; ++i) {
        const QRect expected = ClientRect(dialog, 100 + i);
        const SCalRect& got = first.rects[static_cast<std::size_t>(i)];
        EXPECT_EQ(got, (SCalRect{expected.left(), expected.top(), expected.left() + expected.width(),
                                 expected.top() + expected.height()}))
            << i;
        EXPECT_GT(got.right, got.left);
    }
    SCalRowLayout second;
    CollectCalRowRects(dialog, second, RowOf(110));
    ASSERT_GT(second.rects[1].top, first.rects[1].top);

    MoveCalRow(dialog, first, RowOf(110));
    for (int i = 0; i < SCalRowDesc::kControls; ++i) {
        const SCalRect& r = first.rects[static_cast<std::size_t>(i)];
        EXPECT_EQ(ClientRect(dialog, 110 + i), QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top)))
            << i;
    }
    SCalRowLayout moved;
    CollectCalRowRects(dialog, moved, RowOf(110));
    EXPECT_EQ(moved.rects, first.rects);
}

TEST(CalDisplayLayoutTest, AClickOnTheFieldReachesTheDisplay)
{
    TwoRows rows;
    CVXFormDialog dialog(nullptr, rows.t.dialog);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    CVXField* close = dialog.GetCancelButtonField();
    ASSERT_NE(close, nullptr);
    Listener display;
    RegisterCalDisplayClick(*close, &display, &Listener::OnRefresh);
    EXPECT_EQ(close->Fire(close, kEventClick, CVXFormDialog::IDCANCEL), 1);
    EXPECT_EQ(display.clicked, CVXFormDialog::IDCANCEL);
    EXPECT_EQ(close->Fire(close, kEventCommit, CVXFormDialog::IDCANCEL), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
