#pragma once
// CPsatVsTDC: the stored table of saturation pressure (mmHg) against temperature (K)
// that an adsorptive carries and the Po-from-Psat model reads. A new or reset table
// holds ten nitrogen pairs around its normal boiling point.
//
// Stored form, version 2: u32 count, then count pairs of f64 Psat and f64 T.
// Versions 0 and 1 kept the pairs as a table of points (x = Psat, y = T).

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "isotherm/numeric/PsatVsT.h"

class CStr;
struct SReportTablePlace;

namespace pugi {
class xml_node;
}  // namespace pugi

class CPsatVsTDC : public CDataContainer, public CPsatVsT {
public:
    static constexpr std::uint8_t CurrentVersion = 2;

    CPsatVsTDC();
    CPsatVsTDC(const CPsatVsTDC&) = default;
    CPsatVsTDC& operator=(const CPsatVsTDC&) = default;
    ~CPsatVsTDC() override;

    // The ten nitrogen pairs.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::size_t GetStoredSize() const override;
    // Also takes the legacy version 0, which the general rule refuses. A newer or
    // damaged record gives the defaults and fails the stream, as the general rule does.
    std::uint16_t Read(std::istream& in) override;
    // A short stream keeps the pairs read whole before it and fails; Read then
    // gives the defaults.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // One "point" child per pair, each with "saturationPressure" and "temperature".
    void WriteXml(pugi::xml_node parent) const;

    // Adds the table of the pairs at the place: numbered rows of the saturation
    // pressure and the temperature in the user's units, all columns right-aligned;
    // showTitles false blanks the table's titles. Returns the table's title.
    CStr WriteReportRows(const SReportTablePlace& place, bool showTitles) const;
};
