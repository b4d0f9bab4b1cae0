/*
 * Stores, copies and prints one log report, whose saved state is a name and an include flag.
 * ReadBody and WriteBody must keep the same field order, and GetStoredSize must follow them.
 * Generate leaves the table to the sample log, while AddToReport describes the settings in two
 * rows.
 */
#include "service/reports/ScrRptLog.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/log/SampleLog.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/stats/ScrStatSettings.h"

namespace {

constexpr unsigned int kSampleLogDefaultName = 3313;

}  // namespace

CScrRptLog::CScrRptLog()
{
    SetDefaults();
}

CScrRptLog::~CScrRptLog() = default;

void CScrRptLog::SetDefaults()
{
    name = CStr(kSampleLogDefaultName);
    include = 1;
}

std::size_t CScrRptLog::GetStoredSize() const
{
    return 1 + static_cast<std::size_t>(name.GetStreamSize()) + 2;
}

std::uint16_t CScrRptLog::ReadBody(std::istream& in)
{
    // Version 1 kept the name in a fixed narrow field. WriteBody has just the newer form, so an
    // old record changes form when it is written again.
    if (GetVersionMember() == 1 ? !ScrReadNarrow(in, name, kScrOldTitleBytes) : !ScrReadTexts(in, &name, 1))
        return 0;
    if (!ReadLE(in, include))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRptLog::WriteBody(std::ostream& out) const
{
    name.Write(out);
    WriteLE(out, include);
    return StreamOk(out);
}

std::unique_ptr<CScrRpt> CScrRptLog::Clone() const
{
    auto copy = std::make_unique<CScrRptLog>();
    copy->name = name;
    copy->include = include;
    return copy;
}

CReportDataItemBase* CScrRptLog::Generate(const SScrRptOutput& output) const
{
    if (!output.sampleLog)
        return output.previous;
    // The place takes the address of a link, so the previous item sits in a local that lives until
    // the call returns.
    CReportDataItemBase* last = output.previous;
    return output.sampleLog->AddReportTable(SReportTablePlace{output.model, output.page, &last});
}

CReportDataItemBase* CScrRptLog::AddToReport(CReportModel& model, CReportTypeData& page,
                                             CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(), 75, 775, model);
    // From 75 to 775 is 7 inches, so the names get 3.5 of them.
    table.SetNameColumnFraction(0.5);
    table.AddRow(NScrRptTextIds::kNameRow, name);
    table.AddYesNoRow(NScrRptTextIds::kIncludedRow, include != 0);
    return table.GetTable();
}
