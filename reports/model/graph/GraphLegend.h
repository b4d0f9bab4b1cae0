#pragma once
// SGraphLegend: where a graph shows its legend and in which font.

#include <cstdint>
#include <iosfwd>

#include "reports/model/items/ReportFont.h"

enum EGraphLegendPlacement : std::uint8_t {
    kLegendNone = 0,  // no legend drawn
    kLegendPlacement1 = 1,
    kLegendPlacement2 = 2,
    kLegendPlacement3 = 3,  // the place for graphs with many curves
    kLegendPlacement4 = 4,
    kLegendPlacement5 = 5,
};

struct SGraphLegend {
    static constexpr std::uint8_t kRecordVersion = 1;
    static constexpr std::uint16_t kFontStyle = 9;

    SGraphLegend();

    std::uint8_t placement = kLegendNone;
    SReportFont font;

    // byte 1, byte placement, 51-byte font record.
    void Write(std::ostream& out) const;
    // A first byte other than 1 fails the stream; false on a failed read.
    bool Read(std::istream& in);
};
