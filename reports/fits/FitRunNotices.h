#pragma once
// What the fit reports' runs write to their error list: a heading for the sample and for
// each overlay (with its path shortened), and the notice of a good calculation; and the
// most data items a run takes.

namespace NFitRun {

inline constexpr unsigned int kSampleHeaderText = 5422;
inline constexpr unsigned int kOverlayHeaderText = 5416;  // followed by the overlay's path
inline constexpr unsigned int kOverlayLeadText = 5417;
inline constexpr unsigned int kCompletedText = 5420;
inline constexpr int kCompactPathChars = 54;
inline constexpr unsigned int kMaxDataCount = 65535;

}  // namespace NFitRun
