#pragma once
// CBaseReport: an optional part of a report type's output (a sub-report) that the user
// switches on or off. It stores only its "selected" switch; its name is given by the
// report type that makes it. Sub-reports keep their own error list.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "reports/model/reporttypes/Report.h"

class CBaseReport : public CDataContainer, public CReport {
public:
    static constexpr std::size_t kStoredSize = 3;  // version byte and the u16 switch

    CBaseReport();
    explicit CBaseReport(const CStr& name);
    ~CBaseReport() override;

    bool IsSelected() const { return m_selected != 0; }
    void SetSelected(bool on) { m_selected = on ? 1 : 0; }
    const CStr& GetName() const { return m_name; }
    void SetName(const CStr& name) { m_name = name; }

    // Stored record: version 1, body the u16 switch; newer versions are not read.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CStr GetTypeName() const override { return CStr(u"CBaseReport"); }
    CStr GetOptionsTitle() const override { return m_name; }
    bool CanEdit() const override { return false; }

private:
    friend void RegisterBaseReportDescription();
    std::uint16_t m_selected = 1;
    CStr m_name;
};
