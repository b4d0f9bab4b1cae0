#pragma once
// CFPlotReportType: the F-plot report (number 117), stored in block 327 of the sample's
// report options. It holds a reference isotherm, copied by its editor from another
// sample, and compares the sample's isotherm with it: at each relative pressure of the
// sample's report points inside the reference's span the reference quantity is
// interpolated and the ratio f = Q(sample) / Q(reference) reported, as a table and as a
// graph with optional overlays (each compared with the reference stored in its own file).

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "reports/model/plot/PlotData.h"
#include "storage/reflection/VXPoint.h"

class CRSGraphCurveData;

class CFPlotReportType : public CReportType {
public:
    using PointTable = TDynamicTableBase<CVXPoint, 0>;

    static constexpr std::uint16_t kReportNumber = 117;
    static constexpr std::uint16_t kBlockId = 327;
    static constexpr std::uint8_t kVersion = 4;
    static constexpr unsigned int kEditorTemplate = 5277;
    static constexpr unsigned int kNameText = 7322;
    // The program option flag that makes the report available; this model sets it at start.
    static constexpr std::uint32_t kOptionIndex = 0;
    // The sample and up to 25 overlays.
    static constexpr int kMaxDataItems = 26;
    // The reference file's row of the options listing and the table page.
    static constexpr int kReferenceRow = 7348;

    // What Compare answers: 0, or the message of the failure.
    static constexpr std::uint16_t kNoPointInSpan = 7344;
    static constexpr std::uint16_t kNoReferencePoints = 7345;
    static constexpr std::uint16_t kNoReferenceFile = 7346;
    static constexpr std::uint16_t kNoReportPoints = 7347;

    CFPlotReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CFPlotReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CFPlotReportType() override;

    // ---- Identity and editor (FPlotReportType.cpp, FPlotReportTypeOptions.cpp) ----------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }

    // ---- Stored form (FPlotReportType.cpp) -----------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing (FPlotReportTypeOptions.cpp) -------------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options, as the editor sets them -----------------------------------------------
    std::uint16_t GetShowTablePage() const { return m_showTablePage; }
    void SetShowTablePage(std::uint16_t on) { m_showTablePage = on; }
    std::uint16_t GetShowFPlot() const { return m_showFPlot; }
    void SetShowFPlot(std::uint16_t on) { m_showFPlot = on; }
    CPlotData& GetPlot() { return m_fPlot; }
    const CPlotData& GetPlot() const { return m_fPlot; }
    const CFileSpec& GetReferenceFile() const { return m_referenceFile; }
    void SetReferenceFile(const CFileSpec& file) { m_referenceFile = file; }
    const CStr& GetReferenceName() const { return m_referenceName; }
    void SetReferenceName(const CStr& name) { m_referenceName = name; }
    const PointTable& GetReferencePoints() const { return m_referencePoints; }
    void ClearReferencePoints() { m_referencePoints.Clear(); }
    // The members the options page binds to and fills.
    std::uint16_t* ShowTablePageMember() { return &m_showTablePage; }
    std::uint16_t* ShowFPlotMember() { return &m_showFPlot; }
    PointTable& ReferencePointsMember() { return m_referencePoints; }
    // Relative pressure and quantity adsorbed (base units), in the reference's own order.
    void AppendReferencePoint(double relativePressure, double quantity);

    // ---- The comparison and the run (FPlotReportTypeRun.cpp) ------------------------------
    // Compares the data set with the reference table: 0, or the failure's message id
    // (the comparison then left empty).
    std::uint16_t Compare(const GAD& data, const PointTable& reference);
    // The current comparison: the sample's points in the reference span (relative
    // pressure, quantity) and, one each, the reference's (relative pressure, quantity).
    const std::vector<CVXPoint>& GetComparisonPoints() const { return m_comparison; }
    const std::vector<CVXPoint>& GetReferenceQuantities() const { return m_referenceQuantities; }
    bool UsesAllDataItems() const override;  // UsesOverlays: the graph page with overlays
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    bool HasErrorPage() const override { return m_failed; }
    bool IsDataItemFailed(int index) const;
    // Checks are listed in the validation report, and none is ever flagged.
    bool SupportsValidation() const override { return true; }
    bool ValidationFailed(GADList&) override { return false; }

    // ---- Pages (FPlotReportTypePages.cpp) --------------------------------------------------
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // The curve of the current comparison, in the colour and symbol of the index.
    CRSGraphCurveData* AddFPlotCurve(CReportModel& model, CReportGraphData& graph, int index, std::uint16_t xAxis,
                                     std::uint16_t yAxis);

private:
    friend void RegisterFPlotReportTypeDescription();

    // What a page index shows.
    enum class EPage { Error, Table, Graph, None };
    EPage PageKind(int page) const;
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    CReportDataItemBase* WriteGraphPage(CReportModel& model, CReportTypeData* report, const GADList& isotherms,
                                        CReportDataItemBase* after);

    // ---- Options (stored) ----
    std::uint16_t m_showTablePage = 1;
    std::uint16_t m_showFPlot = 1;
    CPlotData m_fPlot;
    CFileSpec m_referenceFile;
    CStr m_referenceName;
    PointTable m_referencePoints;

    // ---- Run-time members (not stored) ----
    std::vector<CVXPoint> m_comparison;
    std::vector<CVXPoint> m_referenceQuantities;
    bool m_failed = false;
    std::array<std::uint8_t, kMaxDataItems> m_dataFailed{};
    // The error list's lines already written by this object, so that a repeated run
    // does not repeat them.
    CStr m_sampleLine;
    std::array<CStr, kMaxDataItems - 1> m_overlayLines;
    CStr m_successLine;
};

// Registers the member description of the F-plot options (type caption 3417). Once at start-up.
void RegisterFPlotReportTypeDescription();
