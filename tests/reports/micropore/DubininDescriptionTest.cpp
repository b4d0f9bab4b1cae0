// The member description of the Dubinin options, as the change record lists them.
#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the tree that NMeta::DescribeValueTree builds for the Dubinin report type and for its
// plot options: labels, stored values and display texts, plus the enumeration text functions on
// their own. The tests that build a tree first call RegisterReportsMicroporeLibrary, then read
// members and bases by position, so reordering the described members breaks them. Note composes
// the expected form "name (note)" for a label of two parts.
CStr Note(unsigned int name, const CStr& note) { return CStr(name) + L" (" + note + L")"; }
// Integer literals such as Note(8789, 3637) land here, since int to unsigned is a standard
// conversion; joined texts take the overload above.
CStr Note(unsigned int name, unsigned int note) { return Note(name, CStr(note)); }

}  // namespace

TEST(DubininDescription, TwelveMembersWithTheirNamesAndValues)
{
    RegisterReportsMicroporeLibrary();
    CDubininReportType t(nullptr, 0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(t);
    // ASSERT rather than EXPECT, because the indexing below, up to members[11], needs all twelve.
    ASSERT_EQ(tree.members.size(), 12u);

    const NMeta::STypeValue& methods = tree.members[0];
    EXPECT_EQ(methods.label, CStr(3561u));
    ASSERT_EQ(methods.members.size(), 3u);
    const CStr methodNames[] = {CStr(8789u), CStr(8790u), Note(8789, 3637)};
    const char16_t* methodValues[] = {u"1", u"0", u"1"};
    // The display text follows the switch value: 1 shows 1480 and 0 shows 1481, so the defaults 1,
    // 0, 1 give 1480, 1481, 1480.
    const unsigned int methodTexts[] = {1480, 1481, 1480};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(methods.members[i].label, methodNames[i]) << i;
        EXPECT_EQ(methods.members[i].value, CStr(methodValues[i])) << i;
        EXPECT_EQ(methods.members[i].display, CStr(methodTexts[i])) << i;
    }

    const NMeta::STypeValue& pages = tree.members[1];
    ASSERT_EQ(pages.members.size(), 4u);
    EXPECT_EQ(pages.members[0].label, CStr(3567u));
    EXPECT_EQ(pages.members[1].label, Note(33055, 33056));
    EXPECT_EQ(pages.members[2].label, Note(33058, 33057));
    EXPECT_EQ(pages.members[3].label, CStr(3578u));
    EXPECT_EQ(pages.members[0].value, CStr(u"1"));
    EXPECT_EQ(pages.members[3].value, CStr(u"0"));

    const NMeta::STypeValue& exponent = tree.members[2];
    ASSERT_EQ(exponent.members.size(), 1u);
    EXPECT_EQ(exponent.members[0].label, CStr(3638u));
    EXPECT_EQ(exponent.members[0].value, CStr(u"2"));

    EXPECT_EQ(tree.members[3].label, Note(3569, CStr(33058u) + L", " + CStr(33057u)));
    EXPECT_EQ(tree.members[5].label, Note(3514, CStr(3549u) + L", " + CStr(8790u)));
    // Two default fit ranges, lower bound before upper, in members 5 to 8.
    const char16_t* bounds[] = {u"0.0001", u"0.05", u"0.0001", u"0.05"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(tree.members[5 + i].value, CStr(bounds[i])) << i;
    EXPECT_EQ(tree.members[11].label, Note(3566, 3514));
}

TEST(DubininDescription, ColumnChoicesAndTheirTexts)
{
    RegisterReportsMicroporeLibrary();
    CDubininReportType t(nullptr, 0);
    // Choice 8 has no text of its own and shows 3433, while 0 is a real choice with text 3590.
    // Column 2 is left alone to show its default.
    t.columns.SetColumn(0, 8);
    t.columns.SetColumn(1, 0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(t);
    const NMeta::STypeValue& columns = tree.members[9];
    EXPECT_EQ(columns.label, CStr(3589u));
    // The six choices come through the base part, as a child.
    ASSERT_EQ(columns.bases.size(), 1u);
    const NMeta::STypeValue& base = columns.bases[0];
    ASSERT_EQ(base.members.size(), 1u);
    const NMeta::STypeValue& selection = base.members[0];
    ASSERT_EQ(selection.members.size(), 6u);
    EXPECT_EQ(selection.members[0].display, CStr(3433u));
    EXPECT_EQ(selection.members[1].display, CStr(3590u));
    EXPECT_EQ(selection.members[2].display, CStr(33052u));
    EXPECT_EQ(selection.members[0].label, CStr(u"1"));
}

TEST(DubininDescription, EnumerationTextsOutsideGiveNone)
{
    // 3433 is the shared fallback text for values beyond an enumeration, also for a negative one.
    EXPECT_EQ(GetDUBFlagText(static_cast<EDUBFlagEnum>(3)), CStr(3433u));
    EXPECT_EQ(GetDUBReportText(static_cast<EDUBReportEnum>(-1)), CStr(3433u));
    EXPECT_EQ(GetDUBDoubleText(static_cast<EDUBDoubleEnum>(1)), CStr(3433u));
    EXPECT_EQ(GetDUBColumnText(static_cast<EDUBColumnEnum>(4)), Note(33052, 33051));
    EXPECT_EQ(GetDUBColumnText(static_cast<EDUBColumnEnum>(1)), Note(3514, 3543));
}

TEST(DubininDescription, PlotOptionsDescribeOnlyTheirPlotDataPart)
{
    RegisterReportsMicroporeLibrary();
    const CDubXIsoPlotData plot;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(plot);
    // The plot type adds no members of its own; what it describes sits in its single base.
    EXPECT_TRUE(tree.members.empty());
    EXPECT_EQ(tree.bases.size(), 1u);
}

}  // namespace VESTRA_TEST_FILE
