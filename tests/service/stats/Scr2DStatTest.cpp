// The two-dimensional statistics: the fits over recorded rows, the band, the values and
// their texts, the table and status, and the item's records of every version.
#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

#include "calc/numeric/StatAccumulator.h"
#include "isotherm/numeric/RunningStats.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrRpt2DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/stats/ScrStatBytes.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

namespace {

// X is analyser column 0, Y column 1; the rows hold Y first.
const ScrColumnList kColumns{1, 0};

// Takes pairs as (x, y) but stores each row as {y, x}, because kColumns lists column 1, the Y
// column, first. Rows are stamped 0, 1, 2 and so on in minutes. The tests keep the returned
// section in a local variable for as long as they use its table.
std::unique_ptr<CScrCollectedData> Points(const std::vector<std::pair<float, float>>& xy)
{
    std::vector<SRow> rows;
    double minute = 0;
    for (const auto& [x, y] : xy)
        rows.push_back({minute++, {y, x}});
    return TableOf(rows);
}

// The outcome of one run of Fit: values is indexed by statistic number, points counts the rows in
// the whole fit, and bandPoints counts those in the second fit over the band.
struct SResult {
    double values[kScr2DStatCount] = {};
    std::int32_t points = 0;
    std::int32_t bandPoints = 0;
    SScr2DBand band;
};

// Runs the calculation in the order it needs: a first pass over the rows, the band limits from the
// Y statistics of that pass, a second pass for the band, and then the values. The accumulators are
// local, so one call leaves nothing behind for the next.
SResult Fit(const CScrRpt2DStat& item, CScrCollTableData& table)
{
    CStatAccumulator fit;
    CStatAccumulator bandFit;
    CRunningStats xs;
    CRunningStats ys;
    SResult r;
    Scr2DStatAccumulate(kColumns, table, fit, xs, ys, item);
    // The limits lie a tenth of the Y spread inside its extremes. With Y from 1 to 7 the spread is
    // 6, which gives 1.6 and 6.4. This needs ys complete, so it cannot move ahead of the first
    // pass.
    Scr2DStartBand(ys, bandFit, r.band);
    // The second pass is given the finished fit as well as the band limits, so both must be ready
    // before it starts.
    Scr2DStatAccumulateBand(kColumns, table, fit, bandFit, r.band, item);
    for (int i = 0; i < kScr2DStatCount; ++i) {
        bool ok = false;
        bool needsFit = false;
        r.values[i] = Scr2DStatValue(i, fit, bandFit, xs, ys, r.band, ok, needsFit);
        EXPECT_TRUE(ok);
        // Pins which statistic numbers report that they depend on a fit. A statistic that changes
        // its needsFit answer fails here, with its number in the message.
        EXPECT_EQ(needsFit, i == 0 || i == 1 || i == 2 || i == 3 || i == 6 || i == 11) << i;
    }
    r.points = fit.GetCount();
    r.bandPoints = bandFit.GetCount();
    return r;
}

// An item with column 0 as X and column 1 as Y, the two columns that Points records. Range, units
// and settings keep their defaults until a test changes them.
CScrRpt2DStat ColumnItem()
{
    CScrRpt2DStat item(kAnalyserKind);
    item.choice.xMode = kScr2DColumn;
    item.choice.xColumn = 0;
    item.choice.yColumn = 1;
    return item;
}

// The tolerance grows with the expected value and has a fixed part of 1e-12, so an expected 0
// still leaves room for rounding.
void ExpectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12 + 1e-12) << what;
}

class Scr2DStatTest : public ::testing::Test {
protected:
    // Runs before each test body, so the libraries are registered before a test makes its items.
    void SetUp() override { RegisterLibraries(); }
};

}  // namespace

