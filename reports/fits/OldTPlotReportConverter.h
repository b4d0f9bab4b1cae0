#pragma once
// COldTPlotReportConverter: takes the t-plot report's settings from the records of the
// oldest sample and method formats into the report type it is bound to. What those
// records did not hold (the newer curves and the area source) is set when the
// converter is made.

#include "reports/model/reporttypes/OldReportConverter.h"

class CTPlotReportType;

class COldTPlotReportConverter : public COldReportConverter {
public:
    explicit COldTPlotReportConverter(CTPlotReportType& type);

    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override;
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override;
    void ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr& messages) override;

private:
    CTPlotReportType& m_type;
};
