#pragma once
// The summary's pass/fail tests in the report output: the judgement table at the end
// of the summary page and the rows of the tests in the options listing. The page
// works out the values (it owns the other report types' results) and passes them in;
// these routines only judge and write.

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "reports/fits/SummaryPassFail.h"

class CReportDataItemBase;
class CReportParamTable;
struct SReportTablePlace;

// What the summary page found for each item this run: 0 where the item's source
// report is absent or failed, so that such a test is judged with 0.
struct SPassFailValues {
    std::array<double, CSummaryPassFail::kItemCount> values{};
    // The single-point volume captions name their pressure only next to a BET report.
    bool betReportThere = false;

    // 0 for an index past the items.
    double Get(int item) const;
};

using PassFailRow = std::pair<CStr, CStr>;  // caption, value

// The rows of one test that is on, judged against its limits as they are shown
// (rounded to the formatter's precision in the user's units): the caption with the
// verdict, and after a failure a second row with the message (or the caption again).
std::vector<PassFailRow> PassFailJudgementRows(const CSummaryPassFail& test, double value, bool betReportThere);

// The last table of the summary page, for the tests that are on in their order;
// nothing is written when none is on. Returns the last item in the place's slot.
CReportDataItemBase* WritePassFailTable(const SReportTablePlace& place, std::span<const CSummaryPassFail> tests,
                                        const SPassFailValues& values);

// The tests' rows of the summary's options listing, numbered from 1: the item (or
// "no") of each, then the upper and the lower limit with its message where on.
void AddPassFailOptionsRows(CReportParamTable& table, std::span<const CSummaryPassFail> tests);
