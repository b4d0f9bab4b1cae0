/*
 * Lets a test steer the report framework without a real report behind it. The constructor fixes
 * the number and the two query answers, while the public fields may be changed at any time and
 * take effect on the next call that reads them. DoInitReport also stores its count argument, so a
 * test can check what the framework passed in. Storage, defaults and editing are reduced to
 * constants that touch neither stream nor state.
 */
#pragma once
// A report type of the framework that answers a chosen number and exclusion query, and
// whether it initialises, how many report pages it has and whether its checks fail.

#include <cstdint>

#include "reports/framework/ReportType.h"

class CTestReportType : public CReportType {
public:
    CTestReportType(std::uint16_t number, bool exclusions, bool usesAll = false)
        : CReportType(static_cast<CCoordSubset*>(nullptr), 0), m_number(number), m_exclusions(exclusions),
          m_usesAll(usesAll)
    {
    }
    unsigned int GetEditorTemplateId() const override { return editorTemplate; }
    unsigned int GetInteractiveTemplateId() const override { return interactiveTemplate; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetName() const override { return CStr(u"Test report"); }
    // The new object starts with its public fields at their initial values, so a test must set
    // them on the very instance the framework will query.
    CReportType* CreateInstance(CCoordSubset*) const override { return new CTestReportType(m_number, m_exclusions); }
    bool ValidationFailed(GADList&) override { return checksFail; }
    bool DoInitReport(GADList&, unsigned int count) override
    {
        initCount = count;
        return initialises;
    }
    int GetPageCount() const override { return pages; }
    bool HasPointExclusions() const override { return m_exclusions; }
    bool UsesAllDataItems() const override { return m_usesAll; }
    // Follows the number, so types with different numbers get different ids: 103 gives 5103. The
    // cast wraps from number 60536 on.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CTestReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return false; }

    unsigned int editorTemplate = 0;
    unsigned int interactiveTemplate = 0;
    bool initialises = true;
    bool checksFail = false;
    int pages = 0;
    // The argument of the latest DoInitReport call, not a tally of calls.
    unsigned int initCount = 0;

private:
    std::uint16_t m_number;
    bool m_exclusions;
    bool m_usesAll;
};
