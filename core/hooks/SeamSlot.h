#pragma once
// A process-wide seam through which tests replace a service the program provides itself
// (a clock, a file chooser, a dialog runner): empty means the program's own behaviour.
// Unlike a hook (HookSlot.h) nothing installs it at start-up and no check asks for it.

template <class Fn, class Tag>
Fn& SeamSlot() {
    static Fn slot;
    return slot;
}
