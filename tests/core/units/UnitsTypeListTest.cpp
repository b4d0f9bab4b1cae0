/*
 * Checks the unit type list through its public calls, mostly by comparing the type ids met while
 * iterating. New types go in at the front and a type already present is skipped, so the order
 * depends on how a list was built: copying or assigning reverses it, while moving keeps it.
 * Equality ignores that order, and the last tests follow the count of live type handles and
 * self-assignment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace VESTRA_TEST_FILE {

namespace {

// Collects the ids in iteration order, so a comparison with its result checks order as well as
// content.
std::vector<int> Ids(const CUnitsTypeList& list)
{
    std::vector<int> ids;
    for (const CUnitsType& type : list)
        ids.push_back(type.GetTypeId());
    return ids;
}

TEST(UnitsTypeListTest, AddingPutsTypesAtTheFrontAndSkipsRepeats)
{
    CUnitsTypeList list;
    EXPECT_TRUE(list.IsEmpty());
    list.Add(Volume_STP_T::Instance());
    list.Add(Mass_T::Instance());
    // The repeat neither adds a node nor moves the type to the front: 111 stays behind 124.
    list.Add(Volume_STP_T::Instance());
    EXPECT_EQ(Ids(list), (std::vector<int>{124, 111}));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find(Mass_T::Instance()), 0);
    EXPECT_EQ(list.Find(Volume_STP_T::Instance()), 1);
    EXPECT_EQ(list.Find(GasPressure_T::Instance()), -1);
    EXPECT_TRUE(list.Contains(Volume_STP_T::Instance()));
    EXPECT_FALSE(list.Contains(GasPressure_T::Instance()));
}

TEST(UnitsTypeListTest, MakeListIteratesSecondFirstAndACopyReversesIt)
{
    const CUnitsTypeList made = MakeUnitsTypeList(Volume_STP_T::Instance(), Mass_T::Instance());
    EXPECT_EQ(Ids(made), (std::vector<int>{124, 111}));

    const CUnitsTypeList copy(made);
    EXPECT_EQ(Ids(copy), (std::vector<int>{111, 124}));

    // The list starts with another type, so the result also shows that assignment drops the old
    // content.
    CUnitsTypeList assigned(GasPressure_T::Instance());
    assigned = made;
    EXPECT_EQ(Ids(assigned), (std::vector<int>{111, 124}));

    CUnitsTypeList moved(std::move(assigned));
    EXPECT_EQ(Ids(moved), (std::vector<int>{111, 124}));  // a move keeps the order
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(UnitsTypeListTest, SameTypeTwiceGivesOneNode)
{
    const CUnitsTypeList list = MakeUnitsTypeList(GasPressure_T::Instance(), GasPressure_T::Instance());
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{128}));
}

TEST(UnitsTypeListTest, EqualityIsSameSetOfTypes)
{
    const CUnitsTypeList empty;
    const CUnitsTypeList pressure(GasPressure_T::Instance());
    const CUnitsTypeList both = MakeUnitsTypeList(GasPressure_T::Instance(), AbsTemp_T::Instance());
    const CUnitsTypeList bothReversed = MakeUnitsTypeList(AbsTemp_T::Instance(), GasPressure_T::Instance());

    EXPECT_TRUE(empty == CUnitsTypeList());
    EXPECT_FALSE(empty == pressure);
    EXPECT_FALSE(pressure == empty);
    EXPECT_TRUE(both == bothReversed);
    // A part is not the whole, whichever side it is on.
    EXPECT_FALSE(pressure == both);
    EXPECT_FALSE(both == pressure);
    EXPECT_TRUE(pressure != both);
}

TEST(UnitsTypeListTest, ClearEmptiesAndReleasesHandles)
{
    (void)GetAllUnitTypes();  // every singleton made first
    const std::size_t before = CUnitsType::GetLiveHandleCount();
    CUnitsTypeList list = MakeUnitsTypeList(GasPressure_T::Instance(), AbsTemp_T::Instance());
    list.Add(Mass_T::Instance());
    // One handle for each of the three nodes; the temporaries used to build the list have let go
    // of theirs.
    EXPECT_EQ(CUnitsType::GetLiveHandleCount(), before + 3);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(CUnitsType::GetLiveHandleCount(), before);
}

TEST(UnitsTypeListTest, SelfAssignmentKeepsTheList)
{
    CUnitsTypeList list = MakeUnitsTypeList(GasPressure_T::Instance(), AbsTemp_T::Instance());
    const CUnitsTypeList& same = list;
    // Copying reverses a list, so 128, 132 here would mean it had been rebuilt from itself; 132,
    // 128 shows the order was left alone.
    list = same;
    EXPECT_EQ(Ids(list), (std::vector<int>{132, 128}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
