/*
 * Judges the summary's pass/fail tests and turns the verdicts into table rows. WritePassFailTable
 * walks the tests that are on, looks up the value for each one's item and hands it to
 * PassFailJudgementRows, which compares the numbers as displayed and returns pairs of caption and
 * text. A failure goes through AddFailure, which adds the size of the miss and the message.
 * AddPassFailOptionsRows stands apart: it lists the settings of the tests and needs no values.
 */
#include "reports/fits/SummaryPassFailRows.h"

#include <algorithm>

#include "core/quantities/FormattedNumeric.h"
#include "core/text/Format.h"
#include "reports/fits/SummaryTableParts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTablePlace.h"

namespace {

// Text ids.
constexpr unsigned int kPassFailTitle = 6163;  // also the name of a test in the listing
constexpr unsigned int kNoLimits = 6164;
constexpr unsigned int kBelowLower = 6165;     // %s the limit, %s the shortfall
constexpr unsigned int kAboveUpper = 6166;     // %s the limit, %s the excess
constexpr unsigned int kPassed = 6167;
constexpr unsigned int kAtPressure = 6150;     // %.4f the relative pressure
constexpr unsigned int kUpperLimitName = 6131;
constexpr unsigned int kUpperMessageName = 6132;
constexpr unsigned int kLowerLimitName = 6133;
constexpr unsigned int kLowerMessageName = 6134;

// The pressure comes from the test's own field and is added for the two single-point volumes
// alone; with four decimals, 0.3 reads as 0.3000.
CStr Caption(const CSummaryPassFail& test, bool betReportThere)
{
    CStr caption = test.GetItemLabel();
    if (betReportThere && test.item == CSummaryPassFail::SinglePointAdsorptionVolume)
        caption += CStr(LoadFormat(kAtPressure) % test.adsorptionPressure);
    else if (betReportThere && test.item == CSummaryPassFail::SinglePointDesorptionVolume)
        caption += CStr(LoadFormat(kAtPressure) % test.desorptionPressure);
    return caption;
}

// The gap between two shown values (display units), back in base units and inside
// the limit's range, in the report format.
CStr GapText(const TFormattedNumeric<double>& limit, double shownGap)
{
    const TFormatter<double>& formatter = limit.GetFormatter();
    // The clamp can change the printed gap: with a range of 1 to 100, a gap of 0.5 is printed as
    // 1.
    const double gap = std::clamp(formatter.FromDisplay(shownGap), formatter.GetMinimum(), formatter.GetMaximum());
    return formatter.FormatSecond(gap);
}

void AddFailure(std::vector<PassFailRow>& rows, const CStr& caption, unsigned int formatId,
                const TFormattedNumeric<double>& limit, double shownGap, const CStr& message)
{
    rows.emplace_back(caption, CStr(LoadFormat(formatId) % limit.GetSecondText().ToWide() %
                                    GapText(limit, shownGap).ToWide()));
    if (!message.IsEmpty())
        rows.emplace_back(NSummaryTables::kBlank, message);
    else
        rows.emplace_back(caption, NSummaryTables::kBlank);
}

}  // namespace

double SPassFailValues::Get(int item) const
{
    // The check is made on the signed number, because a negative item cast to size_t first would
    // become a huge index.
    return item >= 0 && item < CSummaryPassFail::kItemCount ? values[static_cast<std::size_t>(item)] : 0.0;
}

std::vector<PassFailRow> PassFailJudgementRows(const CSummaryPassFail& test, double value, bool betReportThere)
{
    const CStr caption = Caption(test, betReportThere);
    std::vector<PassFailRow> rows;
    // A test can be on without either limit. It then gets a single row saying so, and the value is
    // not compared.
    if (test.lowerOn == 0 && test.upperOn == 0) {
        rows.emplace_back(caption, CStr(kNoLimits));
        return rows;
    }
    // A person reads the limits and the value as shown, so a value that shows the same
    // text as a limit lies on it, not beyond it.
    const double shownValue = test.lowerLimit.GetFormatter().GetDisplayedValue(value);
    // The value is shown through the lower limit's formatter even when just the upper limit is on,
    // which relies on both limits sharing one, as SetLimitFormatters arranges. With two decimals,
    // a value of 4.996 and a lower limit of 5 both show as 5.00, so the test passes.
    const double shownLower = test.lowerLimit.GetFormatter().GetDisplayedValue(test.lowerLimit.GetValue());
    const double shownUpper = test.upperLimit.GetFormatter().GetDisplayedValue(test.upperLimit.GetValue());
    // The lower limit goes first and one failure is reported at most. With a lower limit of 10, an
    // upper limit of 5 and a value of 7, the row speaks of the lower limit.
    if (test.lowerOn != 0 && shownLower > shownValue)
        AddFailure(rows, caption, kBelowLower, test.lowerLimit, shownLower - shownValue, test.lowerMessage);
    else if (test.upperOn != 0 && shownValue > shownUpper)
        AddFailure(rows, caption, kAboveUpper, test.upperLimit, shownValue - shownUpper, test.upperMessage);
    else
        rows.emplace_back(caption, CStr(kPassed));
    return rows;
}

CReportDataItemBase* WritePassFailTable(const SReportTablePlace& place, std::span<const CSummaryPassFail> tests,
                                        const SPassFailValues& values)
{
    // Checked before the table is built, since building it would already put the title on the
    // page.
    const bool anyOn = std::any_of(tests.begin(), tests.end(), [](const CSummaryPassFail& t) { return t.testOn != 0; });
    if (!anyOn)
        return place.linkSlot != nullptr ? *place.linkSlot : nullptr;
    CReportParamTable table(&place.page, place.linkSlot, CStr(kPassFailTitle), NSummaryTables::kTableLeft,
                            NSummaryTables::kTableRight, place.model);
    for (const CSummaryPassFail& test : tests) {
        if (test.testOn == 0)
            continue;
        for (const PassFailRow& row : PassFailJudgementRows(test, values.Get(test.item), values.betReportThere))
            table.AddRow(row.first, row.second);
    }
    // The table was given this slot when it was built, so the slot is read again after the rows
    // are in.
    return place.linkSlot != nullptr ? *place.linkSlot : nullptr;
}

void AddPassFailOptionsRows(CReportParamTable& table, std::span<const CSummaryPassFail> tests)
{
    // Tests that are off are counted too, so the number stays the position of the test: with the
    // first one off, the second is still listed as 2.
    int number = 0;
    for (const CSummaryPassFail& test : tests) {
        ++number;
        const CStr name(MakeFormat(CStr(u"%s %d:")) % CStr(kPassFailTitle).ToWide() % number);
        table.AddRow(name, test.testOn != 0 ? test.GetItemLabel() : CStr(CReportParamTable::kNoText));
        if (test.testOn == 0)
            continue;
        if (test.upperOn != 0) {
            table.AddRow(kUpperLimitName, test.upperLimit.FormatWithUnits());
            table.AddRow(kUpperMessageName, test.upperMessage);
        }
        if (test.lowerOn != 0) {
            table.AddRow(kLowerLimitName, test.lowerLimit.FormatWithUnits());
            table.AddRow(kLowerMessageName, test.lowerMessage);
        }
    }
}
