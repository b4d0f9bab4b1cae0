#pragma once
// The parts of the reference-isotherm report: one of its four graphs with the reference
// lines drawn over the isotherms, and the points of one isotherm as the graphs use them.

#include <array>
#include <cstdint>
#include <limits>

#include "core/data/DynamicTable.h"
#include "core/text/Str.h"
#include "storage/reflection/VXPoint.h"

class GAD;

// One polyline of 1 to 5 points: relative pressure and quantity adsorbed (base units).
struct SReferenceLine {
    static constexpr int kMaxPoints = 5;
    std::int16_t pointCount = 0;
    std::array<double, kMaxPoints> x{};
    std::array<double, kMaxPoints> y{};
    std::uint32_t color = 0;
    CStr label;
};

struct SReferenceGraph {
    static constexpr int kMaxLines = 8;
    static constexpr std::uint32_t kBlue = 0xFF0000;
    // Ends a line given fewer than five points.
    static constexpr double kEnd = std::numeric_limits<double>::max();

    std::uint32_t titleId = 0;
    CStr subtitleFormat;
    std::uint8_t scaleByReference = 0;
    // Both ends 0: automatic.
    double xMinimum = 0.0, xMaximum = 0.0;
    double yMinimum = 0.0, yMaximum = 0.0;
    std::int16_t lineCount = 0;
    std::array<SReferenceLine, kMaxLines> lines;

    // A blue line without label through the points up to the first x of kEnd; false,
    // and nothing added, when the graph holds its eight lines.
    bool AddLine(double x0, double y0, double x1 = kEnd, double y1 = 0, double x2 = kEnd, double y2 = 0,
                 double x3 = kEnd, double y3 = 0, double x4 = kEnd, double y4 = 0);
    // The line added last (null without lines).
    SReferenceLine* LastLine();
    void ClearLines();
};

// One isotherm of the run: every row as (relative pressure, quantity adsorbed) and as
// (corrected pressure, quantity adsorbed), with the adsorption count.
struct SReferencePoints {
    std::uint16_t adsorptionCount = 0;
    std::uint8_t hasPoints = 0;
    TDynamicTableBase<CVXPoint, 0> relative;
    TDynamicTableBase<CVXPoint, 0> pressure;

    static SReferencePoints Build(const GAD& isotherm);
    // Quantity adsorbed of point k scaled to 760 mmHg (q x 760 / P); 0 for a point
    // outside the tables or at pressure 0.
    double NormalisedQuantity(std::size_t k) const;
};
