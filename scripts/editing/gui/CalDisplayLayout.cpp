#include "scripts/editing/gui/CalDisplayLayout.h"

#include <QRect>
#include <QWidget>

#include "ui/views/VXBaseView.h"

namespace {

SCalRect ToRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Calls act(control, rectangle of the layout record) for each of the row's controls that
// the dialog has.
template <class Rects, class Act>
void ForEachControl(const CVXBaseView& dialog, const SCalRowDesc& row, Rects& rects, Act act)
{
    if (!dialog.GetWnd())
        return;
    for (std::size_t i = 0; i < SCalRowDesc::kControls; ++i) {
        if (QWidget* const control = dialog.GetDlgItem(row.controlIds[i]))
            act(*control, rects[i]);
    }
}

}  // namespace

void CollectCalRowRects(const CVXBaseView& dialog, SCalRowLayout& layout, const SCalRowDesc& row)
{
    QWidget* const window = dialog.GetWnd();
    ForEachControl(dialog, row, layout.rects, [window](QWidget& control, SCalRect& rect) {
        rect = ToRect(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
    });
}

void MoveCalRow(const CVXBaseView& dialog, const SCalRowLayout& layout, const SCalRowDesc& row)
{
    QWidget* const window = dialog.GetWnd();
    ForEachControl(dialog, row, layout.rects, [window](QWidget& control, const SCalRect& r) {
        // The control's parent may be a page inside the dialog: its own coordinates.
        QWidget* const parent = control.parentWidget();
        const QPoint topLeft = parent && parent != window ? parent->mapFrom(window, QPoint(r.left, r.top))
                                                         : QPoint(r.left, r.top);
        control.setGeometry(QRect(topLeft, QSize(r.right - r.left, r.bottom - r.top)));
        control.update();
    });
}
