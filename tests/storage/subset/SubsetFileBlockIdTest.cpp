// Which block ids a subset file stores items under: below the first sequential id, never
// 0, and 101 only for the file's own directory. Segment ids count their block header in
// the directory, so an item block there would lose the end of its body to the next block
// placed behind it; such a write is refused with the file left exactly as it was.
#include "storage/subset/SubsetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "storage/subset/SubsetErrors.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

constexpr std::uint32_t kDirectoryLength = 14508;  // 14,108 + 8 x 50
constexpr std::uint32_t kFirstItem = 32 + 18 + kDirectoryLength;

// The file after item 300 "abc" alone.
std::string FileWithItem300()
{
    return Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
           DirectoryRecord({{300, kFirstItem, 6}}) + BlockHeader(300, 6) + ItemRecord("abc");
}

class SubsetFileBlockIdTest : public ::testing::Test {
protected:
    std::unique_ptr<CSubsetFile> Open(int mode)
    {
        return std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), mode);
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    std::filesystem::path path = folder / "ids.smp";
};

struct SRefusedId {
    std::uint16_t id;
    const char* why;
};

TEST_F(SubsetFileBlockIdTest, IdsTheFileCannotHoldAsBlocksAreRefusedAndNothingIsWritten)
{
    const SRefusedId cases[] = {
        {0, "the empty entry"},
        {101, "the directory's id, for another item"},
        {2000, "the first sequential id"},
        {3409, "the last segment id"},
        {5101, "above the segment ids"},
        {65535, "the largest id"},
    };
    for (const SRefusedId& c : cases) {
        std::filesystem::remove(path);
        {
            auto created = Open(CSubsetFile::kModeCreate);
            CTestItem item(nullptr, c.id, "xyz");
            EXPECT_FALSE(created->WriteItem(item)) << c.why;
            EXPECT_EQ(created->GetLastError(), NSubsetFile::kErrorNoItem) << c.why;
            EXPECT_FALSE(std::filesystem::exists(path)) << c.why << ": a new file is not even made";
        }
        auto file = Open(CSubsetFile::kModeCreate);
        CTestItem first(nullptr, 300, "abc");
        ASSERT_TRUE(file->WriteItem(first));
        CTestItem refused(nullptr, c.id, "xyz");
        EXPECT_FALSE(file->WriteItem(refused)) << c.why;
        EXPECT_EQ(ReadFile(path), FileWithItem300()) << c.why;
        EXPECT_EQ(file->GetBlockLength(c.id), 0u) << c.why;
        EXPECT_TRUE(file->WriteItem(first)) << c.why << ": the file stays usable";
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(SubsetFileBlockIdTest, TheLastIdBelowTheSegmentsHoldsAnItem)
{
    {
        auto file = Open(CSubsetFile::kModeCreate);
        CTestItem first(nullptr, 300, "abc");
        CTestItem last(nullptr, 1999, "xyz");
        ASSERT_TRUE(file->WriteItem(first));
        ASSERT_TRUE(file->WriteItem(last));
        CTestItem after(nullptr, 301, "tail");
        ASSERT_TRUE(file->WriteItem(after));
    }
    const std::uint32_t second = kFirstItem + 24;
    const std::uint32_t third = second + 24;
    const std::string expected = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                                 DirectoryRecord({{300, kFirstItem, 6}, {1999, second, 6}, {301, third, 7}}) +
                                 BlockHeader(300, 6) + ItemRecord("abc") + BlockHeader(1999, 6) + ItemRecord("xyz") +
                                 BlockHeader(301, 7) + ItemRecord("tail");
    EXPECT_EQ(ReadFile(path), expected);

    auto reopened = Open(CSubsetFile::kModeRead);
    CTestItem read(nullptr, 1999);
    ASSERT_TRUE(reopened->LoadItem(read));
    EXPECT_EQ(read.payload, "xyz");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
