// The values of summary variables inside formulas, the errors they raise, the used
// lines, and the sub-report's result rows and records.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "service/stats/ScrColumns.h"
#include "tests/service/summary/ScrSummaryFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

using Context = CSymExpressionContextScrFormula;

// Gives each test the variables A (mean) and B (maximum) over the six rows. The tests reach them
// as variables[0] and variables[1], so their order matters.
class ScrSummaryFormulaTest : public SummaryTest {
protected:
    void SetUp() override
    {
        // The base class adds the table "Continuous" to the directory; without it A and B would
        // raise the error for a table that is not in the script.
        SummaryTest::SetUp();
        variables.push_back(Variable(u"A", kScr1DMean));
        variables.push_back(Variable(u"B", kScr1DMaximum));
    }

    ScrSummaryVarList variables;
    std::unique_ptr<CScrCollectedData> data = SixRows();
};

}  // namespace

TEST_F(ScrSummaryFormulaTest, ValuesOfTheCheckRows)
{
    struct SCase {
        const char16_t* formula;
        double value;
    };
    // The six values add up to 34.5, so the mean A is 34.5 / 6 = 5.75. With the maximum B = 11,
    // A*2+B is 11.5 + 11 = 22.5.
    for (const SCase c : {SCase{u"A", 5.75}, SCase{u"B", 11}, SCase{u"A*2+B", 22.5}, SCase{u"B-A", 5.25}}) {
        // A fresh context for each formula, so neither used variables nor errors carry over from
        // the one before.
        Context context(kAnalyserKind, variables, &directory, data.get());
        const Context::SOutcome outcome = context.Run(CStr(c.formula));
        EXPECT_TRUE(outcome.parsed);
        EXPECT_FALSE(outcome.evalError);
        EXPECT_DOUBLE_EQ(outcome.value, c.value) << CStr(c.formula).ToUtf8();
        EXPECT_TRUE(context.GetErrorText().IsEmpty());
    }
    Context context(kAnalyserKind, variables, &directory, data.get());
    context.Run(CStr(u"A*2+B"));
    ASSERT_EQ(context.GetUsed().size(), 2u);
    // Changed after the run on purpose: the used line takes label and precision from the variable
    // when it is asked for, so the variables must outlive the context.
    variables[0]->precision = 2;
    variables[0]->label = CStr(u"Mean pressure");
    EXPECT_EQ(context.GetUsedLine(0), CStr(u"Mean pressure = 5.75 mmHg"));
    EXPECT_EQ(variables[1]->GetUnitsText(), CStr(u"mmHg"));
}

TEST_F(ScrSummaryFormulaTest, ErrorsKeepTheFirstTablePerCode)
{
    ScrSummaryVarList missing;
    missing.push_back(Variable(u"X", kScr1DMean, u"Leak"));
    missing.push_back(Variable(u"Y", kScr1DMean, u"Purge"));
    Context context(kAnalyserKind, missing, &directory, data.get());
    // Both tables are missing, which is the same error twice, and the text names the first one
    // only. The formula still counts as parsed, and variables that failed are not listed as used.
    const Context::SOutcome outcome = context.Run(CStr(u"X+Y"));
    EXPECT_TRUE(outcome.parsed);
    EXPECT_EQ(context.GetErrorText(), CStr(u"Error: The table is not in the script : Leak\n"));
    EXPECT_TRUE(context.GetUsed().empty());

    // In the directory, without rows: error 1; then both texts in code order.
    directory.Add(CStr(u"Empty")).channels = {0};
    missing.push_back(Variable(u"Z", kScr1DMean, u"Empty"));
    Context both(kAnalyserKind, missing, &directory, data.get());
    // Z is evaluated before X, yet its message comes second, so the order of the text does not
    // follow the formula.
    both.Run(CStr(u"Z+X"));
    EXPECT_EQ(both.GetErrorText(), CStr(u"Error: The table is not in the script : Leak\n"
                                        u"Error: The table holds no data : Empty\n"));
    // An unsupported family.
    variables[0]->family = 7;
    Context other(kAnalyserKind, variables, &directory, data.get());
    other.Run(CStr(u"A"));
    EXPECT_EQ(other.GetErrorText(), CStr(u"Error: Unsupported statistic.\n"));
}

