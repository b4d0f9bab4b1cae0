#pragma once
// CSummaryReportType: the summary report (number 100), one page of the headline results
// of every other report type of the sample. Its options switch each of the 31 summary
// items and six sections of the page, choose the three single-point relative pressures
// (surface area, adsorption and desorption total pore volume) and hold four pass/fail
// tests. Each pressure has a working copy, which the page replaces by the pressure of the
// point it used.
//
// Stored record (block 306), version 10, little-endian: the option members below in
// their declaration order, except that the four pass/fail tests (each its own body with
// its own version byte) come after showMPLength and the six DH flags and the DFT
// dual-model flag come after them; 100 bytes plus the tests. Older versions start with
// the obsolete titles block and lack later fields (ReadBody says which fill value each
// takes); version 1 holds only reportFlag, the item switches then follow the marks a
// version-1 report list left (DeriveFromLegacyMarks). Version 0, a newer version or a
// record that breaks off gives the defaults.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/framework/ReportType.h"

class CBETReportType;
class CReportParamTable;

class CSummaryReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 100;
    static constexpr std::uint16_t kBlockId = 306;
    static constexpr std::uint8_t kVersion = 10;
    static constexpr unsigned int kEditorTemplate = 5260;
    static constexpr unsigned int kNameText = 6169;
    static constexpr unsigned int kTitleText = 6200;
    static constexpr int kItemCount = 31;
    static constexpr int kTestCount = 4;
    // Which single-point pressure.
    enum EPressure : int { AdsorptionVolume = 0, DesorptionVolume = 1, SurfaceArea = 2 };
    // Which single-point pore volume.
    enum EBranch : int { Adsorption = 0, Desorption = 1 };

    CSummaryReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CSummaryReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CSummaryReportType() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    bool HasPointExclusions() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    // The summary takes no part in the validation report.
    bool ValidationFailed(GADList&) override { return false; }
    // The summary computes its results while it writes its page.
    bool DoInitReport(GADList&, unsigned int) override { return true; }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    int GetPageCount() const override { return reportFlag != 0 ? 1 : 0; }
