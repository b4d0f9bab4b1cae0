#pragma once
// COldIsoReportConverter: takes the isotherm report's settings from the records of the
// oldest sample and method formats, and from the quick-report record of high-pressure
// data sets, into the report type it is bound to. What a record does not hold stays.

#include "reports/model/reporttypes/OldReportConverter.h"

class CIsothermReportType;

class COldIsoReportConverter : public COldReportConverter {
public:
    explicit COldIsoReportConverter(CIsothermReportType& type) : m_type(type) {}

    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override { FromOldSampleRecord(sampleRecord); }
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override { FromOldReportBlock(reportBlock); }
    void ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr&) override
    {
        FromOlderReportBlock(reportBlock);
    }

    // The whole record of the oldest sample files.
    void FromOldSampleRecord(std::span<const std::uint8_t> record);
    // The report block of the older method files.
    void FromOldReportBlock(std::span<const std::uint8_t> block);
    // The report block of the older sample files.
    void FromOlderReportBlock(std::span<const std::uint8_t> block);
    // The quick-report record of a high-pressure data set (its byte 472 selects the
    // relative-pressure plots).
    void FromQuickReportSettings(std::span<const std::uint8_t> record);

private:
    CIsothermReportType& m_type;
};
