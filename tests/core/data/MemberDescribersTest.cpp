/*
 * Registers a few small classes with descriptions of their members, turns objects of them into
 * value trees, and checks the label, value and display text of the nodes. Two routes are tested:
 * DescribeValueTree on a whole object, and the describe function of a single maker, or
 * DescribeMembers, on a bare address. The makers that look up a class need its registration, so
 * tests relying on one call RegisterTestClasses first. Expected texts that come from resources or
 * units are loaded or formatted at run time instead of being spelled out.
 */
#include "core/data/MemberDescribers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/data/MemberNames.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"

namespace VESTRA_TEST_FILE {

namespace {

using NMeta::SMemberDesc;
using NMeta::SMemberInfo;
using NMeta::STypeValue;

// Has a text function below, so its member can be registered without a text table.
enum class ESeal : std::uint16_t { Open = 0, Closed = 1 };
// 32 bits wide and without a text function of its own, so its registration hands over a table; the
// value 7 shows that texts are found by value, not by position.
enum class EKind : std::int32_t { Plain = 0, Special = 7 };

// The seal's own texts, found by the enumeration maker without being handed over.
CStr EnumDisplayText(ESeal seal)
{
    // Open gives an empty text on purpose: the describer then has to show the placeholder, which
    // the "enumeration with an empty text" case checks.
    return seal == ESeal::Closed ? CStr::FromUtf8("closed") : CStr();
}

// The makers take a function for a name, not a text, so a literal has to be wrapped.
NMeta::NameFunction Named(const char* text)
{
    return NMeta::FixedName(CStr::FromUtf8(text));
}

// Measures the byte distance on a live object, because offsetof is only conditionally supported
// for classes with virtual functions or with data in both base and derived class. The member must
// lie inside the owner itself; something reached through a pointer would give a meaningless
// distance.
template <class Owner, class Member>
std::uint32_t OffsetOf(const Owner& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&owner));
}

// A record whose members are described as records of their run-time class.
struct SRecord {
    // Makes the class polymorphic, so that typeid on an SRecord reference yields the run-time
    // class, and lets a derived object be deleted through a base pointer.
    virtual ~SRecord() = default;
    std::int16_t count = 2;
};
// Its registration lists the inherited count beside note instead of naming SRecord as a base part,
// so a tree shows "/record/count" with no base node between.
struct SSpecialRecord : SRecord {
    CStr note = CStr::FromUtf8("n");
};

// Without virtual functions or a base, number lies at offset 0, which the registration writes as a
// plain 0.
struct SRow {
    std::uint16_t number = 0;
};

// The base part of SOuter; its only member also lies at offset 0.
struct SHeader {
    double weight = 0.25;
};

// The registered class of these tests: one member of every kind.
struct SOuter : SHeader {
    CStr name = CStr::FromUtf8("abc");
    // Not listed in the text table of its registration, so its display is the placeholder while
    // the value must still read 65535.
    std::uint16_t seal16 = 65535;
    // The same bits as 65535, which would show up if the describer lost the sign.
    std::int16_t signed16 = -1;
    // Neither 0 nor 1: any nonzero flag shows the text for true, but the value keeps the stored 2.
    std::uint16_t flag = 2;
    ESeal seal = ESeal::Closed;
    EKind kind = EKind::Special;
    std::uint16_t unsigned16 = 65535;
    double real = 1.0 / 3.0;
    DPressureAbs pressure;
    // Registered as a member of type SRecord although it holds the derived class; note appears in
    // the tree only if the run-time class is looked up.
    SSpecialRecord record;
    // A null pointer gives a node with its own label and the placeholder as both value and
    // display.
    SRecord* missing = nullptr;
    std::unique_ptr<SRecord> owned = std::make_unique<SRecord>();
    TDynamicTableBase<SRow> rows;
    std::array<DPressureAbs, 3> volumes;
    // Has a value no other member has, and must leave no line in the tree.
    double skipped = 99;
};

