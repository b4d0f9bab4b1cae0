#include "ui/picture/FrameTimer.h"

#include <QTimer>
#include <limits>

namespace {

class QtFrameTimer : public IFrameTimer {
public:
    QtFrameTimer() {
        m_timer.setSingleShot(true);
        // Frame delays are short and must not come early.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The tick may start the next wait; keep it apart from the one running.
            const std::function<void()> tick = std::move(m_tick);
            m_tick = nullptr;
            if (tick) tick();
        });
    }

    void Start(std::uint32_t milliseconds, std::function<void()> tick) override {
        m_tick = std::move(tick);
        const auto longest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
        m_timer.start(static_cast<int>(milliseconds < longest ? milliseconds : longest));
    }

    void Stop() override {
        m_timer.stop();
        m_tick = nullptr;
    }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

}  // namespace

std::unique_ptr<IFrameTimer> MakeQtFrameTimer() { return std::make_unique<QtFrameTimer>(); }
