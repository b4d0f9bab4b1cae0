#pragma once
// String ids that several fit report types name alike: the names in their member
// descriptions, their rows of the options listing and the titles and rows of their pages.

namespace NFitTexts {

// Member descriptions.
inline constexpr unsigned int kPressureText = 3514;
inline constexpr unsigned int kRangeText = 3566;
inline constexpr unsigned int kLowerText = 3549;
inline constexpr unsigned int kUpperText = 3550;
inline constexpr unsigned int kTableText = 3567;
inline constexpr unsigned int kGraphText = 3568;
inline constexpr unsigned int kPlotOptionsText = 3569;
inline constexpr unsigned int kReferenceText = 3570;
inline constexpr unsigned int kIsothermPlotText = 3580;
inline constexpr unsigned int kEnteredText = 3460;
inline constexpr unsigned int kCapacityText = 8808;

// Options listing: the plot rows of the alpha-s and F-plot reports, and the page switches
// and plot titles of the Freundlich and Temkin reports.
inline constexpr int kOverlayRow = 6380;
inline constexpr int kAutoXRow = 6376;
inline constexpr int kAutoYRow = 6377;
inline constexpr unsigned int kXRangeRow = 6381;
inline constexpr unsigned int kYRangeRow = 6382;
inline constexpr int kResultsRow = 7100;
inline constexpr int kFitPlotRow = 7101;
inline constexpr int kIsothermPlotRow = 7102;
inline constexpr unsigned int kFitPlotOptionsTitle = 7103;
inline constexpr unsigned int kIsothermPlotOptionsTitle = 7104;

// Pages: the titles after the report's name, a failed overlay's caption lead, and rows,
// a curve title and an axis title.
inline constexpr unsigned int kErrorPageTitle = 3070;
inline constexpr unsigned int kTablePageTitle = 3071;
inline constexpr unsigned int kPlotPageTitle = 3072;
inline constexpr unsigned int kIsothermPageTitle = 8265;
inline constexpr unsigned int kFailedCaption = 5421;
inline constexpr int kNoResultsRow = 5063;
inline constexpr int kDensityRow = 5561;
inline constexpr unsigned int kLeftOutTitle = 5062;
inline constexpr unsigned int kPressureAxis = 8121;  // filled with the pressure unit label

}  // namespace NFitTexts
