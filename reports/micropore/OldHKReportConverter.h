#pragma once
// COldHKReportConverter: takes the Horvath-Kawazoe settings of the report block of the
// older method files into the report type it is bound to. The block held the adsorbent's
// and the analysis adsorptive's two diameters and the entered interaction parameter;
// the geometry was always slit. A block too short for the last byte read converts nothing.

#include "reports/model/reporttypes/OldReportConverter.h"

class CHKReportType;

class COldHKReportConverter : public COldReportConverter {
public:
    // The last byte the conversion reads: the end of the second plot block.
    static constexpr std::size_t kRecordSize = 223;

    explicit COldHKReportConverter(CHKReportType& type) : m_type(type) {}

    // The block with the analysis adsorptive of the sample the report type belongs to.
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override;
    // The block, with the name of the adsorptive its diameters belong to.
    void Convert(std::span<const std::uint8_t> record, const CStr& adsorptive);

private:
    CHKReportType& m_type;
};