// The points lie exactly on Y = 2X + 1, so the expected values can be worked out by hand.
TEST_F(Scr2DStatTest, StraightLine)
{
    const auto data = Points({{0, 1}, {1, 3}, {2, 5}, {3, 7}});
    const SResult r = Fit(ColumnItem(), data->GetTable(0));
    ExpectNear(r.values[kScr2DSlope], 2, "slope");
    ExpectNear(r.values[kScr2DIntercept], 1, "intercept");
    // Where the line crosses Y = 0: -1 / 2 = -0.5.
    ExpectNear(r.values[kScr2DInterceptX], -0.5, "X at Y = 0");
    ExpectNear(r.values[kScr2DCorrelation], 1, "correlation");
    // The deviations divide by the number of points, not by one less: the squared distances from
    // the mean 1.5 add up to 5, and the root of 5 / 4 is 1.118. The covariance below divides the
    // same way, 10 / 4 = 2.5.
    ExpectNear(r.values[kScr2DStdDevX], 1.118033988749895, "deviation X");
    ExpectNear(r.values[kScr2DStdDevY], 2.23606797749979, "deviation Y");
    ExpectNear(r.values[kScr2DCovariance], 2.5, "covariance");
    ExpectNear(r.values[kScr2DLargestRelDeviation], 0, "relative deviation");
    ExpectNear(r.band.yLow, 1.6, "Ylow");
    ExpectNear(r.band.yHigh, 6.4, "Yhigh");
    // Y = 3 and Y = 5 lie between 1.6 and 6.4; the end points 1 and 7 fall outside.
    EXPECT_EQ(r.bandPoints, 2);
    ExpectNear(r.values[kScr2DBandSlope], 2, "band slope");
    // The band's height divided by its slope, (6.4 - 1.6) / 2 = 2.4, which is a distance along X.
    ExpectNear(r.values[kScr2DBandRise], 2.4, "statistic 13");
    // The last point has the largest distance, |3 - 7| = 4.
    ExpectNear(r.values[kScr2DLargestAbsDifference], 4, "abs(X - Y)");
}

// An S-shaped curve, so the band's steeper slope differs from the slope of the whole fit.
TEST_F(Scr2DStatTest, EightPointsAndAnXRange)
{
    const auto data =
        Points({{0, 10}, {1, 10.5}, {2, 12}, {3, 15.5}, {4, 19}, {5, 20.5}, {6, 21}, {7, 21.25}});
    CScrRpt2DStat item = ColumnItem();
    const SResult r = Fit(item, data->GetTable(0));
    ExpectNear(r.values[kScr2DSlope], 1.9077380952381, "slope");
    ExpectNear(r.values[kScr2DIntercept], 9.54166666666667, "intercept");
    ExpectNear(r.values[kScr2DInterceptX], -4.42734594671877, "X at Y = 0");
    ExpectNear(r.values[kScr2DCorrelation], 0.9656385424329, "correlation");
    ExpectNear(r.values[kScr2DCovariance], 10.015625, "covariance");
    // The deviation is taken relative to the fitted value, not the measured one. At X = 4 the line
    // gives 17.1726 and the point 19, so 1.8274 / 17.1726 = 0.1064.
    ExpectNear(r.values[kScr2DLargestRelDeviation], 0.106412478336222, "relative deviation");
    ExpectNear(r.band.yLow, 11.125, "Ylow");
    ExpectNear(r.band.yHigh, 20.125, "Yhigh");
    // Y = 12, 15.5 and 19 lie between 11.125 and 20.125. They rise by 7 over 2 in X, hence the
    // band slope 3.5, and 9 / 3.5 = 2.571 for statistic 13.
    EXPECT_EQ(r.bandPoints, 3);
    ExpectNear(r.values[kScr2DBandSlope], 3.5, "band slope");
    ExpectNear(r.values[kScr2DBandRise], 2.57142857142857, "statistic 13");
    ExpectNear(r.values[kScr2DLargestAbsDifference], 15.5, "abs(X - Y)");

    // The range limits X, here to the points at 2, 3, 4 and 5.
    item.choice.rangeFlag = 1;
    item.choice.rangeMin = 2;
    item.choice.rangeMax = 5;
    const SResult ranged = Fit(item, data->GetTable(0));
    EXPECT_EQ(ranged.points, 4);  // both ends belong to the range
    ExpectNear(ranged.values[kScr2DSlope], 2.9, "ranged slope");
    ExpectNear(ranged.values[kScr2DIntercept], 6.6, "ranged intercept");
}

