#pragma once
// A computation that runs in steps, so that a scheduler can spread a long one
// over idle time, or run it to its end in one call.

#include <cstdint>

class CNumLongFunction {
public:
    enum EState : std::int32_t { NotStarted = 0, Running = 1, Finished = 2 };

    virtual ~CNumLongFunction() = default;

    // Prepares the working storage.
    virtual void Start() {}
    // Releases the working storage; the result stays.
    virtual void Finish() {}
    // Performs one step; true while more steps remain.
    virtual bool Solve() = 0;

    // Runs every remaining step; returns at once when already finished.
    void Run();
    // Back to not started (finishing a running computation first).
    void Reset();

    EState GetState() const { return m_state; }

private:
    EState m_state = NotStarted;
};
