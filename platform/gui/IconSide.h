#pragma once
// The size of a full-size icon picture (a 32 by 32 pixel Windows icon).

namespace platform {

inline constexpr int kFullIconSide = 32;

}  // namespace platform
