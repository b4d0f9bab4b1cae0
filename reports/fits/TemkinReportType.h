#pragma once
// CTemkinReportType: the Temkin report (number 114), stored in block 325 of the sample's
// report options. It fits V = B ln(A P) to the adsorption points inside its pressure
// range, as a straight line of V against ln P, and reports the heat constant b = RT/B
// (optionally scaled by a monolayer capacity and a reference heat), the constant A and
// the correlation, with a results page, the Temkin plot and the isotherm with the fitted
// curve. Its results are those of the last data set computed; other reports (the summary)
// compute the sample again before they read them.

#include <array>
#include <cstdint>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "core/data/DynamicTable.h"
#include "reports/framework/ReportType.h"
#include "reports/output/plot/LinearFit.h"
#include "reports/model/plot/PlotData.h"
#include "storage/reflection/VXPoint.h"

class CReportGraphData;
class CReportParamTable;
class CRSGraphCurveData;

class CTemkinReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 114;
    static constexpr std::uint16_t kBlockId = 325;
    static constexpr std::uint8_t kVersion = 3;
    static constexpr unsigned int kEditorTemplate = 5272;
    static constexpr unsigned int kNameText = 7241;
    static constexpr unsigned int kReportNameText = 7239;
    // The program option flag that makes the report available; set for every model.
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kMaxDataSets = 26;
    // R in kJ/(mol K).
    static constexpr double kGasConstant = 0.00831441;
    static constexpr int kAuxFlagCount = 3;
    // The row of A the results page and the summary block share.
    static constexpr int kConstantARow = 7251;

    // What a page shows.
    enum EPageKind : int { ErrorPage = 0, ResultsPage = 1, TemkinPlotPage = 2, IsothermPlotPage = 3 };

    CTemkinReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CTemkinReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CTemkinReportType() override;

    // ---- Identity and editor (TemkinReportType.cpp, TemkinReportTypeOptions.cpp) -------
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

    // ---- Stored form (TemkinReportType.cpp) --------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options ------------------------------------------------------------------------
    std::uint16_t useMonolayerCapacity = 0;
    DMonolayerCapacity monolayerCapacity;
    std::uint16_t useReferenceHeat = 0;
    DHeatOfAdsorption referenceHeat;
    std::uint16_t showResults = 1;
    std::uint16_t showTemkinPlot = 1;
    std::uint16_t showIsothermPlot = 0;
    std::array<std::uint16_t, kAuxFlagCount> auxFlags{1, 0, 0};
    CPlotData temkinPlot;
    CPlotData isothermPlot;

    // ---- The run (TemkinReportTypeRun.cpp) ----------------------------------------------
    bool UsesAllDataItems() const override;  // UsesOverlays
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The points of one data set, their fit and results; false when the fit gave up.
    bool Calculate(const GAD& isotherm);
    // The fit over `points` at the analysis temperature T (K).
    bool FitTemkin(double temperature);
    double GetHeatConstant() const { return m_heatConstant; }
    double GetHeatConstantError() const { return m_heatConstantError; }
    double GetConstantA() const { return m_constantA; }
    double GetConstantAError() const { return m_constantAError; }
    const SLinearFit& GetFit() const { return m_fit; }
    const TDynamicTableBase<CVXPoint, 0>& GetPoints() const { return m_points; }
    const TDynamicTableBase<CVXPoint, 0>& GetLnPoints() const { return m_lnPoints; }
    const TDynamicTableBase<CVXPoint, 0>& GetFittedPoints() const { return m_fittedPoints; }
    bool HasFailed() const { return m_failed != 0; }
    bool HasErrorPage() const override { return m_failed != 0; }
    bool IsDataSetFailed(int index) const;

    // ---- Checks (TemkinReportTypeRun.cpp) -------------------------------------------------
    // Each answers true when its check flags the current results; with a table it adds
    // its rows.
    bool CheckConstantA(CReportParamTable* table = nullptr) const;
    bool CheckHeatConstant(CReportParamTable* table = nullptr) const;
    bool SupportsValidation() const override { return true; }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddCheckTable
    bool ValidationFailed(GADList& isotherms) override;                              // HasCheckFailures

    // ---- Pages (TemkinReportTypePages.cpp) ------------------------------------------------
    int GetPageCount() const override;
    int GetPageKind(int page) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* WriteResultsPage(CReportTypeData* report, CReportModel& model, CReportDataItemBase* after);
    CReportGraphData* WriteGraphPage(const CStr& caption, CReportModel& model, CReportTypeData* report,
                                     CReportDataItemBase* after, bool isotherm);
    CRSGraphCurveData* AddTemkinCurves(CReportModel& model, int index, bool isotherm, const CStr& caption);
    // The unit text of the b row for the scaling flags set (the summary shows the same).
    CStr HeatConstantUnitText() const;

private:
    friend void RegisterTemkinReportTypeDescription();

    void ClearResults();
    // The display value of ln 1 (the pressure unit's offset of ln P).
    static double LnPressureOffset();

    enum ELnFit { NoFit, NoLine, Line };
    // ln P of m_points and the line through them.
    ELnFit FitLnLine();
    // b, A, their uncertainties and the fitted points from the line.
    void ApplyLine(double temperature);
    // FitTemkin over the isotherm's points, taking ln P and the line over from the last
    // calculation of that isotherm when its points are the same.
    bool FitIsotherm(const GAD& isotherm);

    // What FitLnLine derived from an isotherm's points: the pages draw every data set
    // again after the run.
    struct SLnFit {
        const GAD* isotherm = nullptr;
        TDynamicTableBase<CVXPoint, 0> points;
        TDynamicTableBase<CVXPoint, 0> lnPoints;
        SLinearFit fit;
        ELnFit result = NoFit;
    };
    std::vector<SLnFit> m_lnFits;

    TDynamicTableBase<CVXPoint, 0> m_points;
    TDynamicTableBase<CVXPoint, 0> m_lnPoints;
    TDynamicTableBase<CVXPoint, 0> m_fittedPoints;
    SLinearFit m_fit;
    double m_heatConstant = 0.0;
    double m_heatConstantError = 0.0;
    double m_constantA = 0.0;
    double m_constantAError = 0.0;
    std::array<std::uint16_t, kMaxDataSets> m_dataSetFailed{};
    std::uint16_t m_failed = 0;
    CReportGraphData* m_currentGraph = nullptr;
};

// Registers the member description of the Temkin options (type caption 3414). Once at
// start-up; a second call changes nothing.
void RegisterTemkinReportTypeDescription();

// The Temkin block of the summary page: when the entry is a Temkin report that can be
// initialised over the list, b and A with their uncertainties of the sample (computed
// again, since the run leaves the last overlay's results), in a table below *last.
// Whether the block was written.
bool AddTemkinSummaryRows(CReportType* entry, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                          CReportDataItemBase** last);
