#pragma once
// A report type that only answers its number, and the catalogue of such types that
// the report-options tests offer.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

class CNumberedReportType : public CReportTypeBase {
public:
    CNumberedReportType(CCoordSubset* owner, std::uint16_t number, CStr name = CStr(u"Report"),
                        std::uint32_t optionIndex = 0)
        : CReportTypeBase(owner, optionIndex), m_number(number), m_name(std::move(name))
    {
    }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return m_name; }
    // Report types' blocks follow the section's block 304 (numbers 100 to 135 give 305 to
    // 340), so a document saved with them is a file the program could have written.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(205 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CNumberedReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return true; }

private:
    std::uint16_t m_number;
    CStr m_name;
};

inline std::vector<ReportTypeMaker> NumberedCatalogue(std::initializer_list<std::uint16_t> numbers)
{
    std::vector<ReportTypeMaker> makers;
    for (std::uint16_t number : numbers)
        makers.push_back([number](CCoordSubset* owner) { return new CNumberedReportType(owner, number); });
    return makers;
}
