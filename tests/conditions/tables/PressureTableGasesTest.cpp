/*
 * Tests how a table's component gases are brought in line with a list of given gases. Gases the
 * table already has stay if they are given and go if they are not; a given gas that is new is
 * added only if the library has an entry for it with a positive first intensity. The helpers build
 * such lists, preload a table through the same call and read the names back in order.
 */
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// A gas whose first intensity is `first` (mass 28 carries it when it is not 0); with
// `empty` its vectors hold no values.
SMassSpecTableEntry Gas(const char16_t* name, double first = 1.0, bool empty = false)
{
    SMassSpecTableEntry entry;
    entry.name = CStr(name);
    if (empty) {
        entry.intensities.SetSize(0);
        entry.masses.SetSize(0);
        return entry;
    }
    entry.masses[0] = 28.0;
    entry.intensities[0] = first;
    return entry;
}

CMassSpecList ListOf(const std::vector<SMassSpecTableEntry>& entries)
{
    CMassSpecList list;
    for (const SMassSpecTableEntry& entry : entries)
        EXPECT_TRUE(list.Add(entry));
    return list;
}

std::vector<std::string> Names(const CMassSpecList& list)
{
    std::vector<std::string> names;
    for (int index = 0; index < list.GetCount(); ++index)
        names.push_back(list.GetAt(index).name.ToUtf8());
    return names;
}

// A table whose list holds the given gases, taken over from a library of them.
void Preload(CPressureTableBase& table, const std::vector<const char16_t*>& names)
{
    std::vector<SMassSpecTableEntry> gases;
    for (const char16_t* name : names)
        gases.push_back(Gas(name));
    // The same list serves as given gases and as library, so each gas is found and taken. The
    // default first intensity of 1.0 matters: a gas at 0 would not be added.
    const CMassSpecList list = ListOf(gases);
    table.SyncMassSpecComponents(list, list);
}

TEST(PressureTableGasesTest, TableFollowsTheGivenGasesThroughTheLibrary)
{
    struct SCase {
        const char* name;
        std::vector<SMassSpecTableEntry> library;
        std::vector<std::string> expected;
    };
    const std::vector<SCase> cases{
        {"library knows B", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B")}, {"A", "B"}},
        {"library lacks B", {Gas(u"X"), Gas(u"Y"), Gas(u"A")}, {"A"}},
        {"B without a positive first value", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B", 0.0)}, {"A"}},
        {"B without values", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B", 1.0, true)}, {"A"}},
        {"no library", {}, {"A"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPressureTableBase table{CTableReportList()};
        Preload(table, {u"X", u"Y", u"A"});
        ASSERT_EQ(Names(table.GetComponentGases()), (std::vector<std::string>{"X", "Y", "A"}));
        // X and Y are not given, so they go; A stays even with an empty library. The result is 2
        // in each case, also when B is refused, so it is not the number of gases now held.
        EXPECT_EQ(table.SyncMassSpecComponents(ListOf({Gas(u"A"), Gas(u"B")}), ListOf(c.library)), 2);
        EXPECT_EQ(Names(table.GetComponentGases()), c.expected);
    }
}

TEST(PressureTableGasesTest, TakesTheLibrarysEntryNotTheGivenOne)
{
    CPressureTableBase table{CTableReportList()};
    table.SyncMassSpecComponents(ListOf({Gas(u"Ar", 5.0)}), ListOf({Gas(u"Ar", 39.9)}));
    ASSERT_EQ(table.GetComponentGases().GetCount(), 1);
    EXPECT_EQ(table.GetComponentGases().GetAt(0).intensities[0], 39.9);
}

TEST(PressureTableGasesTest, NamesAreComparedWithCase)
{
    CPressureTableBase table{CTableReportList()};
    Preload(table, {u"N2"});
    // The given n2 matches neither the table's N2, which is dropped, nor the library's N2, so
    // nothing is added.
    table.SyncMassSpecComponents(ListOf({Gas(u"n2")}), ListOf({Gas(u"N2")}));
    EXPECT_TRUE(Names(table.GetComponentGases()).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
