#pragma once
// Stored bytes of Freundlich options records, field by field as each version lays them
// out, for the record tests and the fuzz seeds.

#include <string>

#include "tests/reports/fits/BETRecordBytes.h"

namespace freundlich_bytes {

struct SPlot {
    double minX, minY, maxX, maxY;
    std::uint16_t overlays = 0;
};

struct SFields {
    std::uint16_t useCapacity = 0;
    double capacity = 1.0;
    std::uint16_t results = 1;
    std::uint16_t plot = 1;
    SPlot freundlichPlot{-5.0, -4.0, 3.0, 4.0};
    std::uint16_t isothermPage = 0;
    SPlot isothermPlot{0.0, 0.0, 1.0, 1000.0};
    std::uint16_t aux[3] = {1, 0, 0};
    double lower = 0.0;
    double upper = 1000.0;
};

// A plot-options record: version 1, curve flags 1 1, both axes automatic, the overlay
// flag, then the two corners.
inline void Plot(CBETRecordBytes& bytes, const SPlot& plot)
{
    bytes.U8(1).U16(1).U16(1).U16(1).U16(1).U16(plot.overlays).Point(plot.minX, plot.minY).Point(plot.maxX,
                                                                                                 plot.maxY);
}

// The record of the version; before version 4 the title block and the layout level come
// first, the isotherm plot only from level 2 and the auxiliary flags from level 3; up to
// version 2 the pressure range is two plain f64.
inline std::string Record(std::uint8_t version, std::uint8_t layout, const SFields& f = {})
{
    CBETRecordBytes bytes;
    bytes.U8(version);
    if (version < 4)
        bytes.Titles().U8(layout);
    bytes.U16(f.useCapacity).F64(f.capacity).U16(f.results).U16(f.plot);
    Plot(bytes, f.freundlichPlot);
    if (layout >= 2) {
        bytes.U16(f.isothermPage);
        Plot(bytes, f.isothermPlot);
    }
    if (layout >= 3)
        bytes.U16(f.aux[0]).U16(f.aux[1]).U16(f.aux[2]);
    if (version <= 2)
        bytes.F64(f.lower).F64(f.upper);
    else
        bytes.Range(f.lower, f.upper, 0);
    return bytes.Str();
}

}  // namespace freundlich_bytes
