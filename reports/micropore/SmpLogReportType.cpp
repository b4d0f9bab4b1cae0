/*
 * Prints the log of the first isotherm's sample as one report page and reads the flag that turns
 * this page on. Flag storage and the data check come from the page-flag base class, and the log
 * builds its own table. This code finds the log, passes on the place for the table and skips the
 * titles in older records.
 */
#include "reports/micropore/SmpLogReportType.h"

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/PageFlagDescription.h"
#include "reports/micropore/SampleReportTextIds.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/base/SampleBase.h"
#include "sample/log/SampleLog.h"

namespace {

constexpr unsigned int kSampleLogTypeText = 3412;

}  // namespace

CSmpLogReportType::CSmpLogReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CPageFlagReportType(owner, optionIndex)
{
    // Runs once the base part is complete, when virtual calls reach this class's ReadBody and
    // block number.
    Open();
}

CSmpLogReportType::CSmpLogReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CPageFlagReportType(hub, spec, codeMode, optionIndex)
{
    Open();
}

CStr CSmpLogReportType::GetName() const { return ReportPageTitle(kReportNumber, 0); }
CStr CSmpLogReportType::GetTypeName() const { return CStr(u"SmpLogReportType"); }

CReportType* CSmpLogReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CSmpLogReportType(owner, GetOptionIndex());
}

CReportDataItemBase* CSmpLogReportType::WritePage(int, CReportModel& model, CReportTypeData* report,
                                                  GADList& isotherms, CReportDataItemBase* after)
{
    const GAD* first = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    // Holding the shared pointer keeps the log alive while it writes its table. No cast is needed
    // here, as the log is reached through the sample's base class.
    const std::shared_ptr<CSampleLog> log = sample != nullptr ? sample->GetSampleLog() : nullptr;
    if (log == nullptr || report == nullptr)
        return after;
    // The table place takes the address of an item pointer, so a local copy is passed and the
    // caller's pointer stays as it was.
    CReportDataItemBase* last = after;
    return log->AddReportTable(SReportTablePlace{model, *report, &last});
}

std::uint16_t CSmpLogReportType::ReadBody(std::istream& in)
{
    // Only versions 0 and 1 carry the titles; unlike the options report, no version has a list
    // block to skip.
    if (GetVersionMember() < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    return ReadFlag(in);
}

CStr GetSmpLogReportText(const ESmpLogReportEnum& value)
{
    return CStr(value == SmpLogPage ? NSampleReportTextIds::kTabular : NSampleReportTextIds::kNone);
}

void RegisterSmpLogReportTypeDescription()
{
    RegisterPageFlagDescription<CSmpLogReportType>(kSampleLogTypeText,
                                                   [](std::uint32_t i) { return GetSmpLogReportText(static_cast<ESmpLogReportEnum>(i)); });
}
