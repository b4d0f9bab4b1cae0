#pragma once
// The stored base of every report-options section: the selected report numbers, the
// report header's text, title and logo, and the overlay files. The concrete section
// derives from it, owns the record version and builds the available report list. The
// report-options editor of the file layer edits it through IReportOptionsEditing.
//
// Stored body (after the subclass's version byte): u16 inner version 3, u16 selected
// count, 30 x u16 selected numbers, header text, title text, u16 smoothing switch, u16 zero,
// u16 title shown, u16 logo shown, logo file, f64 logo height, f64 logo width, the
// overlay list's record. A record that cannot be read whole leaves the section with its
// defaults and the read fails. Each report type of the list is its own block of the
// same file (ReadFromFile, WriteToFile).

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "core/text/Str.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/overlay/OverlayList.h"
#include "storage/reportservices/ReportOptionsEditing.h"
#include "storage/sections/CoordSubset.h"

class CReportDataItemBase;
class CReportModel;
class CReportParamTable;
class CReportOptionsBase;
class CReportTypeData;
class CExportOptions;

// Runs the report selection dialog modally on the options; true when the user confirmed.
using ReportSelectDialogRunner = std::function<bool(CReportOptionsBase&)>;
struct SReportSelectDialogRunnerTag;
// Upward hook: the dialog is a window of reports/output/gui, above this Qt-free section.
void SetReportSelectDialogRunner(ReportSelectDialogRunner runner);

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
    // The root section of a stand-alone report-options file, bound to it.
    CReportOptionsBase(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag);
    // A root section bound to its own file through the hub in the open mode.
    CReportOptionsBase(Hub* hub, const CFileSpec& spec, int openMode) : CCoordSubset(hub, spec, openMode, 0) { Reset(); }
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
    // The n-th selected report that is also enabled: the walk that goes with
    // CountSelectedEnabled (GetSelectedReport counts disabled ones too). Null past them.
    CReportTypeBase* GetSelectedEnabledReport(int n) const;
    int GetSelectedCount() const { return m_stored.selectedCount; }
    std::uint16_t GetSelectedNumber(int slot) const;
    // Lets the user tick the selected report types in the report selection dialog, which
    // changes the selection as the ticks change. True when the user confirmed; false when
    // cancelled or when no dialog is installed.
    bool RunReportSelectDialog();

    // ---- Header, title, logo --------------------------------------------------------
    virtual CStr GetHeaderText() const { return m_stored.header.headerText; }
    virtual void SetHeaderText(const CStr& text) { m_stored.header.headerText = text; }
    const CStr& GetTitleText() const { return m_stored.header.headerTitle; }
    void SetTitleText(const CStr& text) { m_stored.header.headerTitle = text; }
    bool IsTitleShown() const { return m_stored.header.headerOn != 0; }
    void SetTitleShown(bool shown) { m_stored.header.headerOn = shown ? 1 : 0; }
    bool IsLogoShown() const { return m_stored.header.pictureOn != 0; }
    const CStr& GetLogoFile() const { return m_stored.header.pictureFile; }
    double GetLogoHeight() const { return m_stored.header.pictureHeight; }
    double GetLogoWidth() const { return m_stored.header.pictureWidth; }
    // Sizes outside 0.1 to 7.5 inches are brought into that range.
    void SetLogo(bool shown, double width, double height, const CStr& file);
    // Whether the collected data smooths the low pressures of the isotherm (reads them off a
    // smoothed curve of pressure against quantity adsorbed) before reports use them.
    bool GetSmoothIsotherm() const { return m_stored.smoothing != 0; }
    void SetSmoothIsotherm(bool on) { m_stored.smoothing = on ? 1 : 0; }
    // The switch as stored (any non-zero value is on), to be put back as it was.
    std::uint16_t GetSmoothingSwitch() const { return m_stored.smoothing; }
    void SetSmoothingSwitch(std::uint16_t stored) { m_stored.smoothing = stored; }

    bool AllowsHeaderText() const override { return true; }
    bool AllowsPicture() const override { return true; }
    // The members the editor binds: description, title and its switch (headerOn), logo
    // shown, file and size.
    SReportHeaderOptions& GetHeaderOptions() override { return m_stored.header; }

    // ---- Overlays -------------------------------------------------------------------
    OverlayList& GetOverlays() { return m_stored.overlays; }
    const OverlayList& GetOverlays() const { return m_stored.overlays; }
    // Empty for an index outside the list.
    CStr GetOverlayFile(int index) const;
    bool EditOverlayFiles(CWnd* parent) override;

    // ---- Stored form ------------------------------------------------------------------
    // The section's own block, then every report type's block in list order. A type
    // whose block is missing or empty takes its defaults; a type whose block cannot be
    // read takes its defaults too, and the others are still read, so that no type
    // loses its stored options at the next save because one before it was damaged.
    // 0 when the section's block or any type's block failed.
    int ReadFromFile(CSubsetFile* file) override;
    // The section's block, then each type's block; 0 at the first failure (the blocks
    // written before stay written).
    int WriteToFile(CSubsetFile* file) override;
    void SetDefaults() override { Reset(); }
    virtual void Reset();
    std::size_t GetStoredSize() const override;
    // Version byte, then the body. A version this layout does not read (or none) or a
    // body cut short gives the defaults, and the stream fails.
    std::uint16_t Read(std::istream& in) override;
    // The base body, read as the record version the subclass read says.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint16_t ReadBaseBody(std::istream& in, std::uint8_t recordVersion);
    std::uint16_t WriteBaseBody(std::ostream& out) const;
    // Bytes of the base body alone (version byte excluded).
    std::size_t GetBaseBodySize() const;

    // ---- The options listing -----------------------------------------------------------
    // The section's part of the options report and of an export page, after the item:
    // a name/value table (names shown when the export's headings switch is on) with the
    // header text, the title and logo rows, the subclass's rows and one row per overlay
    // file; then a line per available report saying whether it is selected, a selected
    // report's own summary following its line. The last item written (the item itself
    // without a page).
    virtual CReportDataItemBase* AddOptionsSummary(CReportTypeData* page, CReportModel& model,
                                                   const CExportOptions& options, CReportDataItemBase* after) const;

    // ---- Subclass hooks -----------------------------------------------------------------
    // Converts what records before inner version 2 meant; nothing here.
    virtual void ConvertLegacyOptions() {}
    // The subclass's own rows of the options listing, after the logo rows; none here.
    virtual void AddOptionRows(CReportParamTable&) const {}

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
        SReportHeaderOptions header;  // description, title, title and logo shown, logo file and size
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
