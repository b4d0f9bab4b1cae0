// The member description of the isotherm options, as the change record lists them.
#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"

namespace VESTRA_TEST_FILE {

// Builds an isotherm report type with default options and a known surface area, turns it into a
// tree of labels, values and display texts, and checks selected members by position. Labels are
// put together from text ids, in the form of a name followed by its qualifiers in brackets.
// Because members are found by index, adding or moving one in the description breaks these
// expectations.
TEST(IsothermDescription, TwelveMembersWithThePageSwitchesTenth)
{
    RegisterReportsMicroporeLibrary();
    RegisterReportsMicroporeLibrary();  // a repeated call changes nothing
    CIsothermReportType t(nullptr, 0);
    t.GetSurfaceArea().SetRawValue(123.4567);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(t);
    // Fatal on purpose: the fixed indexes below, up to 11, would otherwise reach past a shorter
    // tree.
    ASSERT_EQ(tree.members.size(), 12u);

    const NMeta::STypeValue& pages = tree.members[9];
    EXPECT_EQ(pages.label, CStr(3465u) + L" (" + CStr(3580u) + L")");
    ASSERT_EQ(pages.members.size(), 6u);
    const CStr names[] = {CStr(3567u),
                          CStr(32863u),
                          CStr(32862u),
                          CStr(32863u) + L", " + CStr(3544u),
                          CStr(32862u) + L", " + CStr(3544u),
                          CStr(32864u)};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pages.members[i].label, names[i]) << i;
        // The value is the stored number and the display its readable text; all six page switches
        // start as 1.
        EXPECT_EQ(pages.members[i].value, CStr(u"1")) << i;
        EXPECT_EQ(pages.members[i].display, CStr(1480u)) << i;
    }

    const NMeta::STypeValue& tabular = tree.members[5];
    EXPECT_EQ(tabular.label, CStr(3569u) + L" (" + CStr(3567u) + L")");
    ASSERT_EQ(tabular.members.size(), 3u);
    EXPECT_EQ(tabular.members[0].label, CStr(3537u) + L", " + CStr(3608u));
    EXPECT_EQ(tabular.members[2].label, CStr(8806u));
    EXPECT_EQ(tabular.members[0].value, CStr(u"1"));
    EXPECT_EQ(tabular.members[1].value, CStr(u"0"));

    EXPECT_EQ(tree.members[7].label, CStr(32865u));
    // The raw 123.4567 is listed rounded, as 123.457.
    EXPECT_EQ(tree.members[7].value, CStr(u"123.457"));
    EXPECT_EQ(tree.members[0].label, CStr(3569u) + L" (" + CStr(3568u) + L", " + CStr(3580u) + L")");
    EXPECT_EQ(tree.members[3].label,
              CStr(3569u) + L" (" + CStr(3568u) + L", " + CStr(32862u) + L", " + CStr(3544u) + L")");
    EXPECT_EQ(tree.members[10].label, CStr(3489u) + L" (" + CStr(3468u) + L")");
    t.SetInterPlotType(3);
    // The tree above was built before this change, so the description has to be made again to show
    // the new plot type.
    EXPECT_EQ(NMeta::DescribeValueTree(t).members[11].display, CStr(3433u));
}

}  // namespace VESTRA_TEST_FILE
