#pragma once
// The rows of the calibration-data display: a fixed table of 16 row descriptors. The
// display shows only the rows that the connected analyser has (IsCalRowShown,
// scripts/editing/unit) and closes the gaps by moving each shown row into the place of
// the next free one (the layout record of a row: the five rectangles of its controls,
// taken from the dialog with CollectCalRowRects and applied with MoveCalRow,
// scripts/editing/gui).
//
// A row's visibility code: 1 the 10-torr transducer, 2 a low-range (1-torr or 0.1-torr)
// transducer, 3 to 14 two rows per sample port (3 and 4 the first port, up to 13 and 14
// the sixth); any other code is always shown. A row with a non-zero flag needs the
// configuration's capability D as well.

#include <array>
#include <cstdint>

struct SCalRowDesc {
    static constexpr int kControls = 5;
    std::int32_t visibility = 0;
    std::int32_t flag = 0;
    // The row's four items, then its further item.
    std::array<std::int32_t, kControls> controlIds{};
};

struct SCalRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const SCalRect&) const = default;
};

// The layout record of a row: one rectangle per control, in dialog client coordinates.
struct SCalRowLayout {
    std::array<SCalRect, SCalRowDesc::kControls> rects{};
};

inline constexpr int kCalDisplayRowCount = 16;

// The display's rows, top to bottom.
const std::array<SCalRowDesc, kCalDisplayRowCount>& GetCalDisplayRows();