// Called at the start of each test that needs the classes, so a test also works when run alone or
// in another order. The static local makes the registration happen once per process.
void RegisterTestClasses()
{
    static const bool done = [] {
        // The objects in this function serve only to measure offsets and are gone when it returns;
        // the descriptions keep numbers, not addresses.
        const SRecord plain;
        RegisterTypeDescription<SRecord>(Named("record"),
                                         {NMeta::MemberInteger<std::int16_t>(OffsetOf(plain, plain.count), Named("count"))});
        // The offset of count is taken within the derived object, since it is that object's
        // address the description is applied to.
        const SSpecialRecord special;
        RegisterTypeDescription<SSpecialRecord>(
            Named("special"), {NMeta::MemberInteger<std::int16_t>(OffsetOf(special, special.count), Named("count")),
                               NMeta::MemberText(OffsetOf(special, special.note), Named("note"))});
        RegisterTypeDescription<SRow>(Named("row"), {NMeta::MemberUInt16(0, Named("number"))});
        RegisterTypeDescription<SHeader>(Named("header"), {NMeta::MemberReal(0, Named("weight"))});

        // The order of the list below is the order of the lines the tree test expects. The label
        // of the base part is the name given here, "base", not the registered class name "header".
        // The table's element maker has no name because the elements are labelled by their number.
        const SOuter o;
        RegisterTypeDescription<SOuter>(
            Named("outer"),
            {
                NMeta::MemberBasePart<SOuter, SHeader>(Named("base")),
                NMeta::MemberText(OffsetOf(o, o.name), Named("name")),
                NMeta::MemberEnum16(OffsetOf(o, o.seal16), Named("seal16"), NMeta::EnumTextTable({{0, 1480}})),
                NMeta::MemberInteger<std::int16_t>(OffsetOf(o, o.signed16), Named("signed16")),
                NMeta::MemberFlag(OffsetOf(o, o.flag), Named("flag")),
                NMeta::MemberEnum<ESeal>(OffsetOf(o, o.seal), Named("seal")),
                NMeta::MemberEnum<EKind>(OffsetOf(o, o.kind), Named("kind"), NMeta::EnumTextTable({{7, 1481}})),
                NMeta::MemberUInt16(OffsetOf(o, o.unsigned16), Named("unsigned16")),
                NMeta::MemberReal(OffsetOf(o, o.real), Named("real")),
                NMeta::MemberQuantity<DPressureAbs>(OffsetOf(o, o.pressure), Named("pressure")),
                NMeta::MemberRecord<SRecord>(OffsetOf(o, o.record), Named("record")),
                NMeta::MemberPointer<SRecord*>(OffsetOf(o, o.missing), Named("missing")),
                NMeta::MemberPointer<std::unique_ptr<SRecord>>(OffsetOf(o, o.owned), Named("owned")),
                NMeta::MemberTable<TDynamicTableBase<SRow>>(OffsetOf(o, o.rows), Named("rows"),
                                                            NMeta::MemberRecord<SRow>(0, {})),
                NMeta::MemberArray<DPressureAbs, 3>(OffsetOf(o, o.volumes), Named("volumes"),
                                                    NMeta::MemberQuantity<DPressureAbs>(0, Named("v"))),
                NMeta::MemberSkipped(OffsetOf(o, o.skipped), Named("skipped")),
            });
        return true;
    }();
    (void)done;
}

// The tree as lines "path = value | display", depth first: bases before members.
void Flatten(const STypeValue& node, const std::string& path, std::vector<std::string>& lines)
{
    // The "^" tells a base from a member of the same name. A node's own line comes before those of
    // its children, as in "/base^" followed by "/base^/weight". The root gets no line, and lines
    // are appended, so the caller starts with an empty vector.
    for (const STypeValue& base : node.bases) {
        const std::string at = path + "/" + base.label.ToUtf8() + "^";
        lines.push_back(at + " = " + base.value.ToUtf8() + " | " + base.display.ToUtf8());
        Flatten(base, at, lines);
    }
    for (const STypeValue& member : node.members) {
        const std::string at = path + "/" + member.label.ToUtf8();
        lines.push_back(at + " = " + member.value.ToUtf8() + " | " + member.display.ToUtf8());
        Flatten(member, at, lines);
    }
}

