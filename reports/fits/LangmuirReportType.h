#pragma once
// CLangmuirReportType: the Langmuir surface-area report (number 104), stored in block 312
// of the sample's report options. It fits p/Q = p/Qm + 1/(b Qm) over absolute pressure,
// optionally through the isotherm interpolated at its report pressures, and gives the
// monolayer capacity, the Langmuir surface area and the Langmuir constant, with the
// results page, the Langmuir plot, the isotherm plot with the fitted curve, three result
// checks and the graph of its interactive editor.

#include <array>
#include <cstdint>
#include <memory>

#include "conditions/tables/PressureTable.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "reports/model/graph/LinearFitRecord.h"
#include "storage/reflection/VXPoint.h"

class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;

// The scaling of one Langmuir plot: each axis automatic or over the range between the
// two corners (base units), and whether the overlays are drawn.
struct SLangmuirPlotOptions {
    std::uint16_t xAutomatic = 1;
    std::uint16_t yAutomatic = 1;
    std::uint16_t showOverlays = 0;
    CVXPoint minimum{0.0, 0.0};
    CVXPoint maximum{1.0, 1000.0};

    void SetDefaults() { *this = SLangmuirPlotOptions(); }
};

class CLangmuirReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 104;
    static constexpr std::uint16_t kBlockId = 312;
    static constexpr std::uint8_t kVersion = 7;
    static constexpr unsigned int kEditorTemplate = 5113;
    static constexpr unsigned int kInteractiveTemplate = 5453;
    static constexpr unsigned int kNameText = 5131;
    static constexpr unsigned int kCaptionText = 5099;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kMaxDataItems = 26;

    enum EPlot : int { LangmuirPlot = 0, IsothermPlot = 1 };
    enum EPageKind : int { ErrorPage = 0, ResultsPage = 1, LangmuirPage = 2, IsothermPage = 3 };

    CLangmuirReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CLangmuirReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CLangmuirReportType() override;

    // ---- Identity and editors (LangmuirReportType.cpp, LangmuirReportTypeOptions.cpp) ----
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetReportName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;
    // Data taken over from another instrument's file: report range 0 to its selected
    // pressure (absolute), fit range the same.
    void SetRangesFromImport(const SForeignImportRecord& imported) override;

    // ---- Stored form (LangmuirReportType.cpp) -------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing (LangmuirReportTypeOptions.cpp) --------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options ------------------------------------------------------------------------
    std::uint16_t GetShowResultsPage() const { return m_showResultsPage; }
    void SetShowResultsPage(std::uint16_t on) { m_showResultsPage = on; }
    std::uint16_t GetShowLangmuirPlot() const { return m_showLangmuirPlot; }
    void SetShowLangmuirPlot(std::uint16_t on) { m_showLangmuirPlot = on; }
    std::uint16_t GetShowIsothermPlot() const { return m_showIsothermPlot; }
    void SetShowIsothermPlot(std::uint16_t on) { m_showIsothermPlot = on; }
    SLangmuirPlotOptions& GetPlot(EPlot plot) { return plot == LangmuirPlot ? m_langmuirPlot : m_isothermPlot; }
    const SLangmuirPlotOptions& GetPlot(EPlot plot) const
    {
        return plot == LangmuirPlot ? m_langmuirPlot : m_isothermPlot;
    }
    CPressureTable& GetReportPressures() { return m_reportPressures; }
    const CPressureTable& GetReportPressures() const { return m_reportPressures; }
    double GetFitMinimum() const { return m_fitMinimum; }
    double GetFitMaximum() const { return m_fitMaximum; }
    // As the interactive editor moves the fit range.
    void SetFitRange(double minimum, double maximum);
    std::uint16_t GetUseReportPressures() const { return m_useReportPressures; }
    void SetUseReportPressures(std::uint16_t on) { m_useReportPressures = on; }
    // The members the options page binds its fields to.
    std::uint16_t* ShowResultsPageMember() { return &m_showResultsPage; }
    std::uint16_t* ShowLangmuirPlotMember() { return &m_showLangmuirPlot; }
    std::uint16_t* ShowIsothermPlotMember() { return &m_showIsothermPlot; }
    double* FitMinimumMember() { return &m_fitMinimum; }
    double* FitMaximumMember() { return &m_fitMaximum; }
    std::uint16_t& UseReportPressuresMember() { return m_useReportPressures; }

    // ---- Calculation and checks (LangmuirReportTypeRun.cpp) -----------------------------
    bool UsesAllDataItems() const override;  // UsesOverlays
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // One data set into the result members; messages go to the error list.
    void Calculate(const GAD& isotherm);
    double CalculateSurfaceArea(const GAD& isotherm);
    double CalcSurfaceArea(const GAD& isotherm) override { return CalculateSurfaceArea(isotherm); }
    // The results of the last calculation.
    double GetResultSurfaceArea() const { return m_surfaceArea; }
    double GetSurfaceAreaError() const { return m_surfaceAreaError; }
    double GetConstant() const { return m_constant; }
    double GetMonolayerCapacity() const { return m_monolayerCapacity; }
    double GetCorrelation() const { return m_fit.correlation; }
    double GetCrossSection() const { return m_crossSection; }
    const SLinearFit& GetFit() const { return m_fit; }
    const TDynamicTableBase<CVXPoint, 0>& GetFitPoints() const { return m_fitPoints; }
    const TDynamicTableBase<CVXPoint, 0>& GetTransformPoints() const { return m_transformPoints; }
    const TDynamicTableBase<CVXPoint, 0>& GetIsothermPoints() const { return m_isothermPoints; }
    const TDynamicTableBase<double, 0>& GetFittedQuantities() const { return m_fittedQuantities; }
    bool IsInitialised() const { return m_initialised != 0; }
    bool HasErrorPage() const override { return m_failed != 0; }
    bool IsDataItemFailed(int index) const;

    // Each evaluates the current results and answers whether the check is flagged; with
    // a table it adds its two-line row.
    bool CheckConstant(CReportParamTable* table = nullptr) const;
    bool CheckCorrelation(CReportParamTable* table = nullptr) const;
    bool CheckSurfaceArea(CReportParamTable* table = nullptr) const;
    bool SupportsValidation() const override { return true; }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddCheckTable
    bool ValidationFailed(GADList& isotherms) override;                              // HasCheckFailures

    // ---- Pages and graphs (LangmuirReportTypePages.cpp) ---------------------------------
    int GetPageCount() const override;
    EPageKind GetPageKind(int page) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* WriteGraphPage(CReportTypeData* report, CReportModel& model, GADList& isotherms,
                                        CReportDataItemBase* after, EPlot plot);
    CRSGraphCurveData* AddCurvePair(CReportGraphData& graph, CReportModel& model, int index, const CStr& caption,
                                    EPlot plot);
    void FillTransformCurve(CRSGraphCurveData* curve, const GAD& isotherm) const;
    using CReportType::FillIsothermCurve;
    void FillIsothermCurve(CRSGraphCurveData* curve, int index) const;
    static void SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, EPlot plot);
    // The interactive editor's graph and result list.
    int BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms);
    int RefreshInteractiveCurves(CReportGraphData& graph, GADList& isotherms);
    void WriteInteractiveResults(CReportParamTable& table, GADList& isotherms);

