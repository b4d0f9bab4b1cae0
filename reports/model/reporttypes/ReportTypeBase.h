#pragma once
// The base of every report type: a stored section of the sample file it belongs to,
// with an error list, available only while the program option flag it names is set.
// The report-options editor of the file layer lists, selects and edits report types
// through IReportTypeEditing.

#include <cstdint>

#include "reports/model/reporttypes/Report.h"
#include "storage/reportservices/ReportTypeEditing.h"
#include "storage/sections/CoordSubset.h"

class CReportTypeBase : public CCoordSubset, public CReport, public IReportTypeEditing {
public:
    // A report type owned by its section (the sample's report options).
    CReportTypeBase(CCoordSubset* owner, std::uint32_t optionIndex);
    // A report type made through the file manager: its own root section on the file.
    CReportTypeBase(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    // The error list goes first, then the section.
    ~CReportTypeBase() override;

    std::uint32_t GetOptionIndex() const { return m_optionIndex; }
    // Whether the program option flag of the report type is set.
    bool IsEnabled() const override;

    // A report type without an editor, or without its template, is not offered for
    // editing.
    bool HasOptions() const override { return CanEdit() && GetEditorTemplateId() != 0; }
    unsigned int GetEditorTemplateId() const override { return 0; }
    // Opens nothing unless the report type has an editor of its own.
    void Edit(CContainer*) override {}

private:
    std::uint32_t m_optionIndex;
};
