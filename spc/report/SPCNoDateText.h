#pragma once
// The text an SPC report shows for a sample without a date.

inline constexpr unsigned int kNoDateText = 2293;