private:
    friend class COldLangmuirReportConverter;
    friend void RegisterLangmuirReportTypeDescription();

    void ClearResults();
    CReportDataItemBase* WriteResultsPage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    void AddResultRows(CReportParamTable& table) const;

    // ---- Options (stored) ----
    std::uint16_t m_showResultsPage = 1;
    std::uint16_t m_showLangmuirPlot = 1;
    std::uint16_t m_showIsothermPlot = 0;
    SLangmuirPlotOptions m_langmuirPlot;
    SLangmuirPlotOptions m_isothermPlot;
    CPressureTable m_reportPressures;
    double m_fitMinimum = 0.0;
    double m_fitMaximum = 0.0;
    std::uint16_t m_useReportPressures = 0;

    // ---- Results of the last calculation (not stored) ----
    std::uint8_t m_initialised = 0;
    std::uint8_t m_failed = 0;
    std::array<std::uint8_t, kMaxDataItems> m_dataItemFailed{};
    TDynamicTableBase<CVXPoint, 0> m_isothermPoints;
    TDynamicTableBase<CVXPoint, 0> m_fitPoints;
    TDynamicTableBase<double, 0> m_fittedQuantities;
    TDynamicTableBase<CVXPoint, 0> m_transformPoints;
    SLinearFit m_fit;
    double m_surfaceArea = 0.0;
    double m_surfaceAreaError = 0.0;
    double m_constant = 0.0;
    double m_monolayerCapacity = 0.0;
    double m_crossSection = 0.0;
};

// Registers the member description of the Langmuir options (type caption 3404). Once
// at start-up; a repeated call changes nothing.
void RegisterLangmuirReportTypeDescription();
