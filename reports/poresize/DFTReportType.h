#pragma once
// CDFTReportType: the options of the DFT pore-size (118), surface-energy (119) and
// dual-model (125) report types, stored in blocks 328, 329 and 340 of the sample's
// report options: the smoothing, the model (kernel) to fit with, the pressure range,
// the pages with their own options, and for the dual model the second sample file, its
// model and its range. The three final classes (DFTReportTypes.h) differ only in the
// constants they answer.
//
// Stored form, version 3: the smoothing's record, the model's record, the pressure
// range's record, the page list's record, the dual sample file (text form), the dual
// model's record and the dual range's record. Versions 1 and 2 begin with the old title
// block; version 1 of the pore-width types holds the ten-page list of that time and
// ends after the list.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/dft/DFTModelSpec.h"
#include "calc/dft/DFTRegularization.h"
#include "core/text/Str.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/framework/ReportType.h"
#include "reports/model/reporttypes/BaseReportList.h"

class CDFTCalc;
class CDFTGoodnessVsSmoothing;
class CDFTSubReport;
class CGasAdsSample;
class CReportColumnTable;
class CReportGraphData;
class CReportModel;
class CReportParamTable;
class CRSGraphCurveData;
struct SDFTCalcInput;

// What tells the three report types apart.
struct SDFTTypeConstants {
    std::uint16_t reportNumber;
    std::uint16_t blockId;
    unsigned int dialogId;
    unsigned int nameId;
    const char16_t* typeName;
    std::int32_t modelCategory;
    bool poreWidth;
    bool dualModel;
    const char* xmlId;
    unsigned int interactiveTemplate;
    // The highest relative pressure the data range may end below without a flag.
    double upperDataLimit;
};

class CDFTReportType : public CReportType, public ISummaryResults {
public:
    static constexpr std::uint8_t kVersion = 3;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr std::uint16_t kPoreListCount = 12;
    static constexpr std::uint16_t kSurfaceEnergyListCount = 7;
    static constexpr std::uint16_t kOldPoreListCount = 10;
    static constexpr double kDualRangeLower = 1e-9;
    // The sample and up to 25 overlays.
    static constexpr std::size_t kMaxDataItems = 26;
    static constexpr std::size_t kOverlayNoteCount = 25;

    ~CDFTReportType() override;

    // ---- The constants of each final class -------------------------------------------
    std::uint16_t GetBlockId() const override { return m_constants.blockId; }
    unsigned int GetEditorTemplateId() const override { return m_constants.dialogId; }
    std::uint16_t GetReportNumber() const override { return m_constants.reportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    virtual bool IsPoreWidthType() const { return m_constants.poreWidth; }
    virtual bool IsDualModel() const { return m_constants.dualModel; }
    virtual std::int32_t GetModelCategory() const { return m_constants.modelCategory; }
    double GetUpperDataLimit() const { return m_constants.upperDataLimit; }

    // The name followed by text 7398.
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    // The option editor comes with the report editors: the probe of its form for now.
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return m_constants.interactiveTemplate; }
    // The dual-model type never shows overlays.
    void SetShowOverlays(bool show) override;

    // ---- Stored form (DFTReportType.cpp) ------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing and XML (DFTReportTypeOptions.cpp) ------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const override;

    // ---- The run (DFTReportTypeRun.cpp) ---------------------------------------------------
    // Normal mode: one fit per isotherm of the first `count` of the list, each with the
    // options of that isotherm's own sample (positions past the list are fitted from an
    // empty input, which fails); a failing sample stops the run and hides the pages.
    // Interactive mode: one fit per call, first the isotherms, then the sample with each
    // of the 15 smoothing candidates; a complete (or overfull) state starts over. False
    // only for a count of 0 or above 65535.
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The input of one isotherm, with the options of its own sample's report of this
    // number (none: the input stays as it was).
    void FillCalcInput(SDFTCalcInput& input, const GAD* isotherm) const;
    bool DualSampleExists() const;
    // The dual sample opened for reading; null when the file is missing or did not open.
    std::unique_ptr<CGasAdsSample> OpenDualSample() const;
    // The message of a failed fit's status; for 1 and 2 (no kernel) it names the model, or
    // the model's type and geometry when no kernel of that kind is installed.
    static CStr GetCalcErrorText(std::int32_t status, const CDFTModelSpecBase& model);
    // One result per isotherm the run wants and every candidate computed.
    bool IsCalculationComplete(const GADList& isotherms) const;
    bool HasErrorPage() const override { return m_hasErrors; }
    bool ShowsPages() const { return m_showPages; }

