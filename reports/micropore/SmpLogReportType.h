#pragma once
// CSmpLogReportType: the sample-log report (number 112), stored in block 323 of the
// sample's report options: one page holding the sample's log.

#include "reports/micropore/PageFlagReportType.h"

enum ESmpLogReportEnum : std::uint16_t { SmpLogPage = 0, SmpLogReportCount = 1 };

class CSmpLogReportType : public CPageFlagReportType {
public:
    static constexpr std::uint16_t kReportNumber = 112;
    static constexpr std::uint16_t kBlockId = 323;
    static constexpr std::uint8_t kVersion = 2;

    CSmpLogReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CSmpLogReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    // 3711 in restricted-account mode (program option 8), else 3313: as the page says.
    CStr GetName() const override;
    CStr GetReportName() const override { return GetName(); }
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override { return GetName(); }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    // The log of the first isotherm's sample after the item; the item without a log.
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint16_t ReadBody(std::istream& in) override;

};

CStr GetSmpLogReportText(const ESmpLogReportEnum& value);
void RegisterSmpLogReportTypeDescription();
