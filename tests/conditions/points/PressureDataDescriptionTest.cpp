/*
 * Checks the tree of labels, values and display texts that NMeta::DescribeValueTree builds for a
 * pressure point. The descriptions have to be registered first, which the fixture does before each
 * test. One sample point with a different number in nearly every field then shows whether a value
 * has landed under the wrong label. The columns appear as a nested base record and the remaining
 * fields as eight members in a fixed order.
 */
#include "conditions/points/PressureData.h"

#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

// Joins two numbered texts into the form "name (note)", which tells apart labels that share a
// name, such as the four built on text 3514.
CStr WithNote(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

class PressureDataDescriptionTest : public ::testing::Test {
protected:
    // Runs before every test, so within one process the registration is repeated and has to stand
    // that.
    void SetUp() override { RegisterPressureDataDescriptions(); }
};

CPressureData DescribedPoint()
{
    // The 99.0 here and the mask 0xFF below turn up in no expected value of these tests.
    CPressureData point(1.5, 0.12345678901234567, 99.0, 12.25, 90);
    // The order of these calls matters: 103, 2008 and 4711 fill the first three slots, which the
    // test of the members reads by position.
    point.SetReportListed(103, true);
    point.SetReportListed(2008, true);
    point.SetReportListed(4711, true);
    point.SetExcludedFlag(true);
    point.SetStartPressure(0.05);
    point.GetPressureIncrement().SetRawValue(0.1);
    point.GetDoseIncrement().SetRawValue(2.5);
    point.GetEquilibrationInterval().SetRawValue(20);
    point.SetExclusionMask(0xFFu);
    return point;
}

TEST_F(PressureDataDescriptionTest, ColumnsAreANestedRecordOfTheFirstThreeColumns)
{
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(DescribedPoint());
    // The outer record and its base carry no label of their own. Only the entries inside them are
    // named.
    EXPECT_TRUE(tree.label.IsEmpty());
    ASSERT_EQ(tree.bases.size(), 1u);
    const NMeta::STypeValue& columns = tree.bases[0];
    EXPECT_TRUE(columns.label.IsEmpty());
    ASSERT_EQ(columns.members.size(), 3u);
    EXPECT_EQ(columns.members[0].label, WithNote(3514, 3478));
    EXPECT_EQ(columns.members[0].value.ToUtf8(), "1.5");
    EXPECT_EQ(columns.members[0].display.ToUtf8(), "1.5");
    EXPECT_EQ(columns.members[1].label, WithNote(3514, 3543));
    // The value is cut to 14 digits and rounded: 0.12345678901234567 ends in 235.
    EXPECT_EQ(columns.members[1].value.ToUtf8(), "0.12345678901235");
    EXPECT_EQ(columns.members[2].label, CStr(8732u));
    EXPECT_EQ(columns.members[2].value.ToUtf8(), "12.25");
}

TEST_F(PressureDataDescriptionTest, MembersInOrder)
{
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(DescribedPoint());
    // Fatal on purpose, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(tree.members.size(), 8u);

    const NMeta::STypeValue& elapsed = tree.members[0];
    EXPECT_EQ(elapsed.label, WithNote(3537, 3545));
    ASSERT_EQ(elapsed.members.size(), 1u);
    // Elements of an array are labelled by position counting from 1, so index 0 reads "1" and
    // index 30 reads "31".
    EXPECT_EQ(elapsed.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(elapsed.members[0].value.ToUtf8(), "90");

    EXPECT_EQ(tree.members[1].label, CStr(8731u));
    // The number of listed reports, matching the three SetReportListed calls.
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "3");

    const NMeta::STypeValue& reports = tree.members[2];
    EXPECT_EQ(reports.label, CStr(3564u));
    ASSERT_EQ(reports.members.size(), 31u);
    EXPECT_EQ(reports.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(reports.members[0].value.ToUtf8(), "103");
    EXPECT_EQ(reports.members[0].display, CStr(3403u));
    EXPECT_EQ(reports.members[1].value.ToUtf8(), "2008");
    // For a report, the value stays the stored number and the display text carries its name.
    EXPECT_EQ(reports.members[1].display.ToUtf8(), "User-Defined Report 2");
    EXPECT_EQ(reports.members[2].display, CStr(3433u));
    // Unused slots are listed too.
    EXPECT_EQ(reports.members[30].label.ToUtf8(), "31");
    EXPECT_EQ(reports.members[30].value.ToUtf8(), "0");

    EXPECT_EQ(tree.members[3].label, CStr(3546u));
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "1");
    EXPECT_EQ(tree.members[3].display, CStr(1480u));

    EXPECT_EQ(tree.members[4].label, WithNote(3514, 3541));
    EXPECT_EQ(tree.members[4].value.ToUtf8(), "0.05");
    EXPECT_EQ(tree.members[5].label, WithNote(3514, 3547));
    EXPECT_EQ(tree.members[5].value.ToUtf8(), "0.1");
    EXPECT_EQ(tree.members[6].label, CStr(8707u));
    EXPECT_EQ(tree.members[6].value.ToUtf8(), "2.5");
    EXPECT_EQ(tree.members[7].label, CStr(3536u));
    EXPECT_EQ(tree.members[7].value.ToUtf8(), "20");
}

TEST_F(PressureDataDescriptionTest, ExclusionsNameEachReportByItsNumber)
{
    CPressureData point;
    point.SetReportListed(100, true);
    point.SetReportListed(105, true);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(point);
    ASSERT_EQ(tree.members.size(), 8u);
    const NMeta::STypeValue& reports = tree.members[2];
    // This test spells the wording out, where the one above compares with text 3564, so a changed
    // text shows up here.
    EXPECT_EQ(reports.label.ToUtf8(), "Excluded from report");
    ASSERT_EQ(reports.members.size(), 31u);
    EXPECT_EQ(reports.members[0].value.ToUtf8(), "100");
    EXPECT_EQ(reports.members[0].display.ToUtf8(), "Summary");
    EXPECT_EQ(reports.members[1].value.ToUtf8(), "105");
    EXPECT_EQ(reports.members[1].display.ToUtf8(), "t-Plot");
}

TEST_F(PressureDataDescriptionTest, ClearFlagShowsNo)
{
    CPressureData point;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(point);
    ASSERT_EQ(tree.members.size(), 8u);
    // A default point has the flag clear. The value stays "0" and only the display turns it into a
    // word.
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "0");
    EXPECT_EQ(tree.members[3].display, CStr(1481u));
}

TEST_F(PressureDataDescriptionTest, RegisteringAgainChangesNothing)
{
    // SetUp has registered once already. If a repeat added entries, the tree would have more than
    // eight members or a second base.
    RegisterPressureDataDescriptions();
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(DescribedPoint());
    EXPECT_EQ(tree.members.size(), 8u);
    EXPECT_EQ(tree.bases.size(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