    // ---- Pages --------------------------------------------------------------------------
    // Some enabled page draws the overlay samples.
    bool UsesAllDataItems() const override;
    // The error page when a fit failed, then the enabled pages (unless the sample failed).
    int GetPageCount() const override;
    // The list position of the n-th enabled page (from 0); 0 when there is none.
    std::uint16_t FindEnabledSubReport(int n) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;

    // ---- Validation conditions (DFTReportTypeConditions.cpp) ----------------------------
    // The data start low enough (0.1 mmHg) and end low enough for the model; with a table
    // each check adds its row. True when either is flagged.
    bool EvaluateConditions(const GADList& isotherms, CReportParamTable* table) const;
    bool HasConditions(const GADList& isotherms) const { return EvaluateConditions(isotherms, nullptr); }
    bool SupportsValidation() const override { return true; }
    bool ValidationFailed(GADList& isotherms) override { return HasConditions(isotherms); }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;

    // ---- Results (DFTReportTypeResults.cpp) ---------------------------------------------
    // One fit per isotherm calculated, in the list's order, and the sample's fits for the
    // smoothing candidates 0, 1, 2, ... of the interactive editor. Shared with the pages,
    // graphs and editors that read them; the run appends them.
    std::size_t GetResultCount() const { return m_results.size(); }
    std::size_t GetCandidateCount() const { return m_candidates.size(); }
    bool HasNoResults() const { return m_results.empty() && m_candidates.empty(); }
    const std::vector<std::shared_ptr<CDFTCalc>>& GetResults() const { return m_results; }
    const std::vector<std::shared_ptr<CDFTCalc>>& GetCandidates() const { return m_candidates; }
    void AppendResult(std::shared_ptr<CDFTCalc> result) { m_results.push_back(std::move(result)); }
    void AppendCandidate(std::shared_ptr<CDFTCalc> result) { m_candidates.push_back(std::move(result)); }
    // Null past the end.
    std::shared_ptr<CDFTCalc> GetResult(std::size_t index) const;
    std::shared_ptr<CDFTCalc> GetCandidate(std::size_t index) const;
    // The result of the isotherm; past the end a failed fit without series.
    std::shared_ptr<CDFTCalc> GetCalculation(std::size_t index) const;
    void ClearResults();
    void DropLastCandidate();
    // The computed candidate whose smoothing value (candidate 0 counting as 1e-6) lies
    // nearest to x, the first of equals; the selected index when none is computed.
    std::uint16_t NearestCandidate(double x) const;
    // The sample's fit becomes the selected candidate's, when that one is computed and
    // was fitted with another smoothing value.
    void UseSelectedCandidate();

    // ---- The interactive editor's graphs (DFTReportTypeInteractive.cpp) -------------------
    // The dual sample's points in display units, and a mask column: 1 for a point inside
    // the dual range and not excluded from this report, else 0.
    void FillDualIsothermCurve(CRSGraphCurveData& curve, CReportModel& model) const;
    // The combined graph (the third page, a result graph) built over the list, with two
    // curves per imported distribution while those are shown.
    void AddImportedPoreCurves(CReportModel& model, CReportGraphData& graph, const GADList& isotherms);
    // Its curves from the results, and the imported distributions' once the calculation
    // is complete; false when the third page is no result graph.
    bool FillResultGraph(CReportGraphData& graph, const GADList& isotherms) const;
    // The smoothing graph built, and refilled from the candidates.
    void AddSmoothingGraph(CReportModel& model, CReportGraphData& graph) const;
    void FillSmoothingGraph(CReportGraphData& graph) const;

