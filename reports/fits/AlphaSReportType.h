#pragma once
// CAlphaSReportType: the alpha-s comparison report (number 116), stored in block 326 of
// the sample's report options. Each isotherm point inside the reference curve gets its
// alpha-s value from that curve; the quantity adsorbed is fitted as a straight line of
// alpha-s over the fit range, whose slope and intercept give the area (against the
// reference surface area) and the micropore volume. An isotherm is analysed with the
// alpha-s options of its own sample, so overlays use the reference stored with them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "isotherm/numeric/Akima.h"
#include "reports/output/plot/LinearFit.h"
#include "reports/model/plot/PlotData.h"
#include "reports/framework/ReportType.h"
#include "storage/reflection/VXPoint.h"

class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;

class CAlphaSReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 116;
    static constexpr std::uint16_t kBlockId = 326;
    static constexpr std::uint8_t kVersion = 5;
    static constexpr unsigned int kEditorTemplate = 5276;
    static constexpr unsigned int kInteractiveTemplate = 5463;
    static constexpr unsigned int kNameText = 7286;
    // The program option flag that makes the report available; this model sets it at start.
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kMaxDataItems = 26;
    // Texts the pages and the summary block share.
    static constexpr unsigned int kGraphTitle = 7290;
    static constexpr int kAreaRow = 8153;
    static constexpr unsigned int kMicroporeLine = 8154;
    static constexpr unsigned int kNoAreaText = 8155;

    CAlphaSReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CAlphaSReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CAlphaSReportType() override;

    // ---- Identity and editors (AlphaSReportType.cpp) --------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override { return GetName(); }
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    bool ValidationFailed(GADList&) override { return false; }

    // ---- Stored form (AlphaSReportType.cpp) -------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options ------------------------------------------------------------------------------
    const TDynamicTableBase<CVXPoint, 0>& GetReferenceTable() const { return m_reference; }
    TDynamicTableBase<CVXPoint, 0>& GetReferenceTable() { return m_reference; }
    void AppendReferencePoint(const CVXPoint& point) { m_reference.Append(point); }
    // The reference name: the title of the page's data table.
    const CStr& GetTableTitle() const { return m_tableTitle; }
    void SetTableTitle(const CStr& title) { m_tableTitle = title; }
    DAlphaS GetFitMinimum() const { return m_fitFrom; }
    DAlphaS GetFitMaximum() const { return m_fitTo; }
    // Both bounds as given, unchecked: the interactive editor moves them.
    void SetFitRange(double from, double to);
    DSurfaceArea0 GetSurfaceArea() const { return m_referenceArea; }
    void SetSurfaceArea(double area) { m_referenceArea.SetRawValue(area); }
    std::uint16_t GetTableSwitch() const { return m_tableSwitch; }
    void SetTableSwitch(std::uint16_t on) { m_tableSwitch = on; }
    std::uint16_t GetGraphSwitch() const { return m_graphSwitch; }
    void SetGraphSwitch(std::uint16_t on) { m_graphSwitch = on; }
    CPlotData& GetPlotData() { return m_plot; }
    const CPlotData& GetPlotData() const { return m_plot; }
    // The members the option editors' fields write into.
    DAlphaS& FitMinimumMember() { return m_fitFrom; }
    DAlphaS& FitMaximumMember() { return m_fitTo; }
    DSurfaceArea0& SurfaceAreaMember() { return m_referenceArea; }
    std::uint16_t& TableSwitchMember() { return m_tableSwitch; }
    std::uint16_t& GraphSwitchMember() { return m_graphSwitch; }

    // ---- Calculation (AlphaSReportTypeRun.cpp) -----------------------------------------------
    bool UsesAllDataItems() const override;  // UsesOverlays: graph and overlay switches
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // Fills the working state for one isotherm, with its own sample's alpha-s options.
    void Calculate(const GAD& isotherm);
    // The area from the reference surface area over the last isotherm calculated: false
    // when its points do not reach a relative pressure of 0.4 or start above it.
    bool ComputeSurfaceArea(DSurfaceArea0& area) const;
    const SLinearFit& GetFit() const { return m_fit; }
    bool HasFailed() const { return m_failed; }
    bool HasErrorPage() const override { return m_failed; }
    bool IsDataItemFailed(int index) const;
    // The working state of the last calculation, one entry per isotherm point.
    const TDynamicTableBase<CVXPoint, 0>& GetIsothermPoints() const { return m_isothermPoints; }
    const TDynamicTableBase<CVXPoint, 0>& GetAlphaSPoints() const { return m_alphaPoints; }
    const std::vector<std::uint16_t>& GetInReferenceFlags() const { return m_inReference; }
    const std::vector<std::uint16_t>& GetFittedFlags() const { return m_fitted; }

    // ---- Pages and graphs (AlphaSReportTypePages.cpp, AlphaSReportTypeGraphs.cpp) --------------
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* AddResultTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                        CReportDataItemBase* after);
    void AddResultRows(CReportParamTable& table, GADList& isotherms);
    CRSGraphCurveData* AddCurves(CReportModel& model, CReportGraphData& graph, int curve, std::uint32_t xAxis,
                                 std::uint32_t yAxis, const CStr& title);
    static void SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y);
    void BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms);
    void RefreshInteractiveGraph(CReportGraphData& graph, GADList& isotherms);
    void FillInteractiveCurve(CRSGraphCurveData* curve, const GAD& isotherm);

private:
    friend void RegisterAlphaSReportTypeDescription();

    void ScaleAxes(CRSGraphAxisData& x, CRSGraphAxisData& y) const;
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                        CReportDataItemBase* after);
    CReportDataItemBase* WriteGraphPage(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                        CReportDataItemBase* after);

    // ---- Options (stored) ----
    TDynamicTableBase<CVXPoint, 0> m_reference;
    DAlphaS m_fitFrom;
    DAlphaS m_fitTo;
    std::uint16_t m_tableSwitch = 1;
    std::uint16_t m_graphSwitch = 1;
    CPlotData m_plot;
    CStr m_tableTitle;
    DSurfaceArea0 m_referenceArea;

    // ---- Working state (not stored) ----
    TDynamicTableBase<CVXPoint, 0> m_isothermPoints;
    TDynamicTableBase<CVXPoint, 0> m_alphaPoints;
    TDynamicTableBase<CVXPoint, 0> m_fitPoints;
    std::vector<std::uint16_t> m_inReference;
    std::vector<std::uint16_t> m_fitted;
    // The reference curve of the last calculation and the points it was built through.
    CAkima m_referenceCurve;
    TDynamicTableBase<CVXPoint, 0> m_referenceCurvePoints;
    SLinearFit m_fit;
    bool m_failed = false;
    std::array<std::uint8_t, kMaxDataItems> m_positionFailed{};
    CStr m_sampleNotice;
    CStr m_resultNotice;
    std::array<CStr, kMaxDataItems - 1> m_overlayNotices;
};

// Registers the member description of the alpha-s options (type caption 3416). Once at
// start-up.
void RegisterAlphaSReportTypeDescription();
