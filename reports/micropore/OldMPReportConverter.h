#pragma once
// COldMPReportConverter: takes the MP report's settings from the report block of the
// older method files into the MP report type it is bound to. A block too short for the
// last byte the conversion reads converts nothing.

#include <cstddef>

#include "reports/model/reporttypes/OldReportConverter.h"

class CMPMethodReportType;

class COldMPReportConverter : public COldReportConverter {
public:
    // The last of the four 20-byte graph blocks ends here.
    static constexpr std::size_t kBlockSize = 398;

    explicit COldMPReportConverter(CMPMethodReportType& type);

    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override { Convert(reportBlock); }
    void Convert(std::span<const std::uint8_t> block);

private:
    CMPMethodReportType& m_type;
};
