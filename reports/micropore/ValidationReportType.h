#pragma once
// CValidationReportType: the validation report (number 122), stored in block 330 of the
// sample's report options. For every report type marked for validation it asks whether
// that report's conditions raised warnings over the run's isotherms, lists the verdicts
// on one page and adds the condition tables of the reports that warned. The framework
// asks it through IValidationCoverage whether a report is covered.

#include <array>
#include <cstdint>

#include "reports/framework/ReportType.h"
#include "reports/framework/ValidationCoverage.h"

class CValidationReportType : public CReportType, public IValidationCoverage {
public:
    static constexpr std::uint16_t kReportNumber = 122;
    static constexpr std::uint16_t kBlockId = 330;
    static constexpr std::uint8_t kVersion = 3;
    static constexpr unsigned int kEditorTemplate = 5356;
    static constexpr unsigned int kNameText = 7991;
    static constexpr unsigned int kOptionsTitleText = 7989;
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr std::size_t kStoredSize = 45;

    // Flag k stands for report number 100 + k.
    enum ESel : std::uint16_t {
        Summary,
        Options,
        Isotherm,
        BET,
        Langmuir,
        TPlot,
        BJHAdsorption,
        BJHDesorption,
        HorvathKawazoe,
        Dubinin,
        MPMethod,
        ManuIsotherm,
        SampleLog,
        Freundlich,
        Temkin,
        Unused115,
        AlphaS,
        FPlot,
        DFTPoreSize,
        DFTSurfaceEnergy,
        DHAdsorption,
        DHDesorption,
        SelCount
    };
    static constexpr std::uint16_t kFirstReport = 100;

    CValidationReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CValidationReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;

    // Only the reports that check conditions can be validated: 102 to 110, 113, 114
    // and 117 to 121.
    static bool IsValidatable(std::uint16_t reportNumber);
    // A validatable report whose flag is on.
    bool IsSelected(std::uint16_t reportNumber) const override;
    std::int16_t GetSelection(ESel index) const { return m_selection[index]; }
    void SetSelection(ESel index, std::int16_t on) { m_selection[index] = on; }
    // The flag as the editor's check box binds it (0 off, any other value on).
    std::uint16_t* SelectionMember(ESel index) { return reinterpret_cast<std::uint16_t*>(&m_selection[index]); }

    // False, after the no-sample-data message, over an empty list.
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    int GetPageCount() const override { return 1; }
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    bool ValidationFailed(GADList&) override { return false; }
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;

    // Reports 102 and 103 are validated.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    friend void RegisterValidationReportTypeDescription();

    std::array<std::int16_t, SelCount> m_selection{};
};

// "3400 + k": the name of report number 100 + k; 3433 past the flags.
CStr GetValidationSelText(const CValidationReportType::ESel& value);
void RegisterValidationReportTypeDescription();
