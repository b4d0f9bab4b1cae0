// The adsorptive record and section as value trees, the enumeration texts, and the gas
// table and container descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "isotherm/adsorptive/AdsorptiveDescription.h"
#include "isotherm/adsorptive/GasTableDescription.h"
#include "isotherm/psat/PsatVsTDescription.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "tests/isotherm/adsorptive/AdsorptiveBytes.h"

namespace adsorptive_bytes {
namespace VESTRA_TEST_FILE {

namespace {

// Runs once for each fixture test and again in the gas table test, so registering the same
// descriptions repeatedly in one process must do no harm.
void RegisterDescriptions()
{
    RegisterPsatVsTDescriptions();
    RegisterGasTableDescriptions();
    RegisterAdsorptiveRecordDescription();
    RegisterAdsorptiveSubsetDescription();
}

// Returns the first member with this label, or null if there is none. The pointer leads into
// node.members and is valid only as long as that tree is left unchanged.
const NMeta::STypeValue* FindMember(const NMeta::STypeValue& node, const CStr& label)
{
    for (const NMeta::STypeValue& member : node.members)
        if (member.label == label)
            return &member;
    return nullptr;
}

class AdsorptiveDescriptionTest : public ::testing::Test {
protected:
    AdsorptiveDescriptionTest() { RegisterDescriptions(); }

    // The record's node: the section's one unnamed child.
    const NMeta::STypeValue& Record()
    {
        // Each call replaces the tree, so references and pointers taken from an earlier Record()
        // are no longer valid afterwards.
        tree = NMeta::DescribeValueTree(*subset);
        EXPECT_EQ(tree.members.size(), 1u);
        EXPECT_TRUE(tree.members.at(0).label.IsEmpty());
        // at() throws if the section has no child, because the EXPECT on the count above lets the
        // test go on.
        return tree.members.at(0);
    }

    std::unique_ptr<CAdsorptiveDataSubset> subset = SubsetWithFlags({});
    NMeta::STypeValue tree;
};

TEST_F(AdsorptiveDescriptionTest, SectionLeadsToTheRecordsMembersInOrder)
{
    EXPECT_EQ(FindTypeDescription(typeid(CAdsorptiveDataSubset)).name(), CStr(3468u));
    const NMeta::STypeValue& record = Record();
    // ASSERT, because the checks below index up to member 31.
    ASSERT_EQ(record.members.size(), 32u);
    const std::vector<CStr> someLabels{CStr(3464u), CStr(3470u), CStr(3471u), CStr(3482u)};
    for (std::size_t i = 0; i < someLabels.size(); ++i)
        EXPECT_EQ(record.members[i].label, someLabels[i]) << i;
    EXPECT_EQ(record.members[15].label, CStr(u"A"));
    EXPECT_EQ(record.members[17].label, CStr(u"C"));
    // This label is put together from two texts, "first (second)". Another member carries the
    // first text alone, so a search has to use the full label to tell them apart.
    EXPECT_EQ(record.members[21].label, CStr(3476u) + CStr(u" (") + CStr(3477u) + CStr(u")"));
    EXPECT_EQ(record.members[22].label, CStr(3498u));
    EXPECT_EQ(record.members[31].label, CStr(3508u));
}

TEST_F(AdsorptiveDescriptionTest, ValueTextsDecideWhatCountsAsAChange)
{
    // A reference to the subset's own data: whatever is changed through it shows up at the next
    // Record().
    CAdsorptiveDataSubset::SData& d = subset->GetData();
    // 5 is a mode without a text of its own. The value still holds the number, so two unknown
    // modes remain distinguishable, while the display falls back to the placeholder.
    d.dosingMode = static_cast<EDosingMode>(5);
    d.nonCondensing = 2;
    d.shortName = CStr(u"Ar");
    // Clears the table first, so that exactly three entries remain: (700, 76), (701, 77) and (702,
    // 78).
    d.psatVsT.Clear();
    for (int i = 0; i < 3; ++i)
        d.psatVsT.Add(700 + i, 76 + i);
    const NMeta::STypeValue& record = Record();

    const NMeta::STypeValue* mode = FindMember(record, CStr(3471u));
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->value, CStr(u"5"));
    EXPECT_EQ(mode->display, CStr(3433u));

    const NMeta::STypeValue* flag = FindMember(record, CStr(3483u));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->value, CStr(u"2"));  // differs from "1": a change from 1 to 2 is recorded
    // The display is the same text that a flag of 1 gets in the gas table test below, so only the
    // value reveals the difference between 1 and 2.
    EXPECT_EQ(flag->display, CStr(1480u));

