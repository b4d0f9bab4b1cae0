#pragma once
// COldSummaryReportConverter: takes the summary's item switches from the report
// selection of the oldest sample records. Those records knew none of the later report
// types, so making the converter switches off the summary's sections and items of the
// fit, DFT, nanoparticle, HK, Dubinin and MP results; the record's own bytes then decide
// the single-point, BET, Langmuir, t-plot and BJH items. Everything else keeps what the
// new summary holds.

#include <cstdint>
#include <span>

#include "reports/model/reporttypes/OldReportConverter.h"

class CSummaryReportType;

class COldSummaryReportConverter : public COldReportConverter {
public:
    explicit COldSummaryReportConverter(CSummaryReportType& summary);

    // A record too short to hold the selection bytes changes nothing more.
    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override;

private:
    CSummaryReportType& m_summary;
};
