/*
 * Checks the table that owns or refers to SPC variables: its byte form, how it reads whole and
 * broken records, and how it copies. A hand-built record of three entries serves as the reference,
 * and a helper fills a table with the same contents, so writing, reading and cloning are all
 * measured against the same bytes. The base table makes base variables and the gas table gas
 * variables, which the tests tell apart by dynamic_cast since the stored bytes carry no class.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarTable.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// id 108, parameters 1.0 and 0.0.
const std::string kVariable108 = Bytes({0x6C, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0});
// id 0, parameters 0.0 and 0.0.
const std::string kVariable0 = std::string(18, '\0');

// Version 1, three entries: the empty variable, an empty entry, id 108.
const std::string kThreeEntries = Bytes({0x01, 0x03, 0x00, 0x00, 0x00}) + kVariable0 + Bytes({0x01, 0x00}) +
                                  Bytes({0x00, 0x00}) + kVariable108;

// Takes the base type, so both kinds of table go through their own Write by the same path.
std::string Stored(const CSPCVarTable& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    return out.str();
}

// Builds the contents that kThreeEntries encodes, with the null in the middle. The two must be
// changed together. The table has to own its entries, since the variables are handed over as
// unique pointers.
void Fill(CSPCVarTable& table)
{
    table.Append(std::make_unique<CGasLibSPCVariable>());
    table.Append(std::unique_ptr<CBaseSPCVariable>());
    table.Append(std::make_unique<CGasLibSPCVariable>(108, 1.0, 0.0));
}

TEST(SPCVarTable, StoredFormWithAnEmptyEntry)
{
    CGasLibSPCVarTable table;
    Fill(table);
    EXPECT_EQ(Stored(table), kThreeEntries);
    EXPECT_EQ(table.GetStoredSize(), kThreeEntries.size());
    // Adds up to 45: version, count, 20 bytes for an entry with a variable, 2 for the empty entry
    // and 20 again. An empty entry stores its flag word and nothing else.
    EXPECT_EQ(table.GetStoredSize(), 1u + 2 + (2 + 18) + 2 + (2 + 18));
}

TEST(SPCVarTable, EmptyTableStoresVersionAndZeroCount)
{
    // The count takes two bytes even when it is zero.
    EXPECT_EQ(Stored(CSPCVarTable()), Bytes({0x01, 0x00, 0x00}));
    EXPECT_EQ(CSPCVarTable().GetStoredSize(), 3u);
}

TEST(SPCVarTable, ReadingThroughTheGasTableMakesGasVariablesEvenForIdZero)
{
    CGasLibSPCVarTable table;
    std::istringstream in(kThreeEntries, std::ios::binary);
    ASSERT_TRUE(table.Read(in));
    ASSERT_EQ(table.GetCount(), 3);
    ASSERT_NE(table.GetAt(0), nullptr);
    // Id 0 must not be turned into a null entry or a base variable: the flag word says whether a
    // variable is there, and the table says of which class.
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(table.GetAt(0)), nullptr);
    EXPECT_EQ(table.GetAt(0)->GetId(), 0);
    EXPECT_EQ(table.GetAt(1), nullptr);
    ASSERT_NE(dynamic_cast<CGasLibSPCVariable*>(table.GetAt(2)), nullptr);
    EXPECT_EQ(table.GetAt(2)->GetId(), 108);
    EXPECT_EQ(table.GetAt(2)->GetFirstParam(), 1.0);
    EXPECT_EQ(table.GetAt(3), nullptr);  // past the end: the default entry
    // Writing again gives the same bytes, so the null entry survives a round trip.
    EXPECT_EQ(Stored(table), kThreeEntries);
}

TEST(SPCVarTable, ReadingThroughTheBaseTableMakesBaseVariables)
{
    CSPCVarTable table;
    std::istringstream in(kThreeEntries, std::ios::binary);
    ASSERT_TRUE(table.Read(in));
    ASSERT_EQ(table.GetCount(), 3);
    // The same bytes as in the gas test; only the table that reads them decides the class.
    EXPECT_EQ(dynamic_cast<CGasLibSPCVariable*>(table.GetAt(2)), nullptr);
    EXPECT_EQ(table.GetAt(2)->GetId(), 108);
}

TEST(SPCVarTable, ReadReplacesEveryEntryAndSetsTheCount)
{
    CGasLibSPCVarTable table;
    // Five entries with ids 120 to 124 are there beforehand, so leftovers would show up in the
    // count or in entries 0 and 1.
    for (int i = 0; i < 5; ++i)
        table.Append(std::make_unique<CGasLibSPCVariable>(static_cast<std::int16_t>(120 + i), 0, 0));
    std::istringstream in(kThreeEntries, std::ios::binary);
    ASSERT_TRUE(table.Read(in));
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetAt(0)->GetId(), 0);
    EXPECT_EQ(table.GetAt(1), nullptr);
}

TEST(SPCVarTable, BrokenRecordsFailAndKeepWhatWasRead)
{
    // One damaged record with the state the table must be in after reading it.
    struct Case {
        const char* name;
        std::string bytes;
        std::uint16_t count;  // entries after the read
        int firstId;          // id of entry 0, or -1 for none
    };
    // The count is applied before the entries are read, so a record that announces three leaves
    // three places even when cut. For example, 23 bytes hold the header (3), the first flag (2)
    // and the empty variable (18): entry 0 is there and the table still has 3 places.
    const Case cases[] = {
        {"nothing", std::string(), 0, -1},
        {"version 0", Bytes({0x00, 0x00, 0x00}), 0, -1},
        {"newer version", Bytes({0x02, 0x00, 0x00}), 0, -1},
        {"count cut", Bytes({0x01, 0x03}), 0, -1},
        {"cut in the third entry", kThreeEntries.substr(0, kThreeEntries.size() - 1), 3, 0},
        {"cut before the second flag", kThreeEntries.substr(0, 5 + 18), 3, 0},
        {"flag neither 0 nor 1", Bytes({0x01, 0x01, 0x00, 0x02, 0x00}) + kVariable108, 1, -1},
    };
    for (const Case& c : cases) {
        CGasLibSPCVarTable table;
        std::istringstream in(c.bytes, std::ios::binary);
        EXPECT_FALSE(table.Read(in)) << c.name;
        // The stream has to be left failed as well, so that whoever reads on after the table
        // notices.
        EXPECT_TRUE(in.fail()) << c.name;
        EXPECT_EQ(table.GetCount(), c.count) << c.name;
        // Where no first id is expected, entry 0 is not looked at.
        if (c.firstId >= 0) {
            ASSERT_NE(table.GetAt(0), nullptr) << c.name;
            EXPECT_EQ(table.GetAt(0)->GetId(), c.firstId) << c.name;
        }
    }
}

TEST(SPCVarTable, TableNotOwningItsEntriesRefusesToRead)
{
    // Declared before the table that points to it, so the variable outlives the table.
    CGasLibSPCVariable variable(108, 0, 0);
    CGasLibSPCVarTable table(false);
    table.Append(&variable);
    std::istringstream in(kThreeEntries, std::ios::binary);
    // Reading would have to create variables that nobody owns, so the table declines and keeps the
    // pointer it had.
    EXPECT_FALSE(table.Read(in));
    EXPECT_TRUE(in.fail()) << "the table's bytes stay unread";
    EXPECT_EQ(table.GetAt(0), &variable);
}

TEST(SPCVarTable, BaseCloneCopiesMembersIntoPlainVariables)
{
    CGasLibSPCVarTable source;
    Fill(source);
    const CSPCVarTable& asBase = source;
    // The qualified call picks the base Clone although the object is a gas table; a normal virtual
    // call would keep the gas classes.
    const auto plain = asBase.CSPCVarTable::Clone();
    ASSERT_EQ(plain->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<CGasLibSPCVarTable*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CGasLibSPCVariable*>(plain->GetAt(2)), nullptr);
    EXPECT_EQ(plain->GetAt(2)->GetId(), 108);
    // A null entry stays null at its index and is not replaced by an empty variable.
    EXPECT_EQ(plain->GetAt(1), nullptr);
    EXPECT_EQ(Stored(*plain), kThreeEntries);
}

TEST(SPCVarTable, GasCloneKeepsClasses)
{
    CGasLibSPCVarTable source;
    Fill(source);
    const auto copy = source.Clone();
    ASSERT_NE(dynamic_cast<CGasLibSPCVarTable*>(copy.get()), nullptr);
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(copy->GetAt(2)), nullptr);
    // Different addresses: the clone has variables of its own.
    EXPECT_NE(copy->GetAt(2), source.GetAt(2));
    EXPECT_EQ(copy->GetAt(1), nullptr);
    EXPECT_EQ(Stored(*copy), kThreeEntries);
}

TEST(SPCVarTable, OwningCopyIsDeepNonOwningCopySharesVariables)
{
    CGasLibSPCVarTable owning;
    Fill(owning);
    CGasLibSPCVarTable copy(owning);
    EXPECT_NE(copy.GetAt(2), owning.GetAt(2));
    // Changing the copy to 7.0 must leave the source at 1.0, which would fail if both shared the
    // variable.
    copy.GetAt(2)->SetFirstParam(7.0);
    EXPECT_EQ(owning.GetAt(2)->GetFirstParam(), 1.0);

    CGasLibSPCVariable variable(110, 0, 0);
    CGasLibSPCVarTable refs(false);
    refs.Append(&variable);
    // Copying a table of references copies the pointers, so both tables lead to the same variable
    // and it has to outlive both.
    const CGasLibSPCVarTable refsCopy(refs);
    EXPECT_EQ(refsCopy.GetAt(0), &variable);
}

TEST(SPCVarTable, SetAtAndSetSize)
{
    CGasLibSPCVarTable table;
    // Growing the table fills the new places with null.
    table.SetSize(2);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetAt(0), nullptr);
    // Passes ownership to the table. Index 1 is the last valid one here, since SetAt does not grow
    // a table of two.
    EXPECT_TRUE(table.SetAt(1, new CGasLibSPCVariable(111, 0, 0)));
    EXPECT_FALSE(table.SetAt(2, new CGasLibSPCVariable(112, 0, 0)));  // deleted, not leaked
    EXPECT_EQ(table.GetAt(1)->GetId(), 111);
    // Shrinking drops entry 1, the place that holds id 111.
    table.SetSize(1);
    EXPECT_EQ(table.GetCount(), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
