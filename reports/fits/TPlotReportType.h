#pragma once
// CTPlotReportType: the t-plot report (number 105), stored in block 314 of the sample's
// report options. It keeps all six thickness curves (so switching curves keeps each one's
// parameters), which one is used, the thickness range of the fitted points, the area
// correction factor, where the total surface area comes from and which pages it writes.
// A run turns the sample and each overlay into one t-plot calculation; the pages, the
// result checks and the results other reports read come from those.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "reports/model/plot/PlotData.h"

class CTPlotCalc;
class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;
struct STPlotCalcInput;

class CTPlotReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 105;
    static constexpr std::uint16_t kBlockId = 314;
    static constexpr std::uint8_t kVersion = 5;
    static constexpr unsigned int kEditorTemplate = 5149;
    static constexpr unsigned int kInteractiveTemplate = 5450;
    static constexpr unsigned int kNameText = 5607;
    static constexpr unsigned int kReportNameText = 5541;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kMaxDataItems = 26;
    // Why there is no micropore area: the run's notice and the results row.
    static constexpr unsigned int kNoAreaText = 5590;

    // Where the total surface area comes from.
    enum TPlotTotAreaEnum : std::uint16_t { BETArea = 0, LangmuirArea = 1, EnteredArea = 2 };
    // The three numbers of the thickness range and factor.
    enum TPlotEnum : int { ThicknessMin = 0, ThicknessMax = 1, CorrectionFactor = 2 };

    CTPlotReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CTPlotReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CTPlotReportType() override;

    // ---- Identity and editors (TPlotReportType.cpp) --------------------------------------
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
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;

    // ---- Stored form (TPlotReportType.cpp) -----------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing and XML (TPlotReportTypeOptions.cpp) -----------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const override;

    // ---- Options ------------------------------------------------------------------------
    int GetCurveType() const { return m_curveType; }
    void SetCurveType(int type) { m_curveType = static_cast<CThicknessFunction::EType>(type); }
    // The equation of the selected curve; an unknown selection answers the Halsey curve.
    Equation& GetCurrentEquation();
    const Equation& GetCurrentEquation() const;
    // The equation of curve type 0 to 5 (null for any other).
    Equation* GetEquation(int type);
    const Equation* GetEquation(int type) const;
    // The caption of the selected curve on the pages (the user curve's own name).
    CStr GetCurveName() const;
    double GetThicknessMin() const { return m_values[ThicknessMin]; }
    double GetThicknessMax() const { return m_values[ThicknessMax]; }
    double GetCorrectionFactor() const { return m_values[CorrectionFactor]; }
    void SetThicknessRange(double minimum, double maximum);
    // Not above 0 (and not a number) is taken as 1: the factor divides the external area.
    void SetCorrectionFactor(double factor);
    std::uint16_t GetAreaSource() const { return m_areaSource; }
    void SetAreaSource(std::uint16_t source) { m_areaSource = source; }
    double GetEnteredArea() const { return m_enteredArea.GetValue(); }
    void SetEnteredArea(double area) { m_enteredArea.SetRawValue(area); }
    // The page text of the area source (empty for an unknown source).
    CStr GetAreaSourceText() const;
    std::uint16_t GetShowTable() const { return m_showTable; }
    void SetShowTable(std::uint16_t on) { m_showTable = on; }
    std::uint16_t GetShowGraph() const { return m_showGraph; }
    void SetShowGraph(std::uint16_t on) { m_showGraph = on; }
    CPlotData& GetPlotData() { return m_plot; }
    const CPlotData& GetPlotData() const { return m_plot; }
    // The members the editors bind their fields to.
    CThicknessFunction::EType* CurveTypeMember() { return &m_curveType; }
    double* ValueMember(TPlotEnum which) { return &m_values[static_cast<std::size_t>(which)]; }
    std::uint16_t* AreaSourceMember() { return &m_areaSource; }
    DSurfaceArea& EnteredAreaMember() { return m_enteredArea; }
    std::uint16_t* ShowTableMember() { return &m_showTable; }
    std::uint16_t* ShowGraphMember() { return &m_showGraph; }

    // ---- The run over the isotherms (TPlotReportTypeRun.cpp) --------------------------------
    bool UsesAllDataItems() const override;  // UsesOverlays: the graph page with overlays
    bool ShowsOverlays() const;
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    void PrepareInput(STPlotCalcInput& input, const GAD& isotherm);
    bool HasErrorPage() const override { return m_flagged; }
    bool IsDataItemFlagged(int index) const;

    // ---- Results and checks (TPlotReportTypeResults.cpp) -----------------------------------
    // The result of the data index; past the list: one shared empty result (status 2).
    const CTPlotCalc& GetResult(int index) const;
    DSurfaceArea GetExternalSurfaceArea() const;
    DSurfaceArea GetMicroporeArea() const;
    DPoreVolume GetMicroporeVolume() const;
    void ExportResults(SReportResults& results, int index) override;  // AddResults
    // Each answers true when its value is below 0; with a table it adds its rows.
    bool CheckExternalArea(CReportParamTable* table = nullptr) const;
    bool CheckMicroporeArea(CReportParamTable* table = nullptr) const;
    bool CheckMicroporeVolume(CReportParamTable* table = nullptr) const;
    bool SupportsValidation() const override { return true; }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddCheckTable
    bool ValidationFailed(GADList& isotherms) override;                              // HasCheckFailures

    // ---- Pages and graphs (TPlotReportTypePages.cpp) ----------------------------------------
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    void WriteResultsTable(CReportParamTable& table) const;
    CRSGraphCurveData* AddCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& caption);
    void FillCurve(CRSGraphCurveData* curve, int index) const;
    static void SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y);
    void SetAxisScaling(CRSGraphAxisData& x, CRSGraphAxisData& y) const;
    int BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms);
    int RefreshInteractiveGraph(CReportGraphData& graph, GADList& isotherms);

