#pragma once
// A process-wide slot for a function that a higher subsystem installs at start-up and
// a lower one calls (dependencies point downward, calls sometimes upward). The tag
// keeps two hooks of the same function type apart.

template <class Fn, class Tag = Fn>
Fn& HookSlot() {
    static Fn slot;
    return slot;
}
