#pragma once
// String ids of the isotherm report's option names and listing rows, and the titles of
// its plots.

namespace NIsothermTextIds {

inline constexpr unsigned int kNone = 3433;
inline constexpr unsigned int kAdsorption = 8765;
inline constexpr unsigned int kDesorption = 32860;
inline constexpr unsigned int kBET = 32861;
inline constexpr unsigned int kLogPlot = 32862;
inline constexpr unsigned int kLinearPlot = 32863;
inline constexpr unsigned int kWeightPercentPlot = 32864;
inline constexpr unsigned int kSurfaceArea = 32865;
inline constexpr unsigned int kTabular = 3567;
inline constexpr unsigned int kAbsolute = 3544;
inline constexpr unsigned int kRelative = 3543;
inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kElapsedTime = 3537;
inline constexpr unsigned int kTotal = 3608;
inline constexpr unsigned int kIncrement = 8805;
inline constexpr unsigned int kWeightPercent = 8806;
inline constexpr unsigned int kPerGram = 8807;
inline constexpr unsigned int kEntered = 3609;
inline constexpr unsigned int kPlotOptions = 3569;
inline constexpr unsigned int kGraph = 3568;
inline constexpr unsigned int kIsothermPlot = 3580;
inline constexpr unsigned int kQuantityBasis = 8804;
inline constexpr unsigned int kType = 3465;
inline constexpr unsigned int kMolWeight = 3489;
inline constexpr unsigned int kAdsorptive = 3468;
inline constexpr unsigned int kInteractive = 3576;

// The titles of plots 0 to 4, in the options listing and on their pages.
inline constexpr unsigned int kPlotTitles[] = {7615, 7616, 8122, 8124, 8123};

}  // namespace NIsothermTextIds
