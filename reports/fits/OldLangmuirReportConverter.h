#pragma once
// COldLangmuirReportConverter: takes the Langmuir report's settings from the records of
// the oldest sample and method formats into the report type it is bound to. What those
// records did not hold is set when the converter is made.

#include "reports/model/reporttypes/OldReportConverter.h"

class CLangmuirReportType;

class COldLangmuirReportConverter : public COldReportConverter {
public:
    explicit COldLangmuirReportConverter(CLangmuirReportType& type);

    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override;
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override;
    void ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr& messages) override;

private:
    // The four f32 axis bounds from the offset: x minimum, x maximum, y minimum, y
    // maximum; a pair of zeros makes that axis automatic.
    void SetLangmuirRanges(std::span<const std::uint8_t> block, std::size_t offset);

    CLangmuirReportType& m_type;
};
