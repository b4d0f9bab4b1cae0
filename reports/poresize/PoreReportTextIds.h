#pragma once
// String ids of texts the pore-size report types' pages and columns share.

namespace NPoreReportTexts {

inline constexpr unsigned int kVolumeUnit = 1462;  // "cm³/g": a liquid pore volume, not a gas amount at STP
inline constexpr unsigned int kAreaUnit = 1861;    // "m²/g"
// The first of the column names in value order ("None"), of the BJH and the DFT columns alike.
inline constexpr unsigned int kFirstColumnName = 5290;
// "Width", the word a pore-size name is filled with.
inline constexpr unsigned int kWidthWord = 1170;
// The direction a cumulative quantity sums in: "Smallest pores", "Largest pores".
inline constexpr unsigned int kFromSmallest = 5459;
inline constexpr unsigned int kFromLargest = 5448;
// "Fit standard deviation: %1% %2%" (the value, its unit).
inline constexpr unsigned int kDeviation = 7464;

}  // namespace NPoreReportTexts
