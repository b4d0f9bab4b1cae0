#pragma once
// CFreundlichReportType: the Freundlich report (number 113), stored in block 324 of the
// sample's report options. It fits V = K P^(1/n) as a straight line through
// (log10 P, log10 V) of the adsorption points inside its pressure range, for the sample
// and each overlay, and writes a results page with the points, the log-log plot with the
// fitted line and the isotherm with the fitted curve. K, n and their uncertainties are
// read by the summary page; two result checks serve the validation report.

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "reports/model/graph/LinearFitRecord.h"
#include "reports/model/plot/PlotData.h"
#include "storage/reflection/VXPoint.h"

class CReportGraphData;
class CReportParamTable;
class CRSGraphCurveData;
struct SPassFailValues;

class CFreundlichReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 113;
    static constexpr std::uint16_t kBlockId = 324;
    static constexpr std::uint8_t kVersion = 4;
    static constexpr unsigned int kEditorTemplate = 5270;
    static constexpr unsigned int kNameText = 7211;
    static constexpr unsigned int kReportNameText = 7209;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kMaxDataItems = 26;
    // The plot options' flag that draws the overlays.
    static constexpr int kOverlayFlag = kPlotInteractive;
    // The constants' rows the results page and the summary block share.
    static constexpr int kRelativeKRow = 7215;
    static constexpr int kKRow = 7216;
    static constexpr int kNRow = 7214;
    static constexpr int kConstantDecimals = 4;

    enum EPageKind : int { ErrorPage = 0, ResultsPage = 1, FreundlichPlotPage = 2, IsothermPlotPage = 3 };

    CFreundlichReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CFreundlichReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CFreundlichReportType() override;

    // ---- Identity and editor (FreundlichReportType.cpp) ------------------------------------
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

    // ---- Stored form (FreundlichReportType.cpp) --------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing (FreundlichReportTypeOptions.cpp) ---------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options -------------------------------------------------------------------------
    std::uint16_t useMonolayerCapacity = 0;
    DMonolayerCapacity monolayerCapacity;
    std::uint16_t showResults = 1;
    std::uint16_t showFreundlichPlot = 1;
    std::uint16_t showIsothermPlot = 0;
    std::array<std::uint16_t, 3> auxFlags{1, 0, 0};
    CPlotData freundlichPlot;
    CPlotData isothermPlot;

    // ---- The run (FreundlichReportTypeRun.cpp) ---------------------------------------------
    bool UsesAllDataItems() const override;  // UsesOverlays
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The fit of data set `index` of the list; false (and nothing computed) past the list.
    bool Calculate(GADList& isotherms, int index);
    // The fit over `points` as they stand; false when fewer than two points have a
    // positive pressure and quantity.
    bool FitFreundlich();
    bool HasErrorPage() const override { return m_failed != 0; }
    bool IsDataSetFailed(int index) const;

    // Results of the last data set computed: K and its uncertainty in display units of
    // the quantity adsorbed (divided by the capacity when that is set), n and its own.
    double GetK() const { return m_constantK; }
    double GetKError() const { return m_constantKError; }
    double GetN() const { return m_exponentN; }
    double GetNError() const { return m_exponentNError; }
    const SLinearFit& GetFit() const { return m_fit; }
    const TDynamicTableBase<CVXPoint, 0>& GetPoints() const { return m_points; }
    const TDynamicTableBase<CVXPoint, 0>& GetLogPoints() const { return m_logPoints; }
    // The fitted quantity at each point's pressure; worked out when first asked for, as
    // only the isotherm page draws it.
    const TDynamicTableBase<CVXPoint, 0>& GetFittedPoints() const;
    // The unit K is shown with on the results page: the quantity's, or none when K was
    // divided by the capacity.
    CStr GetKUnitText() const;

    // ---- Pages (FreundlichReportTypePages.cpp) ---------------------------------------------
    int GetPageCount() const override;
    int GetPageKind(int page) const;  // -1 past the pages
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* WriteResultsPage(CReportTypeData* report, CReportModel& model, CReportDataItemBase* after);
    CReportGraphData* WriteGraphPage(const CStr& caption, CReportModel& model, CReportTypeData* report,
                                     CReportDataItemBase* after, bool isothermMode);
    CRSGraphCurveData* AddFreundlichCurves(CReportModel& model, int index, bool isothermMode);

    // ---- Checks (FreundlichReportTypeRun.cpp) ----------------------------------------------
    // Each answers true when it flags; with a table it adds its two-line row.
    bool CheckExponent(CReportParamTable* table = nullptr) const;
    bool CheckConstant(CReportParamTable* table = nullptr) const;
    bool SupportsValidation() const override { return true; }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddCheckTable
    bool ValidationFailed(GADList& isotherms) override;                              // HasCheckFailures

private:
    friend void RegisterFreundlichReportTypeDescription();

    // Whether a record's capacity and log-plot corners are ones the options editor accepts.
    bool IsPlausible() const;

    enum ELogFit { TooFewPoints, NoLine, Line };
    // The logarithms of m_points and the line through them.
    ELogFit FitLogLine();
    // n, K and their uncertainties from the line, in the user's units.
    void ApplyLine();
    // FitLogLine for data set `index`, taken from the last calculation of that data set
    // when its points are the same; then ApplyLine. FitFreundlich's answer.
    bool FitDataSet(int index);

    // What FitLogLine derived from a data set's points, by data set: the pages draw every
    // data set again after the run.
    struct SLogFit {
        TDynamicTableBase<CVXPoint, 0> points;
        TDynamicTableBase<CVXPoint, 0> logPoints;
        std::vector<double> logPressures;
        SLinearFit fit;
        ELogFit result = TooFewPoints;
    };
    std::vector<SLogFit> m_logFits;

    TDynamicTableBase<CVXPoint, 0> m_points;
    TDynamicTableBase<CVXPoint, 0> m_logPoints;
    std::vector<double> m_logPressures;  // log10 P of each point of m_points
    mutable TDynamicTableBase<CVXPoint, 0> m_fittedPoints;
    mutable bool m_fittedPending = false;  // the fit stands, its points are not worked out
    SLinearFit m_fit;
    double m_exponentN = 0.0;
    double m_exponentNError = 0.0;
    double m_constantK = 0.0;
    double m_constantKError = 0.0;
    std::uint8_t m_failed = 0;
    std::array<std::uint8_t, kMaxDataItems> m_dataSetFailed{};
    CReportGraphData* m_currentGraph = nullptr;
    // Log headings already written, so a repeated run does not repeat them.
    bool m_sampleHeaderWritten = false;
    std::array<CStr, kMaxDataItems - 1> m_overlayHeaders;
    bool m_overlayNoteWritten = false;
};

// Registers the member description of the Freundlich options (type caption 3413). Once.
void RegisterFreundlichReportTypeDescription();

// The Freundlich block of the summary page below `*last` (K with its uncertainty as the
// results page shows it, n with its own), after the type calculated the sample again.
// Nothing when the type is missing or cannot be initialised; true when written.
bool AddFreundlichSummaryRows(CReportType* type, GADList& isotherms, CReportTypeData* page, CReportModel& model,
                              CReportDataItemBase** last);