private:
    friend class COldTPlotReportConverter;
    friend void RegisterTPlotReportTypeDescription();

    // ---- Options (stored) ----
    CThicknessFunction::EType m_curveType = CThicknessFunction::HarkinsJura;
    HalseyEquation m_halsey;
    HarkinsEquation m_harkins;
    CCarbonEquation m_carbon;
    BroekhoffDeBoerEquation m_broekhoff;
    UserDefinedEquation m_user;
    KrukJaroniecSayariEquation m_kjs;
    CPlotData m_plot;
    std::array<double, 3> m_values{3.5, 5.0, 1.0};
    std::uint16_t m_areaSource = BETArea;
    DSurfaceArea m_enteredArea;
    std::uint16_t m_showTable = 1;
    std::uint16_t m_showGraph = 1;

    // ---- Run-time members (not stored) ----
    std::vector<std::shared_ptr<CTPlotCalc>> m_results;
    bool m_flagged = false;
    std::array<std::uint8_t, kMaxDataItems> m_itemFlagged{};
    CStr m_sampleHeader;
    std::array<CStr, kMaxDataItems - 1> m_overlayHeaders;
    CStr m_overlayNote;
    CStr m_successLine;

    // The total surface area of the isotherm by this report's source (0 when none).
    double SourceArea(const GAD& isotherm);
    bool CheckValue(unsigned int caption, double value, CReportParamTable* table) const;
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    CReportDataItemBase* WriteGraphPage(CReportModel& model, CReportTypeData* report, const GADList& isotherms,
                                        CReportDataItemBase* after);
};

// The captions of the enumerations; any other value gives the text of 3433.
CStr TPlotAreaSourceCaption(int value);
CStr TPlotValueCaption(int value);

// Registers the member description of the t-plot options (type caption 3405). Once at start-up.
void RegisterTPlotReportTypeDescription();
