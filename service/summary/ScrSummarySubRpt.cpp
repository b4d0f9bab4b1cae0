/*
 * Runs one formula over a summary's variables, judges the value against two limit sets and turns
 * the outcome into report rows or a status, and it also stores, copies and describes the settings
 * behind that. FillTable and CollectResult each build a formula context, run the formula and
 * reject parse errors, evaluation errors and gathered error text before FormatResult sees the
 * value. FormatResult takes the verdict from TestLimits and adds the value and the limits in
 * words. DescribeWith runs the same formula without rows, just to learn whether it works and which
 * variables it uses. ReadBody, WriteBody and GetStoredSize must agree on the fields and their
 * order.
 */
#include "service/summary/ScrSummarySubRpt.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <vector>

#include "core/io/BinaryIO.h"
#include "service/reports/ScrRpt.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrStatSettings.h"
#include "service/summary/ScrRptSummaryVar.h"

namespace {

constexpr unsigned int kSummaryWithinText = 34804;
// Two-element id arrays here are indexed by limit set, 0 for the first set and 1 for the second.
constexpr unsigned int kOutsideText[2] = {34805, 34806};
constexpr unsigned int kResultText = 34808;
constexpr unsigned int kNoValueText = 2685;
constexpr unsigned int kBothClause[2] = {1489, 1492};
constexpr unsigned int kUpperClause[2] = {1490, 1494};
constexpr unsigned int kLowerClause[2] = {1491, 1493};
constexpr unsigned int kCannotEvaluate = 2686;
// The int ids are passed to the table as row names; where one has to become a CStr it is cast to
// unsigned first.
constexpr int kFormulaRow = 2684;
constexpr int kShowRow = 34807;

// Description rows.
constexpr int kTitleRow = 2688;
constexpr unsigned int kSetRow[2] = {1485, 1486};
// These three clauses serve both sets; the result text has a separate wording per set instead.
constexpr unsigned int kSetBoth = 1540;
constexpr unsigned int kSetLower = 1541;
constexpr unsigned int kSetUpper = 1542;
constexpr int kUnitsRow = 2689;
constexpr int kPrecisionRow = 2690;
constexpr int kParseErrorRow = 2691;
constexpr unsigned int kEvalErrorText = 2692;
constexpr int kTableRow = 2693;
constexpr int kLabelRow = 2694;
constexpr int kSymbolRow = 2695;
constexpr int kRangeRow = 2696;
constexpr unsigned int kRangeText = 2698;
constexpr int kStatRow = 2697;
constexpr int kTwoDRow = 2154;
constexpr int kOneDRow = 2153;
constexpr int kColumnRow = 2110;
constexpr unsigned int kWindowText = 2117;

// The format must consume exactly one double, as the value is the sole argument.
CStr BoundText(const char* format, double value)
{
    // The longest "%lf" text of a finite double is a sign, 309 digits, a point and six decimals,
    // 317 characters, so 512 leaves room.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return CStr::FromUtf8(buffer);
}

// Puts the two lower bounds at 0 and 1 and the two upper bounds at 2 and 3. boundOn, bounds and
// messages share this index, and the record stores them in this order, so changing it would mix up
// saved limits.
std::size_t Bound(int bound, int set)
{
    return static_cast<std::size_t>(2 * bound + set);
}

}  // namespace

CScrSummarySubRpt::CScrSummarySubRpt(std::int32_t instrumentKind) : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    // A virtual call in a constructor runs this class's own version, so a further derived class
    // would have to apply its defaults itself.
    SetDefaults();
}

CScrSummarySubRpt::~CScrSummarySubRpt() = default;

void CScrSummarySubRpt::SetDefaults()
{
    copyCount = 0;
    title = CStr(u"Title");
    resultName = CStr(u"Sub Report");
    units.Empty();
    precision = 9;
    formula.Empty();
    boundOn.fill(0);
    for (CStr& message : messages)
        message.Empty();
    bounds.fill(0);
    GetShowIf().SetDefaults();
}

