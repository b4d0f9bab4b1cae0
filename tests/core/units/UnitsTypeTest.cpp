/*
 * Checks unit type handles and the shared table of entries behind them. A handle refers to an
 * entry by index, and the entry for an id is set by its first registration, so the tests that
 * register types use ids of their own, 901 to 908. Converting multiplies by a choice's factor and
 * adds its offset; a choice the type lacks leaves value and label as they were, unless the type is
 * fixed. Live handles are counted, and a default handle or an index past the table's end leads to
 * an entry with id 100.
 */
#include <gtest/gtest.h>

#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsType.h"

namespace VESTRA_TEST_FILE {

namespace {

// A unit type made by a test: registered under an id the program does not use.
class TestUnits : public CUnitsType {
public:
    TestUnits(std::uint16_t typeId, const SUnitsChoice* choices, bool fixed = false)
        : CUnitsType(typeId, choices, CStr(L"TestKey"), true, fixed)
    {
    }
};

// Labels: 1186 "K", 1184 "°C", 1185 "K" (second form), 1139 "mmHg", 1137 "kPa".
constexpr SUnitsChoice kTestChoices[] = {
    {1, 1186, 1185, 1.0, 0.0},
    {2, 1184, 1183, 2.0, -10.0},
    {3, 1137, 1138, 0.5, 0.0},
    {kUnitsEndMarker, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
};
constexpr SUnitsChoice kOtherChoices[] = {
    {7, 1139, 1140, 3.0, 0.0},
    {kUnitsEndMarker, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
};

TEST(UnitsTypeTest, RegisteringAnIdTwiceSharesTheFirstEntry)
{
    TestUnits first(901, kTestChoices);
    TestUnits second(901, kOtherChoices, true);

    EXPECT_EQ(first.GetIndex(), second.GetIndex());
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(second.IsFixed());  // the second call's arguments are ignored
    // Choice 2 comes from the first table: 5 x 2 - 10 = 0. Choice 7 is only in the ignored one;
    // had that been taken, 5.0 would become 15.0 instead of passing through.
    EXPECT_DOUBLE_EQ(second.ConvertToDisplay(5.0, 2), 0.0);
    EXPECT_DOUBLE_EQ(second.ConvertToDisplay(5.0, 7), 5.0);
}

TEST(UnitsTypeTest, DifferentIdsAreDifferentTypes)
{
    TestUnits a(902, kTestChoices);
    TestUnits b(903, kTestChoices);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_NE(a.GetIndex(), b.GetIndex());
}

TEST(UnitsTypeTest, ConvertsByFactorAndOffsetAndBack)
{
    TestUnits type(904, kTestChoices);
    EXPECT_DOUBLE_EQ(type.ConvertToDisplay(5.0, 2), 0.0);       // 5 x 2 - 10
    EXPECT_DOUBLE_EQ(type.ConvertFromDisplay(0.0, 2), 5.0);
    EXPECT_DOUBLE_EQ(type.ConvertToDisplay(5.0, 3), 2.5);
    EXPECT_DOUBLE_EQ(type.ConvertFromDisplay(2.5, 3), 5.0);
    EXPECT_DOUBLE_EQ(type.GetFactor(3), 0.5);
}

TEST(UnitsTypeTest, AChoiceTheTypeLacksPassesValuesAndLabelsThrough)
{
    TestUnits type(905, kTestChoices);
    // 0 and 9 are in no row. The end marker does stand in the array, but its row must not be found
    // as a choice.
    for (std::uint16_t unknown : {std::uint16_t{0}, std::uint16_t{9}, kUnitsEndMarker, kNoUnitsChoice}) {
        EXPECT_EQ(type.ConvertToDisplay(-12.5, unknown), -12.5);
        EXPECT_EQ(type.ConvertFromDisplay(-12.5, unknown), -12.5);
        EXPECT_EQ(type.GetFactor(unknown), 1.0);
        CStr label(L"unchanged");
        type.GetLabel(label, unknown, false);
        EXPECT_EQ(label.ToUtf8(), "unchanged");
        EXPECT_EQ(type.FindChoice(unknown), nullptr);
    }
}

TEST(UnitsTypeTest, FixedTypeAlwaysUsesItsFirstChoice)
{
    static constexpr SUnitsChoice choices[] = {
        {1, 1137, 1138, 4.0, 1.0},
        {2, 1139, 1140, 1.0, 0.0},
        {kUnitsEndMarker, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
    };
    TestUnits type(906, choices, true);
    for (std::uint16_t asked : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{77}, kNoUnitsChoice}) {
        // The first row applies whatever is asked: 2 x 4 + 1 = 9, and back (9 - 1) / 4 = 2. Choice
        // 2 exists but would have left 2.0 unchanged.
        EXPECT_DOUBLE_EQ(type.ConvertToDisplay(2.0, asked), 9.0);
        EXPECT_DOUBLE_EQ(type.ConvertFromDisplay(9.0, asked), 2.0);
        EXPECT_DOUBLE_EQ(type.GetFactor(asked), 4.0);
        CStr label;
        type.GetLabel(label, asked, true);
        EXPECT_EQ(label.ToUtf8(), "kPa");
    }
}

TEST(UnitsTypeTest, LabelsComeInTwoFormsFromTheResourceModule)
{
    TestUnits type(907, kTestChoices);
    CStr first;
    CStr second;
    type.GetLabel(first, 2, false);
    type.GetLabel(second, 3, true);
    EXPECT_EQ(first.ToUtf8(), "°C");
    EXPECT_EQ(second.ToUtf8(), "kPa");
}

TEST(UnitsTypeTest, ChoicesEndBeforeTheEndMarker)
{
    TestUnits type(908, kTestChoices);
    // Four rows, of which the last is the marker. This is an ASSERT because back() on an empty
    // range is undefined.
    ASSERT_EQ(type.GetChoices().size(), 3u);
    EXPECT_EQ(type.GetChoices().back().id, 3);
}

TEST(UnitsTypeTest, HandlesAreCountedByCopiesAndDestruction)
{
    (void)GetAllUnitTypes();  // every singleton made first
    // The baseline is taken only now because a singleton made later would add a handle of its own
    // and upset the differences below.
    const std::size_t before = CUnitsType::GetLiveHandleCount();
    {
        CUnitsType copy = GasPressure_T::Instance();
        CUnitsType another(copy);
        EXPECT_EQ(CUnitsType::GetLiveHandleCount(), before + 2);
        another = AbsTemp_T::Instance();  // assignment takes the other index, not another handle
        EXPECT_TRUE(another == AbsTemp_T::Instance());
    }
    EXPECT_EQ(CUnitsType::GetLiveHandleCount(), before);
    EXPECT_NE(CUnitsControlTable::Get(), nullptr);
}

TEST(UnitsTypeTest, DefaultHandleIsTheInvalidType)
{
    const CUnitsType none;
    EXPECT_EQ(none.GetTypeId(), 100);
    EXPECT_TRUE(none == InvalidUnits_T::Instance());
    EXPECT_TRUE(none.IsFixed());
    // Being fixed, the type answers 5 with its first choice, which leaves the value as it is.
    EXPECT_EQ(none.ConvertToDisplay(3.25, 5), 3.25);
}

TEST(UnitsTypeTest, TableIndexPastTheEndReachesTheDefaultEntry)
{
    (void)GasPressure_T::Instance();
    const CUnitsControlTable* table = CUnitsControlTable::Get();
    ASSERT_NE(table, nullptr);
    // 0xFFFF lies beyond the registered entries; the table answers with a reference to its default
    // entry instead of reading out of bounds.
    const SUnitsControlEntry& past = (*table)[0xFFFF];
    EXPECT_EQ(past.typeId, 100);
    EXPECT_TRUE(past.key.IsEmpty());
    EXPECT_EQ(past.shown, 1);
    EXPECT_EQ(past.fixed, 0);
    ASSERT_NE(past.choices, nullptr);
    EXPECT_EQ(past.choices[0].id, kNoUnitsChoice);
    EXPECT_EQ(past.choices[1].id, kUnitsEndMarker);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
