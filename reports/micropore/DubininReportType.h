#pragma once
// CDubininReportType: the Dubinin micropore report (number 109), stored in block 319 of
// the sample's report options. It fits the Dubinin-Radushkevich and the
// Dubinin-Astakhov linearisations of the sample and its overlays (the Astakhov exponent
// fixed or searched), derives the Astakhov micropore distribution, and writes the two
// tables, the two linearisation plots and the distribution plot.
//
// Stored form, version 5 (396 bytes with the three default coefficients): u8 version,
// 3 x u16 method switches, 4 x u16 page switches, f64 exponent, the distribution plot
// record, the linearisation plot record, the Radushkevich and the Astakhov range (2 x f64
// each), a reserved u16 (0), the column record, the affinity-coefficient record and the
// pressure-range record.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/reference/AdsParameters.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/framework/ReportType.h"
#include "reports/micropore/DUBColumnArray.h"
#include "reports/micropore/DubXIsoPlotData.h"
#include "reports/micropore/DubininEnums.h"
#include "reports/micropore/DubininFits.h"

class CRSGraphAxisData;
class CReportParamTable;
class CRSGraphCurveData;
class CReportGraphData;
class GAD;

class CDubininReportType : public CReportType, public ISummaryResults {
public:
    static constexpr std::uint16_t kReportNumber = 109;
    static constexpr std::uint16_t kBlockId = 319;
    static constexpr std::uint8_t kVersion = 5;
    static constexpr unsigned int kEditorTemplate = 5165;
    static constexpr unsigned int kInteractiveTemplate = 5456;
    static constexpr unsigned int kNameText = 5626;
    static constexpr unsigned int kTitleText = 5629;
    // The program option flag that makes the report available; this model sets it at start.
    static constexpr std::uint32_t kOptionIndex = 0;
    // The version byte and the record's own 56 bytes.
    static constexpr std::size_t kFixedStoredSize = 57;
    static constexpr int kMaxDataSets = 26;
    static constexpr double kDefaultLower = 0.0001;
    static constexpr double kDefaultUpper = 0.05;

    // Page kinds.
    enum EPageKind : int {
        RadushkevichTable = 0,
        AstakhovTable = 1,
        RadushkevichPlot = 2,
        AstakhovPlot = 3,
        DistributionPlot = 4,
        ErrorPage = 5
    };

    CDubininReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CDubininReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CDubininReportType() override;

    // ---- Identity and editors (DubininReportType.cpp) -----------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;
    // The Radushkevich page (0) and the Astakhov page (1).
    int GetInteractivePageCount() override { return 2; }
    CStr GetInteractivePageName(int page) override;
    // The selected switch of the summary: both Dubinin entries of the program-wide table.
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    // The converter of the older method files needs the analysis adsorptive.
    void OnAdsorptiveChanged(const CStr& adsorptive) override { m_adsorptiveName = adsorptive; }

    // ---- Stored form (DubininReportType.cpp) --------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing and conditions (DubininReportTypeOptions.cpp) ------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    bool UsesAllDataItems() const override;  // UsesOverlayFiles
    // Whether a fit range spans less than two decades of relative pressure (HasConditions).
    bool HasConditions() const;
    bool SupportsValidation() const override { return true; }
    bool ValidationFailed(GADList&) override { return HasConditions(); }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddConditionsTable

    // ---- Fits (DubininFits.cpp) ---------------------------------------------------------
    bool PrepareInputs(GADList& isotherms, unsigned int count);
    bool CalculateDataSet(const GAD& isotherm, const SDubininInput& input, SDubininResult& result);
    bool CalcRadushkevich(const SDubininInput& input, SDubininResult& result);
    bool CalcAstakhov(const SDubininInput& input, SDubininResult& result);
    // (-log10(max(x, 1e-9)))^p, p 2 or the sample's Astakhov exponent.
    double XFromRelativePressure(double relativePressure, bool useAstakhovExponent) const;
    // The inverse; a value below 0 counts as 0.
    double RelativePressureFromX(double value, bool useAstakhovExponent) const;
    void SetFitRange(bool astakhov, double lower, double upper);
    double GetWorkingExponent() const { return m_workingExponent; }
    // The fits the last exponent search made (0 without a search).
    int GetLastSearchFitCount() const { return m_searchFits; }

