#pragma once
// CBJHBaseReportType: the options shared by the BJH adsorption and desorption (106,
// 107) and Dollimore-Heal adsorption and desorption (120, 121) report types, stored in
// blocks 315, 316, 331 and 332 of the sample's report options. It keeps all six
// thickness curves (so switching curves keeps each one's parameters), which one the
// calculation uses, the pore range, the BJH pore fraction, the correction, where the
// cumulative sums start, the smoothing of derivatives, the fixed pore sizes of the
// tabular page, the adsorbate property factors, the tabular columns, the six graphs
// and which pages are written. The four final classes differ only in the constants
// they answer; everything else branches on IsBJH and IsAdsorption.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/poresize/BJHCalc.h"
#include "calc/poresize/ImportedPoreDistribution.h"
#include "calc/reference/AdsParameters.h"
#include "calc/reference/FixedPoreTable.h"
#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/framework/ReportType.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/poresize/BJHColumnArray.h"
#include "reports/poresize/BJHEnums.h"

class CImportedPoreDataSetList;
class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;

// What tells the four report types apart.
struct SBJHTypeConstants {
    std::uint16_t reportNumber;
    std::uint16_t blockId;
    unsigned int dialogId;  // of the generic report editors
    unsigned int nameId;
    const char16_t* typeName;
    unsigned int titleId;
    unsigned int branchId;
    unsigned int methodId;
    bool adsorption;
    bool bjh;
    unsigned int editorTemplate;
    unsigned int interactiveTemplate;
};

class CBJHBaseReportType : public CReportType, public ISummaryResults {
public:
    static constexpr std::uint8_t kVersion = 8;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr double kDefaultPoreMin = 17.0;
    static constexpr double kDefaultPoreMax = 3000.0;

    ~CBJHBaseReportType() override;

    // ---- The constants of each final class -------------------------------------------
    std::uint16_t GetBlockId() const override { return m_constants.blockId; }
    unsigned int GetEditorTemplateId() const override { return m_constants.dialogId; }
    std::uint16_t GetReportNumber() const override { return m_constants.reportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    bool IsAdsorption() const { return m_constants.adsorption; }
    bool IsBJH() const { return m_constants.bjh; }
    // The branch word (adsorption or desorption) and the method's word in titles and
    // messages, as string ids.
    unsigned int GetBranchName() const { return m_constants.branchId; }
    unsigned int GetMethodName() const { return m_constants.methodId; }

    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    // Opens the options editor (its form, not the generic editors' one, must be there).
    void Edit(CContainer* window) override;
    unsigned int GetOptionsTemplateId() const { return m_constants.editorTemplate; }
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return m_constants.interactiveTemplate; }
    // The mark of a version-1 report list: the second summary flag of both BJH types,
    // whichever of the four classes is marked.
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;

