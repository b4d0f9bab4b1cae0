#pragma once
// The stored base of every report-options section: the selected report numbers, the
// report header's text, title and logo, and the overlay files. The concrete section
// derives from it, owns the record version and builds the available report list. The
// report-options editor of the file layer edits it through IReportOptionsEditing.
//
// Stored body (after the subclass's version byte): u16 inner version 3, u16 selected
// count, 30 x u16 selected numbers, header text, title text, u16 smoothing switch, u16 zero,
// u16 title shown, u16 logo shown, logo file, f64 logo height, f64 logo width, the
// overlay list's record. Reading is all or nothing: a body cut short leaves the section
// as it was.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "core/text/Str.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/overlay/OverlayList.h"
#include "storage/reportservices/ReportOptionsEditing.h"
#include "storage/sections/CoordSubset.h"

class CReportParamTable;

class CReportOptionsBase : public CCoordSubset, public IReportOptionsEditing {
public:
    static constexpr int kMaxSelected = 30;
    static constexpr std::uint16_t kInnerVersion = 3;
    static constexpr unsigned int kDefaultHeaderText = 1898;
    static constexpr double kDefaultLogoHeight = 0.25;
    static constexpr double kDefaultLogoWidth = 2.0;
    static constexpr double kMinLogoSize = 0.1;
    static constexpr double kMaxLogoSize = 7.5;
    static const char16_t* const kDefaultLogoFile;

    explicit CReportOptionsBase(CCoordSubset* parent);
    explicit CReportOptionsBase(Hub* hub);
    ~CReportOptionsBase() override;

    // ---- Available reports and the selection --------------------------------------
    CReportListBase& GetReportList() override { return m_reports; }
    const CReportListBase& GetReportList() const { return m_reports; }
    // Appends the number when an available report answers it and it is not yet selected.
    void AddSelectedReport(std::int32_t reportNumber) override;
    // Removes the first occurrence; the later numbers move down.
    void RemoveSelectedReport(std::int32_t reportNumber) override;
    void ClearSelection();
    bool IsSelected(std::int32_t reportNumber) const;
    bool IsReportSelected(int index) const override;
    int CountSelectedEnabled() const;
    // The n-th selected report in available-list order (from 0); null when there is none.
    virtual CReportTypeBase* GetSelectedReport(int n) const;
    int GetSelectedCount() const { return m_stored.selectedCount; }
    std::uint16_t GetSelectedNumber(int slot) const;

    // ---- Header, title, logo --------------------------------------------------------
    virtual CStr GetHeaderText() const { return m_stored.header.headerText; }
    virtual void SetHeaderText(const CStr& text) { m_stored.header.headerText = text; }
    const CStr& GetTitleText() const { return m_stored.titleText; }
    void SetTitleText(const CStr& text) { m_stored.titleText = text; }
    bool IsTitleShown() const { return m_stored.header.headerOn != 0; }
    void SetTitleShown(bool shown) { m_stored.header.headerOn = shown ? 1 : 0; }
    bool IsLogoShown() const { return m_stored.header.pictureOn != 0; }
    const CStr& GetLogoFile() const { return m_stored.header.pictureFile; }
    double GetLogoHeight() const { return m_stored.header.pictureHeight; }
    double GetLogoWidth() const { return m_stored.header.pictureWidth; }
    // Sizes outside 0.1 to 7.5 inches are brought into that range.
    void SetLogo(bool shown, double width, double height, const CStr& file);
    // Whether the collected data smooths the quantities adsorbed before reports use them.
    bool GetSmoothIsotherm() const { return m_stored.smoothing != 0; }
    void SetSmoothIsotherm(bool on) { m_stored.smoothing = on ? 1 : 0; }
    std::uint16_t GetSmoothingSwitch() const { return m_stored.smoothing; }

    bool AllowsHeaderText() const override { return true; }
    bool AllowsPicture() const override { return true; }
    // The members the editor binds: header text, title shown (headerOn), logo shown,
    // file and size.
    SReportHeaderOptions& GetHeaderOptions() override { return m_stored.header; }

    // ---- Overlays -------------------------------------------------------------------
    OverlayList& GetOverlays() { return m_stored.overlays; }
    const OverlayList& GetOverlays() const { return m_stored.overlays; }
    // Empty for an index outside the list.
    CStr GetOverlayFile(int index) const;
    bool EditOverlayFiles(CWnd* parent) override;

    // ---- Stored form ------------------------------------------------------------------
    void SetDefaults() override { Reset(); }
    virtual void Reset();
    std::size_t GetStoredSize() const override;
    // Version byte, then the body. A body cut short answers 0 and leaves the section
    // as it was, so a damaged file never wipes the user's selection; a version this
    // layout does not read (or none) gives the defaults. Either way the stream fails.
    std::uint16_t Read(std::istream& in) override;
    // The base body, read as the record version the subclass read says.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint16_t ReadBaseBody(std::istream& in, std::uint8_t recordVersion);
    std::uint16_t WriteBaseBody(std::ostream& out) const;
    // Bytes of the base body alone (version byte excluded).
    std::size_t GetBaseBodySize() const;

    // ---- Subclass hooks -----------------------------------------------------------------
    // Converts what records before inner version 2 meant; nothing here.
    virtual void ConvertLegacyOptions() {}
    // The section's own rows of the options summary; none here.
    virtual void AddSectionRows(CReportParamTable&) {}

protected:
    CReportListBase m_reports;

private:
    friend void RegisterReportOptionsBaseDescription(std::function<CStr(int)> reportNumberText);

    void DropUnavailableSelections();

    // The stored fields, apart from the section (which cannot be copied), so that a
    // read can take them whole or not at all.
    struct SStoredFields {
        std::uint16_t selectedCount = 0;
        std::array<std::uint16_t, kMaxSelected> selected{};
        std::uint16_t smoothing = 0;
        CStr titleText;
        SReportHeaderOptions header;  // header text, title and logo shown, logo file and size
        OverlayList overlays;
    };
    SStoredFields m_stored;
};

// Reads and drops the report-list block that bodies before inner version 3 carry:
// a byte, a u16 count n, two bytes, then n + 1 texts (stored form, or 80-byte 8-bit
// fields). False when the stream fails.
bool SkipLegacyReportListBlock(std::istream& in);

// Registers the member description of the report-options base, showing each selected
// report number by reportNumberText. The texts of report numbers belong to the points'
// report identities, which rank above this folder, so the caller hands them in. The
// first registration of the class stays.
void RegisterReportOptionsBaseDescription(std::function<CStr(int)> reportNumberText);
