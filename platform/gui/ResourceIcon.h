#pragma once
// The pictures of the resource module's icons (ICON statements), compiled into the program.

#include <QIcon>
#include <string_view>

namespace platform {

// The icon of the id; a null icon for an id without an icon or whose picture is missing.
QIcon LoadResourceIcon(unsigned int iconId);

// The icon a dialog control names: its id as digits, or "#" and the digits. A null icon
// for any other text (the resource module knows icons by number only).
QIcon LoadResourceIcon(std::u16string_view reference);

}  // namespace platform