// Loads the text by its resource id, so that the expectations hold for whatever wording the
// resources contain.
std::string Utf8(unsigned int id)
{
    return CStr(id).ToUtf8();
}

// Compares the complete tree of one object, including what must not be in it.
TEST(MemberDescribersTest, TreeOfARegisteredClass)
{
    RegisterTestClasses();
    SOuter outer;
    // More digits than the value text keeps: six significant ones remain, giving "1.23457".
    outer.pressure = 1.23456789;
    outer.rows.Append(SRow{5});
    outer.rows.Append(SRow{6});
    outer.rows.Append(SRow{7});
    outer.volumes[0] = 1.0;
    outer.volumes[1] = 2.0;
    outer.volumes[2] = 3.0;

    const STypeValue tree = NMeta::DescribeValueTree(outer);
    std::vector<std::string> lines;
    Flatten(tree, "", lines);

    // The text expected wherever there is nothing to show: an unlisted enumeration value or a null
    // pointer.
    const std::string none = Utf8(3433);
    // Formatted by the quantity itself, because the display depends on the active unit.
    const std::string pressure = outer.pressure.FormatWithUnits().ToUtf8();
    // Takes the index from 0, whereas the labels in the tree count from 1: "/volumes/1" belongs to
    // volume(0).
    const auto volume = [&](int i) { return outer.volumes[static_cast<std::size_t>(i)].FormatWithUnits().ToUtf8(); };
    const std::vector<std::string> expected = {
        "/base^ =  | ",
        "/base^/weight = 0.25 | 0.25",
        "/name = abc | \"abc\"",
        "/seal16 = 65535 | " + none,
        "/signed16 = -1 | -1",
        "/flag = 2 | " + Utf8(1480),
        "/seal = 1 | closed",
        "/kind = 7 | " + Utf8(1481),
        "/unsigned16 = 65535 | 65535",
        "/real = 0.33333333333333 | 0.33333333333333",
        "/pressure = 1.23457 | " + pressure,
        "/record =  | ",  // described as its run-time class
        "/record/count = 2 | 2",
        "/record/note = n | \"n\"",
        "/missing = " + none + " | " + none,
        "/owned =  | ",
        "/owned/count = 2 | 2",
        "/rows =  | ",
        "/rows/1 =  | ",
        "/rows/1/number = 5 | 5",  // the elements' own members keep their names
        "/rows/2 =  | ",
        "/rows/2/number = 6 | 6",
        "/rows/3 =  | ",
        "/rows/3/number = 7 | 7",
        "/volumes =  | ",
        "/volumes/1 = 1 | " + volume(0),  // elements are described without their own names
        "/volumes/2 = 2 | " + volume(1),
        "/volumes/3 = 3 | " + volume(2),
    };
    // Comparing whole vectors also catches extra, lost or reordered lines; the absence of
    // "/skipped" is checked here and nowhere else in this test.
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(tree.label.IsEmpty());
    // The expected pressure came from the same formatting as the tree, so a display lacking its
    // unit would pass above; the blank shows that a unit follows the number.
    EXPECT_NE(pressure.find(' '), std::string::npos) << "value, blank, unit label";
}