    // ---- Stored form (BJHBaseReportType.cpp) -----------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing and XML (BJHBaseReportTypeOptions.cpp) ------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    // The BJH types only: the Dollimore-Heal types have no element of their own. The
    // adsorbate property factor is that of the sample's analysis adsorptive.
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const override;
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions, const CStr& adsorptive) const;
    // The adsorbate property factor of the adsorptive (compared without regard to
    // case); 0 for an adsorptive without an entry.
    double GetAdsorbatePropertyFactor(const CStr& adsorptive) const;

    // ---- The run (BJHBaseReportTypeRun.cpp) -------------------------------------------
    // The sample and up to 25 overlays.
    static constexpr int kMaxDataItems = 26;
    // Some written graph page overlays the other data items.
    bool UsesAllDataItems() const override;
    // One calculation per data item, each with the options of its own sample; false
    // when the list is unusable or the sample's calculation failed.
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The calculation of data item index; a shared default one (status 8, totals -1)
    // when there is none.
    const CBJHCalc& GetCalculation(int index) const;
    bool IsDataItemFailed(int index) const;
    bool HasErrorPage() const override { return m_anyFailed; }
    DPoreVolume GetTotalPoreVolume() const;
    DSurfaceArea GetTotalPoreArea() const;
    // 4 V / A, in Å.
    DPoreSize GetAveragePoreDiameter() const;
    // The pore diameter (Å) of the relative pressure with the selected thickness curve
    // and the adsorptive's property factor; 0 when either is unusable or x is outside (0, 1).
    double PoreDiameterAt(double relativePressure, const CStr& adsorptive) const;
    // The incremental distribution of the data item: closing boundary diameters against
    // incremental pore volumes. Nothing for an index past the data items.
    void ExportResults(SReportResults& results, int index) override;

    // ---- Pages (BJHBaseReportTypePages.cpp) ---------------------------------------------
    static constexpr int kErrorSlot = -1;
    static constexpr int kNoSlot = -2;
    static constexpr int kErrorKind = 7;
    int GetPageCount() const override;
    // kErrorSlot, 0 for the tabular page, 1 to 6 for graph page j, kNoSlot past the pages.
    int PageToSlot(int page) const;
    // 0 tabular, 1 to 6 by the graph's kind, 7 the error page; -1 past the pages.
    int PageKind(int page) const;
    CStr PageKindTitle(int kind) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;

    // ---- Validation conditions (BJHBaseReportTypeConditions.cpp) -------------------------
    bool SupportsValidation() const override { return true; }
    // Whether any of the three conditions fails over the list's sample.
    bool ValidationFailed(GADList& isotherms) override;
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;
    // The three conditions, each with its row when a table is given; true when one fails
    // (without a table the first failure answers).
    bool CheckConditions(const GADList& isotherms, CReportParamTable* table) const;

    // ---- Tabular columns (BJHBaseReportTypeColumns.cpp) ----------------------------------
    // The column's values of the data item in display units; false for a failed
    // calculation or a value above 11 (0 empties the vector).
    bool ComputeColumn(CNumVector<double>& out, int value, int item) const;
    CStr ColumnHeading(int value) const;
    // Computes the six slots for the sample; false (with message 1028 or 1029) when
    // the table cannot be made.
    bool CheckColumns();
    const std::vector<double>& GetColumnValues(int slot) const;

    // ---- Graph pages and the interactive graph (BJHBaseReportTypeGraphs.cpp,
    //      BJHBaseReportTypeInteractive.cpp) ---------------------------------------------
    // A curve variant is a graph's title kind less 1: 0 cumulative pore volume, 1 dV/dD,
    // 2 dV/dlog(D), 3 cumulative pore area, 4 dA/dD, 5 dA/dlog(D).
    static constexpr int kCurveVariantCount = 6;
    // The title kind of a graph kind: 3 to 7 give 2 to 6, every other kind 1.
    static int GraphTitleKind(int graphKind);
    CStr XAxisTitle() const;
    // Empty for a variant outside 0 to 5.
    CStr YAxisTitle(int variant) const;
    // A curve "<method> Plot <n>" over two new columns, drawn as the plot's switches say.
    CRSGraphCurveData* AddPlotCurve(CReportModel& model, CReportGraphData& graph, const CBJHPlotData& plot,
                                    unsigned int curveNumber, std::uint32_t xAxis, std::uint32_t yAxis) const;
    // Refills the curve with the variant's points of the data item; empty when the
    // sample's or the checked item's calculation failed. Nothing without a curve.
    void FillCurve(CRSGraphCurveData* curve, int variant, int checkedItem, int item) const;
    // The editor's graph: per data item a curve pair (cumulative and dlog(D) of volume,
    // or of area), and for volume the imported distributions' pairs.
    void InitInteractiveGraph(bool volume, CReportModel& model, CReportGraphData& graph, const GADList& isotherms);
    // Refills those curves; a curve the graph no longer has is skipped.
    void UpdateInteractiveGraph(bool volume, CReportGraphData& graph, const GADList& isotherms) const;

    // ---- The summary report's pore-size results (BJHBaseReportTypeRun.cpp) -------------
    bool HasSampleResults() const override { return !m_calculations.empty() && !IsDataItemFailed(0); }
    double GetCumulativeArea() const override;
    double GetCumulativeVolume() const override;
    double GetAverageWidth() const override;
    CStr GetRangeLowerText() const override;
    CStr GetRangeUpperText() const override;
    double ComputePoreSizeAtPressure(double relativePressure, const CStr& adsorptive) override;

    // ---- Options ------------------------------------------------------------------------
    CThicknessFunction::EType GetThicknessEquation() const { return m_thicknessEquation; }
    void SetThicknessEquation(CThicknessFunction::EType type) { m_thicknessEquation = type; }
    // The equation of curve type 0 to 5; null for any other.
    Equation* GetEquation(int type);
    const Equation* GetEquation(int type) const;
    // The equation the selector names; null for a selector outside 0 to 5.
    Equation* GetSelectedEquation() { return GetEquation(m_thicknessEquation); }
    const Equation* GetSelectedEquation() const { return GetEquation(m_thicknessEquation); }
    DPoreSize GetPoreDiameterMin() const;
    DPoreSize GetPoreDiameterMax() const;
    void SetPoreRange(double minimum, double maximum);
    // The BJH pore fraction; 0 for the Dollimore-Heal types, which do not use it.
    double GetPoreFraction() const { return IsBJH() ? m_poreFraction : 0.0; }
    double GetStoredPoreFraction() const { return m_poreFraction; }
    void SetPoreFraction(double fraction) { m_poreFraction = fraction; }
    std::uint16_t GetReportSelection(int index) const;
    void SetReportSelection(int index, std::uint16_t on);
    std::uint16_t GetTabularIntervals() const { return m_tabularIntervals; }
    void SetTabularIntervals(std::uint16_t intervals) { m_tabularIntervals = intervals; }
    std::uint16_t GetSmoothDerivative() const { return m_smoothDerivative; }
    void SetSmoothDerivative(std::uint16_t on) { m_smoothDerivative = on; }
    CBJHCalc::ECorrection GetCorrection() const { return m_correction; }
    void SetCorrection(CBJHCalc::ECorrection correction) { m_correction = correction; }
    std::uint16_t GetCumulativeFromSmall() const { return m_cumulativeFromSmall; }
    void SetCumulativeFromSmall(std::uint16_t fromSmall) { m_cumulativeFromSmall = fromSmall; }
    CFixedPoreTable& GetFixedPoreTable() { return m_fixedPoreTable; }
    const CFixedPoreTable& GetFixedPoreTable() const { return m_fixedPoreTable; }
    AdsParameters& GetAdsorbateParameters() { return m_adsorbateParameters; }
    const AdsParameters& GetAdsorbateParameters() const { return m_adsorbateParameters; }
    BJHColumnArray& GetColumns() { return m_columns; }
    const BJHColumnArray& GetColumns() const { return m_columns; }
    // The stored options the editors' fields bind to.
    CThicknessFunction::EType* ThicknessEquationMember() { return &m_thicknessEquation; }
    double* PoreRangeLowerMember() { return &m_poreDiameterMin; }
    double* PoreRangeUpperMember() { return &m_poreDiameterMax; }
    double* PoreFractionMember() { return &m_poreFraction; }
    std::uint16_t* SmoothDerivativeMember() { return &m_smoothDerivative; }
    CBJHCalc::ECorrection* CorrectionMember() { return &m_correction; }
    std::uint16_t* CumulativeFromSmallMember() { return &m_cumulativeFromSmall; }
    std::uint16_t* TabularIntervalsMember() { return &m_tabularIntervals; }
    // The options of graph page index + 1 (index 0 to 5); past the six, the last.
    CBJHPlotData& GetPlot(int index);
    const CBJHPlotData& GetPlot(int index) const;

