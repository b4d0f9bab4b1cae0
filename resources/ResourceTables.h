#pragma once
// The generated tables behind the resource module (written by rcgen into
// the build folder). Each is sorted by id, without duplicates.

#include <span>

#include "resources/ResourceModule.h"

namespace res::detail {

struct StringEntry {
    unsigned id;
    std::u16string_view text;
};

std::span<const StringEntry> StringTable();
std::span<const MenuResource> MenuTable();
std::span<const DialogTemplate> DialogTable();
std::span<const IconResource> IconTable();

}  // namespace res::detail