    // ---- Series, rows and summaries (DFTReportTypeSeries.cpp, DFTReportTypeRows.cpp) ------
    // The curve's x and y become the bins (widths or energies) and the quantity `kind`
    // (CDFTResultGraph::EType) in display units; empty for a kind without a series.
    void FillResultSeries(CRSGraphCurveData& curve, const CDFTCalc& result, int kind) const;
    // Fitted points [from, to): relative pressure as stored, fitted quantity.
    void FillFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result, std::size_t from, std::size_t to) const;
    void FillFirstFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const;
    void FillSecondFitCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const;
    // Measured points [from, to) in display units.
    void FillMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result, std::size_t from,
                           std::size_t to) const;
    void FillFirstMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const;
    // The dual isotherm's measured points (past the first isotherm's).
    void FillSecondMeasuredCurve(CRSGraphCurveData& curve, const CDFTCalc& result) const;
    const CStr& GetDualSampleDescription() const { return m_dualSampleDescription; }
    // Model, dual sample, smoothing and the fit's deviation.
    void AddModelRows(CReportParamTable& table, const CDFTCalc& result) const;
    // Pore volume up to the largest and area down to the smallest width, with the parts
    // outside the reported range when the fit has them.
    void AddPoreSummaryRows(CReportColumnTable& table, const CDFTCalc& result) const;
    void AddSurfaceAreaRow(CReportParamTable& table, const CDFTCalc& result) const;
    // The block of the summary page: the sample's pore summary or its surface area.
    CReportDataItemBase* AddSummaryBlock(CReportModel& model, CReportTypeData* page, CReportDataItemBase* after);
    // Widths against incremental pore volumes of the isotherm's fit; nothing past the results.
    void ExportResults(SReportResults& results, int index) override;
    double GetTotalSurfaceArea() const;
    double GetTotalPoreVolume() const;

    // ---- The summary page ----------------------------------------------------------------
    bool IsSummaryBlockOn() const override { return true; }
    // The sample's fit succeeded.
    bool HasSampleResults() const override;
    CReportDataItemBase* WriteSummaryBlock(CReportTypeData* page, CReportModel& model, std::uint32_t itemBase,
                                           GADList& isotherms, CReportDataItemBase* after) override;

    // ---- Options ------------------------------------------------------------------------
    CDFTRegularization& GetRegularization() { return m_regularization; }
    const CDFTRegularization& GetRegularization() const { return m_regularization; }
    CDFTModelSpec& GetModelSpec() { return m_modelSpec; }
    const CDFTModelSpec& GetModelSpec() const { return m_modelSpec; }
    CBaseReportList& GetSubReports() { return *m_subReports; }
    const CBaseReportList& GetSubReports() const { return *m_subReports; }
    CDFTGoodnessVsSmoothing& GetSmoothingGraph() { return *m_smoothingGraph; }
    const CStr& GetDualSampleFile() const { return m_dualSampleFile; }
    void SetDualSampleFile(const CStr& path) { m_dualSampleFile = path; }
    CDFTModelSpec& GetDualModelSpec() { return m_dualModelSpec; }
    const CDFTModelSpec& GetDualModelSpec() const { return m_dualModelSpec; }
    CPressureRange& GetDualRelativePressure() { return m_dualRelativePressure; }
    const CPressureRange& GetDualRelativePressure() const { return m_dualRelativePressure; }

protected:
    CDFTReportType(const SDFTTypeConstants& constants, CCoordSubset* owner, std::uint32_t optionIndex);
    CDFTReportType(const SDFTTypeConstants& constants, Hub* hub, const CFileSpec& spec, int codeMode,
                   std::uint32_t optionIndex);

private:
    friend void RegisterDFTReportTypeDescriptions();

    void Build();
    // The pages of the pore-size and dual-model types, and of the surface-energy type.
    void BuildPoreSubReports(CBaseReportList& list);
    void BuildSurfaceEnergySubReports(CBaseReportList& list);
    // A list of this type's pages as they are made: 12 or 7 entries.
    std::unique_ptr<CBaseReportList> MakeSubReports();
    // The ten pages of the oldest pore-width records.
    std::unique_ptr<CBaseReportList> MakeOldPoreSubReports();
    // Reads the page list into fresh pages of this type and takes them only when the
    // record holds every page (a list of another count or with an empty entry fails).
    bool ReadSubReports(std::istream& in, std::uint8_t version);
    // Empties the model, keeping this type's category.
    void ResetModel(CDFTModelSpec& spec) const;
    // The installed kernel of this type's category for the owning sample's adsorptive.
    void TakeInstalledModel();
    void ResetDual();

    // The dual sample's adsorption points and exclusions, its description line.
    void LoadDualSample();
    // The next enabled page's sub-report for a page number, null past them.
    CDFTSubReport* SubReportOfPage(int page) const;

    const SDFTTypeConstants& m_constants;

    std::vector<std::shared_ptr<CDFTCalc>> m_results;
    std::vector<std::shared_ptr<CDFTCalc>> m_candidates;
    // ---- The last run (not stored) ----
    std::vector<std::pair<double, double>> m_dualPoints;
    std::vector<std::uint16_t> m_dualExclusions;
    CStr m_dualSampleDescription;
    bool m_hasErrors = false;
    bool m_showPages = true;
    // The headings already in the error list: they come once per object.
    CStr m_lastNote;
    std::array<CStr, kOverlayNoteCount> m_overlayNotes;

    // ---- Options (stored) ----
    CDFTRegularization m_regularization;
    CDFTModelSpec m_modelSpec;
    std::unique_ptr<CBaseReportList> m_subReports;
    std::unique_ptr<CDFTGoodnessVsSmoothing> m_smoothingGraph;
    CStr m_dualSampleFile;
    CPressureRange m_dualRelativePressure{0.0, 1.0, 1};
    CDFTModelSpec m_dualModelSpec;
};
