// CScrSample: the reports of a finished run (the check report, then one report per
// selected report), the header they carry, and the set-up summary.
#include <ctime>
#include <vector>

#include "core/hooks/HookSlot.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/log/SampleLog.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportItemSelector.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/reports/ScrRpt.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/rows/ScrCollectedData.h"

namespace {

constexpr unsigned kCheckReportTitle = 2710;
constexpr unsigned kCheckTableTitle = 2711;
constexpr unsigned kAllPassed = 2712;
constexpr unsigned kPassed = 2713;
constexpr unsigned kOutsideLimits1 = 2714;
constexpr unsigned kOutsideLimits2 = 2715;
constexpr unsigned kOutsideBoth = 2716;
constexpr unsigned kInError = 2717;
constexpr unsigned kReportHeaderTitle = 2202;
constexpr unsigned kSummaryHeaderTitle = 2070;
constexpr unsigned kSummaryTitle = 2092;
constexpr unsigned kStartLabel = 2207;
constexpr unsigned kEndLabel = 2208;
constexpr unsigned kNowLabel = 2209;
constexpr unsigned kFileLabel = 2183;
constexpr unsigned kDefaultFileLabel = 3076;
constexpr int kFilePathLength = 100;
// States whose collected data the summary leaves out: no data yet, and the two states
// of samples that never ran.
constexpr std::uint16_t kStatesWithoutData[] = {8, 32, 64};

constexpr std::uint32_t kFailedFlags =
    SScrRptStatus::kOutsideLimits1 | SScrRptStatus::kOutsideLimits2 | SScrRptStatus::kError;

bool OnlyPassed(const SScrRptStatusList& list)
{
    for (const SScrRptStatus& status : list.statuses)
        if ((status.flags & kFailedFlags) != 0)
            return false;
    return true;
}

bool AnyFlag(const SScrRptStatusList& list)
{
    for (const SScrRptStatus& status : list.statuses)
        if (status.flags != 0)
            return true;
    return false;
}

unsigned VerdictOf(std::uint32_t flags)
{
    const bool outside1 = (flags & SScrRptStatus::kOutsideLimits1) != 0;
    const bool outside2 = (flags & SScrRptStatus::kOutsideLimits2) != 0;
    if (outside1 && outside2)
        return kOutsideBoth;
    if (outside1)
        return kOutsideLimits1;
    if (outside2)
        return kOutsideLimits2;
    if ((flags & SScrRptStatus::kError) != 0)
        return kInError;
    return kPassed;
}

CStr NowText()
{
    CTimeStamp now;
    now.SetTime(std::time(nullptr));
    return now.GetDateTimeText();
}

CStr TimeText(const CTimeStamp& time)
{
    CTimeStamp copy = time;
    return copy.GetDateTimeText();
}

}  // namespace

// ---- Selection -------------------------------------------------------------------------------

bool CScrSample::SelectReports()
{
    const ScrReportItemSelector& selector = ScrReportItemSelectorHook();
    if (!m_reportOptions || !selector)
        return false;
    CScrReportOpt& options = *m_reportOptions;
    options.PushSnapshot();
    const bool chosen = selector(options.GetList(), options.GetDirectory());
    if (!chosen)
        options.RestoreSnapshot();
    options.PopSnapshot();
    return chosen;
}

int CScrSample::GetSelectedReportCount()
{
    return m_reportOptions ? m_reportOptions->GetList().CountEnabled() : 0;
}

// ---- Reports of a run ----------------------------------------------------------------------------

void CScrSample::GenerateReports(CReportModel& model)
{
    if (!m_reportOptions || !m_collectedData)
        return;
    AddCheckReport(model);
    const CScrRptList& list = m_reportOptions->GetList();
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
        const CScrRpt* item = list.GetAt(i);
        if (!item->IsEnabled() || !item->HasOutput(m_collectedData.get()))
            continue;
        CReportTypeData* report =
            model.AddReportType(CStr(MakeFormat(CStr(u"%s - %d")) % item->GetName().ToWide() % (i + 1)));
        if (!report)
            continue;
        AddReportHeader(*report, i == 0);
        const std::shared_ptr<CSampleLog> log = GetSampleLog();
        item->Generate(SScrRptOutput{model, *report, nullptr, m_reportOptions->GetDirectory(), m_collectedData.get(),
                                     log.get()});
    }
}

