#pragma once
// CIsothermReportType: the isotherm report (number 102), stored in block 313 of the
// sample's report options. It keeps which pages it writes (the table and five plots),
// each plot's options, the optional table columns, which branches are shown, the basis
// of the quantity adsorbed with its entered surface area, the molar mass for weight
// percent and the x quantity of its interactive plot.

#include <array>
#include <cstdint>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "reports/framework/ReportType.h"
#include "reports/micropore/IsothermEnums.h"
#include "reports/micropore/IsothermPointSet.h"
#include "reports/model/plot/PlotData.h"

class CRSGraphCurveData;
class CReportGraphData;

class CIsothermReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 102;
    static constexpr std::uint16_t kBlockId = 313;
    static constexpr std::uint8_t kVersion = 7;
    static constexpr unsigned int kEditorTemplate = 5159;
    // The interactive page's form (the collected data's free space beside the isotherm).
    static constexpr unsigned int kInteractiveTemplate = 33550;
    static constexpr unsigned int kNameText = 5488;
    // The interactive page shows the isotherm's plots, not the tabular report it belongs to.
    static constexpr unsigned int kInteractivePageText = 36800;
    static constexpr unsigned int kOptionsTitleText = 5517;
    // The program option flag that makes the report available; this model sets it at start.
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr int kPlotCount = 5;
    // The version byte and the fixed fields after the five plot records.
    static constexpr std::size_t kFixedStoredSize = 43;

    enum EInterPlotType : std::uint16_t { RelativePressure = 0, AbsolutePressure = 1, WeightPercent = 2 };

    CIsothermReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CIsothermReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CIsothermReportType() override;

    // ---- Identity and editors (IsothermReportType.cpp, IsothermReportTypeOptions.cpp) ----
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    int GetInteractivePageCount() override { return 1; }
    CStr GetInteractivePageName(int) override { return CStr(kInteractivePageText); }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetReportName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;
    // A high-pressure data set taken over from another instrument's file brings the
    // quick-report record of that file: its settings become this report's.
    void SetRangesFromImport(const SForeignImportRecord& imported) override;

    // ---- Stored form (IsothermReportType.cpp) --------------------------------------------
    // Leaves the surface area and the molar mass as they are.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing (IsothermReportTypeOptions.cpp) ---------------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // ---- Options ----------------------------------------------------------------------------
    // Plot p (0 to 4) is the plot of report page p + 1.
    CPlotData& GetPlotOptions(int plot) { return m_plotOptions[static_cast<std::size_t>(plot)]; }
    const CPlotData& GetPlotOptions(int plot) const { return m_plotOptions[static_cast<std::size_t>(plot)]; }
    std::uint16_t GetBranch(EIsothermEnum branch) const { return m_branches[static_cast<std::size_t>(branch)]; }
    void SetBranch(EIsothermEnum branch, std::uint16_t on) { m_branches[static_cast<std::size_t>(branch)] = on; }
    std::uint16_t GetReportItem(EIsothermReportEnum item) const { return m_reportItems[static_cast<std::size_t>(item)]; }
    void SetReportItem(EIsothermReportEnum item, std::uint16_t on) { m_reportItems[static_cast<std::size_t>(item)] = on; }
    std::uint16_t GetTabularOption(EIsothermTabularOptions option) const
    {
        return m_tabularOptions[static_cast<std::size_t>(option)];
    }
    void SetTabularOption(EIsothermTabularOptions option, std::uint16_t on)
    {
        m_tabularOptions[static_cast<std::size_t>(option)] = on;
    }
    std::uint16_t GetVolAdsBasis() const { return m_volAdsBasis; }
    void SetVolAdsBasis(std::uint16_t basis) { m_volAdsBasis = basis; }
    DSurfaceArea& GetSurfaceArea() { return m_surfaceArea; }
    const DSurfaceArea& GetSurfaceArea() const { return m_surfaceArea; }
    DAdsorbateMolWeight& GetMolWeightOption() { return m_molWeight; }
    const DAdsorbateMolWeight& GetMolWeightOption() const { return m_molWeight; }
    std::uint16_t GetInterPlotType() const { return m_interPlotType; }
    void SetInterPlotType(std::uint16_t type) { m_interPlotType = type; }
    // The members the editors bind their fields to.
    std::uint16_t* ReportItemMember(EIsothermReportEnum item) { return &m_reportItems[static_cast<std::size_t>(item)]; }
    std::uint16_t* BranchMember(EIsothermEnum branch) { return &m_branches[static_cast<std::size_t>(branch)]; }
    std::uint16_t* TabularOptionMember(EIsothermTabularOptions option)
    {
        return &m_tabularOptions[static_cast<std::size_t>(option)];
    }
    std::uint16_t* VolAdsBasisMember() { return &m_volAdsBasis; }
    std::uint16_t* InterPlotTypeMember() { return &m_interPlotType; }

    // ---- Run (IsothermReportTypeRun.cpp) ------------------------------------------------
    static constexpr int kMaxDataSets = 26;
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // Whether any plot is marked interactive; the run then takes the overlays too.
    bool HasInteractivePlot() const;
    bool UsesAllDataItems() const override { return HasInteractivePlot(); }
    // The factor that turns data set i's quantity per gram into this report's basis;
    // false when the basis cannot be found for it.
    bool GetQuantityFactor(const GADList& isotherms, int index, double& factor) const;
    // The data set's adsorptive molar mass, or this report's when it has none.
    double GetMolWeight(const GADList& isotherms, int index) const;
    bool HasMessages() const { return m_hasMessages != 0; }
    bool CanPlot() const { return m_canPlot != 0; }
    bool IsSkipped(int index) const;
    const SIsothermPointSet* GetPointSet(int index) const;

    // ---- Pages (IsothermReportTypePages.cpp) ----------------------------------------------
    // -1 the message page, 0 the table, 1 to 5 the plot of that report item.
    int GetPageKind(int page) const;
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                        CReportDataItemBase* after);

    // ---- Plot pages (IsothermReportTypePlots.cpp) -----------------------------------------
    // Plot kinds: 0 log and 1 linear over relative pressure, 2 log and 3 linear over
    // absolute pressure, 4 absolute pressure over weight percent.
    static int PlotKindOfItem(int reportItem);
    CReportGraphData* WritePlotPage(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                    CReportDataItemBase* after, int reportItem);
    // The curve of one branch (first and last point both 0: the branch's own points); none
    // for a desorption branch of fewer than 2 points.
    CRSGraphCurveData* AddIsothermCurve(CReportGraphData& graph, CRSGraphCurveData* linkAfter, bool adsorption,
                                        bool single, CReportModel& model, const GAD& sample,
                                        const SIsothermPointSet& points, int color, int symbol, int setNumber,
                                        std::uint8_t drawMode, double factor, double molWeight, int kind,
                                        int first, int last, std::uint32_t yAxis) const;
    void AddCycleCurves(CReportGraphData& graph, CReportModel& model, const GAD& sample,
                        const SIsothermPointSet& points, std::uint8_t drawMode, double factor, double molWeight,
                        int kind) const;

    // ---- Conditions (IsothermReportTypeConditions.cpp) ------------------------------------
    bool SupportsValidation() const override { return true; }
    // The report-conditions table of the sample's checks (AddConditionsTable).
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;
    bool ValidationFailed(GADList& isotherms) override;  // HasConditionWarnings

