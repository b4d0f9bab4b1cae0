#pragma once
// Waiting for what another thread or process brings about, in tests without an event loop
// (GUI tests wait with QTest::qWaitFor, which keeps the event loop running).
#include <chrono>
#include <thread>

// Polls until holds() is true or the limit has passed; returns whether it came true. The
// limit only bounds a test that has gone wrong, so it is generous.
template <class Predicate>
bool WaitFor(Predicate&& holds, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
