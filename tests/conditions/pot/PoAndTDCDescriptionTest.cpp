/*
 * Checks the description of a PoAndTDC block as a tree of labelled values. The descriptions have
 * to be registered before a tree is built, so each test does that first; running both in one
 * process repeats the registration. The tree is a snapshot: after a change to the block it must be
 * described again. Members are found by position, so a new or moved member shifts the indices used
 * here.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/pot/PoAndTDC.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds the label of a member whose name needs a qualifier, as "name (note)", from two string
// ids.
CStr WithNote(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

TEST(PoDescriptionTest, MembersInOrderWithTheirNamesAndTexts)
{
    RegisterPoAndTDCDescriptions();
    PoAndTDC block(nullptr, nullptr);
    // Two codes, one with a text of its own and one without: below, 4 is displayed as string 8753,
    // and 7 falls back to string 3433.
    block.PoType = 4;
    block.temperatureType = 7;
    block.psatGasManifoldPressure = 123.456789012345678;

    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(PoAndTDC))).name(), CStr(8680u));
    ASSERT_EQ(tree.members.size(), 12u);
    const CStr names[] = {WithNote(3582, 3465), WithNote(3509, 3465), CStr(6240u),          WithNote(3582, 3460),
                          CStr(3509u),          WithNote(8753, 3462), WithNote(3509, 3551), CStr(3470u),
                          CStr(3531u),          CStr(3491u),          CStr(3482u),          WithNote(3582, 3462)};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(tree.members[i].label, names[i]) << i;

    EXPECT_EQ(tree.members[0].value.ToUtf8(), "4");
    EXPECT_EQ(tree.members[0].display, CStr(8753u));
    EXPECT_EQ(tree.members[1].display, CStr(3433u));
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "760");
    EXPECT_EQ(tree.members[7].value.ToUtf8(), "N2");
    EXPECT_EQ(tree.members[8].value.ToUtf8(), "Nitrogen");
    // The value is written with 14 significant digits, so 123.456789012345678 is rounded to
    // 123.45678901235. A plain number has no separate display text.
    EXPECT_EQ(tree.members[10].value.ToUtf8(), "123.45678901235");
    EXPECT_EQ(tree.members[10].display, tree.members[10].value);
}

// The Psat table lists every pair, so an edited pair changes the tree and reaches the
// sample log.
TEST(PoDescriptionTest, PsatTableListsItsPairs)
{
    RegisterPoAndTDCDescriptions();
    PoAndTDC block(nullptr, nullptr);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    ASSERT_EQ(tree.members.size(), 12u);
    const NMeta::STypeValue& table = tree.members[9];
    EXPECT_EQ(table.label, CStr(3491u));
    // Each pair takes two members, pressure first and then temperature: the pair with index k is
    // at 2k and 2k + 1, while its label counts from one.
    ASSERT_EQ(table.members.size(), 20u);  // ten nitrogen pairs
    EXPECT_EQ(table.members[0].label, CStr(u"1") + CStr(3479u));
    EXPECT_EQ(table.members[0].value.ToUtf8(), "600.193");
    EXPECT_EQ(table.members[1].label, CStr(u"1") + CStr(3509u));
    EXPECT_EQ(table.members[1].value.ToUtf8(), "75.4");
    EXPECT_EQ(table.members[19].label, CStr(u"10") + CStr(3509u));
    EXPECT_EQ(table.members[19].value.ToUtf8(), "78.85");

    // Index 5 is the sixth pair, so its pressure is member 10 and its label starts with 6.
    block.psatGasPsatVsT.SetPsat(5, 761.5);
    const NMeta::STypeValue edited = NMeta::DescribeValueTree(block);
    EXPECT_EQ(edited.members[9].members[10].value.ToUtf8(), "761.5");
    EXPECT_EQ(edited.members[9].members[10].label, CStr(u"6") + CStr(3479u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
