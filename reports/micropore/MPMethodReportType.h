#pragma once
// CMPMethodReportType: the MP micropore report (number 110), stored in block 318 of the
// sample's report options. It keeps the thickness equation (Halsey or Harkins-Jura, both
// kept with their parameters), which items it writes (the table, four graphs, the
// summary entries), the table's columns and the graphs' options. Its run replots each
// data set's isotherm as a t-plot, follows the steepest-slope envelope out from the
// origin and reads the fall of the slope over 0.2 Å thickness intervals as the surface
// area of the pores of that hydraulic radius.

#include <array>
#include <cstdint>
#include <memory>

#include "calc/thickness/ClosedFormEquations.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/framework/ReportType.h"
#include "reports/micropore/MPColumnArray.h"
#include "reports/micropore/MPEnums.h"
#include "reports/micropore/MPPlotData.h"
#include "reports/micropore/MPRecords.h"

class CRSGraphCurveData;
class CReportGraphData;

class CMPMethodReportType : public CReportType, public ISummaryResults {
public:
    static constexpr std::uint16_t kReportNumber = 110;
    static constexpr std::uint16_t kBlockId = 318;
    static constexpr std::uint8_t kVersion = 4;
    static constexpr std::uint32_t kOptionIndex = 0;
    // The version byte, the thickness type and the six report items.
    static constexpr std::size_t kFixedStoredSize = 15;
    // The sample and up to 25 overlays.
    static constexpr int kMaxDataSets = 26;
    // The thickness table holds the origin and at most this many points, the boundary
    // table as many boundaries.
    static constexpr int kMaxPoints = 1000;
    static constexpr double kBinWidth = 0.2;

    CMPMethodReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CMPMethodReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CMPMethodReportType() override;

    // ---- Identity (MPMethodReportType.cpp) --------------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override;
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;
    // The report list's selection, kept program-wide for the summary report.
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    // Some graph that is written overlays the other samples.
    bool UsesAllDataItems() const override;
    // The MP report has no validation conditions.
    bool ValidationFailed(GADList&) override { return false; }

    // ---- Stored form (MPMethodReportType.cpp) -------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options ---------------------------------------------------------------------------
    CThicknessFunction::EType GetThicknessType() const { return m_thicknessType; }
    void SetThicknessType(CThicknessFunction::EType type) { m_thicknessType = type; }
    // The stored choice the editor's radio group binds to.
    CThicknessFunction::EType* ThicknessTypeMember() { return &m_thicknessType; }
    HalseyEquation& GetHalsey() { return m_halsey; }
    const HalseyEquation& GetHalsey() const { return m_halsey; }
    HarkinsEquation& GetHarkins() { return m_harkins; }
    const HarkinsEquation& GetHarkins() const { return m_harkins; }
    // The thickness function in use: Harkins-Jura for a type other than 0.
    const CThicknessFunction& GetThicknessFunction() const;
    std::uint16_t GetReportItem(int item) const;
    void SetReportItem(int item, std::uint16_t on);
    MPColumnArray& GetColumns() { return m_columns; }
    const MPColumnArray& GetColumns() const { return m_columns; }
    // Graph 0 to 3; past them the last.
    MPPlotData& GetPlot(int graph);
    const MPPlotData& GetPlot(int graph) const;

    // ---- The run (MPMethodReportTypeRun.cpp) ---------------------------------------------
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // Builds the input of every data set; false when the report cannot be generated.
    bool PrepareInputs(const GADList& isotherms, unsigned int count);
    // Replaces the result by the calculation over the input (an empty slot when the data
    // set has none).
    void Calculate(const SMPInput& input, std::unique_ptr<SMPResult>& result);
    bool HasErrorFlag() const { return m_errorFlag != 0; }
    bool HasErrorPage() const override { return m_errorFlag != 0; }
    bool IsDataSetFailed(int index) const;
    // The input and result of a data set; null when there is none.
    const SMPInput* GetInput(int index) const;
    const SMPResult* GetResult(int index) const;

