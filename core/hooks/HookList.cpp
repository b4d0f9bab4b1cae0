/*
 * Collects the slots that declare themselves and compares them with the lists handed in.
 * DeclareSlot fills one process-wide table while static flags are initialised; CheckHooks reads it
 * later and matches slots to entries by storage address, so a misspelt name cannot hide a slot.
 */
#include "core/hooks/HookList.h"

#include <string_view>

namespace NHooks {

namespace {

struct SDeclaredSlot {
    const void* storage;
    const char* tagSpelling;
};

// A function-local static, since initialisers in other translation units call in here in no fixed
// order and a namespace-level vector might not be constructed yet.
std::vector<SDeclaredSlot>& DeclaredSlots() {
    static std::vector<SDeclaredSlot> slots;
    return slots;
}

bool IsListed(const void* storage, std::span<const HookList> lists) {
    for (const HookList& list : lists)
        for (const SHookEntry& entry : list)
            if (entry.storage() == storage)
                return true;
    return false;
}

}  // namespace

bool DeclareSlot(const void* storage, const char* tagName) {
    DeclaredSlots().push_back({storage, tagName});
    return true;
}

std::string TagName(const char* spelling) {
    // GCC and Clang both spell "... [with Tag = Name]" / "... [Tag = Name]".
    const std::string_view text(spelling);
    const std::size_t at = text.find("Tag = ");
    if (at == std::string_view::npos)
        return std::string(text);
    // 6 is the length of "Tag = ": "[with Tag = SClock]" leaves "SClock]", cut at the bracket to
    // "SClock".
    std::string_view name = text.substr(at + 6);
    const std::size_t end = name.find_first_of(";]");
    return std::string(name.substr(0, end));
}

SHookCheck CheckHooks(std::span<const HookList> lists) {
    SHookCheck check;
    for (const HookList& list : lists) {
        for (const SHookEntry& entry : list) {
            if (entry.installed())
                continue;
            (entry.knownGap ? check.knownGaps : check.missing).emplace_back(entry.name);
        }
    }
    for (const SDeclaredSlot& slot : DeclaredSlots()) {
        if (!IsListed(slot.storage, lists))
            check.unlisted.push_back(TagName(slot.tagSpelling));
    }
    return check;
}

}  // namespace NHooks
