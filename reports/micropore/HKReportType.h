#pragma once
// CHKReportType: the Horvath-Kawazoe micropore report (number 108), stored in block 317
// of the sample's report options. It keeps which pages it writes, where the interaction
// parameter comes from (calculated from the physical parameters or entered), the pore
// geometry, the Chen-Yang correction, the adsorbent and adsorptive parameter tables, the
// tabular columns, the two plots, the smoothing of dV/dw and its pressure range.
//
// A run computes one HK calculation per isotherm (the sample first, then its overlays),
// each with the options of its own sample, and the sample's other geometries when a
// plot overlays them; the pages are the error page (when a calculation failed), the
// tabular page and the plots whose switches are set.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/poresize/HKCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/HKPhysicalParams.h"
#include "reports/fits/SummaryResultsSource.h"
#include "reports/framework/ReportType.h"
#include "reports/micropore/HKColumnArray.h"
#include "reports/micropore/HKEnums.h"
#include "reports/micropore/HKPlotData.h"

class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;
struct CHKCalcInput;

class CHKReportType : public CReportType, public ISummaryResults {
public:
    static constexpr std::uint16_t kReportNumber = 108;
    static constexpr std::uint16_t kBlockId = 317;
    static constexpr std::uint8_t kVersion = 6;
    static constexpr unsigned int kEditorTemplate = 5140;
    static constexpr unsigned int kInteractiveTemplate = 5454;
    static constexpr unsigned int kNameText = 5791;
    static constexpr unsigned int kSecondNameText = 5789;
    static constexpr std::uint32_t kOptionIndex = 0;
    // The version byte and the 26 bytes of the record's own fields.
    static constexpr std::size_t kFixedStoredSize = 27;
    static constexpr double kDefaultEnteredIP = 3.49e-43;
    static constexpr double kDefaultRangeLower = 1e-9;
    static constexpr double kDefaultRangeUpper = 0.18;
    // The sample and up to 25 overlays.
    static constexpr int kMaxDataItems = 26;
    // The adsorbent entry the oldest records' diameters go into ("Other").
    static constexpr int kOtherAdsorbent = 5;
    // The oldest records held the interaction parameter in units of 1e-43.
    static constexpr double kOldInteractionUnit = 1e-43;

    CHKReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CHKReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CHKReportType() override;

    // ---- Identity and editors (HKReportType.cpp) -------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    // The second name: the title of the conditions table.
    CStr GetOptionsTitle() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    // The HK selected switch of the summary report.
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;