    // Results of the sample (data set 0); 0 without one.
    DLength GetAverageHydraulicRadius() const;
    DSurfaceArea GetTotalSurfaceArea() const;
    DPoreVolume GetTotalPoreVolume() const;
    DLength GetLargestBoundary() const;
    DLength GetSmallestBoundary() const;

    // What the summary page reads.
    bool HasSampleResults() const override { return GetResult(0) != nullptr && !IsDataSetFailed(0); }
    double GetMPArea() const override { return GetTotalSurfaceArea().GetValue(); }
    double GetMPVolume() const override { return GetTotalPoreVolume().GetValue(); }
    double GetMPLength() const override { return GetAverageHydraulicRadius().GetValue(); }
    double GetMPFirstWidth() const override { return GetSmallestBoundary().GetValue(); }
    double GetMPLastWidth() const override { return GetLargestBoundary().GetValue(); }

    // Column getters: one value per interval of the data set's result in display units
    // (the boundaries one more, the first 0); false without a result.
    bool GetIncrementalPoreVolume(int index, CNumVector<double>& out) const;
    bool GetCumulativePoreVolume(int index, CNumVector<double>& out) const;
    bool GetPoreVolumeDistribution(int index, CNumVector<double>& out) const;
    bool GetIncrementalSurfaceArea(int index, CNumVector<double>& out) const;
    bool GetCumulativeSurfaceArea(int index, CNumVector<double>& out) const;
    bool GetSurfaceAreaDistribution(int index, CNumVector<double>& out) const;
    bool GetHydraulicRadius(int index, CNumVector<double>& out) const;
    bool GetBoundaries(int index, CNumVector<double>& out) const;

    // ---- Pages (MPMethodReportTypePages.cpp) --------------------------------------------
    static constexpr int kErrorItem = 5;
    static constexpr int kErrorKind = 5;
    int GetPageCount() const override;
    // The report item of the page: 0 the table, 1 to 4 a graph, 5 the error page.
    int GetPageItem(int page) const;
    // 0 the table, 1 to 4 by the graph's plot kind, 5 the error page.
    int GetTitleKind(int page) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // One data set's result as a curve of the graph, by the plot kind of the options.
    CRSGraphCurveData* AddResultCurve(CReportModel& model, CReportGraphData& graph, const MPPlotData& options,
                                      int colour, int dataSet, std::uint32_t xAxis, std::uint32_t yAxis);
    // The column values of the sample's result; false when a getter failed.
    bool FillColumns();

    // ---- Options listing (MPMethodReportTypeOptions.cpp) ----------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         bool visible) const;

private:
    friend class COldMPReportConverter;
    friend void RegisterMPMethodReportTypeDescription();

    void Construct();
    bool ReadVersionedBody(std::istream& in, std::uint8_t version);
    void AddOnce(unsigned int stringId, CStr& remembered);
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    CReportDataItemBase* WriteGraphPage(int graph, int page, CReportModel& model, CReportTypeData* report,
                                        GADList& isotherms, CReportDataItemBase* after);
    bool ResultColumn(int index, CNumVector<double>& out, const std::vector<double> SMPResult::*values,
                      double (*convert)(double)) const;

    // ---- Options (stored) ----
    CThicknessFunction::EType m_thicknessType = CThicknessFunction::HarkinsJura;
    HalseyEquation m_halsey;
    HarkinsEquation m_harkins;
    std::array<std::uint16_t, MPReportCount> m_reportItems{};
    MPColumnArray m_columns;
    std::array<MPPlotData, MPPlotCount> m_plots;

    // ---- The run (not stored) ----
    std::array<std::unique_ptr<SMPInput>, kMaxDataSets> m_inputs;
    std::array<std::unique_ptr<SMPResult>, kMaxDataSets> m_results;
    std::uint8_t m_errorFlag = 0;
    std::array<std::uint8_t, kMaxDataSets> m_failed{};
    CStr m_sampleText;
    CStr m_completedText;
    std::array<CStr, kMaxDataSets - 1> m_overlayTexts;
};

// Registers the member descriptions of the MP options (the column array, the plot
// options and the report type). Once at start-up; a second call changes nothing.
void RegisterMPMethodReportTypeDescription();
