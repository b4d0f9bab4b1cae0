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
#include "reports/model/plot/PlotData.h"

class CIsothermReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 102;
    static constexpr std::uint16_t kBlockId = 313;
    static constexpr std::uint8_t kVersion = 7;
    static constexpr unsigned int kEditorTemplate = 5159;
    static constexpr unsigned int kNameText = 5488;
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
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetReportName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    void Edit(CContainer* window) override;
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

    // ---- Run and checks (IsothermReportTypeRun.cpp) --------------------------------------
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    bool SupportsValidation() const override { return true; }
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
};

CStr GetInterPlotTypeText(const CIsothermReportType::EInterPlotType& value);

// Registers the member description of the isotherm options (type caption 3402). Once
// at start-up; a repeated call changes nothing.
void RegisterIsothermReportTypeDescription();
