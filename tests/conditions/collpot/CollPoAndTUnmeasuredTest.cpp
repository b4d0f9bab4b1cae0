// Where a run's Po readings go (the table of its Po option, which its model reads), and
// what a run whose option measures Po and that reported none says it was reduced with:
// its log note and its report header's text, the Po worked out by hand. The Psat gas's
// list runs through (200 mmHg, 70 K) and (400 mmHg, 80 K), the analysis gas's through
// (500, 70) and (1000, 80); the entered Po is 760 mmHg.
#include <gtest/gtest.h>

#include "tests/conditions/collpot/CollPoAndTSupport.h"

namespace collpot_test {
namespace VESTRA_TEST_FILE {

namespace {

void Prepare(CGasCollPoAndT& block, std::uint16_t poType, const CPsatVsT& analysisList)
{
    block.PoType = poType;
    block.enteredPo.SetRawValue(760.0);
    block.enteredTemperature.SetRawValue(77.0);
    block.psatGasPsatVsT.Add(200.0, 70.0);
    block.psatGasPsatVsT.Add(400.0, 80.0);
    block.SetAnalysisPsatVsT(&analysisList);
}

}  // namespace

TEST(CollPoAndTUnmeasured, AReadingGoesIntoTheTableItsOptionReads)
{
    struct SCase {
        std::uint16_t poType;
        PoTable CGasCollPoAndT::*table;
    };
    const SCase cases[] = {{0, &CGasCollPoAndT::measureEachTable},     {1, &CGasCollPoAndT::measureIntervalTable},
                           {2, &CGasCollPoAndT::psatTable},            {3, &CGasCollPoAndT::measurePort3Table},
                           {4, &CGasCollPoAndT::measureEachTable},     {5, &CGasCollPoAndT::measureEachTable},
                           {6, &CGasCollPoAndT::measureEachTable},     {7, &CGasCollPoAndT::measureEachTable},
                           {8, &CGasCollPoAndT::measureOverSourceTable}};
    CPsatVsT analysisList;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.poType);
        SCollected collected;
        CGasCollPoAndT& block = collected.block;
        Prepare(block, c.poType, analysisList);
        block.SetRunReading(0, 750.0, 30);
        block.SetRunReading(1, 751.0, 90);
        EXPECT_EQ(&block.GetRunReadingsTable(), &(block.*c.table));
        EXPECT_EQ((block.*c.table).GetCount(), 2);
        EXPECT_EQ(block.GetLastRunReadingMinutes(), 90);
        int filled = 0;
        for (const PoTable* table : {&block.measureIntervalTable, &block.measurePort3Table, &block.measureEachTable,
                                     &block.psatTable, &block.measureOverSourceTable})
            filled += table->IsEmpty() ? 0 : 1;
        EXPECT_EQ(filled, 1);
        // Measured over the sample, Po comes with the free spaces, not as readings.
        EXPECT_EQ(block.LacksRunPo(), c.poType == 4);
        // The model reads the readings: Po 750 at the first one's minute.
        std::vector<double> values;
        std::vector<std::uint32_t> times;
        block.GetMeasuredPoints(values, times);
        if (c.poType != 0 && c.poType != 4 && c.poType != 7)
            EXPECT_EQ(values, (std::vector<double>{750.0, 751.0}));
    }
}