    // Texts are displayed in quotes.
    EXPECT_EQ(FindMember(record, CStr(3470u))->display, CStr(u"\"Ar\""));

    const NMeta::STypeValue* psat = FindMember(record, CStr(3491u));
    ASSERT_TRUE(psat);
    ASSERT_EQ(psat->members.size(), 3u);
    // Table entries are labelled by position, counted from 1 and not from 0.
    EXPECT_EQ(psat->members[0].label, CStr(u"1"));
    EXPECT_EQ(psat->members[2].label, CStr(u"3"));

    const NMeta::STypeValue* values = FindMember(record, CStr(3476u) + CStr(u" (") + CStr(3477u) + CStr(u")"));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->members.size(), 5u);
    const NMeta::STypeValue* gases = FindMember(record, CStr(3476u));
    ASSERT_TRUE(gases);
    // The gas list is a member even when it has no entries, so its absence and its emptiness are
    // different things.
    EXPECT_TRUE(gases->members.empty());

    // A molecular weight changed beyond the sixth significant digit reads the same.
    const CStr weight = FindMember(record, CStr(3489u))->value;
    // 28.010001 rounded to six significant digits is 28.0100, so the added millionth is lost in
    // the text.
    d.molecularWeight.SetRawValue(28.010001);
    // Record() builds a new tree here. The weight read earlier was kept in a variable of its own,
    // since the old nodes are gone after this call.
    EXPECT_EQ(FindMember(Record(), CStr(3489u))->value, weight);
}

TEST(AdsorptiveEnumerationTexts, EachValueHasItsTextAndOthersThePlaceholder)
{
    EXPECT_EQ(EDosingModeText(eDosingMode0), CStr(3472u));
    EXPECT_EQ(EDosingModeText(eDosingVapor), CStr(3473u));
    EXPECT_EQ(EDosingModeText(eDosingMode4), CStr(3481u));
    // 9 belongs to no mode. The cast gives a number that a damaged or newer record could hold, and
    // it must produce the placeholder text.
    EXPECT_EQ(EDosingModeText(static_cast<EDosingMode>(9)), CStr(3433u));
    EXPECT_EQ(ECompressibilityCorrectionText(CAdsorptiveDataSubset::eCorrectionByNonidealityFactor), CStr(3484u));
    EXPECT_EQ(EVaporPressureRelationText(CAdsorptiveDataSubset::eVaporRelation1), CStr(3495u));
    EXPECT_EQ(EVaporPressureRelationText(static_cast<CAdsorptiveDataSubset::EVaporPressureRelation>(2)),
              CStr(3433u));
}

TEST(GasTableDescription, ConstantsAreListedAndTheTablesListsAreNot)
{
    // This test has no fixture, so it registers the descriptions itself.
    RegisterDescriptions();
    CCompressibilityDataContainer container;
    SGasPropertyData data;
    data.kalrez = 1;
    data.criticalTemperature = 126.2;
    container.table.SetData(data);
    container.useFSCorrection = 1;
    EXPECT_EQ(FindTypeDescription(typeid(CCompressibilityDataContainer)).name(), CStr(3498u));

    NMeta::STypeValue tree = NMeta::DescribeValueTree(container);
    ASSERT_EQ(tree.members.size(), 2u);
    const NMeta::STypeValue& table = tree.members[0];
    EXPECT_TRUE(table.label.IsEmpty());
    // Guards the indexed checks below, which reach member 7.
    ASSERT_EQ(table.members.size(), 11u);
    EXPECT_EQ(table.members[3].label, CStr(3511u));
    EXPECT_EQ(table.members[3].value, CStr(u"1"));
    EXPECT_EQ(table.members[3].display, CStr(1480u));
    // Only part of the label is compared, so it may carry further text around this one.
    EXPECT_EQ(table.members[7].label.ToUtf8().find(CStr(3509u).ToUtf8()) != std::string::npos, true);
    EXPECT_EQ(tree.members[1].label, CStr(3510u));

    // A Psat entry of the table is no member of the tree.
    const NMeta::STypeValue before = tree;
    data.psat.SetSize(1);
    data.psat[0] = 5;
    container.table.SetData(data);
    // before is a copy and keeps the first result, while the reference called table must not be
    // used after this assignment. That is why the checks below start from tree again.
    tree = NMeta::DescribeValueTree(container);
    EXPECT_EQ(tree.members[0].members.size(), before.members[0].members.size());
    // Equal counts alone would miss a Psat entry that altered an existing member, so the values
    // are compared one by one.
    for (std::size_t i = 0; i < tree.members[0].members.size(); ++i)
        EXPECT_EQ(tree.members[0].members[i].value, before.members[0].members[i].value);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_bytes
