#pragma once
// COldBETReportConverter: takes the BET report's settings from the records of the
// oldest sample and method formats into the report type it is bound to. What those
// records did not hold is set when the converter is made.

#include "reports/model/reporttypes/OldReportConverter.h"

class CBETReportType;

class COldBETReportConverter : public COldReportConverter {
public:
    explicit COldBETReportConverter(CBETReportType& type);

    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override;
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override;
    void ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr& messages) override;

private:
    struct SLayout {
        std::size_t table, plot, summary, bounds;
    };
    void ConvertBlock(std::span<const std::uint8_t> block, const SLayout& layout);

    CBETReportType& m_type;
};