// With no object to read, each maker must still leave exactly one labelled node, so that a tree
// keeps its shape.
TEST(MemberDescribersTest, NullAddressGivesOnlyThePlaceholder)
{
    RegisterTestClasses();
    const std::vector<SMemberInfo> makers = {
        NMeta::MemberText(0, Named("m")),
        NMeta::MemberEnum16(0, Named("m"), {}),
        NMeta::MemberEnum32(0, Named("m"), {}),
        NMeta::MemberInteger<std::int32_t>(0, Named("m")),
        NMeta::MemberUInt16(0, Named("m")),
        NMeta::MemberReal(0, Named("m")),
        NMeta::MemberQuantity<DPressureAbs>(0, Named("m")),
        NMeta::MemberRecord<SRecord>(0, Named("m")),
        NMeta::MemberFixedRecord<SRow>(0, Named("m")),
        NMeta::MemberBasePart<SOuter, SHeader>(Named("m")),
        NMeta::MemberPointer<SRecord*>(0, Named("m")),
        NMeta::MemberTable<TDynamicTableBase<SRow>>(0, Named("m"), NMeta::MemberRecord<SRow>(0, {})),
        NMeta::MemberArray<double, 3>(0, Named("m"), NMeta::MemberReal(0, {})),
    };
    // Each maker's describe is called directly with a null address. The index is printed because
    // the makers all share the name "m".
    for (std::size_t i = 0; i < makers.size(); ++i) {
        STypeValue node;
        STypeValue& result = makers[i].describe(SMemberDesc{nullptr, makers[i].name}, node);
        // The node handed in is also the one returned, not a new child.
        EXPECT_EQ(&result, &node) << i;
        // Asserted, not just expected, since the lines below index members[0].
        ASSERT_EQ(node.members.size(), 1u) << i;
        // The fixed record and the base part fill bases when they have an object, but even they
        // put the placeholder among the members.
        EXPECT_TRUE(node.bases.empty()) << i;
        EXPECT_EQ(node.members[0].label.ToUtf8(), "m") << i;
        EXPECT_EQ(node.members[0].value, NMeta::LoadElementName()) << i;
        EXPECT_EQ(node.members[0].display, NMeta::LoadElementName()) << i;
    }
}

// The counterpart of MemberRecord: the description comes from the class named in the template
// argument, and the result is filed under bases.
TEST(MemberDescribersTest, FixedRecordGoesToTheBasesWhateverItsClass)
{
    RegisterTestClasses();
    struct SHolder {
        SSpecialRecord record;
    } holder;
    // Differs from the default 2, so the value found below must have been read from this object.
    holder.record.count = 4;
    STypeValue node;
    NMeta::DescribeMembers({NMeta::MemberFixedRecord<SRecord>(0, Named("fixed"))}, SMemberDesc{&holder, {}}, node);
    EXPECT_TRUE(node.members.empty());
    ASSERT_EQ(node.bases.size(), 1u);
    EXPECT_EQ(node.bases[0].label.ToUtf8(), "fixed");
    ASSERT_EQ(node.bases[0].members.size(), 1u);  // SRecord's description: no note
    EXPECT_EQ(node.bases[0].members[0].value.ToUtf8(), "4");
}

// A class without a description is not an error: its node keeps the label but has no children, and
// the placeholder for a missing object is not expected inside it.
TEST(MemberDescribersTest, RecordOfAnUnregisteredClassStaysEmpty)
{
    struct SStranger {
        int unused = 0;
    } stranger;
    STypeValue node;
    NMeta::MemberRecord<SStranger>(0, Named("stranger")).describe(SMemberDesc{&stranger, Named("stranger")}, node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].label.ToUtf8(), "stranger");
    EXPECT_TRUE(node.members[0].members.empty());
    EXPECT_TRUE(node.members[0].bases.empty());
}

