// The one-dimensional statistics: the engine over recorded rows, units, number texts,
// the limit verdicts, the table, and the item's records of every version.
#include <gtest/gtest.h>

#include <sstream>

#include "isotherm/numeric/RunningStats.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrRpt1DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

namespace {

// Column 0 of the analyser is recorded second, behind column 5.
const ScrColumnList kColumns{5, 0};

// Times are in minutes. The first value is a constant 9 for column 5, so reading the wrong
// position would give a mean of 9 at once. The second is the column under test.
std::unique_ptr<CScrCollectedData> SixRows()
{
    return TableOf({{0, {9, 2.0f}}, {10, {9, 3.0f}}, {30, {9, 6.5f}}, {59.99, {9, 4.0f}}, {60, {9, 8.0f}},
                    {90, {9, 11.0f}}});
}

struct SComputed {
    CRunningStats stats;
    double largestChange = 0;
};

// Position 1 is where kColumns places analyser column 0. The window for the largest change is in
// minutes.
SComputed Compute(CScrCollTableData& table, std::uint16_t window)
{
    SComputed c;
    Scr1DStatAccumulate(c.stats, 1, table, c.largestChange, window);
    return c;
}

class Scr1DStatTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLibraries(); }
};

}  // namespace

TEST_F(Scr1DStatTest, StatisticsOfSixRows)
{
    const auto data = SixRows();
    CScrCollTableData& table = data->GetTable(0);
    SComputed c = Compute(table, 60);
    // The values add up to 34.5, so the mean is 5.75. The squared deviations add up to 57.875 and
    // are divided by 6, not 5, which gives 3.1058. The largest change is looked for in windows
    // laid end to end: the first runs from 2 to 6.5, and the row at exactly 60 minutes opens the
    // next. So the rise from 3 to 8, across that border, does not count.
    const double expected[7] = {5.75, 3.10577419226404, 0.540134642132876, 2, 11, 90, 4.5};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        EXPECT_NEAR(Scr1DStatValue(i, c.stats, table, c.largestChange, ok), expected[i], 1e-12) << i;
        EXPECT_TRUE(ok);
    }
    // Starts as true so that the check below proves the call itself clears it. Index 7 is one past
    // the last statistic.
    bool ok = true;
    EXPECT_EQ(Scr1DStatValue(7, c.stats, table, c.largestChange, ok), 0);
    EXPECT_FALSE(ok);
    // With 30 minutes the change comes from the second window, 6.5 at minute 30 down to 4 at
    // 59.99, so a fall counts like a rise.
    EXPECT_DOUBLE_EQ(Compute(table, 30).largestChange, 2.5);

    CScrRpt1DStat item(kAnalyserKind);
    // The variation is shown as a fraction and again as a percentage, both with six significant
    // digits.
    EXPECT_EQ(item.FormatValue(0.540134642132876, kScr1DVariation), CStr(u"0.540135 (54.0135%)"));
}

TEST_F(Scr1DStatTest, OneRowAndEqualValues)
{
    const auto one = TableOf({{0.5, {9, 4.0f}}});
    SComputed c = Compute(one->GetTable(0), 60);
    EXPECT_EQ(c.stats.Mean(), 4.0);
    // A single row has no spread, so both deviations must be plain zeros.
    EXPECT_EQ(c.stats.StdDev(), 0.0);
    EXPECT_EQ(c.stats.RelativeStdDev(), 0.0);
    EXPECT_EQ(c.largestChange, 0.0);
    EXPECT_EQ(Scr1DStatDurationMinutes(one->GetTable(0)), 0u);
    // Equal values below zero: the relative deviation is 0 here too, although the mean is
    // negative.
    const auto negative = TableOf({{0, {9, -3.0f}}, {1, {9, -3.0f}}});
    EXPECT_EQ(Compute(negative->GetTable(0), 60).stats.RelativeStdDev(), 0.0);
}

TEST_F(Scr1DStatTest, DurationRoundsFrom31Seconds)
{
    struct SCase {
        double lastMinutes;
        std::uint32_t minutes;
    };
    // A started minute counts from its 31st second: 30.999 s gives 0 and 31 s gives 1. 90.52
    // minutes are 90 min 31.2 s and give 91, while 90.5 stay at 90.
    for (const SCase c : {SCase{30.999 / 60, 0}, SCase{31.0 / 60, 1}, SCase{30.0 / 60, 0}, SCase{90.52, 91}, SCase{90.5, 90}}) {
        const auto data = TableOf({{0, {1}}, {c.lastMinutes, {2}}});
        EXPECT_EQ(Scr1DStatDurationMinutes(data->GetTable(0)), c.minutes) << c.lastMinutes;
    }
}

