/*
 * Finds strings, menus, dialogs and icons by id in the generated tables. All four go through one
 * binary search, so each table must be sorted by ascending id.
 */
#include "resources/ResourceModule.h"

#include <algorithm>

#include "resources/ResourceTables.h"

namespace res {
namespace {

template <typename Entry>
const Entry* FindById(std::span<const Entry> table, unsigned int id) {
    // Stops at the first id not below the key: with 10, 20, 30 a search for 15 lands on 20, hence
    // the second comparison.
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const Entry& entry, unsigned int key) { return entry.id < key; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

std::u16string_view LoadString(unsigned int id) {
    const detail::StringEntry* entry = FindById(detail::StringTable(), id);
    return entry ? entry->text : std::u16string_view();
}

const MenuResource* FindMenu(unsigned int id) { return FindById(detail::MenuTable(), id); }

const DialogTemplate* FindDialog(unsigned int id) { return FindById(detail::DialogTable(), id); }

const IconResource* FindIcon(unsigned int id) { return FindById(detail::IconTable(), id); }

const DialogControl* DialogTemplate::FindControl(int controlId) const {
    // A linear search, so controls may stand in any order.
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const DialogControl& control) { return control.id == controlId; });
    return it != controls.end() ? &*it : nullptr;
}

}  // namespace res
