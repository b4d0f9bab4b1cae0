#pragma once
// A sample's isotherm report (number 102) for the interactive pages' tests: the pages
// take their isotherm graph from it; it has no page, options or stored form of its own.

#include "reports/framework/ReportType.h"

class CIsothermReportStub : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 102;

    explicit CIsothermReportStub(CCoordSubset* owner) : CReportType(owner, 0) {}
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override { return CStr(u"Isotherm"); }
    CReportType* CreateInstance(CCoordSubset* owner) const override { return new CIsothermReportStub(owner); }
    bool ValidationFailed(GADList&) override { return false; }
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    int GetInteractivePageCount() override { return 0; }
    std::uint16_t GetBlockId() const override { return 307; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CIsothermReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Isotherm"); }
    bool CanEdit() const override { return false; }
};