    // ---- Run and pages (DubininReportTypePages.cpp, DubininReportTypePlots.cpp) ---------
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    int GetPageCount() const override;
    int GetPageKind(int page) const;
    CStr GetPageTitle(int page) const override;
    CStr PageKindTitle(int kind) const;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* WriteRadushkevichTable(CReportModel& model, CReportTypeData* report,
                                                CReportDataItemBase* after);
    CReportDataItemBase* WriteAstakhovTable(CReportModel& model, CReportTypeData* report,
                                            CReportDataItemBase* after);
    bool GenerateColumns();
    CStr GetColumnTitle(int kind, bool forRadushkevich) const;
    CReportDataItemBase* WritePlot(int kind, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after);
    void SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, int kind) const;
    void FillFitCurve(CRSGraphCurveData* curve, int kind, int index) const;
    void FillDistributionCurve(CRSGraphCurveData* curve, int kind, int index) const;

    // ---- Summary values: 0 without the sample's result ------------------------------------
    DSurfaceArea GetAstakhovSurfaceArea() const;
    DPoreVolume GetAstakhovPoreVolume() const;
    DPoreVolume GetRadushkevichPoreVolume() const;
    DSurfaceArea GetRadushkevichSurfaceArea() const;
    bool IsDubininAnalysisOn(EDubininAnalysis analysis) const override;
    double GetDubininArea(EDubininAnalysis analysis) const override;
    double GetDubininValue(EDubininAnalysis analysis) const override;

    // ---- Run-time results -----------------------------------------------------------------
    const SDubininInput* GetInput(int index) const;
    const SDubininResult* GetResult(int index) const;
    bool AnyFailed() const { return m_anyFailed != 0; }
    bool ItemFailed(int index) const;
    const CDUBColumnArray& GetRadushkevichColumns() const { return m_drColumns; }
    const std::vector<double>& GetColumnValues(int position, bool forRadushkevich) const;

    // ---- Options (stored), bound in place by the editors ------------------------------------
    std::array<std::uint16_t, DUBFlagCount> methodSelection{1, 0, 1};
    std::array<std::uint16_t, DUBReportCount> reportSelection{1, 0, 0, 0};
    std::array<double, DUBDoubleCount> astakhovExponent{2.0};
    CPlotData distributionPlot;
    CDubXIsoPlotData fitPlot;
    std::array<double, 2> radushkevichRange{kDefaultLower, kDefaultUpper};
    std::array<double, 2> astakhovRange{kDefaultLower, kDefaultUpper};
    CDUBColumnArray columns;
    AdsParameters affinityCoefficients;

private:
    bool On(EDUBFlagEnum flag) const { return methodSelection[static_cast<std::size_t>(flag)] != 0; }
    bool On(EDUBReportEnum flag) const { return reportSelection[static_cast<std::size_t>(flag)] != 0; }
    // The item's own sample's Dubinin options; null without them.
    static const CDubininReportType* OwnOptions(const GAD& isotherm);
    const SDubininResult* SampleResult() const { return GetResult(0); }
    // The rows both tables begin with: the line, the fit range, the micropore values and
    // the affinity coefficient.
    void WriteAnalysisRows(CReportParamTable& table, bool astakhov) const;
    CReportDataItemBase* WriteTableHeading(int kind, CReportModel& model, CReportTypeData* report,
                                           CReportDataItemBase*& last);
    bool FillColumn(std::uint16_t choice, bool forRadushkevich, std::vector<double>& values) const;

    // ---- Run-time state (not stored) ----
    double m_workingExponent = 2.0;
    int m_searchFits = 0;
    std::array<std::unique_ptr<SDubininInput>, kMaxDataSets> m_fitInputs;
    std::array<std::unique_ptr<SDubininResult>, kMaxDataSets> m_fitResults;
    CDUBColumnArray m_drColumns;
    std::array<std::vector<double>, CColumnArray::kColumnCount> m_columnValues;
    std::array<std::vector<double>, CColumnArray::kColumnCount> m_drColumnValues;
    std::uint8_t m_anyFailed = 0;
    std::array<std::uint8_t, kMaxDataSets> m_itemFailed{};
    CStr m_sampleHeading;
    std::array<CStr, kMaxDataSets - 1> m_overlayHeadings;
    CStr m_successHeading;
    CStr m_adsorptiveName;
};

// Registers the member descriptions of the plot options, the column arrays and the
// report type, in that order. Once at start-up; a repeated call changes nothing.
void RegisterDubininReportTypeDescription();