// With none of its readings: the entered 760 mmHg stood in; from the Psat gas it stood in
// for the Psat gas's reading, past the end of its list (400 mmHg): 80 K, where the analysis
// gas's list gives its end, 1000 mmHg.
TEST(CollPoAndTUnmeasured, ARunWithoutItsPoNamesThePoThatStoodIn)
{
    CPsatVsT analysisList;
    analysisList.Add(500.0, 70.0);
    analysisList.Add(1000.0, 80.0);
    struct SCase {
        std::uint16_t poType;
        bool intervalReadings;
        bool overSample;
        bool lacks;
    };
    const SCase cases[] = {{0, false, false, false}, {1, false, false, true},  {2, false, false, true},
                           {3, false, false, true},  {4, false, false, true},  {4, false, true, false},
                           {5, false, false, true},  {5, true, false, false},  {6, false, false, true},
                           {7, false, false, false}, {8, false, false, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.poType << c.intervalReadings << c.overSample);
        SCollected collected;
        CGasCollPoAndT& block = collected.block;
        Prepare(block, c.poType, analysisList);
        if (c.intervalReadings)
            block.measureIntervalTable.SetPoint(0, 755.0, 30);
        if (c.overSample)
            block.SetPoOverSample(757.0, 5);
        EXPECT_EQ(block.LacksRunPo(), c.lacks);
        if (!c.lacks) {
            EXPECT_TRUE(block.GetUnmeasuredPoNote(false).IsEmpty());
            EXPECT_TRUE(block.GetUnmeasuredPoText(false).IsEmpty());
        } else if (c.poType == 2) {
            EXPECT_EQ(block.GetUnmeasuredPoNote(false).ToUtf8(),
                      "p° not measured: the analyser reported no reading of the Psat gas. The entered p° 760.000 "
                      "mmHg stood in for its reading, which gives the p° used: 1000.000 mmHg.");
            EXPECT_EQ(block.GetUnmeasuredPoText(false).ToUtf8(),
                      "1000.000 mmHg from the entered p° 760.000 mmHg (not measured by the run)");
        } else {
            EXPECT_EQ(block.GetUnmeasuredPoNote(false).ToUtf8(),
                      "p° not measured: the analyser reported no p° reading for the run's p° option. The entered p° "
                      "was used instead: 760.000 mmHg.");
            EXPECT_EQ(block.GetUnmeasuredPoText(false).ToUtf8(), "760.000 mmHg entered (not measured by the run)");
        }
    }
}

// An absolute pressure table is run without a Po: an entered Po says so, and so does a
// measured option's Po that the entered one stood in for. A Po calculated from the bath
// temperature, or measured after all, is named as before (nothing), and the Psat gas's
// missing readings keep their own words.
TEST(CollPoAndTUnmeasured, AnAbsoluteTableNamesItsEnteredPo)
{
    CPsatVsT analysisList;
    analysisList.Add(500.0, 70.0);
    analysisList.Add(1000.0, 80.0);
    const std::string enteredNote = "p° entered: the pressure table holds absolute pressures, which the analyser runs "
                                    "without a p°. The run's relative pressures are reduced with the entered p° "
                                    "760.000 mmHg.";
    const std::string standInNote = "p° not measured: the pressure table holds absolute pressures, which the analyser "
                                    "runs without a p°, whatever the p° option. The entered p° was used instead: "
                                    "760.000 mmHg.";
    struct SCase {
        std::uint16_t poType;
        bool readings;
        std::string note;
        std::string text;
    };
    const SCase cases[] = {
        {0, false, enteredNote, "760.000 mmHg entered (absolute pressure table)"},
        {5, false, standInNote, "760.000 mmHg entered (absolute pressure table: not measured by the run)"},
        {5, true, "", ""},
        {7, false, "", ""},
        {2, false,
         "p° not measured: the analyser reported no reading of the Psat gas. The entered p° 760.000 mmHg stood in "
         "for its reading, which gives the p° used: 1000.000 mmHg.",
         "1000.000 mmHg from the entered p° 760.000 mmHg (not measured by the run)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.poType << c.readings);
        SCollected collected;
        CGasCollPoAndT& block = collected.block;
        Prepare(block, c.poType, analysisList);
        if (c.readings)
            block.SetRunReading(0, 755.0, 0);
        EXPECT_EQ(block.GetUnmeasuredPoNote(true).ToUtf8(), c.note);
        EXPECT_EQ(block.GetUnmeasuredPoText(true).ToUtf8(), c.text);
    }
    SCollected collected;
    Prepare(collected.block, 0, analysisList);
    EXPECT_TRUE(collected.block.GetUnmeasuredPoNote(false).IsEmpty()) << "a table of relative pressures";
}

}  // namespace VESTRA_TEST_FILE
}  // namespace collpot_test