TEST_F(ScrSummaryFormulaTest, WithoutRowsEveryVariableIsZeroAndUsed)
{
    // Without collected data each variable counts as 0 and raises no error, so the formula gives 0
    // x 2 + 0 + 1 = 1. CheckFormula is tested below with a context made the same way.
    Context context(kAnalyserKind, variables, &directory, nullptr);
    const Context::SOutcome outcome = context.Run(CStr(u"A*2+B+1"));
    EXPECT_EQ(outcome.value, 1.0);
    ASSERT_EQ(context.GetUsed().size(), 2u);
    EXPECT_EQ(context.GetUsed()[0].variable, variables[0].get());
    EXPECT_EQ(context.GetUsed()[1].value, 0.0);
}

TEST_F(ScrSummaryFormulaTest, FirstOfTwoEqualSymbolsAndExactNames)
{
    variables[1]->symbolName = CStr(u"A");
    Context context(kAnalyserKind, variables, &directory, data.get());
    // The search returns the position in the list, or -1 when no symbol matches; upper and lower
    // case differ.
    EXPECT_EQ(context.FindVariable("A"), 0);
    EXPECT_EQ(context.FindVariable("a"), -1);
    // 5.75 is the mean of the first variable. The second one, now also called A, would have given
    // 11.
    EXPECT_DOUBLE_EQ(context.Run(CStr(u"A")).value, 5.75);
    ASSERT_EQ(context.GetUsed().size(), 1u);
    EXPECT_EQ(context.GetUsed()[0].variable, variables[0].get());
}

TEST_F(ScrSummaryFormulaTest, TwoDimensionalVariableWithoutPoints)
{
    variables[0]->family = CScrRptSummaryVar::kTwoDimensional;
    variables[0]->choice2D.xMode = kScr2DColumn;
    // The table records columns 5 and 0, so no row yields a point for the line.
    variables[0]->choice2D.xColumn = 3;  // not recorded
    variables[0]->choice2D.yColumn = 0;
    Context context(kAnalyserKind, variables, &directory, data.get());
    context.Run(CStr(u"A"));
    EXPECT_EQ(context.GetErrorText(), CStr(u"Error: The number of line points is 0.\n"));
    // The units are those of Y over those of X, taken from the choice itself, so they are
    // available although the run failed. In elapsed time X counts in minutes.
    EXPECT_EQ(variables[0]->GetUnitsText(), CStr(u"mmHg/") + ScrTextOf(ScrColumnNativeUnitId(3, kAnalyserKind)));
    variables[0]->choice2D.xMode = kScr2DElapsedTime;
    EXPECT_EQ(variables[0]->GetUnitsText(), CStr(u"mmHg/min"));
}

TEST_F(ScrSummaryFormulaTest, TestLimitsAndResultRecords)
{
    // k = 2 x bound + set: 0 first lower, 1 second lower, 2 first upper, 3 second upper.
    struct SCase {
        double x;
        std::array<std::int16_t, 4> on;
        std::array<double, 4> bounds;
        std::array<const char16_t*, 4> messages;
        int code;
        const char16_t* text;
        std::uint32_t flag;
    };
    // The bounds themselves are inside: 20 passes an upper bound of 20. The value 5 breaks both
    // sets, being below 6 and above 4, and then the first set decides. Its own message is used if
    // there is one, otherwise the standard text.
    const SCase cases[] = {
        {20, {0, 0, 0, 0}, {0, 0, 0, 0}, {u"", u"", u"", u""}, 0, u"", 0},
        {20, {0, 0, 1, 0}, {0, 0, 20, 0}, {u"", u"", u"", u""}, 1, u"Within limits", SScrRptStatus::kPassed},
        {5, {1, 0, 0, 1}, {6, 0, 0, 4}, {u"Too low", u"", u"", u"High 2"}, 2, u"Too low",
         SScrRptStatus::kOutsideLimits1},
        {5, {1, 0, 0, 1}, {6, 0, 0, 4}, {u"", u"", u"", u""}, 2, u"Outside limits 1", SScrRptStatus::kOutsideLimits1},
        {5, {0, 0, 0, 1}, {0, 0, 0, 4}, {u"", u"", u"", u""}, 3, u"Outside limits 2", SScrRptStatus::kOutsideLimits2},
        {4, {0, 0, 0, 1}, {0, 0, 0, 4}, {u"", u"", u"", u""}, 1, u"Within limits", SScrRptStatus::kPassed},
    };
    for (const SCase& c : cases) {
        CScrSummarySubRpt sub(kAnalyserKind);
        sub.formula = CStr(u"x");
        for (std::size_t k = 0; k < 4; ++k) {
            sub.boundOn[k] = c.on[k];
            sub.bounds[k] = c.bounds[k];
            sub.messages[k] = CStr(c.messages[k]);
        }
        CStr text;
        EXPECT_EQ(sub.TestLimits(c.x, text), c.code) << c.x;
        EXPECT_EQ(text, CStr(c.text));
        // The record of a formula with that value.
        sub.formula = CStr::FromUtf8(std::to_string(static_cast<int>(c.x)));
        const SScrRptStatus judged = sub.CollectResult(variables, &directory, data.get());
        EXPECT_EQ(judged.flags, c.flag) << c.x;
        // With no bound switched on nothing is judged, and the record has neither a flag nor a
        // title.
        EXPECT_EQ(judged.text, c.flag ? CStr(u"Title") : CStr());
    }
}

