#pragma once
// COldBJHReportConverter: takes the BJH report's settings from the records of the
// oldest sample formats into the BJH report type it is bound to. A record too short
// for the last byte a conversion reads converts nothing.

#include "reports/model/reporttypes/OldReportConverter.h"

class CBJHBaseReportType;

class COldBJHReportConverter : public COldReportConverter {
public:
    // The least sizes of the two records: the last byte each conversion reads.
    static constexpr std::size_t kSampleRecordSize = 8496;
    static constexpr std::size_t kReportBlockSize = 288;

    explicit COldBJHReportConverter(CBJHBaseReportType& type);

    // The oldest sample record.
    void ConvertFormat1(std::span<const std::uint8_t> sampleRecord) override;
    // The BJH report block of the older sample files; one setting it cannot carry over
    // adds a note to the messages.
    void ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr& messages) override;

private:
    CBJHBaseReportType& m_type;
};
