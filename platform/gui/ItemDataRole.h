#pragma once
// The role under which the list controls keep an item's data value (the Windows item data).

#include <Qt>

namespace platform {

inline constexpr int kItemDataRole = Qt::UserRole;

}  // namespace platform
