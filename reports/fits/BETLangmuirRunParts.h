#pragma once
// What the BET and Langmuir runs share: the headings of the error list with the limits
// they go by, and the texts and bound of the result checks both make.

namespace NBETLangmuirRun {

// The error list.
inline constexpr unsigned int kSampleHeaderText = 5422;
inline constexpr unsigned int kOverlayHeaderText = 5416;  // followed by the overlay's path
inline constexpr unsigned int kOverlayLeadText = 5417;
inline constexpr unsigned int kUnusableTableText = 8120;
// The most data items a run takes, and the characters an overlay's path is shortened to.
inline constexpr unsigned int kMaxDataCount = 65535;
inline constexpr int kCompactPathChars = 54;

// The correlation and surface-area checks.
inline constexpr unsigned int kCorrelationName = 5180;
inline constexpr unsigned int kLowCorrelationFormat = 8007;  // filled with the report's short name
inline constexpr unsigned int kLowCorrelationRemark = 8009;
inline constexpr unsigned int kAreaName = 8010;
inline constexpr unsigned int kNegativeArea = 8011;
inline constexpr unsigned int kNegativeAreaRemark = 8012;
// The lowest correlation coefficient of a sound fit; the bound itself passes.
inline constexpr double kLowestCorrelation = 0.9975;

}  // namespace NBETLangmuirRun
