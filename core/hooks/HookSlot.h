#pragma once
// A process-wide slot for a function that a higher subsystem installs at start-up and a
// lower one calls (dependencies point downward, calls sometimes upward). Every slot names
// a tag type of its own, so two slots of one function type never share storage. Each slot
// the program contains declares itself before main() runs, so the start-up check can tell
// a slot that no library lists (core/hooks/HookList.h); a test seam, which the program
// never installs, uses SeamSlot (core/hooks/SeamSlot.h) instead.

namespace NHooks {

// Records a slot's storage and its tag; answers true so that it can initialise a flag.
bool DeclareSlot(const void* storage, const char* tagName);

// The compiler's spelling of a function naming the type, which holds the type's name;
// it needs no complete type, so a tag can stay a bare declaration.
template <class Tag>
const char* TagSpelling() {
    return __PRETTY_FUNCTION__;
}

}  // namespace NHooks

template <class Fn, class Tag>
Fn& HookSlot();

namespace NHooks::detail {

template <class Fn, class Tag>
struct TSlotDeclaration {
    static inline const bool declared = DeclareSlot(&HookSlot<Fn, Tag>(), TagSpelling<Tag>());
};

}  // namespace NHooks::detail

template <class Fn, class Tag>
Fn& HookSlot() {
    static Fn slot;
    // Naming the flag makes every slot that is compiled in declare itself at start-up.
    static_cast<void>(NHooks::detail::TSlotDeclaration<Fn, Tag>::declared);
    return slot;
}
