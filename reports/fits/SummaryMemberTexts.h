#pragma once
// String ids of the words the summary's item captions and member names are made of,
// where more than one file names them.

namespace NSummaryMemberTexts {

inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kPart = 3581;
inline constexpr unsigned int kAdsorption = 8765;
inline constexpr unsigned int kBJH = 8786;
inline constexpr unsigned int kSinglePoint = 8794;
inline constexpr unsigned int kSinglePointTotal = 3604;

}  // namespace NSummaryMemberTexts