    // ---- Stored form (HKReportType.cpp) ------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    // The first records were stored with version 0.
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing and XML (HKReportTypeOptions.cpp) -----------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    // The adsorptive entry shown is that of the owning sample's analysis adsorptive.
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const override;
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions, const CStr& adsorptive) const;

    // ---- The run (HKReportTypeRun.cpp) ---------------------------------------------------
    // A set plot page overlays the other isotherms.
    bool UsesAllDataItems() const override;
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The input of one isotherm with the options of that isotherm's own sample; empty
    // when its sample has no HK options.
    void FillCalcInput(CHKCalcInput& input, const GAD& isotherm) const;
    // The calculation of the isotherm position; a shared empty one (status 4) otherwise.
    const CHKCalc& GetCalculation(int position) const;
    // The sample's other geometry (0 slit, 1 cylinder, 2 sphere); null when no plot asked for it.
    const CHKCalc* GetGeometryVariant(int geometry) const;
    bool IsItemFailed(int position) const;
    bool HasErrorPage() const override { return m_anyFailed; }
    const std::vector<double>& GetAbsolutePressures() const { return m_absolutePressures; }
    DPoreVolume GetTotalPoreVolume() const;
    DPressureRel GetPressureAtTotalVolume() const;
    DPoreWidth3 GetMedianPoreWidth() const;
    // The incremental distribution of the isotherm position for the scripts.
    void ExportResults(SReportResults& results, int position) override;
    // The summary rows of the interactive editor.
    void AddSummaryRows(CReportParamTable& table) const;

    // ---- What the summary report reads -------------------------------------------------
    bool HasSampleResults() const override { return !m_calculations.empty() && !IsItemFailed(0); }
    double GetHKPoreVolume() const override { return GetCalculation(0).GetLargestVolume(); }
    double GetHKPressure() const override { return GetCalculation(0).GetPressureAtLargestVolume(); }
    double GetHKMedianWidth() const override { return GetCalculation(0).GetMedianWidth(); }

    // ---- Pages (HKReportTypePages.cpp) -------------------------------------------------------
    static constexpr int kTabularKind = 0;
    static constexpr int kFirstPlotKind = 1;
    static constexpr int kSecondPlotKind = 2;
    static constexpr int kErrorKind = 3;
    int GetPageCount() const override;
    // 0 tabular, 1 first plot, 2 second plot, 3 the error page (and past the pages).
    int GetPageKind(int page) const;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // Fills the six column lists of the sample; false with fewer than two points or a
    // column kind outside 0 to 6.
    bool CheckColumns();
    // The values of a column kind of the isotherm position in display units; false for
    // an unknown kind.
    bool FillColumn(std::vector<double>& values, int kind, int position) const;
    const std::vector<double>& GetColumnValues(int column) const;
    // The geometry line of the calculation, its correction and the width-decrease note.
    CStr GetSubtitle(const CHKCalc& calculation) const;

    // ---- Plots (HKReportTypePlots.cpp) -------------------------------------------------------
    CRSGraphCurveData* AddPlotCurve(CReportModel& model, CReportGraphData& graph, const HKPlotData& plot,
                                    int curveNumber, std::uint32_t xAxis, std::uint32_t yAxis) const;
    // The widths and cumulative volumes (derivative false) or dV/dw values of the
    // calculation; empty for a failed calculation or position.
    void FillCurve(CRSGraphCurveData& curve, bool derivative, const CHKCalc& calculation, int position) const;
    void InitInteractiveGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms);
    void SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, CRSGraphAxisData* y2) const;
    void UpdateInteractiveGraph(CReportGraphData& graph, const GADList& isotherms);

    // ---- Validation conditions (HKReportTypeConditions.cpp) ----------------------------------
    bool SupportsValidation() const override { return true; }
    bool ValidationFailed(GADList& isotherms) override;
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;
    // True when the sample has points at or above relative pressure 0.1; with a table
    // its row.
    bool CheckConditions(const GADList& isotherms, CReportParamTable* table) const;

    // ---- Options -------------------------------------------------------------------------------
    std::uint16_t GetReportSelection(int index) const;
    void SetReportSelection(int index, std::uint16_t on);
    std::uint16_t GetIPSelection() const { return m_ipSelection; }
    void SetIPSelection(std::uint16_t selection) { m_ipSelection = selection; }
    double GetEnteredIPValue() const { return m_enteredIPValue; }
    void SetEnteredIPValue(double value) { m_enteredIPValue = value; }
    std::int32_t GetPoreGeometry() const { return m_poreGeometry; }
    void SetPoreGeometry(std::int32_t geometry) { m_poreGeometry = geometry; }
    std::uint16_t GetApplyChenYang() const { return m_applyChenYang; }
    void SetApplyChenYang(std::uint16_t on) { m_applyChenYang = on; }
    std::uint16_t GetSmoothDerivative() const { return m_smoothDerivative; }
    void SetSmoothDerivative(std::uint16_t on) { m_smoothDerivative = on; }
    CHKPhysicalParams& GetPhysicalParameters() { return *m_physicalParameters; }
    const CHKPhysicalParams& GetPhysicalParameters() const { return *m_physicalParameters; }
    HKColumnArray& GetColumns() { return m_columns; }
    const HKColumnArray& GetColumns() const { return m_columns; }
    // The stored options the editors' fields bind to.
    std::uint16_t* IPSelectionMember() { return &m_ipSelection; }
    double* EnteredIPValueMember() { return &m_enteredIPValue; }
    std::int32_t* PoreGeometryMember() { return &m_poreGeometry; }
    std::uint16_t* ApplyChenYangMember() { return &m_applyChenYang; }
    std::uint16_t* SmoothDerivativeMember() { return &m_smoothDerivative; }
    // Plot 0 or 1; past the two, the last.
    HKPlotData& GetPlot(int index);
    const HKPlotData& GetPlot(int index) const;

private:
    friend class COldHKReportConverter;
    friend void RegisterHKReportTypeDescription();

    bool ReadLegacyLayout(std::istream& in);
    void RepairGraphKinds();
    void AddStatusMessages(std::int32_t status, const CStr& heading);
    // Notes an isotherm whose adsorptive has no entry in its physical-parameter table.
    void NoteMissingAdsorptive(const GAD& isotherm);
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    CReportDataItemBase* WritePlotPage(int kind, CReportModel& model, CReportTypeData* report,
                                       const GADList& isotherms, CReportDataItemBase* after);
    void AddOverlayCurves(const HKPlotData& plot, bool derivative, CReportModel& model, CReportGraphData& graph,
                          const GADList& isotherms);
    CStr GetOwnersAdsorptive() const;

    // ---- Options (stored) ----
    std::array<std::uint16_t, HKReportCount> m_reportSelection{};
    std::uint16_t m_ipSelection = HKCalculatedIP;
    double m_enteredIPValue = kDefaultEnteredIP;
    std::int32_t m_poreGeometry = CHKCalc::Slit;
    std::uint16_t m_applyChenYang = 0;
    std::unique_ptr<CHKPhysicalParams> m_physicalParameters;
    HKColumnArray m_columns;
    std::array<HKPlotData, HKPlotCount> m_plots;
    std::uint16_t m_smoothDerivative = 0;

    // ---- The run (not stored) ----
    std::vector<std::shared_ptr<CHKCalc>> m_calculations;
    std::vector<double> m_absolutePressures;
    std::array<std::shared_ptr<CHKCalc>, 3> m_geometryVariants;
    bool m_anyFailed = false;
    std::array<std::uint8_t, kMaxDataItems> m_itemFailed{};
    CStr m_sampleHeading;
    std::array<CStr, kMaxDataItems - 1> m_overlayHeadings;
    std::array<std::vector<double>, CColumnArray::kColumnCount> m_columnValues;
};

// Registers the descriptions of the HK options: the column choice, the plot record and
// the report type. A second call changes nothing.
void RegisterHKReportTypeDescription();
