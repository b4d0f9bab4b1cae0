#pragma once
// A table printed across pages: its rows are placed one by one from a starting spot; a row
// that would cross the printable bottom starts a new segment on the next page, under room
// for the title and the column titles, which every page repeats. A table whose first few
// rows do not fit under its start begins on the next page instead.

#include <cstdint>
#include <vector>

#include "reports/output/pages/PageSegment.h"
#include "reports/output/pages/PrintPlacement.h"

struct STableRowLayout {
    std::int32_t headHeight = 0;           // title and column titles
    std::vector<std::int32_t> rowTops;     // each printed row's top, and one past the last
    std::int32_t minimumRows = 0;          // rows that must fit with the head on the first page
    std::int32_t left = 0;                 // device pixels
    std::int32_t right = 0;
};

// The segments: page, first row (offsetX), end row (offsetY) and rectangle; the first is
// marked drawn (1), the rest 0.
std::vector<SPageSegment> PlaceTableRows(SPageSpot start, const STableRowLayout& layout, const SPrintArea& area);
