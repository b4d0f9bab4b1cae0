#pragma once
// Placing an item on printer pages. The report is laid out as one continuous strip; each
// printed page shows the strip from the printable area's top T to its bottom PB, and a
// page of height H (page rectangle bottom - top) advances the strip by H + 1 - T pixels.
// Everything is computed in integers.

#include <cstdint>
#include <optional>

#include "reports/output/pages/PageSegment.h"
#include "reports/output/pages/PixelRect.h"

// The printer page and its printable area, device pixels.
struct SPrintArea {
    std::int32_t pageHeight = 0;  // H
    std::int32_t top = 0;         // T
    std::int32_t bottom = 0;      // PB
    // No room to print in: everything then goes on page 0.
    bool IsEmpty() const { return pageHeight - top + 1 <= 0 || bottom <= top; }
};

// A page and a top on it.
struct SPageSpot {
    std::int32_t page = 0;
    std::int32_t top = 0;
    bool operator==(const SPageSpot&) const = default;
};

// The last segment of the chain an item is placed below, and the gap kept under it.
struct SChainEnd {
    std::int32_t page = 0;
    std::int32_t bottom = 0;
    std::int32_t gapPixels = 0;
};

// Where the strip position y lands; below a chain, under its last segment instead. With
// moveWhenBeyond (the moving placement) a spot at or beyond PB goes to the next page's top.
SPageSpot FindPageSpot(std::int32_t y, const SPrintArea& area, const std::optional<SChainEnd>& chain,
                       bool moveWhenBeyond);

// Whether an item of height h (bottom - top) fits below the spot.
bool FitsBelow(const SPageSpot& spot, std::int32_t h, const SPrintArea& area);

// The next page's top.
SPageSpot NextPage(const SPageSpot& spot, const SPrintArea& area);

// The device bottom that shrinks an item to the room left under the spot.
std::int32_t FittedBottom(const SPixelRect& device, const SPageSpot& spot, const SPrintArea& area);

// The item's one segment at the spot, its bottom cut at PB; none when dropWhenCut (the
// keep-on-one-page flag of the moving placement) and the item would be cut.
std::optional<SPageSegment> MakePageSegment(const SPageSpot& spot, const SPixelRect& device, const SPrintArea& area,
                                            bool dropWhenCut);
