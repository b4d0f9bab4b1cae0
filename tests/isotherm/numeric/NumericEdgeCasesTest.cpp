// The edge cases of the Akima interpolant and of the number-pair text reading, with
// the interpolation table they must agree with, as one table of cases: each row
// computes one value through the public interface and names the value worked out
// by hand.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "isotherm/numeric/Akima.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/numeric/NumberPairText.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = TDynamicTableBase<CVXPoint, 0>;

Points PointsOf(std::initializer_list<std::pair<double, double>> xy)
{
    Points points;
    for (const auto& [x, y] : xy)
        points.Append(CVXPoint(x, y));
    return points;
}

// An Akima curve through the points, x as the abscissa and the usual node limit.
CAkima CurveOf(const Points& points)
{
    CAkima curve;
    EXPECT_NE(curve.Build(points, points.GetCount(), 0, CAkima::DefaultMaxNodes), 0);
    return curve;
}

double AkimaAt(std::initializer_list<std::pair<double, double>> xy, double x)
{
    return CurveOf(PointsOf(xy)).Evaluate(x);
}

// (0, 0), (1, 1), (2, 1), (3, 0): slopes 1, 0, -1, continued by -1 and -1 past
// the end and by 2 and 3 before the start. Derivatives at x = 0, 1, 2: 1.5, 0.5, -1.
const std::initializer_list<std::pair<double, double>> Hump = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};

// 5000 points x = i: the odd ones on y = x, the even ones (but the first) far off.
// Thinned with step 2, only point 0 and the odd points are examined.
double ThinnedAt(double x)
{
    Points points;
    for (int i = 0; i < 5000; ++i)
        points.Append(CVXPoint(i, (i % 2 == 1 || i == 0) ? i : -1e6));
    CAkima curve;
    curve.Build(points, 5000, 0, 2500);
    return curve.Evaluate(x);
}

double FindIn(const std::string& text, const char* keyword, long long start)
{
    std::istringstream in(text);
    return static_cast<double>(FindKeyword(in, keyword, start));
}

double PairPart(const char* line, int part)
{
    double first = -99, second = -99;
    if (!ParseNumberPair(line, first, second))
        return std::numeric_limits<double>::quiet_NaN();  // no pair
    return part == 0 ? first : second;
}

struct SRead {
    std::vector<double> x, y;
    long long position = 0;  // where the stream stands afterwards, -1 when it failed
};

SRead ReadPairs(const std::string& text, std::size_t maxCount, long long end = -1)
{
    std::istringstream in(text);
    SRead read;
    EXPECT_TRUE(ReadNumberPairs(in, read.x, read.y, maxCount, end));
    read.position = in.fail() ? -1 : static_cast<long long>(in.tellg());
    return read;
}

const std::string LongLine(std::size_t length)
{
    std::string line = "3 4";
    line.resize(length, ' ');
    return line;
}

struct SCase {
    const char* what;
    std::function<double()> actual;
    double expected;
};

constexpr double NoPair = std::numeric_limits<double>::quiet_NaN();

