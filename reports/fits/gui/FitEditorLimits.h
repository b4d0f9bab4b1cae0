#pragma once
// The limits the fit reports' option editors put on their fields.

namespace fit_editor {

// The highest pressure a pressure range or fit range field takes.
inline constexpr double kPressureLimit = 1000.0;

}  // namespace fit_editor
