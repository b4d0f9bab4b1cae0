#pragma once
// String ids of the names the change record gives a graph's range and its limits, in
// the plot options and in an axis's options alike.

namespace NPlotRangeTexts {

inline constexpr unsigned int kRangeText = 3571;    // "Range"
inline constexpr unsigned int kMinimumText = 3574;  // "Minimum"
inline constexpr unsigned int kMaximumText = 3575;  // "Maximum"

}  // namespace NPlotRangeTexts