TEST_F(ScrSummaryFormulaTest, ResultTexts)
{
    CScrSummarySubRpt sub(kAnalyserKind);
    sub.precision = 2;
    std::pair<CStr, CStr> row;
    EXPECT_EQ(sub.FormatResult(22.5, CStr(u"Sum:"), row), 0);
    EXPECT_EQ(row.first, CStr(u"Sum:"));
    // The text before the comma is the verdict, which is empty here because no limits are on.
    EXPECT_EQ(row.second, CStr(u",\nResult = 22.50"));
    // The spaces around the unit do not show up in the expected text below.
    sub.units = CStr(u" mmHg ");
    // Bound 2 is the first set's upper limit and bound 1 the second set's lower limit. 22.5 is
    // above 20, so the result is code 2. The precision of 2 applies to the value, while the limits
    // are printed with six decimals.
    sub.boundOn[2] = 1;
    sub.bounds[2] = 20;
    sub.boundOn[1] = 1;
    sub.bounds[1] = 1.5;
    EXPECT_EQ(sub.FormatResult(22.5, CStr(u"Sum:"), row), 2);
    EXPECT_EQ(row.second, CStr(u"Outside limits 1,\nResult = 22.50 mmHg (limits 1: at most 20.000000 mmHg)"
                               u" (limits 2: at least 1.500000 mmHg)"));
    // A missing value has its own return code, 4, whatever the limits say, and the units are left
    // out of the text.
    EXPECT_EQ(sub.FormatResult(CScrSummarySubRpt::kNoValue, CStr(u"Sum:"), row), 4);
    // The stand-in value lies below the second set's lower bound.
    EXPECT_EQ(row.second, CStr(u"Outside limits 2,\nResult = No value (limits 1: at most 20.000000 ) (limits 2: at least 1.500000 )"));
}

TEST_F(ScrSummaryFormulaTest, ResultTableAndParseErrors)
{
    CScrSummarySubRpt sub(kAnalyserKind);
    sub.precision = 2;
    sub.resultName = CStr(u"Sum");
    sub.formula = CStr(u"A*2+B");
    // B is used in the formula too but is not marked to be shown, so the table has a variable row
    // for A alone.
    variables[0]->show = 1;
    variables[0]->precision = 2;
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, CStr(u"T"), 75, 775, model);
    sub.FillTable(table, variables, &directory, data.get());
    scr_stats::TextRows expected{{u"Formula", u"A*2+B"}, {u"Sum:", u",\nResult = 22.50"}, {u"Variable", u"A = 5.75 mmHg"},
                                 {u"  ", u"  "}};
    EXPECT_EQ(scr_stats::Rows(table), expected);
    EXPECT_EQ(sub.CollectResult(variables, &directory, data.get()).flags, 0u);

    sub.formula = CStr(u"A*");
    sub.FillTable(table, variables, &directory, data.get());
    const scr_stats::TextRows rows = scr_stats::Rows(table);
    // A formula that does not parse leaves a single row with the result's name and the error,
    // without the formula or variable rows.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, u"Sum:");
    EXPECT_FALSE(rows[0].second.empty());
    EXPECT_EQ(sub.CollectResult(variables, &directory, data.get()).flags, SScrRptStatus::kError);

    CStr errors;
    // No data is passed, so the check concerns the formula itself and not the recorded values.
    CSymExpressionContextScrFormula context(kAnalyserKind, variables, &directory, nullptr);
    sub.CheckFormula(context, errors);
    // The errors are headed by the result's name, so that messages from several results could be
    // told apart in one text.
    EXPECT_EQ(errors.Left(5), CStr(u"Sum:\n"));
    EXPECT_NE(errors.Find(CStr(u"The formula could not be evaluated.\n")), -1);
    CStr none;
    sub.formula = CStr(u"A+B");
    CSymExpressionContextScrFormula fine(kAnalyserKind, variables, &directory, nullptr);
    sub.CheckFormula(fine, none);
    // A good formula adds nothing, not even the heading with the name.
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
