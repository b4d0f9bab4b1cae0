/*
 * Checks CPsatVsT, a list of up to ten (Psat, T) entries that answers Psat at a temperature and
 * temperature at a Psat. Entries go in through Add or InsertAt, Fit turns them into a polynomial
 * for ln Psat in 1/T, PsatAtT evaluates that polynomial, and TAtPsat searches for the temperature
 * that gives the asked Psat. The bool answer is true for a usable value inside the table and false
 * outside it, for an empty list, for a failed fit or for a search that does not settle. The output
 * is written in the false cases too, so the tests check both.
 */
#include "isotherm/numeric/PsatVsT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VESTRA_TEST_FILE {

namespace {

// The Psat comes before the temperature in Add. The tests built on this list rely on 600 at 76 and
// 800 at 78 being its two ends.
CPsatVsT TwoEntries()
{
    CPsatVsT list;
    list.Add(600, 76);
    list.Add(800, 78);
    return list;
}

TEST(PsatVsTTest, TwoEntriesFitTheLineOfLnPsatOverInverseT)
{
    const CPsatVsT list = TwoEntries();
    // Two entries give two equations ln P = c0 + c1 / T, and subtracting them removes c0. Here c1
    // is about -852.7 and c0 about 17.62.
    const double c1 = (std::log(800.0) - std::log(600.0)) / (1 / 78.0 - 1 / 76.0);
    const double c0 = std::log(600.0) - c1 / 76;
    const NPsatVsT::SFit fit = list.Fit();
    EXPECT_EQ(fit.terms, 2);
    EXPECT_NEAR(fit.c[0], c0, 1e-9 * std::fabs(c0));
    EXPECT_NEAR(fit.c[1], c1, 1e-9 * std::fabs(c1));

    double psat = 0;
    EXPECT_TRUE(list.PsatAtT(psat, 77));
    EXPECT_NEAR(psat, std::exp(c0 + c1 / 77), 1e-9);
    // The fixed number guards against a mistake shared by the formula above and the fit. A
    // straight line between the entries would give 700 at 77, not 694.12.
    EXPECT_NEAR(psat, 694.1157663149203, 1e-9);

    double temperature = 0;
    EXPECT_TRUE(list.TAtPsat(temperature, psat));
    EXPECT_NEAR(temperature, 77.0, 1e-3);
    double back = 0;
    list.PsatAtT(back, temperature);
    // The search is judged by the Psat its temperature gives back, to 1e-5 relative. Near 77 ln
    // Psat rises by about 0.144 per degree, so that allows about 7e-5 in temperature, well inside
    // the 1e-3 above.
    EXPECT_LE(std::fabs(back - psat), 1e-5 * psat);
}

TEST(PsatVsTTest, TemperatureSearchSettlesWithinTolerance)
{
    const CPsatVsT list = TwoEntries();
    // 601 and 799 lie close to the two ends, where a search that stopped on an end instead of
    // between them would fail the strict comparisons below.
    for (double p : {601.0, 650.0, 700.0, 799.0}) {
        double temperature = 0;
        ASSERT_TRUE(list.TAtPsat(temperature, p)) << p;
        EXPECT_GT(temperature, 76.0);
        EXPECT_LT(temperature, 78.0);
        double back = 0;
        list.PsatAtT(back, temperature);
        EXPECT_LE(std::fabs(back - p), 1e-5 * p) << p;
    }
}

TEST(PsatVsTTest, EntriesAtTheEndsAnswerTheirOwnValues)
{
    const CPsatVsT list = TwoEntries();
    double value = 0;
    EXPECT_TRUE(list.PsatAtT(value, 76));
    EXPECT_NEAR(value, 600, 1e-9);
    EXPECT_TRUE(list.PsatAtT(value, 78));
    EXPECT_NEAR(value, 800, 1e-9);
    // 1e-9 is far tighter than the search tolerance, which would allow about 7e-5 here, so an end
    // entry has to answer with its own temperature.
    EXPECT_TRUE(list.TAtPsat(value, 800));
    EXPECT_NEAR(value, 78, 1e-9);
}

TEST(PsatVsTTest, OutsideTheTableAnswersTheNearerEndAndFalse)
{
    const CPsatVsT list = TwoEntries();
    struct SCase {
        bool askTemperature;  // false: Psat at T
        double input;
        double expected;
    };
    // The ends are compared exactly: below or above the table the stored number itself comes back,
    // without a trip through the logarithm and the exponential.
    const SCase cases[] = {
        {false, 75.9, 600}, {false, 90, 800}, {true, 599, 76}, {true, 1e6, 78}};
    for (const SCase& c : cases) {
        // Starting at -1 shows that the call wrote the output although it returned false.
        double out = -1;
        const bool inRange = c.askTemperature ? list.TAtPsat(out, c.input) : list.PsatAtT(out, c.input);
        EXPECT_FALSE(inRange) << c.input;
        EXPECT_EQ(out, c.expected) << c.input;
    }

    const CPsatVsT empty;
    double out = -1;
    EXPECT_FALSE(empty.PsatAtT(out, 77));
    EXPECT_EQ(out, 0);
    out = -1;
    EXPECT_FALSE(empty.TAtPsat(out, 700));
    EXPECT_EQ(out, 0);
}

// With one entry the fit has only its constant, so Psat goes through exp(ln 760) and needs a
// tolerance, while the temperature is the stored number and compares exactly.
TEST(PsatVsTTest, OneEntryIsAConstant)
{
    CPsatVsT list;
    list.Add(760, 77.35);
    double out = 0;
    EXPECT_TRUE(list.PsatAtT(out, 77.35));
    EXPECT_NEAR(out, 760, 1e-9);
    EXPECT_TRUE(list.TAtPsat(out, 760));
    EXPECT_EQ(out, 77.35);
}

TEST(PsatVsTTest, ThreeEntriesAreMatchedExactly)
{
    // Three terms through three points: the fit interpolates.
    CPsatVsT list;
    list.Add(300, 72);
    list.Add(500, 75.5);
    list.Add(900, 80);
    EXPECT_EQ(list.Fit().terms, 3);
    for (int i = 0; i < 3; ++i) {
        double out = 0;
        EXPECT_TRUE(list.PsatAtT(out, list.GetTemperature(i)));
        EXPECT_NEAR(out, list.GetPsat(i), 1e-8 * list.GetPsat(i)) << i;
    }
}

// The number of terms follows the number of entries up to five, so six entries leave the curve
// beside the points: at 70 it gives 219.99288, not the stored 220. Inside the table, ends
// included, PsatAtT answers from the curve and not from the entry.
TEST(PsatVsTTest, SixEntriesUseFiveTermsInTheLeastSquaresSense)
{
    CPsatVsT list;
    const double temperatures[] = {70, 72, 74, 76, 78, 80};
    const double pressures[] = {220, 300.5, 402, 530, 690.25, 880};
    for (int i = 0; i < 6; ++i)
        list.Add(pressures[i], temperatures[i]);
    EXPECT_EQ(list.Fit().terms, 5);

    // Reference: the exact solution of the normal equations in rational numbers.
    struct SCase {
        double t;
        double psat;
    };
    const SCase reference[] = {{70, 219.99288039588322},
                               {73, 348.21469014946103},
                               {75.5, 495.26487061226555},
                               {77, 606.0966364566538},
                               {80, 880.0352616105579}};
    for (const SCase& c : reference) {
        double out = 0;
        EXPECT_TRUE(list.PsatAtT(out, c.t));
        EXPECT_NEAR(out, c.psat, 1e-9 * c.psat) << c.t;
    }
}

TEST(PsatVsTTest, ListEditing)
{
    CPsatVsT list;
    // The list holds ten entries. The eleventh Add, with 110 and 80, is dropped, so the last Psat
    // stays 109.
    for (int i = 0; i < 11; ++i)
        list.Add(100 + i, 70 + i);
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetLastPsat(), 109);
    list.InsertAt(0, 1, 1);  // full: ignored
    EXPECT_EQ(list.GetPsat(0), 100);