// Must count what WriteBody writes: 2 for the precision, 8 for the four enables, 32 for the four
// bounds and 4 for the copy count. The leading 1 is a byte that WriteBody does not write itself.
std::size_t CScrSummarySubRpt::GetStoredSize() const
{
    return 1 + ScrTextsSize(&title, 1) + ScrTextsSize(&resultName, 1) + ScrTextsSize(&formula, 1) +
           ScrTextsSize(&units, 1) + 2 + 8 + 32 + ScrTextsSize(messages.data(), 4) + 4 + GetShowIf().GetStoredSize();
}

// Reads the fields in WriteBody's order and returns 0 at the first one that fails. Fields read
// before the failure keep their new values, so the object is then a mixture and not back at its
// defaults.
std::uint16_t CScrSummarySubRpt::ReadBody(std::istream& in)
{
    if (!ScrReadTexts(in, &title, 1) || !ScrReadTexts(in, &resultName, 1) || !ScrReadTexts(in, &formula, 1) ||
        !ScrReadTexts(in, &units, 1) || !ReadLE(in, precision))
        return 0;
    for (std::int16_t& on : boundOn)
        if (!ReadLE(in, on))
            return 0;
    if (!ScrReadDoubles(in, bounds.data(), 4) || !ScrReadTexts(in, messages.data(), 4) || !ReadLE(in, copyCount))
        return 0;
    // From version 2 on the show-if record ends the body; older bodies go on to the single
    // condition number below.
    if (GetVersionMember() >= 2)
        return GetShowIf().Read(in) ? StreamOk(in) : 0;
    std::uint32_t condition = 0;
    if (!ReadLE(in, condition))
        return 0;
    CScrShowIfData& showIf = GetShowIf();
    showIf.SetDefaults();
    // Condition 3, for example, turns "always" off and sets conditions[2]; 0 leaves the defaults
    // standing. The test against 0 also keeps condition - 1 from wrapping round.
    if (condition > 0) {
        showIf.SetAlways(0);
        // The number comes from the stream, so it is checked against the array before it is used
        // as an index.
        if (condition - 1 < showIf.conditions.size())
            showIf.conditions[condition - 1] = CScrShowIfData::kSet;
    }
    return StreamOk(in);
}

std::uint16_t CScrSummarySubRpt::WriteBody(std::ostream& out) const
{
    title.Write(out);
    resultName.Write(out);
    formula.Write(out);
    units.Write(out);
    WriteLE(out, precision);
    for (const std::int16_t on : boundOn)
        WriteLE(out, on);
    ScrWriteDoubles(out, bounds.data(), 4);
    ScrWriteTexts(out, messages.data(), 4);
    WriteLE(out, copyCount);
    GetShowIf().Write(out);
    return StreamOk(out);
}

// Changes the source as well: its count goes up before the names are made, so a first copy is
// named with 1 and the next with 2.
std::unique_ptr<CScrSummarySubRpt> CScrSummarySubRpt::MakeCopy()
{
    ++copyCount;
    auto copy = std::make_unique<CScrSummarySubRpt>(m_kind);
    ScrCopyRecord(*this, *copy);
    // The stored record holds neither pointer, so both are carried over by hand. They are plain
    // pointers that neither object deletes, and the copy refers to the same summary as its source.
    copy->directory = directory;
    copy->summary = summary;
    copy->title = ScrCopyName(title, copyCount);
    copy->resultName = ScrCopyName(resultName, copyCount);
    // The count is part of the record, so without this reset the copy would number its own copies
    // from the source's count.
    copy->copyCount = 0;
    return copy;
}

// ---- Limits and the result text ------------------------------------------------------------

