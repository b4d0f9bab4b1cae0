#pragma once
// NGasAds::CUDRType: the user-defined report (number 124) of a gas-adsorption sample,
// stored in block 339 of the sample's report options. Five configurations each name a
// script of the report's list; the outputs of the scripts become the report's pages.
//
// Stored body, version 2: the five configurations, then the script list, each as its own
// versioned record; version 1 begins with the legacy report titles.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "scripting/report/UserDefReportType.h"

class CUDRScript;
struct SUDRGasAdsState;

namespace NGasAds {

// A built-in report whose results a script asked for by its key.
struct SUDRReportKey {
    std::uint16_t reportNumber = 0;
    CStr key;
};

class CUDRType : public CUserDefReportType, public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 124;
    static constexpr std::uint16_t kBlockId = 339;
    static constexpr std::uint8_t kVersion = 2;
    static constexpr unsigned int kEditorTemplate = 5550;
    static constexpr unsigned int kInteractiveTemplate = 1352;
    static constexpr unsigned int kNameText = 3043;
    static constexpr unsigned int kOptionsTitleText = 3040;
    static constexpr std::uint32_t kOptionIndex = 0;

    CUDRType(CCoordSubset* owner, std::uint32_t optionIndex);
    CUDRType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CUDRType() override;

    SUDRGasAdsState& GetGasAdsState() const { return *m_state; }
    const std::vector<SUDRReportKey>& GetReportKeys() const { return m_reportKeys; }

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;

    int GetInteractivePageCount() override { return 5; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    // A configuration's title; one still titled by default is named by its number.
    CStr GetInteractivePageName(int index) override;
    // Only an enabled configuration (one with a script) has a page to work on.
    bool OffersInteractivePage(int index) override;

    // The run's errors (a script not approved here, no interpreter) are cleared at its
    // start and shown on an error page after the outputs' pages.
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    int GetDataItemCount(const GADList&) const override { return 1; }
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    bool ValidationFailed(GADList&) override { return false; }
    // Per configuration: whether it is enabled and, when it is, its title, script and
    // whether the overlays go with the sample.
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model, const CExportOptions& options,
                                           CReportDataItemBase* after) override;

    // Generates the built-in reports whose keys the scripts name (every configuration
    // outside interactive mode, the selected ones in it), so that the scripts can read
    // their results.
    void PrepareReportResults(GADList& isotherms);
    // How many isotherms configuration index's script receives.
    std::uint16_t GetIsothermCount(const GADList& isotherms, int index) const;
    // The job of configuration index over the run's isotherms.
    std::shared_ptr<CUDRScript> CreateScript(int index, const GADList& isotherms) const;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    // " - Errors", after the options title.
    static constexpr unsigned int kErrorPageTitle = 3070;
    // "User-Defined Report, configuration %d".
    static constexpr unsigned int kUntitledPageFormat = 36270;

    bool IsErrorPage(int page) const;

    std::shared_ptr<SUDRGasAdsState> m_state;
    std::vector<SUDRReportKey> m_reportKeys;
};

}  // namespace NGasAds
