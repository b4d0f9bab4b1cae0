#pragma once
// What the BJH and DFT report runs share: the most points an isotherm may bring, the
// headings of the sample's and the overlays' notes, and how long a compacted path is.

namespace NPoreReportRun {

inline constexpr unsigned int kMaxDataCount = 65535;
inline constexpr int kCompactPathChars = 54;
inline constexpr unsigned int kSampleHeading = 5422;   // "Sample isotherm"
inline constexpr unsigned int kOverlayHeading = 5416;  // "Overlay: "
inline constexpr unsigned int kOverlayLead = 5417;     // the dashed line above an overlay's heading

}  // namespace NPoreReportRun
