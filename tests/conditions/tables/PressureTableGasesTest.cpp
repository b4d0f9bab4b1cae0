#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

CMassSpecEntry Gas(const char16_t* name, std::vector<double> first = {1.0})
{
    return CMassSpecEntry{CStr(name), std::move(first), {2.0}};
}

std::vector<std::string> Names(const CMassSpecList& list)
{
    std::vector<std::string> names;
    for (int index = 0; index < list.GetCount(); ++index)
        names.push_back(list.GetAt(index).name.ToUtf8());
    return names;
}

// A gas library of the given entries, installed for the test's lifetime.
class PressureTableGasesTest : public ::testing::Test {
protected:
    void TearDown() override { GasLibraryLookupHook() = nullptr; }
    void InstallLibrary(std::vector<CMassSpecEntry> entries)
    {
        m_library = std::move(entries);
        GasLibraryLookupHook() = [this](const CStr& name) -> const CMassSpecEntry& {
            for (const CMassSpecEntry& entry : m_library) {
                if (entry.name == name)
                    return entry;
            }
            return CMassSpecList::EmptyEntry();
        };
    }
    // A table whose list holds the given gases, taken over from the library.
    static void Preload(CPressureTableBase& table, const std::vector<const char16_t*>& names)
    {
        CMassSpecList list;
        for (const char16_t* name : names)
            list.Add(Gas(name));
        table.SyncMassSpecComponents(list);
    }

    std::vector<CMassSpecEntry> m_library;
};

TEST_F(PressureTableGasesTest, TableFollowsTheGivenGasesThroughTheLibrary)
{
    struct SCase {
        const char* name;
        std::vector<CMassSpecEntry> library;
        std::vector<std::string> expected;
    };
    const std::vector<SCase> cases{
        {"library knows B", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B")}, {"A", "B"}},
        {"library lacks B", {Gas(u"X"), Gas(u"Y"), Gas(u"A")}, {"A"}},
        {"B without a positive first value", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B", {0.0})}, {"A"}},
        {"B without values", {Gas(u"X"), Gas(u"Y"), Gas(u"A"), Gas(u"B", {})}, {"A"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstallLibrary(c.library);
        CPressureTableBase table{CTableReportList()};
        Preload(table, {u"X", u"Y", u"A"});
        ASSERT_EQ(Names(table.GetComponentGases()), (std::vector<std::string>{"X", "Y", "A"}));
        CMassSpecList given;
        given.Add(Gas(u"A"));
        given.Add(Gas(u"B"));
        EXPECT_EQ(table.SyncMassSpecComponents(given), 2);
        EXPECT_EQ(Names(table.GetComponentGases()), c.expected);
    }
}

TEST_F(PressureTableGasesTest, TakesTheLibrarysEntryNotTheGivenOne)
{
    InstallLibrary({Gas(u"Ar", {39.9})});
    CPressureTableBase table{CTableReportList()};
    CMassSpecList given;
    given.Add(Gas(u"Ar", {5.0}));
    table.SyncMassSpecComponents(given);
    ASSERT_EQ(table.GetComponentGases().GetCount(), 1);
    EXPECT_EQ(table.GetComponentGases().GetAt(0).FirstValue(), 39.9);
}

TEST_F(PressureTableGasesTest, WithoutALibraryOnlyRemovalTakesPlace)
{
    InstallLibrary({Gas(u"A"), Gas(u"B")});
    CPressureTableBase table{CTableReportList()};
    Preload(table, {u"A", u"B"});
    GasLibraryLookupHook() = nullptr;
    CMassSpecList given;
    given.Add(Gas(u"B"));
    given.Add(Gas(u"C"));
    EXPECT_EQ(table.SyncMassSpecComponents(given), 2);
    EXPECT_EQ(Names(table.GetComponentGases()), (std::vector<std::string>{"B"}));
}

TEST(MassSpecListTest, AddReplacesByNameAndRefusesNamelessEntries)
{
    CMassSpecList list;
    EXPECT_TRUE(list.Add(Gas(u"N2", {1.0})));
    EXPECT_TRUE(list.Add(Gas(u"Ar", {2.0})));
    EXPECT_TRUE(list.Add(Gas(u"N2", {3.0})));
    EXPECT_FALSE(list.Add(CMassSpecEntry{}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"N2", "Ar"}));
    EXPECT_EQ(list.GetAt(0).FirstValue(), 3.0);
    EXPECT_EQ(list.IndexOf(CStr(u"n2")), -1);
    EXPECT_EQ(&list.GetAt(2), &CMassSpecList::EmptyEntry());
    EXPECT_TRUE(list.Remove(Gas(u"N2")));
    EXPECT_FALSE(list.Remove(Gas(u"N2")));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Ar"}));
}

}  // namespace
