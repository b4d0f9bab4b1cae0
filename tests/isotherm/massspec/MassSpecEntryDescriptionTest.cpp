// A spectrometer gas as a value tree: on its own, inside the adsorptive record's gas
// list, and for a missing object.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveDescription.h"
#include "isotherm/adsorptive/GasTableDescription.h"
#include "isotherm/massspec/MassSpecEntryDescription.h"
#include "isotherm/massspec/MassSpecTableEntry.h"
#include "tests/isotherm/adsorptive/AdsorptiveBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using NMeta::STypeValue;

// The vector gets exactly as many slots as there are values, so an empty list gives a vector of
// size 0.
CNumVector<double> Numbers(std::initializer_list<double> values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double value : values)
        vector[i++] = value;
    return vector;
}

// Replaces both vectors of the new entry, so its ten default slots are gone: Entry(u"ABC") has no
// heights and no masses at all. Heights come before masses here, the order in which the
// description lists them.
SMassSpecTableEntry Entry(const char16_t* name, std::initializer_list<double> heights = {},
                          std::initializer_list<double> masses = {})
{
    SMassSpecTableEntry entry;
    entry.name = CStr(name);
    entry.intensities = Numbers(heights);
    entry.masses = Numbers(masses);
    return entry;
}

// Looks the description up by type, as generic code would, so the type must have been registered
// first; the fixture's constructor sees to that. The pointer is passed on unchecked, which lets a
// test describe a null entry.
STypeValue Describe(const SMassSpecTableEntry* entry)
{
    STypeValue node;
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(SMassSpecTableEntry)));
    // EXPECT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(description.describe);
    description.describe(NMeta::SMemberDesc{entry, {}}, node);
    return node;
}

// Labels and value texts of a node's members, in order.
std::vector<std::u16string> Labels(const STypeValue& node)
{
    std::vector<std::u16string> labels;
    for (const STypeValue& member : node.members)
        labels.push_back(member.label.Text());
    return labels;
}
std::vector<std::u16string> Values(const STypeValue& node)
{
    std::vector<std::u16string> values;
    for (const STypeValue& member : node.members)
        values.push_back(member.value.Text());
    return values;
}

// The labels for name, heights and masses, in that order. They are built from text numbers, so the
// tests do not depend on the wording.
std::vector<std::u16string> EntryLabels()
{
    return {CStr(3450u).Text(), CStr(3521u).Text(), CStr(3522u).Text()};
}

class MassSpecEntryDescriptionTest : public ::testing::Test {
protected:
    // Runs anew for each test, so within one process the registrations are repeated; that works
    // because a later registration leaves the first in place. The gas table and adsorptive ones
    // are there for the derived fixture that describes a whole subset.
    MassSpecEntryDescriptionTest()
    {
        RegisterMassSpecEntryDescription();
        RegisterGasTableDescriptions();
        RegisterAdsorptiveRecordDescription();
        RegisterAdsorptiveSubsetDescription();
    }
};

TEST_F(MassSpecEntryDescriptionTest, AnEntryGivesNameHeightsAndMassesInThatOrder)
{
    const SMassSpecTableEntry entry = Entry(u"ABC", {2.5, 10}, {28});
    const STypeValue node = Describe(&entry);
    EXPECT_EQ(Labels(node), EntryLabels());
    // Fatal, because the lines below index the members.
    ASSERT_EQ(node.members.size(), 3u);
    EXPECT_EQ(node.members[0].value, CStr(u"ABC"));
    // The display text puts the name in quotes, while the value stays bare.
    EXPECT_EQ(node.members[0].display, CStr(u"\"ABC\""));
    EXPECT_TRUE(node.members[0].members.empty());
    // The array nodes carry no text of their own; their numbers are found one level down, as
    // members.
    for (const STypeValue& array : {node.members[1], node.members[2]}) {
        EXPECT_TRUE(array.value.IsEmpty());
        EXPECT_TRUE(array.display.IsEmpty());
    }
    // The entry's node has no label by itself. Inside a gas list it gets its position as label.
    EXPECT_TRUE(node.value.IsEmpty() && node.label.IsEmpty());
}

struct SArrayCase {
    const char* what;
    std::vector<double> numbers;
    std::vector<std::u16string> labels;
    std::vector<std::u16string> values;
};

class MassSpecEntryArrays : public MassSpecEntryDescriptionTest, public ::testing::WithParamInterface<SArrayCase> {};

