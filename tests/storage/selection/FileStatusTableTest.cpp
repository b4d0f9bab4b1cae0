/*
 * Tests the table that gives file status values their text ids, and the helpers that look up,
 * hide, map and filter a status. The table is shared by the whole process: SetFileStatusTable
 * replaces it, and an empty list puts the built-in one back. A test therefore sets its list first
 * and queries afterwards, and the fixture restores the built-in list when the test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "storage/selection/FileStatusTable.h"

namespace VESTRA_TEST_FILE {

namespace {

std::vector<std::pair<int, int>> IdsAndValues()
{
    std::vector<std::pair<int, int>> result;
    for (const SFileStatusEntry& entry : GetFileStatusTable())
        result.emplace_back(entry.textId, entry.value);
    return result;
}

// Each test leaves the built-in list in place for the next.
class FileStatusTableTest : public ::testing::Test {
protected:
    ~FileStatusTableTest() override { SetFileStatusTable({}); }
};

TEST_F(FileStatusTableTest, BuiltInListWithTexts)
{
    // The order counts too and is not numeric: 16 stands between 1 and 2, and 8 comes last.
    const std::vector<std::pair<int, int>> expected = {{1505, 0}, {1506, 1},  {1514, 16}, {1507, 2},
                                                       {1508, 4}, {1510, 32}, {1511, 64}, {1509, 8}};
    EXPECT_EQ(IdsAndValues(), expected);
    for (const SFileStatusEntry& entry : GetFileStatusTable()) {
        EXPECT_EQ(entry.text.Text(), CStr(static_cast<unsigned int>(entry.textId)).Text());
        EXPECT_FALSE(entry.text.IsEmpty()) << entry.textId;
    }
    EXPECT_EQ(GetFileStatusText(32).Text(), CStr(1510u).Text());
    EXPECT_TRUE(GetFileStatusText(128).IsEmpty());
    EXPECT_TRUE(GetFileStatusText(-1).IsEmpty());
}

TEST_F(FileStatusTableTest, ApplicationListReplacesUpToTheEnd)
{
    // The application's list: the built-in one without "queued" (16).
    const SFileStatusEntry list[] = {{1505, 0, {}}, {1506, 1, {}},  {1507, 2, {}},  {1508, 4, {}},
                                     {1510, 32, {}}, {1511, 64, {}}, {1509, 8, {}}, {0, -1, {}},
                                     {1514, 16, {}}};
    // The entry with value -1 ends the list, so the seven entries before it count and 16 behind it
    // gets no text.
    SetFileStatusTable(list);
    EXPECT_EQ(GetFileStatusTable().size(), 7u);
    EXPECT_TRUE(GetFileStatusText(16).IsEmpty());
    EXPECT_EQ(GetFileStatusText(2).Text(), CStr(1507u).Text());

    // An empty list brings the built-in one back on the next use.
    SetFileStatusTable({});
    EXPECT_EQ(GetFileStatusTable().size(), 8u);
}

// The hidden mark hides only a status the program's list does not name.
TEST_F(FileStatusTableTest, TheHiddenMarkHidesOnlyAnUnnamedStatus)
{
    for (int status : {0, 1, 8, 64, 256, 512})
        EXPECT_FALSE(IsHiddenStatus(status)) << status;
    EXPECT_TRUE(IsHiddenStatus(128));
    // 129 is 128 plus 1, so the mark also hides a status that carries other bits. Naming 128 below
    // reveals exactly 128; 129 has no entry of its own and stays hidden.
    EXPECT_TRUE(IsHiddenStatus(129));
    const SFileStatusEntry program[] = {{1505, 0, {}}, {1506, 1, {}}, {36104, 128, {}}, {0, -1, {}}};
    SetFileStatusTable(program);
    EXPECT_FALSE(IsHiddenStatus(128));
    EXPECT_TRUE(IsHiddenStatus(129));
}

TEST(FileStatusValueTest, MappingAndFilter)
{
    const std::pair<int, int> mapped[] = {{256, 16}, {512, 32}, {16, 16}, {32, 32}, {128, 128},
                                          {1024, 1024}, {3, 3}, {0, 0}};
    for (const auto& [value, expected] : mapped)
        EXPECT_EQ(MapStatusValue(value), expected) << value;

    struct Case {
        int status;
        unsigned filter;
        bool passes;
    };
    // Filter 0 passes every status here. Otherwise the mapped status must share a bit with the
    // filter: 256 becomes 16, so it passes 16 but not 256, and 6 passes 2 because 6 & 2 is 2.
    const Case cases[] = {
        {8, 0, true},    {0, 0, true},   {8, 8, true},   {8, 4, false},  {256, 16, true},
        {256, 256, false}, {512, 32, true}, {6, 2, true},   {0, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStatusInFilter(c.status, c.filter), c.passes) << c.status << " " << c.filter;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
