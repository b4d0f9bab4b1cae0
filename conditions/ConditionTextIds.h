#pragma once
// Text ids that several condition blocks show alike.

// "(none)": a value without a name, such as an unknown option or report type.
inline constexpr unsigned int kConditionNoValueText = 3433;