// Covers a display function that replaces the standard display, and what is shown when no function
// or text is given.
TEST(MemberDescribersTest, DisplayFunctionsAndDefaults)
{
    struct SCase {
        const char* what;
        SMemberInfo info;
        const void* address;
        std::string value;
        std::string display;
    };
    // The quotation mark inside must come through unescaped in the value.
    const CStr text = CStr::FromUtf8("x\"y");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the smallest value
    // cannot be written as one negated int literal.
    const std::int32_t big = -2147483647 - 1;
    const std::uint16_t zero = 0;
    DPressureAbs pressure;
    pressure = 5.0;
    // Appends "!" to the text. Its result stands alone, without the quotation marks that surround
    // a text by default.
    const auto upper = [](const CStr& t) { return t + CStr::FromUtf8("!"); };
    // The cases hold the addresses of the locals above, which must therefore outlive the loop. For
    // the quantity, 5 is greater than 1, so its function answers "big" while the value stays "5".
    const SCase cases[] = {
        {"text with display", NMeta::MemberText(0, {}, upper), &text, "x\"y", "x\"y!"},
        {"32-bit integer", NMeta::MemberInteger<std::int32_t>(0, {}), &big, "-2147483648", "-2147483648"},
        {"clear flag", NMeta::MemberFlag(0, {}), &zero, "0", Utf8(1481)},
        {"enumeration without texts", NMeta::MemberEnum16(0, {}, {}), &zero, "0", Utf8(3433)},
        {"enumeration with an empty text", NMeta::MemberEnum<ESeal>(0, {}), &zero, "0", Utf8(3433)},
        {"quantity with display", NMeta::MemberQuantity<DPressureAbs>(0, {}, [](const TFormattedNumeric<double>& q) {
             return CStr::FromUtf8(q.GetValue() > 1 ? "big" : "small");
         }),
         &pressure, "5", "big"},
    };
    for (const SCase& c : cases) {
        STypeValue node;
        c.info.describe(SMemberDesc{c.address, {}}, node);
        ASSERT_EQ(node.members.size(), 1u) << c.what;
        EXPECT_EQ(node.members[0].value.ToUtf8(), c.value) << c.what;
        EXPECT_EQ(node.members[0].display.ToUtf8(), c.display) << c.what;
        // Neither the maker nor the descriptor has a name here, and an empty name function must
        // give an empty label.
        EXPECT_TRUE(node.members[0].label.IsEmpty()) << c.what;
    }

    // Six significant digits: a change below them is not seen.
    pressure.SetRawValue(123456.7);
    STypeValue node;
    NMeta::MemberQuantity<DPressureAbs>(0, {}).describe(SMemberDesc{&pressure, {}}, node);
    // 123456.7 has seven significant digits; rounded to six it becomes 123457.
    EXPECT_EQ(node.members[0].value.ToUtf8(), "123457");
}

// A skipped member keeps its offset and name but has an empty describe function, and
// DescribeMembers must pass over it.
TEST(MemberDescribersTest, SkippedMemberContributesNothing)
{
    const SMemberInfo skipped = NMeta::MemberSkipped(4, Named("gone"));
    EXPECT_FALSE(skipped.describe);
    EXPECT_EQ(skipped.offset, 4u);
    EXPECT_EQ(skipped.name().ToUtf8(), "gone");
    const double value = 1;
    STypeValue node;
    NMeta::DescribeMembers({skipped}, SMemberDesc{&value, {}}, node);
    EXPECT_TRUE(node.members.empty());
}

// A label function given to the table replaces the standard numbering.
TEST(MemberDescribersTest, TableLabelsAndEmptyTable)
{
    TDynamicTableBase<double> values;
    // The function receives the index counted from 0, hence "#0" first, while the standard labels
    // start at 1. The element's own name "x" gives way to this label.
    const SMemberInfo table = NMeta::MemberTable<TDynamicTableBase<double>>(
        0, Named("t"), NMeta::MemberReal(0, Named("x")), [](std::uint32_t i) { return CStr::FromUtf8("#" + std::to_string(i)); });
    STypeValue empty;
    table.describe(SMemberDesc{&values, table.name}, empty);
    // An empty table still has its own node, just without children.
    ASSERT_EQ(empty.members.size(), 1u);
    EXPECT_TRUE(empty.members[0].members.empty());

    values.Append(0.5);
    values.Append(2.0);
    STypeValue node;
    // The same maker describes the table again and finds the two new elements, so it holds no copy
    // of the earlier contents.
    table.describe(SMemberDesc{&values, table.name}, node);
    ASSERT_EQ(node.members[0].members.size(), 2u);
    EXPECT_EQ(node.members[0].members[0].label.ToUtf8(), "#0");
    EXPECT_EQ(node.members[0].members[1].label.ToUtf8(), "#1");
    EXPECT_EQ(node.members[0].members[1].value.ToUtf8(), "2");
}

