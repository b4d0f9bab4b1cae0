/*
 * Stores, prints and judges a summary built from two lists: variables, which stand for measured
 * numbers, and sub-reports, which turn them into results. Generate and CollectStatus both walk the
 * sub-reports in list order, skip those whose show condition fails and hand the others the
 * variables, so the printed results and the verdict cover the same sub-reports. The size, read and
 * write methods follow one field order and have to change together.
 */
#include "service/summary/ScrRptSummary.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrStatSettings.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/scriptservices/RecordingRegistry.h"

namespace {

constexpr unsigned int kSummaryDefaultName = 34800;

// Reads count members, each made by make; stops making them once the stream fails.
template <class Member, class Make>
void ReadMembers(std::istream& in, std::uint32_t count, std::vector<std::unique_ptr<Member>>& list, Make make)
{
    list.clear();
    // The stream's state ends the loop early, so a huge count does not go on making members once
    // the data has run out. With count 5 and a stream that fails inside the second member, the
    // list keeps two.
    for (std::uint32_t i = 0; i < count && in.good(); ++i) {
        auto member = make();
        member->Read(in);
        list.push_back(std::move(member));
    }
}

}  // namespace

CScrRptSummary::CScrRptSummary(std::int32_t instrumentKind) : m_kind(instrumentKind)
{
    SetDefaults();
}

CScrRptSummary::~CScrRptSummary() = default;

void CScrRptSummary::SetDefaults()
{
    name = CStr(kSummaryDefaultName);
    include = 1;
}

std::size_t CScrRptSummary::GetStoredSize() const
{
    // The name, one include byte and two 4-byte counts are what WriteBody puts before the members;
    // the leading 1 is on top of those. Without members the size is that of the name plus 10.
    std::size_t size = 1 + ScrTextsSize(&name, 1) + 1 + 8;
    for (const auto& variable : variables)
        size += variable->GetStoredSize();
    for (const auto& sub : subReports)
        size += sub->GetStoredSize();
    return size;
}

std::uint16_t CScrRptSummary::ReadBody(std::istream& in)
{
    std::uint32_t variableCount = 0;
    std::uint32_t subCount = 0;
    // When this part fails both lists stay untouched, since they are replaced only after both
    // counts are known.
    if (!ScrReadTexts(in, &name, 1) || !ReadLE(in, include) || !ReadLE(in, variableCount) || !ReadLE(in, subCount))
        return 0;
    ReadMembers(in, variableCount, variables, [&] {
        auto variable = std::make_unique<CScrRptSummaryVar>(m_kind);
        // The back pointer and the instrument kind are not in the member's record, so they have to
        // be supplied here.
        variable->summary = this;
        return variable;
    });
    ReadMembers(in, subCount, subReports, [&] {
        auto sub = std::make_unique<CScrSummarySubRpt>(m_kind);
        sub->summary = this;
        return sub;
    });
    return StreamOk(in);
}

std::uint16_t CScrRptSummary::WriteBody(std::ostream& out) const
{
    name.Write(out);
    WriteLE(out, include);
    WriteLE(out, static_cast<std::uint32_t>(variables.size()));
    WriteLE(out, static_cast<std::uint32_t>(subReports.size()));
    for (const auto& variable : variables)
        variable->Write(out);
    for (const auto& sub : subReports)
        sub->Write(out);
    return StreamOk(out);
}

std::unique_ptr<CScrRpt> CScrRptSummary::Clone() const
{
    auto copy = std::make_unique<CScrRptSummary>(m_kind);
    ScrCopyRecord(*this, *copy);
    return copy;
}

bool CScrRptSummary::HasSummaryTable(const CRecordingRegistry* directory, CScrCollectedData* data)
{
    // The first set's position is 0, within the run's tables.
    return data && directory && directory->GetAt(0) != nullptr;
}

bool CScrRptSummary::HasOutput(const CScrCollectedData* data) const
{
    const ScrItemValues values = ScrConditionValuesOf(data);
    return std::any_of(subReports.begin(), subReports.end(), [&](const auto& sub) { return sub->IsShown(&values); });
}

CReportDataItemBase* CScrRptSummary::Generate(const SScrRptOutput& output) const
{
    // Leaving before the title is added keeps the page unchanged when there is no table.
    if (!HasSummaryTable(output.directory, output.data))
        return nullptr;
    CReportDataItemBase* title = ScrAddReportTitle(output.page, name, output.previous);

    const ScrItemValues values = ScrConditionValuesOf(output.data);
    // Each shown sub-report receives the item returned by the one before it, and a hidden one
    // leaves last as it was. With none shown, the title is returned.
    CReportDataItemBase* last = title;
    for (const auto& sub : subReports)
        if (sub->IsShown(&values))
            last = sub->GenerateResult(output.model, output.page, last, variables, output.directory, output.data);
    return last;
}

SScrRptStatusList CScrRptSummary::CollectStatus(const CRecordingRegistry* directory, CScrCollectedData* data) const
{
    SScrRptStatusList list{name, {}};
    if (!HasSummaryTable(directory, data)) {
        // A missing table yields one error record under the report's own name, which tells it
        // apart from the empty list of a summary with nothing to record.
        list.statuses.push_back({name, SScrRptStatus::kError});
        return list;
    }
    const ScrItemValues values = ScrConditionValuesOf(data);
    for (const auto& sub : subReports) {
        if (!sub->IsShown(&values))
            continue;
        SScrRptStatus status = sub->CollectResult(variables, directory, data);
        if (status.flags != 0)
            list.statuses.push_back(std::move(status));
    }
    return list;
}

CReportDataItemBase* CScrRptSummary::AddToReport(CReportModel& model, CReportTypeData& page,
                                                 CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(u"Name: ") + name, 75, 775, model);
    table.SetNameColumnFraction(0.5);
    table.AddYesNoRow(NScrRptTextIds::kIncludedRow, include != 0);
    last = table.GetTable();
    // Show conditions are not consulted here, so the description includes sub-reports that a run
    // would hide.
    for (const auto& sub : subReports)
        last = sub->DescribeWith(model, page, last, variables);
    return last;
}
