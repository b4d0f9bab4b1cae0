#pragma once
// CPageFlagReportType: the shape the sample-log and options reports share. One stored
// flag says whether the report writes its one page; the page is the sample's own record
// (its log, its settings), so there is no calculation, no editor and nothing to check.
// Stored record: the version byte and the flag (i16); the older versions carry the
// legacy titles before it, which each type's reader skips.

#include <array>
#include <cstdint>

#include "reports/framework/ReportType.h"

class CPageFlagReportType : public CReportType {
public:
    static constexpr std::size_t kStoredSize = 3;
    static constexpr std::uint32_t kOptionIndex = 0;

    CPageFlagReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CPageFlagReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);

    std::int16_t GetPageFlag() const { return m_pageFlag[0]; }
    // Where the flag lies in the object, for the member description.
    static std::uint32_t PageFlagOffset(const CPageFlagReportType& type);
    void SetPageFlag(std::int16_t on) { m_pageFlag[0] = on; }

    unsigned int GetEditorTemplateId() const override { return 0; }
    bool CanEdit() const override { return false; }
    int GetPageCount() const override { return m_pageFlag[0] != 0 ? 1 : 0; }
    // False, after the no-sample-data message, over an empty list.
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    bool ValidationFailed(GADList&) override { return false; }

    void SetDefaults() override { m_pageFlag[0] = 1; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t WriteBody(std::ostream& out) const override;

protected:
    // The flag at the end of every version's body.
    std::uint16_t ReadFlag(std::istream& in);

    // Indexed by the type's one-value enumeration (the description lists it as an array).
    std::array<std::int16_t, 1> m_pageFlag{1};
};
