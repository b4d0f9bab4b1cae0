#pragma once
// The base of every report type: a stored section of the sample file it belongs to,
// with an error list, available only while the program option flag it names is set.
//
// It lives in NReportOutput because the file layer already has a class of this name:
// the report-options editor's view of a report type (storage/gui/editors). The two are
// to become one; until then the namespace keeps them apart in the program.

#include <cstdint>

#include "reports/model/reporttypes/Report.h"
#include "storage/sections/CoordSubset.h"

namespace NReportOutput {

class CReportTypeBase : public CCoordSubset, public CReport {
public:
    // A report type owned by its section (the sample's report options).
    CReportTypeBase(CCoordSubset* owner, std::uint32_t optionIndex);
    // A report type made through the file manager: its own root section on the file.
    CReportTypeBase(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    // The error list goes first, then the section.
    ~CReportTypeBase() override;

    std::uint32_t GetOptionIndex() const { return m_optionIndex; }
    // Whether the program option flag of the report type is set.
    bool IsEnabled() const;

private:
    std::uint32_t m_optionIndex;
};

}  // namespace NReportOutput