TEST_F(Scr2DStatTest, EdgeCases)
{
    // All Y equal: the band is that level, every point in it, its slope 0.
    const auto flat = Points({{0, 4}, {1, 4}, {2, 4}});
    const SResult f = Fit(ColumnItem(), flat->GetTable(0));
    // With no spread in Y both limits are 4, so points that lie exactly on a limit must count as
    // inside.
    EXPECT_EQ(f.bandPoints, 3);
    EXPECT_EQ(f.values[kScr2DBandSlope], 0);
    EXPECT_EQ(f.values[kScr2DBandRise], 0);
    // All X equal: no slope or intercept, covariance and correlation 0.
    const auto upright = Points({{2, 1}, {2, 5}, {2, 9}});
    const SResult u = Fit(ColumnItem(), upright->GetTable(0));
    // With no spread in X the slope would be a division by zero; the exact comparison with 0 also
    // rules out NaN.
    EXPECT_EQ(u.values[kScr2DSlope], 0);
    EXPECT_EQ(u.values[kScr2DIntercept], 0);
    EXPECT_EQ(u.values[kScr2DCovariance], 0);
    EXPECT_EQ(u.values[kScr2DCorrelation], 0);
    // One point: the band has fewer than two and marks its statistics.
    const auto one = Points({{1, 1}});
    const SResult o = Fit(ColumnItem(), one->GetTable(0));
    // DBL_MIN is a tiny positive number that marks a missing band statistic, which keeps it apart
    // from the real 0 of a flat band. Fit still expects ok to be true here, so a caller has to
    // look for the marker itself.
    EXPECT_EQ(o.values[kScr2DBandSlope], DBL_MIN);
    EXPECT_EQ(o.values[kScr2DBandRise], DBL_MIN);
}

TEST_F(Scr2DStatTest, TimeModes)
{
    // Rows at 3, 4 and 5 minutes with Y = 1, 2, 3.
    const auto data = TableOf({{3, {1}}, {4, {2}}, {5, {3}}});
    // Only Y is recorded, because in the time modes X comes from the row times.
    const ScrColumnList columns{1};
    for (const std::uint16_t mode : {kScr2DRecordedTime, kScr2DElapsedTime}) {
        CScrRpt2DStat item(kAnalyserKind);
        item.choice.xMode = mode;
        item.choice.yColumn = 1;
        CStatAccumulator fit;
        CRunningStats xs;
        CRunningStats ys;
        Scr2DStatAccumulate(columns, data->GetTable(0), fit, xs, ys, item);
        // Recorded time starts at the first row's 3 minutes, while elapsed time counts from that
        // row and starts at 0. The spacing is one minute either way, so the slope is 1 in both
        // modes.
        EXPECT_EQ(xs.GetMin(), mode == kScr2DRecordedTime ? 3.0 : 0.0) << mode;
        EXPECT_DOUBLE_EQ(fit.Slope(), 1.0);
    }
}

TEST_F(Scr2DStatTest, UnitConversions)
{
    static const std::uint16_t names[] = {34450, 34453};
    static const double factors[] = {1.0, 0.5};
    static const SScrColumnUnits units[] = {{2, names, factors}, {2, names, factors}};
    static const SValueFormatEntry formats[] = {{34050, 10, 4, 0}, {34051, 10, 4, 0}};
    SInstrumentFileNames& station = GetInstrumentFileNames(kDegasStationKind);
    // Scr2DConvertUnits receives just the instrument kind, so the test units have to be set on the
    // station's own entry for that kind.
    station.SetFormatTable(2, formats, units);
    CScr2DComboBoxData choice;
    choice.xMode = kScr2DColumn;
    choice.xColumn = 0;
    choice.yColumn = 1;
    choice.xUnit = 0;
    choice.yUnit = 1;
    struct SCase {
        int i;
        double factor;
    };
    // The X unit's factor is 1 in this round, so a statistic in X units keeps its 8 just as one
    // without units does. The slope, number 0, becomes 8 x 0.5 / 1 = 4.
    for (const SCase c : {SCase{0, 0.5}, SCase{1, 0.5}, SCase{2, 1}, SCase{3, 1}, SCase{6, 0.5}, SCase{11, 1},
                          SCase{13, 1}, SCase{14, 0.5}})
        EXPECT_EQ(Scr2DConvertUnits(kDegasStationKind, c.i, 8.0, choice), 8.0 * c.factor) << c.i;
    choice.xUnit = 1;
    choice.yUnit = 0;
    // With the units swapped the slope is multiplied by the Y factor and divided by the X factor:
    // 8 x 1 / 0.5 = 16.
    EXPECT_EQ(Scr2DConvertUnits(kDegasStationKind, 0, 8.0, choice), 16.0);
    EXPECT_EQ(Scr2DConvertUnits(kDegasStationKind, 13, 8.0, choice), 4.0);
    choice.xMode = kScr2DElapsedTime;
    // In a time mode X has no column unit, so the xUnit of 1 that is still set has no effect.
    EXPECT_EQ(Scr2DConvertUnits(kDegasStationKind, 13, 8.0, choice), 8.0);
    // Takes the test's table off the station again, so that it does not reach tests that run later
    // in the same process.
    station.SetFormatTable(0, nullptr, nullptr);
}