int CScrSummarySubRpt::TestLimits(double x, CStr& text) const
{
    text.Empty();
    int code = kNotJudged;
    bool seen = false;
    // Later violations overwrite earlier ones, so running backwards gives the first set priority
    // over the second, and the lower bound priority over the upper. With lower bounds of 10 in set
    // 0 and 5 in set 1, a value of 3 breaks both; set 1 is noted first, then set 0 replaces it and
    // the code is kOutside1.
    for (const int set : {1, 0}) {
        for (const int bound : {1, 0}) {
            const std::size_t k = Bound(bound, set);
            if (boundOn[k] == 0)
                continue;
            seen = true;
            // Both comparisons are strict, so a value equal to its bound is still within.
            const bool violated = bound == 1 ? x > bounds[k] : x < bounds[k];
            if (!violated)
                continue;
            text = messages[k].IsEmpty() ? CStr(kOutsideText[set]) : messages[k];
            code = set == 0 ? kOutside1 : kOutside2;
        }
    }
    // Empty text here means that no enabled bound was broken. With no bound enabled, seen stays
    // false and the result is kNotJudged with empty text.
    if (seen && text.IsEmpty()) {
        text = CStr(kSummaryWithinText);
        code = kWithin;
    }
    return code;
}

int CScrSummarySubRpt::FormatResult(double x, const CStr& label, std::pair<CStr, CStr>& row) const
{
    // An exact comparison works because kNoValue is a marker value, not the result of rounding.
    const bool noValue = x == kNoValue;
    const CStr value = noValue ? CStr(kNoValueText) : FormatWithDecimals(x, precision);
    CStr unitText;
    if (!noValue) {
        unitText = units;
        unitText.Trim();
    }
    CStr text;
    int code = TestLimits(x, text);
    // Replaces whatever code the limits gave, so a missing value is reported as kNoResult and
    // never as within or outside.
    if (noValue)
        code = kNoResult;
    if (unitText.IsEmpty())
        text += MakeFormat(CStr(u",\n%s = %s")) % CStr(kResultText).ToWide() % value.ToWide();
    else
        text += MakeFormat(CStr(u",\n%s = %s %s")) % CStr(kResultText).ToWide() % value.ToWide() % unitText.ToWide();
    // The limits are listed whether or not they were broken, first set first; a set with neither
    // bound enabled adds nothing. "%lf" gives six decimals whatever the precision setting, so a
    // bound of 2.5 appears as 2.500000.
    for (const int set : {0, 1}) {
        const std::size_t lower = Bound(0, set);
        const std::size_t upper = Bound(1, set);
        const CStr low = BoundText("%lf", bounds[lower]);
        const CStr high = BoundText("%lf", bounds[upper]);
        if (boundOn[lower] != 0 && boundOn[upper] != 0)
            text += LoadFormat(kBothClause[set]) % low.ToWide() % high.ToWide() % unitText.ToWide();
        else if (boundOn[upper] != 0)
            text += LoadFormat(kUpperClause[set]) % high.ToWide() % unitText.ToWide();
        else if (boundOn[lower] != 0)
            text += LoadFormat(kLowerClause[set]) % low.ToWide() % unitText.ToWide();
    }
    row = {label, text};
    return code;
}

CStr CScrSummarySubRpt::RowLabel() const
{
    CStr label = resultName;
    // The empty test must come first, as GetAt would otherwise be asked for index -1. An empty
    // name gives just ":".
    if (label.IsEmpty() || label.GetAt(label.GetLength() - 1) != u':')
        label += u':';
    return label;
}

// ---- Output --------------------------------------------------------------------------------

void CScrSummarySubRpt::FillTable(CReportParamTable& table, const ScrSummaryVarList& variables,
                                  const CRecordingRegistry* directory, CScrCollectedData* data) const
{
    CSymExpressionContextScrFormula context(m_kind, variables, directory, data);
    const CSymExpressionContextScrFormula::SOutcome outcome = context.Run(formula);
    const CStr label = RowLabel();
    std::vector<std::pair<CStr, CStr>> rows{{CStr(static_cast<unsigned int>(kFormulaRow)), formula}};
    // All three checks are needed: a formula can parse and evaluate while its variables have still
    // recorded errors in the context.
    const bool ok = outcome.parsed && !outcome.evalError && context.GetErrorText().IsEmpty();
    if (ok) {
        rows.emplace_back();
        // The code is ignored here because a value outside its limits is still shown;
        // CollectResult is where the code counts.
        FormatResult(outcome.value, label, rows.back());
        const auto& used = context.GetUsed();
        // GetUsedLine takes the position in the used list, so the index must run over all used
        // variables, including those whose show flag is 0.
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i].variable->show != 0)
                rows.emplace_back(CStr(static_cast<unsigned int>(kShowRow)), context.GetUsedLine(i));
    }
    table.Clear();
    if (!ok) {
        // A failure leaves this single row in the table; the formula row prepared above is
        // dropped.
        table.AddRow(label, outcome.parsed ? context.GetErrorText() : outcome.parseText);
        return;
    }
    for (auto& [name, value] : rows)
        table.AddRow(name.Trim(), value.Trim());
    table.AddBlankRow();
}