TEST_F(Scr1DStatTest, UnitFactorOfTheKindsUnitTables)
{
    // Names and factors belong together by unit index. Unit 0 is the native one with factor 1, and
    // the others multiply the native value.
    static const std::uint16_t names[] = {34450, 34453};
    static const double factors[] = {1.0, 0.133322};
    static const SScrColumnUnits units[] = {{2, names, factors}};
    static const SValueFormatEntry formats[] = {{34050 | (34450 << 16), 10, 4, 0}};
    SInstrumentFileNames& station = GetInstrumentFileNames(kDegasStationKind);
    station.SetFormatTable(1, formats, units);
    CScr1DComboBoxData choice;
    choice.unit = 1;
    // 5.75 x 0.133322 = 0.7666015.
    EXPECT_NEAR(Scr1DConvertUnits(kDegasStationKind, 5.75, choice), 0.7666015, 1e-12);
    EXPECT_EQ(ScrColumnUnitNameId(0, kDegasStationKind, 1), 34453);
    EXPECT_EQ(ScrColumnUnitCount(0, kDegasStationKind), 2);
    // A unit index beyond the table reads the native unit.
    EXPECT_EQ(ScrColumnUnitFactor(0, kDegasStationKind, 2), 1.0);
    EXPECT_EQ(ScrColumnUnitNameId(0, kDegasStationKind, 7), 34450);
    // The names object of a kind keeps its tables between calls, so they are taken out again and
    // the change does not outlast this test.
    station.SetFormatTable(0, nullptr, nullptr);
    // The analyser has no unit tables: one unit, the native one.
    EXPECT_EQ(ScrColumnUnitCount(0, kAnalyserKind), 1);
    EXPECT_EQ(ScrColumnUnitFactor(0, kAnalyserKind, 1), 1.0);
    EXPECT_EQ(ScrColumnUnitNameId(0, kAnalyserKind, 0), 34450);
}

TEST_F(Scr1DStatTest, DecimalsOverride)
{
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 0;
    struct SCase {
        const char16_t* decimals;
        const char16_t* text;
    };
    // Only a whole number from 0 to 9, with or without a plus sign, replaces the decimals, and the
    // text then has no padding. Everything else, such as 10, -1 or 3a, falls back to the column's
    // own format, 10 characters wide with 4 decimals.
    for (const SCase c : {SCase{u"3", u"5.750"}, SCase{u"0", u"6"}, SCase{u"+2", u"5.75"}, SCase{u"-", u"    5.7500"},
                          SCase{u"x", u"    5.7500"}, SCase{u"", u"    5.7500"}, SCase{u"-1", u"    5.7500"},
                          SCase{u"10", u"    5.7500"}, SCase{u"3a", u"    5.7500"}}) {
        item.settings.decimals[0] = CStr(c.decimals);
        EXPECT_EQ(item.FormatValue(5.75, 0), CStr(c.text)) << CStr(c.decimals).ToUtf8();
    }
}