    list.RemoveAt(9);
    list.RemoveAt(9);   // no longer an entry: ignored
    list.RemoveAt(-1);
    EXPECT_EQ(list.GetCount(), 9);
    list.InsertAt(9, 500, 90);  // index = count appends
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetLastPsat(), 500);
    EXPECT_EQ(list.GetLastTemperature(), 90);

    // This makes room first: with nine entries the next two inserts can only be refused for their
    // index, not because the list is full.
    list.RemoveAt(0);
    list.InsertAt(11, 1, 1);  // past the count: ignored
    list.InsertAt(-1, 1, 1);
    // Inserting at 1 moves the later entries up, so the list now begins 101, 55, 102.
    list.InsertAt(1, 55, 66);
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetPsat(1), 55);
    EXPECT_EQ(list.GetTemperature(1), 66);

    // The setters return the number of entries, also when the index is past the end and nothing is
    // stored. The getters answer 0 for such an index.
    EXPECT_EQ(list.SetPsat(2, 7), 10);
    EXPECT_EQ(list.SetTemperature(2, 8), 10);
    EXPECT_EQ(list.SetPsat(10, 7), 10);
    EXPECT_EQ(list.GetPsat(2), 7);
    EXPECT_EQ(list.GetTemperature(2), 8);
    EXPECT_EQ(list.GetPsat(10), 0);
    EXPECT_EQ(list.GetTemperature(-1), 0);

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetLastPsat(), 0);
    EXPECT_EQ(list.GetLastTemperature(), 0);
}