TEST_F(Scr2DStatTest, FillTableAndStatus)
{
    const auto data = Points({{0, 1}, {1, 3}, {2, 5}, {3, 7}});
    CScrRpt2DStat item = ColumnItem();
    item.settings.enabled[kScr2DSlope] = 1;
    item.settings.enabled[kScr2DCorrelation] = 1;
    item.settings.enabled[kScr2DStdDevX] = 1;
    // Two decimals for the slope alone, which gives 2.00; the other two rows keep the digits of
    // their own formats.
    item.settings.decimals[kScr2DSlope] = CStr(u"2");
    item.settings.sets[0].lowerOn[kScr2DSlope] = 1;
    item.settings.sets[0].lower[kScr2DSlope] = 1.5;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    // Each FillTable call below reuses this table, and the rows read afterwards are those of the
    // latest call.
    item.FillTable(table, &kColumns, &data->GetTable(0));
    const TextRows expected{
        {u"Manifold pressure, 10-mmHg transducer versus", u"Manifold pressure, 1000-mmHg transducer"},
        {u"Slope:", u" Within limits: 2.00 mmHg / mmHg (limits 1: at least 1.50 mmHg / mmHg)"},
        {u"Correlation coefficient:", u"1.000000 "},
        {u"Standard deviation of X:", u"    1.1180 mmHg"},
    };
    EXPECT_EQ(Rows(table), expected);
    EXPECT_EQ(item.CollectStatus(&kColumns, &data->GetTable(0)).flags, SScrRptStatus::kPassed);

    // One point: the fitted statistics say so, and the status is an error.
    const auto one = Points({{1, 1}});
    item.FillTable(table, &kColumns, &one->GetTable(0));
    // Row 0 is the heading with the two column names, so the first statistic stands in row 1.
    EXPECT_EQ(Rows(table)[1], (std::pair<std::u16string, std::u16string>{u"Slope:", u" Too few points"}));
    EXPECT_EQ(item.CollectStatus(&kColumns, &one->GetTable(0)).flags, SScrRptStatus::kError);

    // Y not recorded; and a range in the time modes.
    const ScrColumnList noY{0};
    item.FillTable(table, &noY, &data->GetTable(0));
    // Without the Y column the heading remains, but two notes take the place of the statistics'
    // rows.
    EXPECT_EQ(Rows(table), (TextRows{{u"Manifold pressure, 10-mmHg transducer versus", u"Manifold pressure, 1000-mmHg transducer"},
                                     {u" ", u"Column not recorded"},
                                     {u" ", u"Too few points"}}));
    EXPECT_EQ(item.CollectStatus(&noY, &data->GetTable(0)).flags, SScrRptStatus::kError);
    item.choice.xMode = kScr2DElapsedTime;
    item.choice.rangeFlag = 1;
    item.choice.rangeMin = 1;
    item.choice.rangeMax = 2;
    item.FillTable(table, &kColumns, &data->GetTable(0));
    EXPECT_EQ(Rows(table)[1], (std::pair<std::u16string, std::u16string>{u" ", u"Elapsed time from 1 to 2 min"}));
}

