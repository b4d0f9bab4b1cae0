/*
 * Runs periodic callbacks on Qt timers kept by id, and reads the system clock in whole seconds.
 */
#include "app/defaults/ServiceModeTimer.h"

#include <QTimer>
#include <chrono>
#include <map>


namespace {
class QtServiceTimer : public IServiceTimer {
public:
    unsigned int Start(unsigned int id, unsigned int periodMs, std::function<void()> tick) override {
        auto& timer = m_timers[id];
        // Replacing the entry destroys a timer already held under this id, so a restart never
        // ticks twice.
        timer = std::make_unique<QTimer>();
        timer->setInterval(static_cast<int>(periodMs));
        QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
        timer->start();
        return id;
    }
    // Erasing destroys the QTimer, which stops it; an unknown id changes nothing.
    void Kill(unsigned int id) override { m_timers.erase(id); }

private:
    std::map<unsigned int, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace

std::unique_ptr<IServiceTimer> MakeQtServiceTimer() {
    return std::make_unique<QtServiceTimer>();
}

std::int64_t SystemClockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
