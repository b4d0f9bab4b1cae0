#pragma once
// What the micropore report editors share: the column chooser's dialog, the number
// format of scientific fields and the share of an interactive options page the row
// names take.

#include <cstdint>

namespace micropore_editor {

inline constexpr std::uint16_t kColumnsTemplate = 1382;
// The number-format kind of a field in scientific notation.
inline constexpr int kScientific = 1;
inline constexpr double kNameFraction = 0.5;

}  // namespace micropore_editor