// Any nonzero number, negative ones included, counts as true.
TEST(MemberDescribersTest, BooleanAndEnumerationTexts)
{
    EXPECT_EQ(NMeta::BooleanText(2), CStr(1480u));
    EXPECT_EQ(NMeta::BooleanText(-1), CStr(1480u));
    EXPECT_EQ(NMeta::BooleanText(0), CStr(1481u));
    // Keys need not be consecutive; numbers between or below them, such as 1 and -1, give the
    // placeholder and not an empty text.
    const NMeta::EnumTextFunction texts = NMeta::EnumTextTable({{0, 1480}, {3, 1481}});
    EXPECT_EQ(texts(0), CStr(1480u));
    EXPECT_EQ(texts(3), CStr(1481u));
    EXPECT_EQ(texts(1), NMeta::LoadElementName());
    EXPECT_EQ(texts(-1), NMeta::LoadElementName());
}

// ClassMembersOf puts the members of each slot straight into the array's node, with no node per
// slot, so the slot number has to go into the label.
TEST(MemberDescribersTest, ArrayOfSlotsLabelsEachMemberWithItsSlotNumber)
{
    RegisterTestClasses();
    struct SSlots {
        SRow rows[3] = {{4}, {5}, {6}};
    } slots;
    // Three slots with one member each give three children, "1number" to "3number", where a table
    // of records would give "1" with "number" beneath it.
    const SMemberInfo member = NMeta::MemberArray<SRow, 3>(0, Named("entries"), NMeta::ClassMembersOf<SRow>());
    STypeValue node;
    NMeta::DescribeMembers({member}, SMemberDesc{&slots, {}}, node);
    ASSERT_EQ(node.members.size(), 1u);
    const STypeValue& entries = node.members[0];
    EXPECT_EQ(entries.label.ToUtf8(), "entries");
    ASSERT_EQ(entries.members.size(), 3u);
    EXPECT_EQ(entries.members[0].label.ToUtf8(), "1number");
    EXPECT_EQ(entries.members[2].label.ToUtf8(), "3number");
    EXPECT_EQ(entries.members[2].value.ToUtf8(), "6");
    EXPECT_EQ(NMeta::ClassMembersOf<SRow>().name().ToUtf8(), "row");

    // An unregistered class has no members to contribute, and here not even a node is left.
    struct SUnknown {};
    const SUnknown unknown;
    STypeValue empty;
    NMeta::ClassMembersOf<SUnknown>().describe(SMemberDesc{&unknown, {}}, empty);
    EXPECT_TRUE(empty.members.empty());
}

using MemberDescribersUnitsTest = ActiveUnitsTest;

// Values are what trees are compared by, so they must not depend on the unit the user has chosen.
TEST_F(MemberDescribersUnitsTest, UnitChoiceChangesOnlyTheDisplay)
{
    DPressureAbs pressure;
    pressure = 760.0;
    const SMemberInfo member = NMeta::MemberQuantity<DPressureAbs>(0, Named("p"));
    STypeValue before;
    member.describe(SMemberDesc{&pressure, member.name}, before);
    // Switches the active unit between the two descriptions; the quantity itself is not touched.
    Use(GasPressure_T::Instance(), 32);
    STypeValue after;
    member.describe(SMemberDesc{&pressure, member.name}, after);
    EXPECT_EQ(before.members[0].value, after.members[0].value);
    // Equality alone would also hold for two equally wrong texts, so the number is pinned as well.
    EXPECT_EQ(after.members[0].value.ToUtf8(), "760");
    EXPECT_NE(before.members[0].display, after.members[0].display);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