const SCase Cases[] = {
    // Akima: one accepted point gives its ordinate everywhere.
    {"equal abscissae keep node 1, left", [] { return AkimaAt({{1, 5}, {1, 7}, {1, 9}}, 0); }, 5},
    {"equal abscissae keep node 1, right", [] { return AkimaAt({{1, 5}, {1, 7}, {1, 9}}, 100); }, 5},
    // Two points: the straight segment, the end ordinates outside.
    {"two points, inside", [] { return AkimaAt({{0, 0}, {2, 4}}, 0.5); }, 1},
    {"two points, at the last", [] { return AkimaAt({{0, 0}, {2, 4}}, 2); }, 4},
    {"two points, below", [] { return AkimaAt({{0, 0}, {2, 4}}, -1); }, 0},
    {"two points, above", [] { return AkimaAt({{0, 0}, {2, 4}}, 3); }, 4},
    // A turn back is skipped until the abscissa passes the last accepted one.
    {"hysteresis turn skipped",
     [] { return AkimaAt({{1, 10}, {2, 20}, {3, 30}, {2.5, 99}, {2.8, 99}, {4, 40}}, 2.5); }, 25},
    // Thinning: step 2, at most 2499 points accepted (the last is point 4995).
    {"thinned: even points not examined", [] { return ThinnedAt(2); }, 2},
    {"thinned: 2499 points accepted", [] { return ThinnedAt(4999); }, 4995},
    // Nodes give their own ordinates; between them the cubic of the hand-worked slopes.
    {"at a node", [] { return AkimaAt(Hump, 1); }, 1},
    {"at the first node", [] { return AkimaAt(Hump, 0); }, 0},
    {"cubic inside: 0.75 - 0.125", [] { return AkimaAt(Hump, 0.5); }, 0.625},
    {"overshoot 1.1875 cut to the nodes' ordinate", [] { return AkimaAt(Hump, 1.5); }, 1},
    {"the ordinate as abscissa (index 1)",
     [] {
         const Points swapped = PointsOf({{0, 0}, {1, 1}, {1, 2}, {0, 3}});
         CAkima curve;
         curve.Build(swapped, 4, 1, CAkima::DefaultMaxNodes);
         return curve.Evaluate(0.5);
     },
     0.625},
    {"a sweep back down answers as before",
     [] {
         const CAkima curve = CurveOf(PointsOf(Hump));
         curve.Evaluate(2.5);
         curve.Evaluate(1.5);
         return curve.Evaluate(0.5);
     },
     0.625},
    // Failed builds leave nothing to evaluate.
    {"not built", [] { return CAkima().Evaluate(1); }, 0},
    {"count beyond the table",
     [] {
         CAkima curve;
         const bool built = curve.Build(PointsOf(Hump), 5, 0, 2500) != 0;
         return built ? 1.0 : curve.Evaluate(1);
     },
     0},
    {"fewer than 3 nodes allowed",
     [] {
         CAkima curve;
         return static_cast<double>(curve.Build(PointsOf(Hump), 4, 0, 2));
     },
     0},
    {"a rebuild with one point forgets the earlier nodes",
     [] {
         CAkima curve = CurveOf(PointsOf(Hump));
         curve.Build(PointsOf({{5, 7}}), 1, 0, CAkima::DefaultMaxNodes);
         return curve.Evaluate(1.5);
     },
     7},
    // The interpolation table's spline is Akima's scheme with the same end slopes.
    {"agrees with the interpolation table's spline",
     [] {
         const double xs[] = {0, 0.5, 1.5, 2, 3.5, 4, 6};
         const double ys[] = {1, 3, 2, 5, 4.5, 0.5, 2};
         Points points;
         for (int i = 0; i < 7; ++i)
             points.Append(CVXPoint(xs[i], ys[i]));
         const CAkima curve = CurveOf(points);
         CInterpolationTable table(CInterpolationTable::Spline);
         table.SetData(7, xs, ys);
         double largest = 0;
         for (double x = -1; x <= 7; x += 0.01)
             largest = std::max(largest, std::fabs(curve.Evaluate(x) - table.Evaluate(x)));
         return largest < 1e-12 ? 0.0 : largest;
     },
     0},

    // FindKeyword: without regard to case, the position after the keyword.
    {"keyword in capitals", [] { return FindIn("xx ABSOLUTE yy absolute", "Absolute", 0); }, 11},
    {"keyword in small letters, from a start", [] { return FindIn("xx ABSOLUTE yy absolute", "Absolute", 11); }, 23},
    {"a false start is stepped back from", [] { return FindIn("AAbsolute", "absolute", -1); }, 9},
    {"keyword cut by the end", [] { return FindIn("xx absolut", "Absolute", 0); }, -1},
    {"keyword missing, stream usable",
     [] {
         std::istringstream in("mmHg cm3/g");
         FindKeyword(in, "kPa", 0);
         return FindKeyword(in, "cm3/g", 0) == 10 && in.good() ? 1.0 : 0.0;
     },
     1},
    {"keyword of 257 characters", [] { return FindIn(std::string(300, 'a'), std::string(257, 'a').c_str(), 0); }, -1},

    // ParseNumberPair: blanks, commas, tabs; the classic decimal point.
    {"comma and blank, first", [] { return PairPart("0.1, 23.5", 0); }, 0.1},
    {"comma and blank, second", [] { return PairPart("0.1, 23.5", 1); }, 23.5},
    {"tab", [] { return PairPart("0.1\t23.5", 1); }, 23.5},
    {"one number is no pair", [] { return PairPart("0.1", 0); }, NoPair},
    {"decimal comma splits: first", [] { return PairPart("0,5 12", 0); }, 0},
    {"decimal comma splits: second", [] { return PairPart("0,5 12", 1); }, 5},
    {"text after a number is ignored", [] { return PairPart("12abc 3e2x", 1); }, 300},
    {"a token that begins with text", [] { return PairPart("abc 3", 0); }, NoPair},
    {"no line", [] { return PairPart(nullptr, 0); }, NoPair},
    {"not-a-number text", [] { return PairPart("nan 1", 0); }, NoPair},

    // ReadNumberPairs.
    {"at most the maximum count", [] { return static_cast<double>(ReadPairs("1 2\n3 4\n5 6\n7 8\n9 10\n", 3).x.size()); }, 3},
    {"and the stream after the third line", [] { return static_cast<double>(ReadPairs("1 2\n3 4\n5 6\n7 8\n9 10\n", 3).position); }, 12},
    {"comment lines are skipped",
     [] { return ReadPairs("# p q\n1 2\nheader\n\n3 4\n", 10).y.back(); }, 4},
    {"a line of 999 characters is read",
     [] { return static_cast<double>(ReadPairs("1 2\n" + LongLine(999) + "\n5 6\n", 10).x.size()); }, 3},
    {"a line of 1000 characters ends the reading, no pair from it",
     [] { return static_cast<double>(ReadPairs("1 2\n" + LongLine(1000) + "\n5 6\n", 10).x.size()); }, 1},
    {"and leaves the stream failed",
     [] { return static_cast<double>(ReadPairs("1 2\n" + LongLine(5000) + "\n", 10).position); }, -1},
    {"an end position sets the stream back to the last pair's line",
     [] { return static_cast<double>(ReadPairs("1 2\n3 4\nx (next\n5 6\n", 10, 10).position); }, 8},
    {"and takes no pair after it",
     [] { return static_cast<double>(ReadPairs("1 2\n3 4\nx (next\n5 6\n", 10, 10).x.size()); }, 2},
};

TEST(NumericEdgeCasesTest, EveryCaseGivesTheValueWorkedOutByHand)
{
    for (const SCase& c : Cases) {
        const double actual = c.actual();
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(actual)) << c.what << ": " << actual;
        else
            EXPECT_NEAR(actual, c.expected, 1e-12) << c.what;
    }
}

TEST(NumericEdgeCasesTest, TheUsersLocaleChangesNoNumber)
{
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    double first = -1, second = -1;
    ASSERT_TRUE(ParseNumberPair("0,5 12", first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
    double value = 0;
    ASSERT_TRUE(ParseNumber(" 1.5e3", value));
    EXPECT_EQ(value, 1500);
}

TEST(NumericEdgeCasesTest, PairsAreParsedWithoutSharedState)
{
    // Threads splitting different lines at once each get their own tokens.
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const std::string line = std::to_string(t) + ", " + std::to_string(10 * t) + "\tz";
            for (int i = 0; i < 20000; ++i) {
                double a = -1, b = -1;
                if (!ParseNumberPair(line, a, b) || a != t || b != 10 * t)
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