TEST_P(MassSpecEntryArrays, EachNumberIsANodeLabelledByItsPosition)
{
    const SArrayCase& c = GetParam();
    SMassSpecTableEntry entry = Entry(u"N2");
    entry.intensities.SetSize(static_cast<unsigned>(c.numbers.size()));
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
        entry.intensities[i] = c.numbers[i];
    // The same numbers go into both vectors, so one set of expected texts serves members 1 and 2.
    entry.masses = entry.intensities;
    const STypeValue node = Describe(&entry);
    ASSERT_EQ(node.members.size(), 3u);
    for (int member : {1, 2}) {
        const STypeValue& array = node.members[member];
        EXPECT_EQ(array.label, CStr(member == 1 ? 3521u : 3522u));
        EXPECT_EQ(Labels(array), c.labels);
        EXPECT_EQ(Values(array), c.values);
        // A number is shown as its value, without the quotes a name gets.
        for (const STypeValue& number : array.members)
            EXPECT_EQ(number.display, number.value);
    }
}

// One third is cut to fourteen decimals. In "ten slots" the zeros are kept as nodes, so 44 stays
// at label 10 instead of moving up.
INSTANTIATE_TEST_SUITE_P(
    Cases, MassSpecEntryArrays,
    ::testing::Values(SArrayCase{"two", {2.5, 10}, {u"1", u"2"}, {u"2.5", u"10"}},
                      SArrayCase{"fourteen digits", {1.0 / 3}, {u"1"}, {u"0.33333333333333"}},
                      SArrayCase{"empty", {}, {}, {}},
                      SArrayCase{"ten slots",
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 44.0},
                                 {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"},
                                 {u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"44"}}),
    [](const auto& info) {
        // Test names in gtest may not contain spaces, so "ten slots" becomes "ten_slots".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(MassSpecEntryDescriptionTest, AMissingEntryGivesOnePlaceholderAndReadsNothing)
{
    // A null entry gives a single member with text 3433 as value and display, in place of the
    // usual three.
    const STypeValue node = Describe(nullptr);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].value, CStr(3433u));
    EXPECT_EQ(node.members[0].display, CStr(3433u));
    EXPECT_TRUE(node.members[0].members.empty());
}

TEST_F(MassSpecEntryDescriptionTest, ASecondRegistrationLeavesTheFirst)
{
    // False, because the fixture has already registered this type; the empty description passed
    // here is not taken over, as the labels below show.
    EXPECT_FALSE(RegisterTypeDescription<SMassSpecTableEntry>(&NMeta::NoName, {}));
    RegisterMassSpecEntryDescription();
    const SMassSpecTableEntry entry = Entry(u"ABC");
    EXPECT_EQ(Labels(Describe(&entry)), EntryLabels());
}

struct SListCase {
    const char* what;
    std::vector<const char16_t*> names;
};

class AdsorptiveMassSpecGases : public MassSpecEntryDescriptionTest,
                                public ::testing::WithParamInterface<SListCase> {};

TEST_P(AdsorptiveMassSpecGases, EachGasIsANumberedNodeWithItsMembers)
{
    std::unique_ptr<CAdsorptiveDataSubset> subset = adsorptive_bytes::SubsetWithFlags({});
    // Add appends and leaves the slots as they are: the heights 1, 2 are still in ascending order
    // in the tree below.
    for (const char16_t* name : GetParam().names)
        ASSERT_TRUE(subset->GetData().massSpecList.Add(Entry(name, {1, 2}, {28, 14})));
    const STypeValue tree = NMeta::DescribeValueTree(*subset);
    ASSERT_EQ(tree.members.size(), 1u);
    // Found by its label, so the test does not depend on where the gas list stands among the
    // record's members. The pointer points into tree, which must outlive it.
    const STypeValue* gases = nullptr;
    for (const STypeValue& member : tree.members[0].members)
        if (member.label == CStr(3476u))
            gases = &member;
    ASSERT_TRUE(gases);
    // For the "none" case the list node is still there, with no members.
    ASSERT_EQ(gases->members.size(), GetParam().names.size());
    for (std::size_t i = 0; i < gases->members.size(); ++i) {
        const STypeValue& gas = gases->members[i];
        // Labels count from 1, while the index counts from 0.
        EXPECT_EQ(gas.label, CStr::FromUtf8(std::to_string(i + 1)));
        EXPECT_TRUE(gas.value.IsEmpty() && gas.display.IsEmpty());
        EXPECT_EQ(Labels(gas), EntryLabels());
        ASSERT_EQ(gas.members.size(), 3u);
        EXPECT_EQ(gas.members[0].value, CStr(GetParam().names[i]));
        EXPECT_EQ(Values(gas.members[1]), (std::vector<std::u16string>{u"1", u"2"}));
        EXPECT_EQ(Values(gas.members[2]), (std::vector<std::u16string>{u"28", u"14"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsorptiveMassSpecGases,
                         ::testing::Values(SListCase{"two", {u"ABC", u"DEF"}}, SListCase{"none", {}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace VESTRA_TEST_FILE