private:
    friend class COldIsoReportConverter;
    friend void RegisterIsothermReportTypeDescription();

    std::uint16_t ReadVersionedBody(std::istream& in, std::uint8_t version);

    // ---- Options (stored) ----
    std::array<CPlotData, kPlotCount> m_plotOptions;
    std::array<std::uint16_t, IsothermBranchCount> m_branches{1, 1};
    std::array<std::uint16_t, IsothermReportCount> m_reportItems{1, 1, 1, 1, 1, 1};
    std::array<std::uint16_t, IsothermTabularCount> m_tabularOptions{1, 0, 0};
    std::uint16_t m_volAdsBasis = PerGram;
    DSurfaceArea m_surfaceArea;
    DAdsorbateMolWeight m_molWeight;
    std::uint16_t m_interPlotType = RelativePressure;

    // ---- Run-time state (not stored) ----
    std::uint16_t m_hasMessages = 0;
    std::array<std::uint8_t, kMaxDataSets> m_skipSet{};
    std::uint32_t m_canPlot = 0;
    std::array<std::unique_ptr<SIsothermPointSet>, kMaxDataSets> m_pointSets;
    CStr m_lastSampleNote;
    std::array<CStr, kMaxDataSets - 1> m_overlayNotes;
    CStr m_lastOkNote;
};

CStr GetInterPlotTypeText(const CIsothermReportType::EInterPlotType& value);

// Registers the member description of the isotherm options (type caption 3402). Once
// at start-up; a repeated call changes nothing.
void RegisterIsothermReportTypeDescription();