TEST(PsatVsTTest, TemperatureSearchThatCannotSettleEnds)
{
    // So steep that one step of the last bit of T moves Psat by more than the
    // tolerance: the search gives up after its step limit with false.
    CPsatVsT list;
    list.Add(1, 1.0);
    list.Add(1e300, 1.0 + 1e-10);
    double out = 0;
    // ln Psat climbs by about 691 over 1e-10 degrees. One last-bit step of T near 1 is 2.2e-16,
    // which changes Psat by about 0.15 percent against a tolerance of 0.001 percent. The output
    // still has to lie between the two entries.
    EXPECT_FALSE(list.TAtPsat(out, 1e150));
    EXPECT_GE(out, 1.0);
    EXPECT_LE(out, 1.0 + 1e-10);
}

TEST(PsatVsTTest, EntriesWithoutALogarithmFailTheFitInsteadOfGivingNaN)
{
    // A stored Psat of 0 once gave a NaN Po reported as success.
    struct SCase {
        const char* what;
        double psat0, t0;
    };
    const SCase cases[] = {{"Psat 0", 0, 76},
                           {"Psat below 0", -600, 76},
                           {"0 K", 600, 0},
                           {"below 0 K", 600, -76},
                           {"Psat not a number", std::nan(""), 76}};
    for (const SCase& c : cases) {
        CPsatVsT list;
        list.Add(c.psat0, c.t0);
        list.Add(800, 78);
        EXPECT_FALSE(list.Fit().solved) << c.what;
        double psat = -1;
        // 77.5 lies between t0 and 78 in all these cases, so false comes from the failed fit and
        // not from the range check.
        EXPECT_FALSE(list.PsatAtT(psat, 77.5)) << c.what;
        EXPECT_EQ(psat, 1.0) << c.what;  // the failed fit's constant
        double temperature = -1;
        // A NaN Psat fails this comparison too, so that case skips the temperature question. In
        // the others 700 lies between the two Psat values, and the answer falls back to the first
        // entry's temperature.
        if (c.psat0 < 700) {
            EXPECT_FALSE(list.TAtPsat(temperature, 700)) << c.what;
            EXPECT_EQ(temperature, c.t0) << c.what;
        }
    }
    // One entry asked at its own temperature is in range, yet the one-term fit needs ln Psat as
    // well and fails for 0.
    CPsatVsT single;
    single.Add(0, 77.35);
    double psat = -1;
    EXPECT_FALSE(single.PsatAtT(psat, 77.35));
    EXPECT_EQ(psat, 1.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