void CScrSample::AddCheckReport(CReportModel& model)
{
    if (!m_reportOptions || !m_collectedData)
        return;
    const CScrRptList& list = m_reportOptions->GetList();
    std::vector<SScrRptStatusList> results;
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
        const CScrRpt* item = list.GetAt(i);
        if (!item->IsEnabled() || !item->HasOutput(m_collectedData.get()))
            continue;
        SScrRptStatusList statuses = item->CollectStatus(m_reportOptions->GetDirectory(), m_collectedData.get());
        if (AnyFlag(statuses))
            results.push_back(std::move(statuses));
    }
    if (results.empty())
        return;
    CReportTypeData* report = model.AddReportType(CStr(kCheckReportTitle));
    if (!report)
        return;
    AddReportHeader(*report, true);
    CReportDataItemBase* last = ScrAddReportTitle(*report, CStr(kCheckReportTitle), nullptr);
    bool allPassed = true;
    for (const SScrRptStatusList& statuses : results)
        allPassed = allPassed && OnlyPassed(statuses);
    {
        CReportParamTable table(report, &last, CStr(kCheckTableTitle), kScrTableLeft, kScrTableRight, model);
        if (allPassed) {
            table.AddRow(CStr(), CStr(kAllPassed));
            return;
        }
    }
    for (const SScrRptStatusList& statuses : results) {
        CReportParamTable table(report, &last, statuses.name, kScrTableLeft, kScrTableRight, model);
        if (OnlyPassed(statuses)) {
            table.AddRow(CStr(), CStr(kAllPassed));
            continue;
        }
        for (const SScrRptStatus& status : statuses.statuses)
            if (status.flags != 0)
                table.AddRow(status.text + CStr(u":"), CStr(VerdictOf(status.flags)));
    }
}

void CScrSample::AddReportHeader(CReportTypeData& report, bool full)
{
    CReportHeaderData* header = report.AddHeaderItem();
    if (!header)
        return;
    header->ShowTitle(true);
    header->SetTitle(CStr(kReportHeaderTitle));
    header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
    header->SetSampleInfo(m_info ? m_info->GetDescription(1) : CStr(),
                          m_collectedData ? m_collectedData->GetInstrumentText() : CStr(), 0, 0);
    header->SetPageNumber(1);
    if (m_info) {
        header->AddInfoRow(m_info->GetPrompt(1), m_info->GetDescription(1));
        for (int line = 2; line <= 3; ++line)
            if (m_info->GetLineMode(line) == 0)
                header->AddInfoRow(m_info->GetPrompt(line), m_info->GetDescription(line));
    }
    if (m_collectedData) {
        header->AddParameter(CStr(kStartLabel), TimeText(m_collectedData->GetStartTime()));
        header->AddParameter(CStr(kEndLabel), TimeText(m_collectedData->GetEndTime()));
    }
    header->AddParameter(CStr(kNowLabel), NowText());
    header->AddInfoRow(CStr(kFileLabel), GetFileSpec().GetCompactPath(kFilePathLength));
    if (full && m_info)
        header->SetComment(m_info->m_comment);
}

// ---- Set-up summary ----------------------------------------------------------------------------

void CScrSample::AddSummaryReport(CReportModel& model)
{
    const CStr title(MakeFormat(CStr(u"%s  :  %s")) % CStr(kSummaryTitle).ToWide() %
                     GetFileSpec().GetFileName().ToWide());
    model.SetTitle(title);
    CReportTypeData* report = model.AddReportType(title);
    if (!report)
        return;
    if (CReportHeaderData* header = report->AddHeaderItem()) {
        header->ShowTitle(true);
        header->ShowLogo(false);
        header->SetTitle(CStr(kSummaryHeaderTitle));
        header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
        header->SetSampleInfo(m_info ? m_info->GetDescription(1) : CStr(),
                              m_collectedData ? m_collectedData->GetInstrumentText() : CStr(), 0, 0);
        if (m_info)
            header->AddInfoRow(m_info->GetPrompt(1), m_info->GetDescription(1));
        header->AddInfoRow(CStr(kFileLabel), GetFileSpec().GetCompactPath(kFilePathLength));
        header->AddParameter(CStr(kNowLabel), NowText());
    }
    AddSectionTables(*report, model, nullptr);
}

CReportDataItemBase* CScrSample::AddSetupTables(CReportTypeData& report, CReportModel& model,
                                                CReportDataItemBase* previous)
{
    CReportDataItemBase* last = previous;
    {
        CReportParamTable table(&report, &last, CStr(), kScrTableLeft, kScrTableRight, model);
        table.SetNameColumnFraction(0.5);
        table.AddRow(CStr(kDefaultFileLabel), GetFileSpec().GetCompactPath(kFilePathLength));
    }
    return AddSectionTables(report, model, last);
}

CReportDataItemBase* CScrSample::AddSectionTables(CReportTypeData& report, CReportModel& model,
                                                  CReportDataItemBase* previous)
{
    CReportDataItemBase* last = previous;
    if (m_info)
        last = m_info->AddToReport(model, report, last);
    if (m_conditions)
        last = m_conditions->AddToReport(model, report, last);
    if (m_reportOptions)
        last = m_reportOptions->AddToReport(model, report, last);
    bool withData = m_collectedData != nullptr;
    for (const std::uint16_t state : kStatesWithoutData)
        withData = withData && GetState() != state;
    if (withData)
        last = m_collectedData->AddToReport(SReportTablePlace{model, report, &last});
    if (const std::shared_ptr<CSampleLog> log = GetSampleLog())
        last = log->AddReportTable(SReportTablePlace{model, report, &last});
    return last;
}
