#include "ui/frames/MdiClient.h"

#include <QMdiArea>
#include <QPointer>

namespace {

QPointer<QMdiArea>& InstalledArea() {
    static QPointer<QMdiArea> area;
    return area;
}

}  // namespace

void SetViewFrameMdiArea(QMdiArea* area) { InstalledArea() = area; }

QMdiArea* GetViewFrameMdiArea() { return InstalledArea().data(); }
