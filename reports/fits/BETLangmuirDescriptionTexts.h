#pragma once
// String ids of the member names the BET and Langmuir option descriptions share.

namespace NBETLangmuirDescription {

inline constexpr unsigned int kTableText = 3576;
inline constexpr unsigned int kStepsText = 3466;
inline constexpr unsigned int kPressureText = 3514;
inline constexpr unsigned int kRangeText = 3566;
inline constexpr unsigned int kLowerText = 3549;
inline constexpr unsigned int kUpperText = 3550;

}  // namespace NBETLangmuirDescription
