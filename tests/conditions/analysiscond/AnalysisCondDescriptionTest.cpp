// The member description of the analysis-condition record: its sixteen members in order
// with their names, and the values a change record compares.
#include "conditions/analysiscond/GasAdsAnalysisCond.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "conditions/ConditionsLibrary.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

// Resolves a string-table id the way the description does, so the test fixes which id each member
// uses and not the wording behind it.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

TEST(AnalysisCondDescription, SixteenMembersInOrder)
{
    RegisterConditionsLibrary();
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond record(nullptr);
    record.Description = CStr(u"Kr 77");
    record.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    record.AbsolutePressure = 1;
    record.PressureTable.InsertRow(CPressureData(0, 0.1, 0, 0, 0), 0);
    record.PressureTable.InsertRow(CPressureData(0, 0.2, 0, 0, 0), 1);

    // The lookup goes by type_index, so the library has to be registered before this line.
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsAnalysisCond))).name().ToUtf8(), Text(3436));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(record);
    std::vector<std::string> names;
    for (const NMeta::STypeValue& member : tree.members)
        names.push_back(member.label.ToUtf8());
    const std::vector<std::string> expected{Text(3322), Text(8679), Text(8691), Text(8692), Text(8694), Text(6711),
                                            Text(8695), Text(8696), Text(8697), Text(8680), Text(8681), Text(8682),
                                            Text(3468), Text(8683), Text(8684), Text(8685)};
    ASSERT_EQ(names, expected);
    // Both sides of the comparison above come from the string table; ids without text would
    // compare equal as empty strings, and this loop catches that.
    for (const std::string& name : names)
        EXPECT_FALSE(name.empty());

    // The indexes follow the list of expected names: 0 is the member named by 3322, 6 the one
    // named by 8695, whose two children are the two rows inserted above.
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "Kr 77");
    EXPECT_EQ(tree.members[1].display.ToUtf8(), Text(8707));
    EXPECT_EQ(tree.members[10].display.ToUtf8(), Text(1480));
    EXPECT_EQ(tree.members[11].display.ToUtf8(), Text(1481));
    EXPECT_EQ(tree.members[6].members.size(), 2u) << "one node per row";
    EXPECT_FALSE(tree.members[2].members.empty()) << "blocks filled by their own descriptions";
    // Fails only if the member has neither bases nor members, so a block described entirely
    // through its base class still passes.
    EXPECT_FALSE(tree.members[12].bases.empty() && tree.members[12].members.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