CReportDataItemBase* CScrSummarySubRpt::GenerateResult(CReportModel& model, CReportTypeData& page,
                                                       CReportDataItemBase* previous,
                                                       const ScrSummaryVarList& variables,
                                                       const CRecordingRegistry* directory,
                                                       CScrCollectedData* data) const
{
    // The table takes the address of a pointer, so it gets this local one and the caller's pointer
    // stays as it was.
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, title, kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(kScrResultNameFraction);
    FillTable(table, variables, directory, data);
    return table.GetTable();
}

SScrRptStatus CScrSummarySubRpt::CollectResult(const ScrSummaryVarList& variables,
                                               const CRecordingRegistry* directory, CScrCollectedData* data) const
{
    CSymExpressionContextScrFormula context(m_kind, variables, directory, data);
    const CSymExpressionContextScrFormula::SOutcome outcome = context.Run(formula);
    if (!outcome.parsed || outcome.evalError || !context.GetErrorText().IsEmpty())
        return {title, SScrRptStatus::kError};
    // Only the code is used; the row is there because FormatResult has to fill one.
    std::pair<CStr, CStr> row;
    switch (FormatResult(outcome.value, RowLabel(), row)) {
    case kWithin:
        return {title, SScrRptStatus::kPassed};
    case kOutside1:
        return {title, SScrRptStatus::kOutsideLimits1};
    case kOutside2:
        return {title, SScrRptStatus::kOutsideLimits2};
    case kNoResult:
        return {title, SScrRptStatus::kError};
    // Reached for kNotJudged, when no bound is enabled: the empty status carries no title.
    default:
        return {};
    }
}

// Appends to errors without clearing it, so one string can gather the findings of several
// sub-reports. The evaluation error is also set after a parse error, so a formula that does not
// parse adds both its parse text and the general line.
void CScrSummarySubRpt::CheckFormula(CSymExpressionContextScrFormula& context, CStr& errors) const
{
    const CSymExpressionContextScrFormula::SOutcome outcome = context.Run(formula);
    if (!outcome.parsed) {
        errors += resultName;
        errors += CStr(u":\n");
        errors += outcome.parseText;
        errors += u'\n';
    }
    if (outcome.evalError) {
        errors += CStr(kCannotEvaluate);
        errors += u'\n';
    }
}

// ---- Description ---------------------------------------------------------------------------

