#pragma once
// The style names the resource compiler knows, and the bits each control
// statement implies before its written style is applied.

#include <cstdint>
#include <optional>
#include <string_view>

#include "resources/ResourceModule.h"

namespace rc {

// The value of a style name; none for a name outside the table.
std::optional<std::uint32_t> StyleValue(std::string_view name);

// WS_CHILD | WS_VISIBLE plus what the short form stands for (PUSHBUTTON is a
// BS_PUSHBUTTON with WS_TABSTOP, EDITTEXT has a border, ...).
std::uint32_t ImpliedControlStyle(res::ControlKind kind);

// The window class a short-form control creates.
std::string_view ImpliedControlClass(res::ControlKind kind);

}  // namespace rc
