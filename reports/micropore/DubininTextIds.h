#pragma once
// String ids of the Dubinin report's change-record names and enumeration texts, and the
// rows its options listing and its pages both name. Where an id first given to a text
// already names something else, the text has an id of its own.

namespace NDubininTextIds {

inline constexpr unsigned int kOutside = 3433;
inline constexpr unsigned int kAstakhov = 8789;
inline constexpr unsigned int kRadushkevich = 8790;
inline constexpr unsigned int kOptimized = 3637;
inline constexpr unsigned int kTabular = 3567;
inline constexpr unsigned int kPlots = 33055;          // in place of 3580
inline constexpr unsigned int kLinearisation = 33056;  // in place of 3579
inline constexpr unsigned int kMicropore = 33058;      // in place of 8815
inline constexpr unsigned int kDistribution = 33057;   // in place of 3581
inline constexpr unsigned int kSummary = 3578;
inline constexpr unsigned int kExponent = 3638;
inline constexpr unsigned int kNoColumn = 3590;
inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kRelative = 3543;
inline constexpr unsigned int kAbsolute = 3544;
inline constexpr unsigned int kQuantity = 33052;   // in place of 8804
inline constexpr unsigned int kLogarithm = 33051;  // in place of 3593
inline constexpr unsigned int kTransformed = 8820;
inline constexpr unsigned int kDifferential = 8777;
inline constexpr unsigned int kWidth = 8821;

// Member names.
inline constexpr unsigned int kMethods = 3561;
inline constexpr unsigned int kPages = 33050;      // in place of 3564
inline constexpr unsigned int kParameter = 33053;  // in place of 3475
inline constexpr unsigned int kPlotOptions = 3569;
inline constexpr unsigned int kLower = 3549;
inline constexpr unsigned int kUpper = 3550;
inline constexpr unsigned int kColumns = 3589;
inline constexpr unsigned int kCoefficients = 33060;  // in place of 3468
inline constexpr unsigned int kRange = 3566;

// The pressure range rows of the two methods.
inline constexpr unsigned int kRadushkevichRangeRow = 5726;
inline constexpr unsigned int kAstakhovRangeRow = 5727;

}  // namespace NDubininTextIds
