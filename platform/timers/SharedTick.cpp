#include "platform/timers/SharedTick.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

QPointer<QTimer>& SharedTimer() {
    static QPointer<QTimer> timer;
    return timer;
}

} // namespace

bool StartSharedTick(unsigned int periodMs, TickProc proc) {
    if (SharedTimer()) return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || proc == nullptr) return false;
    // Parented to the application, so it goes away with it and never outlives its thread.
    auto* timer = new QTimer(app);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [proc] { proc(); });
    timer->start(static_cast<int>(periodMs));
    SharedTimer() = timer;
    return true;
}

bool IsSharedTickRunning() { return !SharedTimer().isNull(); }

} // namespace platform
