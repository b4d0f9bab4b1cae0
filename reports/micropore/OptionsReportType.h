#pragma once
// COptionsReportType: the options report (number 101), stored in block 305 of the
// sample's report options: one page holding the sample's settings, section by section,
// with every selected report type's own options.

#include "reports/micropore/PageFlagReportType.h"

enum OptionsReportEnum : std::uint16_t { OptionsPage = 0, OptionsReportCount = 1 };

class COptionsReportType : public CPageFlagReportType {
public:
    static constexpr std::uint16_t kReportNumber = 101;
    static constexpr std::uint16_t kBlockId = 305;
    static constexpr std::uint8_t kVersion = 3;
    static constexpr unsigned int kNameText = 6202;
    static constexpr unsigned int kOptionsTitleText = 3039;

    COptionsReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    COptionsReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    // The page is the sample's options listing (the sample of the first isotherm);
    // without a sample the item is answered.
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint16_t ReadBody(std::istream& in) override;

};

CStr GetOptionsReportText(const OptionsReportEnum& value);
void RegisterOptionsReportTypeDescription();
