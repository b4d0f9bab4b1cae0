#include "scripts/editing/gui/CalDisplayLayout.h"

#include <QRect>
#include <QWidget>

#include "ui/views/VXBaseView.h"

namespace {

SCalRect ToRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

void CollectCalRowRects(const CVXBaseView& dialog, SCalRowLayout& layout, const SCalRowDesc& row)
{
    QWidget* const window = dialog.GetWnd();
    if (!window)
        return;
    for (int i = 0; i < SCalRowDesc::kControls; ++i) {
        QWidget* const control = dialog.GetDlgItem(row.controlIds[static_cast<std::size_t>(i)]);
        if (!control)
            continue;
        const QPoint topLeft = control->mapTo(window, QPoint(0, 0));
        layout.rects[static_cast<std::size_t>(i)] = ToRect(QRect(topLeft, control->size()));
    }
}

void MoveCalRow(const CVXBaseView& dialog, const SCalRowLayout& layout, const SCalRowDesc& row)
{
    QWidget* const window = dialog.GetWnd();
    if (!window)
        return;
    for (int i = 0; i < SCalRowDesc::kControls; ++i) {
        QWidget* const control = dialog.GetDlgItem(row.controlIds[static_cast<std::size_t>(i)]);
        if (!control)
            continue;
        const SCalRect& r = layout.rects[static_cast<std::size_t>(i)];
        // The control's parent may be a page inside the dialog: its own coordinates.
        QWidget* const parent = control->parentWidget();
        const QPoint topLeft = parent && parent != window ? parent->mapFrom(window, QPoint(r.left, r.top))
                                                         : QPoint(r.left, r.top);
        control->setGeometry(QRect(topLeft, QSize(r.right - r.left, r.bottom - r.top)));
        control->update();
    }
}