protected:
    CBJHBaseReportType(const SBJHTypeConstants& constants, CCoordSubset* owner, std::uint32_t optionIndex);
    CBJHBaseReportType(const SBJHTypeConstants& constants, Hub* hub, const CFileSpec& spec, int codeMode,
                       std::uint32_t optionIndex);

private:
    friend class COldBJHReportConverter;
    friend void RegisterBJHReportTypeDescriptions();

    // "BJH" and "DH" of the readers' rules: by report number, so neither holds for a
    // number of another type.
    bool StoredAsBJH() const;
    bool StoredAsDH() const;
    bool ReadEquations(std::istream& in, std::uint8_t version);
    void ApplyOldGraphKinds(const std::array<std::uint16_t, 8>& kinds);
    // The analysis adsorptive of the sample that holds these options (empty without one).
    CStr GetOwnersAdsorptive() const;
    CReportDataItemBase* AddTabularOptions(CReportTypeData* report, CReportModel& model, bool titled,
                                           CReportDataItemBase* after) const;

    void BuildInput(CBJHCalc::SInput& input, const GAD& isotherm) const;
    void AddStatusMessages(std::int32_t status, bool sample);
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, const GADList& isotherms,
                                        CReportDataItemBase* after);
    CReportDataItemBase* WriteGraphPage(int slot, CReportModel& model, CReportTypeData* report,
                                        const GADList& isotherms, CReportDataItemBase* after);
    // The name of the correction (Standard for an unknown one) and of the selected
    // thickness curve (empty for an unknown selector).
    CStr CorrectionName() const;
    CStr CurveName() const;
    // The caption of data item index; empty past the list.
    static CStr ItemCaption(const GADList& isotherms, int index);
    // The imported distributions of the sample's report options; null without any.
    const CImportedPoreDataSetList* ImportedDistributions(const GADList& isotherms) const;
    // The way imported cumulative curves sum: the way this report sums its own.
    CImportedPoreDistribution::ESumFrom ImportedSumDirection() const;
    void ScaleXAxis(CRSGraphAxisData& axis, const CBJHPlotData& plot) const;
    void ScaleYAxis(CRSGraphAxisData& axis, const CBJHPlotData& plot, int variant) const;
    void AddImportedCurves(CReportModel& model, CReportGraphData& graph, const GADList& isotherms, int variant);
    bool CheckDataRange(const GADList& isotherms, CReportParamTable* table) const;
    bool CheckPoreRange(CReportParamTable* table) const;
    bool CheckThicknessCurve(CReportParamTable* table) const;

    const SBJHTypeConstants& m_constants;

    // ---- Options (stored) ----
    CThicknessFunction::EType m_thicknessEquation = CThicknessFunction::HarkinsJura;
    HalseyEquation m_halsey;
    HarkinsEquation m_harkins;
    CCarbonEquation m_carbon;
    BroekhoffDeBoerEquation m_broekhoff;
    UserDefinedEquation m_user;
    KrukJaroniecSayariEquation m_kjs;
    double m_poreDiameterMin = kDefaultPoreMin;
    double m_poreDiameterMax = kDefaultPoreMax;
    double m_poreFraction = 0.0;
    std::array<std::uint16_t, BJHReportCount> m_reportSelection{};
    std::uint16_t m_tabularIntervals = BJHCalculatedIntervals;
    std::uint16_t m_smoothDerivative = 0;
    CBJHCalc::ECorrection m_correction = CBJHCalc::Faas;
    std::uint16_t m_cumulativeFromSmall = CumulativeFromLargest;
    CFixedPoreTable m_fixedPoreTable;
    AdsParameters m_adsorbateParameters;
    BJHColumnArray m_columns;
    std::array<CBJHPlotData, BJHPlotCount> m_plots;

    // ---- The run (not stored) ----
    std::vector<std::shared_ptr<CBJHCalc>> m_calculations;
    std::array<std::uint8_t, kMaxDataItems> m_itemFailed{};
    bool m_anyFailed = false;
    CStr m_sampleHeading;
    std::array<CStr, kMaxDataItems - 1> m_overlayHeadings;
    CStr m_successHeading;
    std::array<std::vector<double>, CColumnArray::kColumnCount> m_columnValues;
};