CReportDataItemBase* CScrSummarySubRpt::DescribeWith(CReportModel& model, CReportTypeData& page,
                                                     CReportDataItemBase* previous,
                                                     const ScrSummaryVarList& variables) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, title, kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(0.5);
    table.AddRow(kTitleRow, title);
    AddConditionRows(table);
    table.AddRow(NScrRptTextIds::kNameRow, resultName);
    table.AddRow(kFormulaRow, formula);
    for (const int set : {0, 1}) {
        const std::size_t lower = Bound(0, set);
        const std::size_t upper = Bound(1, set);
        // "%g" keeps six significant digits and drops trailing zeros: 2.5 stays 2.5, while 1234567
        // becomes 1.23457e+06.
        const CStr low = BoundText("%g", bounds[lower]);
        const CStr high = BoundText("%g", bounds[upper]);
        CStr clause;
        if (boundOn[lower] != 0 && boundOn[upper] != 0)
            clause = CStr(LoadFormat(kSetBoth) % low.ToWide() % high.ToWide() % units.ToWide());
        else if (boundOn[lower] != 0)
            clause = CStr(LoadFormat(kSetLower) % low.ToWide() % units.ToWide());
        else if (boundOn[upper] != 0)
            clause = CStr(LoadFormat(kSetUpper) % high.ToWide() % units.ToWide());
        // The row is added even when neither bound is enabled; the clause is then empty.
        table.AddRow(CStr(), CStr(LoadFormat(kSetRow[set]) % clause.ToWide()));
    }
    table.AddRow(kUnitsRow, units);
    table.AddRow(kPrecisionRow, CStr(MakeFormat(CStr(u"%d")) % precision));

    // Without a directory and data every variable counts as 0, so the outcome's value means
    // nothing here and is not shown.
    CSymExpressionContextScrFormula context(m_kind, variables, nullptr, nullptr);
    const CSymExpressionContextScrFormula::SOutcome outcome = context.Run(formula);
    // Either failure ends the description early, after the settings but before any variable rows.
    if (!outcome.parsed) {
        table.AddRow(kParseErrorRow, outcome.parseText);
        return table.GetTable();
    }
    if (outcome.evalError) {
        table.AddRow(CStr(), CStr(kEvalErrorText));
        return table.GetTable();
    }
    table.AddBlankRow();
    for (const auto& used : context.GetUsed()) {
        const CScrRptSummaryVar& v = *used.variable;
        table.AddRow(kTableRow, v.tableName);
        table.AddRow(kSymbolRow, v.symbolName);
        table.AddYesNoRow(kShowRow, v.show != 0);
        table.AddRow(kLabelRow, v.label);
        table.AddRow(kPrecisionRow, CStr(MakeFormat(CStr(u"%d")) % v.precision));
        if (v.family == CScrRptSummaryVar::kTwoDimensional) {
            table.AddYesNoRow(kTwoDRow, true);
            // The two time modes have no column behind them, so they take fixed names and minutes
            // as the unit; any other mode is described through its column.
            const std::uint16_t xMode = v.choice2D.xMode;
            table.AddRow(NScrRptTextIds::kXRow, xMode == kScr2DRecordedTime  ? CStr(NScrRptTextIds::kRecordedTime)
                                : xMode == kScr2DElapsedTime ? CStr(NScrRptTextIds::kElapsedTime)
                                                             : ScrTextOf(ScrColumnNameId(v.choice2D.xColumn, m_kind)));
            table.AddRow(kUnitsRow, xMode == kScr2DColumn ? ScrTextOf(ScrColumnNativeUnitId(v.choice2D.xColumn, m_kind))
                                                          : CStr(NScrRptTextIds::kMinutes));
            table.AddRow(NScrRptTextIds::kYRow, ScrTextOf(ScrColumnNameId(v.choice2D.yColumn, m_kind)));
            table.AddRow(kUnitsRow, ScrTextOf(ScrColumnNativeUnitId(v.choice2D.yColumn, m_kind)));
            if (v.IsRangeLimited())
                table.AddRow(kRangeRow, CStr(LoadFormat(kRangeText) %
                                             FormatWithDecimals(v.GetRangeMin(), v.precision).ToWide() %
                                             FormatWithDecimals(v.GetRangeMax(), v.precision).ToWide()));
            else
                table.AddYesNoRow(kRangeRow, false);
            // The text id is the first name's id plus the statistic's number, so the enumeration
            // and the text ids must stay in the same order without gaps.
            table.AddRow(kStatRow, CStr(static_cast<unsigned int>(kScr2DStatFirstName + v.stat2D)));
        } else if (v.family == CScrRptSummaryVar::kOneDimensional) {
            table.AddRow(kColumnRow, ScrTextOf(ScrColumnNameId(v.choice1D.column, m_kind)));
            table.AddRow(kUnitsRow, ScrTextOf(ScrColumnNativeUnitId(v.choice1D.column, m_kind)));
            table.AddYesNoRow(kOneDRow, true);
            // The largest change is named by a text that includes its window; the other statistics
            // use the id offset as above.
            table.AddRow(kStatRow, v.stat1D == kScr1DLargestChange
                                       ? CStr(LoadFormat(kWindowText) % v.choice1D.window)
                                       : CStr(static_cast<unsigned int>(kScr1DStatFirstName + v.stat1D)));
        }
        table.AddBlankRow();
    }
    return table.GetTable();
}