#pragma GCC diagnostic pop
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* page, CReportModel& model, const CExportOptions& options,
                                           CReportDataItemBase* after) override;

    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }

    // ---- Item switches -----------------------------------------------------------------
    // The option flag of summary item 0..30; null for another index.
    std::uint16_t* ItemFlag(int item);
    const std::uint16_t* ItemFlag(int item) const;
    // Switches on the items a newly added report type contributes; other numbers
    // change nothing.
    void SelectItemsOfReport(std::uint16_t reportNumber);
    // Every item flag and the six section flags to the value; reportFlag, the pressures
    // and the tests stay.
    void SelectAll(std::uint16_t value);
    // 0 the adsorption volume, 1 the desorption volume, 2 the surface area; other values
    // change nothing.
    void SetSinglePointFlag(int which, std::uint16_t value);
    // The item switches of the nine report types a version-1 report list could select:
    // on where that type's last-read show-in-summary flag and its legacy mark are both
    // set. Called by the version-1 body reader and by the report options once a
    // version-1 file is read.
    void DeriveFromLegacyMarks() override;

    // ---- Single-point pressures --------------------------------------------------------
    // Sets the option and its working copy; false, and nothing changed, for another
    // index than the three pressures.
    bool SetSinglePointPressure(int which, double pressure);
    // The working copy: desorption volume or surface area, any other index the
    // adsorption volume's.
    double GetSinglePointPressure(int which) const;
    // The option itself (0 or less: the point nearest 0.3 inside the BET range).
    double GetSinglePointOption(int which) const;
    // The surface-area pressure back to the automatic choice.
    void ClearSinglePointPressure();
    // A new analysis adsorptive puts the surface-area pressure back to the automatic choice.
    void OnAdsorptiveChanged(const CStr&) override { ClearSinglePointPressure(); }
    void SetChosenPressure(int index, double pressure) override { SetSinglePointPressure(index, pressure); }

    // ---- The page and the calculations only the summary makes (SummaryReportPage.cpp) ----
    // The one page: the headline results of the sample's other report types, which it
    // initialises itself, and the pass/fail judgements. The page index is not used.
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // The single-point BET area of the isotherm at the surface-area pressure (automatic:
    // the point nearest 0.3 inside the sample's BET ranges). False, and in the automatic
    // case nothing changed, without a point or a BET report.
    bool ComputeSinglePointArea(const GAD& isotherm);
    // The total pore volume of each branch at its pressure, from the first isotherm;
    // with a BJH adsorption report also the pore size at that pressure. True when either
    // branch was found; a branch not found keeps its earlier values but is not valid.
    bool ComputeSinglePointPoreVolumes(const GADList& isotherms, CReportType* bjhAdsorption);
    // 4V/A of each valid branch over the first area found of: an initialised BET report,
    // the Langmuir area (given when its report is there and initialised), the
    // single-point area. False, widths unchanged, without an area.
    bool ComputeAveragePoreWidths(const GADList& isotherms, const CBETReportType* bet, CReportType* bjh,
                                  std::optional<double> langmuirArea);
    // 6 / (area x density) in Angstrom; 0 when the product is 0.
    static DNanoparticleSize ComputeNanoparticleSize(double area, double density);
    // The rows of the single-point dialog: each branch's volume, pressure and pore
    // size, then the single-point area and its pressure.
    void WriteSinglePointDetails(CReportParamTable& table, const GADList& isotherms);

    // ---- Working results of the last run (not stored) ----------------------------------
    bool IsSinglePointAreaValid() const { return m_singlePointAreaValid != 0; }
    double GetSinglePointArea() const { return m_singlePointArea; }
    bool IsSinglePointVolumeValid(EBranch branch) const { return m_singlePointVolumeValid[branch] != 0; }
    DPoreVolume GetSinglePointVolume(EBranch branch) const;
    DPoreSize GetSinglePointPoreSize(EBranch branch) const;
    bool IsAverageWidthValid(EBranch branch) const { return m_averageWidthValid[branch] != 0; }
    DPoreSize GetAverageWidth(EBranch branch) const;
    const CStr& GetAverageWidthSource() const { return m_averageWidthSource; }

    // ---- Stored form -------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options, in declaration order (flags: 0 off, 1 on) ----------------------------
    std::uint16_t reportFlag = 0;  // the page is written
    std::uint16_t showSinglePointArea = 0;
    double singlePointAreaPressure = 0.0;
    std::uint16_t showBETArea = 0;
    std::uint16_t showLangmuirArea = 0;
    std::uint16_t showTPlotMicroporeArea = 0;
    std::uint16_t showTPlotExternalArea = 0;
    std::uint16_t showBJHAdsorptionArea = 0;
    std::uint16_t showBJHDesorptionArea = 0;
    std::uint16_t showDHAdsorptionArea = 0;
    std::uint16_t showDHDesorptionArea = 0;
    std::uint16_t showSinglePointAdsorptionVolume = 0;
    double singlePointAdsorptionPressure = 0.0;
    std::uint16_t showSinglePointDesorptionVolume = 0;
    double singlePointDesorptionPressure = 0.0;
    std::uint16_t showTPlotMicroporeVolume = 0;
    std::uint16_t showBJHAdsorptionVolume = 0;
    std::uint16_t showBJHDesorptionVolume = 0;
    std::uint16_t showDHAdsorptionVolume = 0;
    std::uint16_t showDHDesorptionVolume = 0;
    std::uint16_t showAveragePoreWidth = 0;
    std::uint16_t showBJHAdsorptionPoreWidth = 0;
    std::uint16_t showBJHDesorptionPoreWidth = 0;
    std::uint16_t showDHAdsorptionPoreWidth = 0;
    std::uint16_t showDHDesorptionPoreWidth = 0;
    std::uint16_t showFreundlich = 0;
    std::uint16_t showTemkin = 0;
    std::uint16_t showAlphaS = 0;
    std::uint16_t showDFTPoreSize = 0;
    std::uint16_t showDFTSurfaceEnergy = 0;
    std::uint16_t showNanoparticleSize = 0;
    std::uint16_t showDFTDualModel = 0;
    std::uint16_t showHKPoreVolume = 0;
    std::uint16_t showHKPoreWidth = 0;
    std::uint16_t showDubininArea1 = 0;
    std::uint16_t showDubininValue1 = 0;
    std::uint16_t showDubininArea2 = 0;
    std::uint16_t showDubininVolume2 = 0;
    std::uint16_t showMPArea = 0;
    std::uint16_t showMPVolume = 0;
    std::uint16_t showMPLength = 0;
    CSummaryPassFail passFail[kTestCount];

private:
    // The fields the record holds in this version; fields absent from an older one
    // take their fill value or keep what they held.
    bool ReadFields(std::istream& in, std::uint8_t version);
    // Every option as after a reset but reportFlag.
    void SetOptionDefaults();

    // Working copies of the three pressures, by EPressure.
    double m_pressureUsed[3] = {0.0, 0.0, 0.0};
    CStr m_averageWidthSource;
    // The single-point pore size at a branch's working pressure (fresh BJH copy).
    double PoreSizeAtPressure(CReportType& bjhAdsorption, double pressure, const GAD& isotherm) const;

    std::uint8_t m_singlePointAreaValid = 0;
    double m_singlePointArea = 0.0;
    std::uint8_t m_singlePointVolumeValid[2] = {0, 0};
    double m_singlePointVolume[2] = {0.0, 0.0};
    double m_singlePointPoreSize[2] = {0.0, 0.0};
    std::uint8_t m_averageWidthValid[2] = {0, 0};
    double m_averageWidth[2] = {0.0, 0.0};
};

// The report type's data-item count for the list, then its DoInitReport with it.
bool InitReportOverData(CReportType& type, GADList& isotherms);

// Registers the member descriptions of the summary options, 41 entries, and of a
// pass/fail test's place among them. Called once at start-up.
void RegisterSummaryReportTypeDescription();
