/*
 * Prints a sample's settings as a single report page and reads the stored flag that turns this
 * page on. ReadBody steps over what older records hold ahead of the flag, then leaves the flag
 * itself to ReadFlag in the base class. WritePage takes the sample from the first isotherm and
 * lets it lay out the listing.
 */
#include "reports/micropore/OptionsReportType.h"

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/PageFlagDescription.h"
#include "reports/micropore/SampleReportTextIds.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "sample/document/GasAdsSample.h"

namespace {

constexpr unsigned int kOptionsTypeText = 3401;
// Versions before 2 also kept the report options' old list block.
constexpr std::uint8_t kFirstWithoutListBlock = 2;

}  // namespace

COptionsReportType::COptionsReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CPageFlagReportType(owner, optionIndex)
{
    // Called here and not in the base constructor, because virtual calls made there would not yet
    // reach this class's overrides such as ReadBody.
    Open();
}

COptionsReportType::COptionsReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CPageFlagReportType(hub, spec, codeMode, optionIndex)
{
    Open();
}

CStr COptionsReportType::GetName() const { return CStr(kNameText); }
CStr COptionsReportType::GetTypeName() const { return CStr(u"OptionsReportType"); }
CStr COptionsReportType::GetOptionsTitle() const { return CStr(kOptionsTitleText); }

CReportType* COptionsReportType::CreateInstance(CCoordSubset* owner) const
{
    return new COptionsReportType(owner, GetOptionIndex());
}

CReportDataItemBase* COptionsReportType::WritePage(int, CReportModel& model, CReportTypeData* report,
                                                   GADList& isotherms, CReportDataItemBase* after)
{
    const GAD* isotherm = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    // The cast gives null for a sample of another kind, and the page is then left out just as it
    // is without a sample.
    auto* sample = isotherm != nullptr ? dynamic_cast<CGasAdsSample*>(isotherm->GetSample()) : nullptr;
    if (report == nullptr || sample == nullptr)
        return after;
    return sample->WriteOptionsReport(model, *report, after);
}

std::uint16_t COptionsReportType::ReadBody(std::istream& in)
{
    // Version 3 holds the flag alone, version 2 has the titles before it, and versions 0 and 1
    // have the titles, then the list block. The skips must keep that order, since each starts
    // where the last one stopped.
    const std::uint8_t version = GetVersionMember();
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    // A list block cut short leaves no flag to read: the read fails and the defaults stand.
    if (version < kFirstWithoutListBlock && !SkipLegacyReportListBlock(in))
        return 0;
    return ReadFlag(in);
}

CStr GetOptionsReportText(const OptionsReportEnum& value)
{
    return CStr(value == OptionsPage ? NSampleReportTextIds::kTabular : NSampleReportTextIds::kNone);
}

void RegisterOptionsReportTypeDescription()
{
    RegisterPageFlagDescription<COptionsReportType>(kOptionsTypeText,
                                                   [](std::uint32_t i) { return GetOptionsReportText(static_cast<OptionsReportEnum>(i)); });
}