TEST_F(Scr1DStatTest, LimitVerdicts)
{
    struct SCase {
        // Each flag switches one limit on. The limit values themselves are the same in every case,
        // so a limit that is switched off must be ignored.
        std::uint16_t lower1On, upper1On, lower2On, upper2On;
        double value;
        int status;
        const char16_t* text;
    };
    // Limits: set 1 from 2 to 8, set 2 from 4 to 6; units mmHg, two decimals.
    const SCase cases[] = {
        {0, 0, 0, 0, 5.0, 3, u"mmHg"},
        {1, 1, 1, 1, 6.0, 0, u"Within limits: 6.00 mmHg (limits 1: 2.00 to 8.00 mmHg) (limits 2: 4.00 to 6.00 mmHg)"},
        {1, 1, 0, 0, 8.0, 0, u"Within limits: 8.00 mmHg (limits 1: 2.00 to 8.00 mmHg)"},
        {1, 1, 1, 1, 9.0, 1, u"Outside limits 1: 9.00 mmHg (limits 1: 2.00 to 8.00 mmHg) (limits 2: 4.00 to 6.00 mmHg)"},
        {0, 1, 0, 1, 7.0, 2, u"Outside limits 2: 7.00 mmHg (limits 1: at most 8.00 mmHg) (limits 2: at most 6.00 mmHg)"},
        {1, 0, 1, 0, 3.0, 2, u"Outside limits 2: 3.00 mmHg (limits 1: at least 2.00 mmHg) (limits 2: at least 4.00 mmHg)"},
        {1, 0, 0, 0, 1.0, 1, u"Outside limits 1: 1.00 mmHg (limits 1: at least 2.00 mmHg)"},
        {0, 0, 1, 1, 5.0, 0, u"Within limits: 5.00 mmHg (limits 2: 4.00 to 6.00 mmHg)"},
        {0, 0, 1, 1, 4.0, 0, u"Within limits: 4.00 mmHg (limits 2: 4.00 to 6.00 mmHg)"},
    };
    // The limits themselves still count as within, as 8.00 and 4.00 show. Set 1 is judged first:
    // 9.0 breaks both sets and gives status 1, while 7.0 breaks only set 2 and gives 2.
    for (const SCase& c : cases) {
        CScrRpt1DStat item(kAnalyserKind);
        item.choice.column = 0;
        item.settings.decimals[0] = CStr(u"2");
        auto& s1 = item.settings.sets[0];
        auto& s2 = item.settings.sets[1];
        s1.lowerOn[0] = c.lower1On;
        s1.upperOn[0] = c.upper1On;
        s2.lowerOn[0] = c.lower2On;
        s2.upperOn[0] = c.upper2On;
        s1.lower[0] = 2;
        s1.upper[0] = 8;
        s2.lower[0] = 4;
        s2.upper[0] = 6;
        const SScrStatRow row = item.EvaluateRow(0, c.value);
        EXPECT_EQ(row.status, c.status) << c.value;
        // Status 3 means that no limit is on: the number then stands in value and only the unit in
        // text. After a verdict, value is empty and text carries the whole sentence.
        if (c.status == 3) {
            EXPECT_EQ(row.value, CStr(u"5.00"));
            EXPECT_EQ(row.text, CStr(c.text));
        } else {
            EXPECT_TRUE(row.value.IsEmpty());
            EXPECT_EQ(row.text, CStr(c.text)) << c.value;
        }
    }
    // Own messages replace the default verdicts.
    CScrRpt1DStat item(kAnalyserKind);
    item.settings.sets[0].upperOn[3] = 1;
    item.settings.sets[0].upper[3] = 1;
    // The message replaces only the words of the verdict. The value and the limits still follow
    // it.
    item.settings.sets[0].aboveText[3] = CStr(u"Too high");
    item.settings.decimals[3] = CStr(u"1");
    EXPECT_EQ(item.EvaluateRow(3, 2.0).text, CStr(u"Too high: 2.0 mmHg (limits 1: at most 1.0 mmHg)"));
}

TEST_F(Scr1DStatTest, FillTableAndStatus)
{
    const auto data = SixRows();
    CScrRpt1DStat item(kAnalyserKind);
    item.choice.column = 0;
    // Standard deviation and minimum are off, so the table has no rows for them.
    item.settings.enabled = {1, 0, 1, 0, 1, 1, 1};
    item.settings.sets[0].upperOn[4] = 1;
    item.settings.sets[0].upper[4] = 10;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    // The item finds its column by looking up analyser column 0 in kColumns, which gives the
    // second recorded value.
    item.FillTable(table, &kColumns, &data->GetTable(0));
    // The variation has no unit, so its text ends with a blank. Only the maximum has a limit, and
    // 11 is above 10.
    const TextRows expected{
        {u" ", u"Manifold pressure, 1000-mmHg transducer"},
        {u"Mean:", u"    5.7500 mmHg"},
        {u"Coefficient of variation:", u"0.540135 (54.0135%) "},
        {u"Maximum:", u" Outside limits 1:    11.0000 mmHg (limits 1: at most    10.0000 mmHg)"},
        {u"Duration:", u"90 min"},
        {u"Largest change in 60 min:", u"    4.5000 mmHg"},
    };
    EXPECT_EQ(Rows(table), expected);
    const SScrRptStatus status = item.CollectStatus(&kColumns, &data->GetTable(0));
    EXPECT_EQ(status.text, CStr(u"1-D Statistics"));
    // One judged statistic outside its limits is enough to set the flag for the whole item.
    EXPECT_EQ(status.flags, SScrRptStatus::kOutsideLimits1);

    // A column the recording does not hold: only the first row; the status is an error.
    const ScrColumnList other{5, 7};
    // Filling the same table again replaces its rows, so nothing of the first result remains.
    item.FillTable(table, &other, &data->GetTable(0));
    EXPECT_EQ(Rows(table), (TextRows{{u" ", u"Column not recorded"}}));
    EXPECT_EQ(item.CollectStatus(&other, &data->GetTable(0)).flags, SScrRptStatus::kError);
    // Nothing judged: no result.
    item.settings.sets[0].upperOn[4] = 0;
    // With the last limit off no flag is set, which differs from the error of a missing column.
    EXPECT_EQ(item.CollectStatus(&kColumns, &data->GetTable(0)).flags, 0u);
}

}  // namespace VESTRA_TEST_FILE
