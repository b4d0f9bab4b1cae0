#pragma once
// One step of a long calculation run from idle time (see CCalcQueue).

class CInteruptFunc {
public:
    virtual ~CInteruptFunc() = default;

    // Does one bounded piece of work and names the step to run next in this slot:
    // itself to continue, another step that replaces it, or null when the
    // calculation is finished. A step that returns null has deleted itself, and a
    // step replaced by another has seen to its own deletion.
    virtual CInteruptFunc* Run() = 0;

    // Deletes the step (a queue cancelling it).
    virtual void Release() { delete this; }
};
