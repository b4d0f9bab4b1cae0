#pragma once
// COldDubininReportConverter: takes the Dubinin report's settings from the report block
// of the older method files into the report type it is bound to, with the affinity
// coefficient stored for the analysis adsorptive. The linearisation plot options and
// both fit ranges keep the values the report type had.

#include "core/text/Str.h"
#include "reports/model/reporttypes/OldReportConverter.h"

class CDubininReportType;

class COldDubininReportConverter : public COldReportConverter {
public:
    // The last byte the conversion reads (the end of the distribution plot block).
    static constexpr std::size_t kBlockSize = 288;

    COldDubininReportConverter(CDubininReportType& type, const CStr& adsorptive)
        : m_type(type), m_adsorptive(adsorptive)
    {
    }

    // The file's adsorptive takes the place of the one the report type knew.
    void SetAdsorptive(const CStr& adsorptiveName) override
    {
        if (!adsorptiveName.IsEmpty())
            m_adsorptive = adsorptiveName;
    }
    void ConvertFormat2(std::span<const std::uint8_t> reportBlock) override { Convert(reportBlock, m_adsorptive); }

    // A block too short for its last field converts nothing; an empty adsorptive name,
    // or a stored inverse that is not a positive number, stores no coefficient.
    void Convert(std::span<const std::uint8_t> block, const CStr& adsorptive);

private:
    CDubininReportType& m_type;
    CStr m_adsorptive;
};
