#pragma once
// CDubXIsoPlotData: the plot options of the two Dubinin linearisation plots. The first
// stored form also carried the Radushkevich fit range, which the report takes over when
// it reads a record of that age; later forms store only the plot options.
//
// Stored form, version 2: the CPlotData body. Version 1: the same, then the lower and
// the upper bound as f64.

#include "reports/model/plot/PlotData.h"

class CDubXIsoPlotData : public CPlotData {
public:
    static constexpr std::uint8_t kCurrentVersion = 2;
    static constexpr double kLegacyLower = 0.0001;
    static constexpr double kLegacyUpper = 0.05;

    CDubXIsoPlotData() = default;

    // The plot options' defaults; the legacy bounds stay.
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    std::uint16_t ReadBody(std::istream& in) override;

    // The bounds a version-1 record carried, else those of construction.
    double GetLegacyLower() const { return m_legacyRange[0]; }
    double GetLegacyUpper() const { return m_legacyRange[1]; }

private:
    double m_legacyRange[2] = {kLegacyLower, kLegacyUpper};
};

// Registers the description of the plot options (its CPlotData part only). Once at start-up.
void RegisterDubXIsoPlotDataDescription();
