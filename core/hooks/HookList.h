#pragma once
// The hooks a library declares, listed in one place beside its registration, each with the
// one line that says why it exists (which lower code calls which higher code, and why the
// call cannot be direct). The start-up check reads the lists of every library and also
// the slots the program declares (HookSlot.h), so a slot no list holds is caught too.

#include <span>
#include <string>
#include <vector>

#include "core/hooks/HookSlot.h"

namespace NHooks {

struct SHookEntry {
    const char* name;
    const char* why;
    bool (*installed)();
    const void* (*storage)();
    // Declared for a caller that waits on a part still to come; the check names it apart
    // and does not stop the start for it.
    bool knownGap;
};

using HookList = std::span<const SHookEntry>;

// A plain function or pointer counts as installed when it is set; a bundle of functions
// says itself whether all its members are (IsComplete).
template <class Fn>
bool IsFilled(const Fn& fn) {
    if constexpr (requires { fn.IsComplete(); })
        return fn.IsComplete();
    else
        return static_cast<bool>(fn);
}

template <class Fn, class Tag>
constexpr SHookEntry Hook(const char* name, const char* why, bool knownGap = false) {
    return {name, why, [] { return IsFilled(HookSlot<Fn, Tag>()); },
            []() -> const void* { return &HookSlot<Fn, Tag>(); }, knownGap};
}

// A bundle whose callers use only some members names the test of those itself.
template <class Fn, class Tag>
constexpr SHookEntry HookWith(const char* name, const char* why, bool (*installed)()) {
    return {name, why, installed, []() -> const void* { return &HookSlot<Fn, Tag>(); }, false};
}

template <class Fn, class Tag>
constexpr SHookEntry KnownGap(const char* name, const char* why) {
    return Hook<Fn, Tag>(name, why, true);
}

struct SHookCheck {
    std::vector<std::string> missing;   // listed, needed and empty: by the list's name
    std::vector<std::string> unlisted;  // declared by the program but in no list: by tag
    std::vector<std::string> knownGaps; // listed as waiting on a part still to come, and empty
};

// Checks the listed hooks and every slot the program declared against the lists.
SHookCheck CheckHooks(std::span<const HookList> lists);

// The names of the tags of the declared slots, for the check's messages.
std::string TagName(const char* spelling);

}  // namespace NHooks
