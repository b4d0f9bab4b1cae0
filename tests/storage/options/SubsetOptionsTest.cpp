/*
 * Checks the registry that maps program names to records of flags and values, together with the
 * tables that fill it. A table has one record per column, and registering it stores that record
 * under each of the column's names. Later registrations only add ids a name lacks, so the order of
 * calls decides which value wins. Lookups and selections of unknown names fall back on the current
 * record. A last test covers the block that carries a section pointer.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "storage/options/LinkSubsetOptions.h"
#include "storage/options/SubsetOptionTable.h"
#include "storage/options/SubsetOptions.h"

namespace VESTRA_TEST_FILE {

namespace {

// The registry is shared by the whole process, so it is emptied before and after each test;
// otherwise names and the current selection would leak from one test to the next.
class SubsetOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSubsetOptionRegistry(); }
    void TearDown() override { ResetSubsetOptionRegistry(); }
};

// Flags and values go in by separate setters and are kept apart, so an id set as a value does not
// read as a flag.
SubsetOptionsPtr Record(std::map<std::int32_t, bool> flags, std::map<std::int32_t, std::int32_t> values = {})
{
    auto record = std::make_shared<CSubsetOptions>();
    for (const auto& [id, on] : flags)
        record->SetFlag(id, on);
    for (const auto& [id, value] : values)
        record->SetValue(id, value);
    return record;
}

std::vector<std::u16string> Names(const CSubsetOptions& record)
{
    std::vector<std::u16string> names;
    for (const CStr& name : record.GetNames())
        names.push_back(name.Text());
    return names;
}

}  // namespace

TEST_F(SubsetOptionsTest, MissingIdsReadFalseAndZero)
{
    const SubsetOptionsPtr record = Record({{7168, true}}, {{7185, 12}});
    EXPECT_TRUE(record->GetFlag(7168));
    EXPECT_FALSE(record->GetFlag(7169));
    EXPECT_FALSE(record->GetFlag(7185));  // a value is no flag
    EXPECT_EQ(record->GetValue(7185), 12);
    // An id held only as a flag reads as the value 0, just as an id the record lacks does.
    EXPECT_EQ(record->GetValue(7168), 0);
    EXPECT_FALSE(GetEmptySubsetOptions()->GetFlag(7168));
    EXPECT_EQ(GetEmptySubsetOptions()->GetValue(7185), 0);
    EXPECT_TRUE(GetCurrentSubsetOptions()->GetFlags().empty());
}

TEST_F(SubsetOptionsTest, RegisteringAgainAddsOnlyMissingIds)
{
    RegisterSubsetOptions(CStr(u"P"), Record({{1, true}, {2, false}}, {{10, 5}}));
    // Only ids 3 and 11 are new here. Id 2 stays false and id 10 stays 5, although this call
    // brings true and 9.
    RegisterSubsetOptions(CStr(u"P"), Record({{2, true}, {3, true}}, {{10, 9}, {11, 7}}));
    const SubsetOptionsPtr held = FindSubsetOptions(CStr(u"P"));
    EXPECT_TRUE(held->GetFlag(1));
    EXPECT_FALSE(held->GetFlag(2));  // registered first, keeps its value
    EXPECT_TRUE(held->GetFlag(3));
    EXPECT_EQ(held->GetValue(10), 5);
    EXPECT_EQ(held->GetValue(11), 7);
    EXPECT_EQ(Names(*held), std::vector<std::u16string>{u"P"});
}

TEST_F(SubsetOptionsTest, NullRecordChangesNothing)
{
    RegisterSubsetOptions(CStr(u"P"), nullptr);
    EXPECT_FALSE(HasSubsetOptions(CStr(u"P")));
    RegisterSubsetOptions(CStr(u"P"), Record({{1, true}}));
    // A null record for a name already held must not clear it either.
    RegisterSubsetOptions(CStr(u"P"), nullptr);
    EXPECT_TRUE(FindSubsetOptions(CStr(u"P"))->GetFlag(1));
}

TEST_F(SubsetOptionsTest, NamesFromOneColumnGetIndependentRecords)
{
    const SubsetOptionsPtr column = Record({{1, true}});
    RegisterSubsetOptions(CStr(u"A"), column);
    RegisterSubsetOptions(CStr(u"B"), column);
    EXPECT_TRUE(column->GetNames().empty());  // the given record stays unchanged
    const SubsetOptionsPtr a = FindSubsetOptions(CStr(u"A"));
    const SubsetOptionsPtr b = FindSubsetOptions(CStr(u"B"));
    ASSERT_NE(a, b);
    // The pointer a was fetched before this call and still sees the new flag: the held record is
    // extended in place, not replaced. Since b does not see it, the two names share nothing.
    RegisterSubsetOptions(CStr(u"A"), Record({{2, true}}));
    EXPECT_TRUE(a->GetFlag(2));
    EXPECT_FALSE(b->GetFlag(2));
    EXPECT_EQ(Names(*a), std::vector<std::u16string>{u"A"});
}

TEST_F(SubsetOptionsTest, FindAndSelectFallBackToTheCurrentRecord)
{
    RegisterSubsetOptions(CStr(u"P"), Record({{1, true}}));
    const SubsetOptionsPtr start = GetCurrentSubsetOptions();
    EXPECT_EQ(FindSubsetOptions(CStr(u"unknown")), start);
    SelectSubsetOptions(CStr(u"unknown"));
    EXPECT_EQ(GetCurrentSubsetOptions(), start);
    EXPECT_FALSE(HasSubsetOptions(CStr(u"p")));  // names are exact
    SelectSubsetOptions(CStr(u"P"));
    EXPECT_EQ(GetCurrentSubsetOptions(), FindSubsetOptions(CStr(u"P")));
    // The fallback follows the selection: once P is selected, an unknown name finds P's record and
    // no longer the starting one.
    EXPECT_EQ(FindSubsetOptions(CStr(u"unknown")), GetCurrentSubsetOptions());
    SelectSubsetOptions(CStr(u"unknown"));
    EXPECT_TRUE(GetCurrentSubsetOptions()->GetFlag(1));
}

TEST_F(SubsetOptionsTest, BuiltInTablesRegisterEveryNameWithAllOptions)
{
    BuildSubsetOptionTables();
    const std::vector<CStr> names = GetBuiltInProgramNames();
    ASSERT_EQ(names.size(), 33u);
    int withValue = 0;
    for (const CStr& name : names) {
        SCOPED_TRACE(name.ToUtf8());
        ASSERT_TRUE(HasSubsetOptions(name));
        const SubsetOptionsPtr record = FindSubsetOptions(name);
        // With 17 flags, a first id of 7168 and a last of 7184, there can be no gap, as 7184 -
        // 7168 + 1 = 17.
        EXPECT_EQ(record->GetFlags().size(), 17u);
        EXPECT_EQ(record->GetFlags().begin()->first, 7168);
        EXPECT_EQ(record->GetFlags().rbegin()->first, 7184);
        EXPECT_EQ(Names(*record), std::vector<std::u16string>{name.Text()});
        withValue += record->HasValue(7185) ? 1 : 0;
        EXPECT_LE(record->GetValues().size(), 1u);
    }
    // Two of the 33 names have no value for 7185. With at most one value per record, a record that
    // has it holds no other.
    EXPECT_EQ(withValue, 31);
}

TEST_F(SubsetOptionsTest, ModelTableAddsItsIdsAndSelectsTheProgram)
{
    BuildSubsetOptionTables();
    // A model table as the application makes one: 1024.. for two columns.
    SSubsetOptionTable model;
    // Each inner list names one column, and a column may serve several programs. The second one
    // fills both "4810" and "new program".
    model.columnNames = {{CStr(u"4850")}, {CStr(u"4810"), CStr(u"new program")}};
    // A row is an id followed by one entry per column: 1024 is true for "4850" and false for the
    // two names of the second column.
    model.rows = {{1024, {1, 0}}, {1025, {0, 1}}, {3072, {1, 1}}, {7168, {0, 0}}};
    RegisterSubsetOptionTable(model);
    SelectSubsetOptions(CStr(u"4850"));

    const SubsetOptionsPtr current = GetCurrentSubsetOptions();
    EXPECT_EQ(current, FindSubsetOptions(CStr(u"4850")));
    EXPECT_TRUE(current->GetFlag(1024));
    EXPECT_FALSE(current->GetFlag(1025));
    EXPECT_TRUE(current->GetFlag(3072));
    EXPECT_TRUE(current->GetFlag(7168));  // the built-in value stays
    // The 17 built-in flags and the three new ids 1024, 1025 and 3072 make 20; 7168 was there
    // already and adds nothing.
    EXPECT_EQ(current->GetFlags().size(), 20u);
    const SubsetOptionsPtr added = FindSubsetOptions(CStr(u"new program"));
    // This name had no record before, so it gets just the four ids of the model table, with 7168
    // false as its column says.
    EXPECT_EQ(added->GetFlags().size(), 4u);
    EXPECT_FALSE(added->GetFlag(7168));
}

TEST_F(SubsetOptionsTest, ColumnRecordsFollowTheTable)
{
    SSubsetOptionTable values;
    values.kind = SSubsetOptionTable::Values;
    values.columnNames = {{CStr(u"a")}, {CStr(u"b")}, {CStr(u"c")}};
    values.rows = {{7185, {3, -4, 0}}, {7186, {1}}};
    const std::vector<SubsetOptionsPtr> records = MakeColumnRecords(values);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->GetValue(7185), 3);
    EXPECT_EQ(records[1]->GetValue(7185), -4);
    // A 0 in the table is stored as a value. HasValue tells it from a missing id, which GetValue
    // cannot, as both read 0.
    EXPECT_TRUE(records[2]->HasValue(7185));
    EXPECT_TRUE(records[0]->HasValue(7186));
    EXPECT_FALSE(records[1]->HasValue(7186));  // a short row leaves the id out
    EXPECT_TRUE(records[0]->GetFlags().empty());
}

TEST(LinkSubsetOptionsTest, KeepsItsSection)
{
    // The address is only a mark to compare with; nothing here may read through it.
    auto* section = reinterpret_cast<CCoordSubset*>(0x1000);
    CLinkSubsetOptions block(section);
    CLinkSubsetOptions copy(block);
    EXPECT_EQ(copy.GetSection(), section);
    CLinkSubsetOptions other;
    other = block;
    EXPECT_EQ(other.GetSection(), nullptr);  // assignment keeps the block where it is
    block.Detach();
    EXPECT_EQ(block.GetSection(), nullptr);
}

}  // namespace VESTRA_TEST_FILE
