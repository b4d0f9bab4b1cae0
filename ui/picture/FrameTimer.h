#pragma once
// What times the frames of an animation: one pending call at a time. The program's is a
// single-shot QTimer on the user-interface thread; tests give their own to step frames
// without waiting.

#include <cstdint>
#include <functional>
#include <memory>

class IFrameTimer {
public:
    virtual ~IFrameTimer() = default;
    // Calls tick once, milliseconds from now, replacing any pending call.
    virtual void Start(std::uint32_t milliseconds, std::function<void()> tick) = 0;
    // Drops the pending call.
    virtual void Stop() = 0;
};

std::unique_ptr<IFrameTimer> MakeQtFrameTimer();
