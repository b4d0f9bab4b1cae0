/*
 * Gives the editors' tests a concrete report to hang a form on without bringing in real report
 * behavior. Its overrides return constants and take no notice of their arguments, so an instance
 * carries no state beyond what CReportType keeps for its owner. Validation never fails and
 * initialization always succeeds, which leaves the outcome of a test to the editor being tried.
 */
#pragma once
// The sample's isotherm report for the interactive editors' tests: number 102, no page
// and no options of its own.
#include <cstdint>
#include <istream>
#include <ostream>

#include "reports/framework/ReportType.h"

namespace report_editor_test {

constexpr std::uint16_t kIsothermReportNumber = 102;

class CIsothermReportStub : public CReportType {
public:
    explicit CIsothermReportStub(CCoordSubset* owner) : CReportType(owner, 0) {}
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return kIsothermReportNumber; }
    CStr GetName() const override { return CStr(u"Isotherm"); }
    CReportType* CreateInstance(CCoordSubset* owner) const override { return new CIsothermReportStub(owner); }
    bool ValidationFailed(GADList&) override { return false; }
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    int GetInteractivePageCount() override { return 0; }
    std::uint16_t GetBlockId() const override { return 307; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    // Reports 1 without reading from the stream; WriteBody likewise writes nothing.
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CIsothermReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Isotherm"); }
    bool CanEdit() const override { return false; }
};

}  // namespace report_editor_test
