#include "ui/frames/MdiClient.h"

#include <QMdiArea>
#include <QPointer>

#include "core/hooks/HookSlot.h"

namespace {

MdiAreaSource& Source() { return HookSlot<MdiAreaSource, SMdiAreaSourceTag>(); }

}  // namespace

void SetViewFrameMdiAreaSource(MdiAreaSource source) { Source() = std::move(source); }

void SetViewFrameMdiArea(QMdiArea* area)
{
    if (!area) {
        Source() = nullptr;
        return;
    }
    Source() = [watched = QPointer<QMdiArea>(area)] { return watched.data(); };
}

QMdiArea* GetViewFrameMdiArea()
{
    const MdiAreaSource& source = Source();
    return source ? source() : nullptr;
}
