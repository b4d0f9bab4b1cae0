#pragma once
// The layout the fit reports' interactive editors share.

namespace fit_interactive {

// The share of the results page's width that the row names take.
inline constexpr double kNameFraction = 0.5;

}  // namespace fit_interactive
