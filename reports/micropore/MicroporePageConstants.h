#pragma once
// What the pages of the micropore report types share: the tables' margins and the export
// switch of their titles, rows of the options listings, unit texts, and a run's limits
// and the headings and notices it writes.

#include <cstddef>
#include <cstdint>

namespace NMicroporePages {

// Tables span the page between these margins (1/100 inch).
inline constexpr std::int32_t kTableLeft = 75;
inline constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
inline constexpr std::size_t kShownSwitch = 0;

// The options listings: the row of the first tabular column (the others follow it), the
// row of a plot's overlay and the suffix of a plot's overlay table title.
inline constexpr int kFirstColumnRow = 6421;
inline constexpr int kOverlayRow = 6385;
inline constexpr unsigned int kOverlayTitleSuffix = 3073;

// "cm³/g": a liquid pore volume, not a gas amount at STP.
inline constexpr unsigned int kVolumeUnit = 1462;
// "m²/g".
inline constexpr unsigned int kAreaUnit = 1861;

// The most isotherms a run takes.
inline constexpr unsigned int kMaxDataCount = 65535;
// The length an overlay's file path is shortened to in a heading.
inline constexpr int kCompactPathChars = 54;
// The headings of the sample's and an overlay's messages (an overlay's followed by its
// path), the line set before an overlay's heading, and the note that a run completed.
inline constexpr unsigned int kSampleHeaderText = 5422;
inline constexpr unsigned int kOverlayHeaderText = 5416;
inline constexpr unsigned int kOverlayLeadText = 5417;
inline constexpr unsigned int kCompletedText = 5420;

}  // namespace NMicroporePages
