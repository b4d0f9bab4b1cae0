#include "ui/frames/MdiClient.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

#include "core/hooks/HookSlot.h"

namespace {

MdiAreaSource& MdiSource() { return HookSlot<MdiAreaSource, SMdiAreaSourceTag>(); }

}  // namespace

void SetViewFrameMdiAreaSource(MdiAreaSource source) { MdiSource() = std::move(source); }

void SetViewFrameMdiArea(QMdiArea* area)
{
    if (!area) {
        MdiSource() = nullptr;
        return;
    }
    MdiSource() = [watched = QPointer<QMdiArea>(area)] { return watched.data(); };
}

QMdiArea* GetViewFrameMdiArea()
{
    const MdiAreaSource& source = MdiSource();
    return source ? source() : nullptr;
}

void KeepSubWindowInArea(QMdiSubWindow* window)
{
    QMdiArea* area = window != nullptr ? window->mdiArea() : nullptr;
    if (area == nullptr || area->viewport()->size().isEmpty() || window->isMaximized() || window->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    const QSize size(std::min(window->width(), room.width()), std::min(window->height(), room.height()));
    if (size != window->size())
        window->resize(size);
    const int x = std::clamp(window->x(), 0, room.width() - size.width());
    const int y = std::clamp(window->y(), 0, room.height() - size.height());
    if (x != window->x() || y != window->y())
        window->move(x, y);
}
