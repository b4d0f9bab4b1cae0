#pragma once
// The debugger output: diagnostic text for service engineers, written to standard error
// in one piece, as a debug-output viewer would show it.

#include <string_view>

namespace platform {

void OutputDebugText(std::string_view text);

}  // namespace platform
