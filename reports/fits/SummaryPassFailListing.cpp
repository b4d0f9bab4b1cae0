// The pass/fail tests' rows of the summary's options listing: per test its item (or
// "no" while it is off), and each limit that takes part with its message.
#include "core/text/Format.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

constexpr unsigned int kTestLabel = 6163;  // "%s %d:" takes it and the test's number
constexpr unsigned int kUpperLimitRow = 6131;
constexpr unsigned int kUpperMessageRow = 6132;
constexpr unsigned int kLowerLimitRow = 6133;
constexpr unsigned int kLowerMessageRow = 6134;

}  // namespace

void CSummaryReportType::AddPassFailListing(CReportParamTable& table) const
{
    for (int n = 0; n < kTestCount; ++n) {
        const CSummaryPassFail& test = passFail[n];
        const CStr label(MakeFormat(CStr(u"%s %d:")) % CStr(kTestLabel).ToWide() % (n + 1));
        if (test.testOn == 0) {
            table.AddRow(label, CStr(static_cast<unsigned int>(CReportParamTable::kNoText)));
            continue;
        }
        table.AddRow(label, test.GetItemLabel());
        if (test.upperOn != 0) {
            AddValueLine(table, CStr(kUpperLimitRow), test.upperLimit);
            table.AddRow(static_cast<int>(kUpperMessageRow), test.upperMessage);
        }
        if (test.lowerOn != 0) {
            AddValueLine(table, CStr(kLowerLimitRow), test.lowerLimit);
            table.AddRow(static_cast<int>(kLowerMessageRow), test.lowerMessage);
        }
    }
}
