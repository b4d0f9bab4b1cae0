#pragma once
// The rows of the isotherm table page, worked out before anything is written: the
// sample's points in order with the saturation-pressure readings merged in by their
// minute. A point's row shows the p° it was reduced with, whatever the p° option (a
// reading of its own minute counts as written with it). Empty number cells are NaN, empty
// text cells empty.

#include <cstdint>
#include <limits>
#include <vector>

#include "core/text/Str.h"

struct SIsothermTablePoint {
    double relativePressure = 0.0;
    double pressure = 0.0;  // absolute, base units
    double quantity = 0.0;  // cm3 STP per gram, base units
    std::uint32_t minute = 0;
    // The p° the point was reduced with, base units; NaN: not known (its row then shows
    // the reading of its minute, if any).
    double po = std::numeric_limits<double>::quiet_NaN();
    // Left out of the table (excluded from the report); its reading is still its own.
    bool excluded = false;
};

struct SIsothermReading {
    double value = 0.0;  // base units
    std::uint32_t minute = 0;
};

struct SIsothermTableRow {
    double relativePressure;  // A
    double pressure;          // B
    double quantity;          // C, times the quantity factor
    double weightPercent;     // D
    CStr elapsed;             // E
    CStr increment;           // F
    double saturation;        // G
};

namespace NIsothermTable {

// "hh:mm", 00:00 for the first minute.
CStr FormatElapsedTime(std::uint32_t minutes);
// Quantity adsorbed (cm3 STP per gram) in weight percent for the molar mass.
double WeightPercent(double quantity, double molWeight);
// With data mode 1 every reading is written before the first point. A reading that no
// point of its minute takes (the one taken before the first point) is a row of its own.
std::vector<SIsothermTableRow> BuildRows(const std::vector<SIsothermTablePoint>& points,
                                         const std::vector<SIsothermReading>& readings, std::uint16_t dataMode,
                                         double factor, double molWeight);

}  // namespace NIsothermTable
