#pragma once
// The layout of the instrument information text.

// The length of the hyphen lines that set its parts apart.
inline constexpr int kHyphenLineLength = 80;