TEST_F(Scr2DStatTest, RiseItemIs1326BytesAndOlderVersionsRead)
{
    // The size includes the variable-length title, so the 1326 bytes hold for this title.
    CScrRpt2DStat rise(kAnalyserKind);
    rise.settings.title = CStr(u"Rise");
    EXPECT_EQ(rise.GetStoredSize(), 1326u);

    // Writes what follows the version byte and any show-if part, in the layout of version v.
    const auto body = [](CStatBytes& b, std::uint8_t v) -> CStatBytes& {
        // The number of stored enabled flags grew from 11 to 14 in version 2 and to 15 in version
        // 3.
        const std::size_t enabled = v <= 1 ? 11 : v == 2 ? 14 : 15;
        if (v <= 7)
            b.U16(v >= 6 ? 2 : 0).U16(4).U16(5).U16(1).F64(0.5).F64(9.5);
        else
            b.U8(1).U16(2).U16(4).U16(5).U16(1).F64(0.5).F64(9.5).U16(1).U16(0);
        b.Flags(enabled, 1);
        // From version 7 on the texts are stored with their own length. Version 7 still has the
        // units between the two limit sets, whereas version 8 has them ahead of the enabled flags.
        if (v == 7 || v >= 8) {
            b.Text("T").LimitSet(15, 9.5);
            if (v == 7)
                b.U16(1).U16(0);
            b.LimitSet(15, 7.0).Text("3").Text("").EmptyTexts(28).Text("low").EmptyTexts(59);
            return b;
        }
        b.Ansi("T", 64);
        if (v >= 4)
            b.LimitSet(15, 9.5);
        // The narrow texts have fixed widths for 15 statistics: 2 + 28 bytes are 15 decimals of 2,
        // and 16 + 224 bytes are 15 labels of 16.
        if (v >= 5)
            b.U16(1).U16(0).LimitSet(15, 7.0).Ansi("3", 2).Zeros(28).Ansi("Lab", 16).Zeros(224).Text("low").EmptyTexts(
                59);
        return b;
    };
    for (std::uint8_t v = 0; v <= 10; ++v) {
        CStatBytes b;
        b.U8(v);
        // Version 9 has a 32-bit number between the version byte and the body, and version 10 has
        // the whole show-if record there.
        if (v == 9)
            b.U32(0);
        if (v == 10)
            b.Raw(DefaultShowIf(kAnalyserKind));
        body(b, v);
        CScrRpt2DStat item(kAnalyserKind);
        std::istringstream in(b.Str(), std::ios::binary);
        ASSERT_TRUE(item.Read(in)) << int(v);
        EXPECT_EQ(item.choice.xMode, v >= 6 ? kScr2DColumn : kScr2DColumn) << int(v);
        EXPECT_EQ(item.choice.xColumn, 4) << int(v);
        EXPECT_EQ(item.choice.yColumn, 5) << int(v);
        EXPECT_EQ(item.choice.rangeMax, 9.5) << int(v);
        EXPECT_EQ(item.settings.title, CStr(u"T")) << int(v);
        EXPECT_EQ(item.settings.enabled[0], 1) << int(v);
        // Parts that a version does not store must come out as defaults: no limit before version
        // 4, and no unit, message or decimals before version 5.
        EXPECT_EQ(item.settings.sets[0].upper[0], v >= 4 ? 9.5 : 0.0) << int(v);
        EXPECT_EQ(item.choice.xUnit, v >= 5 ? 1 : 0) << int(v);
        EXPECT_EQ(item.settings.sets[0].belowText[0], v >= 5 ? CStr(u"low") : CStr()) << int(v);
        EXPECT_EQ(item.settings.decimals[0], v >= 5 ? CStr(u"3") : CStr()) << int(v);
        std::ostringstream out(std::ios::binary);
        item.Write(out);
        EXPECT_EQ(out.str().size(), item.GetStoredSize());
        // Whatever version was read, the item is written as version 10, so only a version 10 input
        // can come back byte for byte.
        EXPECT_EQ(out.str()[0], 10);
        if (v == 10) {
            EXPECT_EQ(out.str(), b.Str());
        }
    }
    // A non-zero time flag of the oldest records reads as recorded time.
    CStatBytes timed;
    timed.U8(1).U16(1).U16(4).U16(5).U16(0).F64(0).F64(1).Flags(11).Ansi("T", 64);
    CScrRpt2DStat item(kAnalyserKind);
    std::istringstream in(timed.Str(), std::ios::binary);
    ASSERT_TRUE(item.Read(in));
    EXPECT_EQ(item.choice.xMode, kScr2DRecordedTime);
}

}  // namespace VESTRA_TEST_FILE
