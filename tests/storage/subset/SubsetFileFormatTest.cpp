// The stored form of subset files, byte for byte, and how it changes as items are
// written, grown, released and reused.
#include "storage/subset/SubsetFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "storage/attributes/FAttrGroup.h"
#include "storage/subset/FreeList.h"
#include "storage/subset/ReadDirectoryAndAttributes.h"
#include "storage/subset/SubsetErrors.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

// 14,108 is the directory record without its free slots: version byte 1, entry count 2, 1410
// entries of 10 bytes (id 2, offset 4, length 4), then 5 bytes ahead of the slots. Each free slot
// takes 8 bytes and a new file has 50 of them, which gives 14,508.
constexpr std::uint32_t kDirectoryLength = 14508;  // 14,108 + 8 x 50
// 14,558: the file header (32) and the directory's block header (18) come before the directory
// record, and the first item's block header starts right behind it. Entries hold the place of the
// block header, not of the item's record.
constexpr std::uint32_t kFirstItem = 32 + 18 + kDirectoryLength;

// The members are declared in the order they depend on each other: path is built from folder, so
// folder has to come first. Files opened inside a test are locals and are closed before the folder
// goes away.
class SubsetFileFormatTest : public ::testing::Test {
protected:
    // Several tests call this again while the first file object is still open, to see what a
    // second reader finds on disk at that moment.
    std::unique_ptr<CSubsetFile> Open(int mode = CSubsetFile::kModeReadWrite)
    {
        return std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), mode);
    }
    std::string ReadItem(CSubsetFile& file, std::uint16_t id)
    {
        CTestItem item(nullptr, id);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns a string.
        EXPECT_TRUE(file.LoadItem(item)) << "item " << id;
        return item.payload;
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    std::filesystem::path path = folder / "run.smp";
};

// Opening in create mode leaves an empty directory in memory and no file on disk. The first
// WriteItem then lays down header, directory and item together, and the bytes are complete without
// a Commit.
TEST_F(SubsetFileFormatTest, NewFileIsCreatedByItsFirstWrite)
{
    auto file = Open(CSubsetFile::kModeCreate);
    ASSERT_TRUE(file->IsDirectoryRead());
    EXPECT_FALSE(std::filesystem::exists(path));
    CTestItem item(nullptr, 300, "abc");
    ASSERT_TRUE(file->WriteItem(item));

    const std::string expected = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                                 DirectoryRecord({{300, kFirstItem, 6}}) + BlockHeader(300, 6) + ItemRecord("abc");
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(file->GetHeader().directoryOffset, 32u);
    EXPECT_EQ(file->GetHeader().directoryLength, kDirectoryLength);
}

// "abc" and "xyz" both make a record of 6 bytes (3 plus the text), so the block keeps its offset,
// no other byte of the file changes, and nothing is released.
TEST_F(SubsetFileFormatTest, RewriteOfTheSameSizeStaysInPlace)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem item(nullptr, 300, "abc");
    ASSERT_TRUE(file->WriteItem(item));
    item.payload = "xyz";
    ASSERT_TRUE(file->WriteItem(item));
    const std::string expected = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                                 DirectoryRecord({{300, kFirstItem, 6}}) + BlockHeader(300, 6) + ItemRecord("xyz");
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_TRUE(file->GetDirectory()->GetFreeList().GetBlocks().empty());
}

// One more character makes the record 7 bytes, too long for the old place. The free list counts
// the whole block, 18 + 6 = 24 bytes, while the released header keeps the body length, 6. The old
// text stays behind it, since releasing stamps only the header.
TEST_F(SubsetFileFormatTest, GrowingReleasesTheOldBlockAndAppends)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem item(nullptr, 300, "abc");
    ASSERT_TRUE(file->WriteItem(item));
    item.payload = "abcd";
    ASSERT_TRUE(file->WriteItem(item));
    // The new block starts directly behind the released one, at 14,558 + 24 = 14,582.
    const std::uint32_t moved = kFirstItem + 24;
    const std::string expected = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                                 DirectoryRecord({{300, moved, 7}}, {{kFirstItem, 24}}) + ReleasedHeader(6) +
                                 ItemRecord("abc") + BlockHeader(300, 7) + ItemRecord("abcd");
    EXPECT_EQ(ReadFile(path), expected);

    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(ReadItem(*reopened, 300), "abcd");
}

struct ReuseCase {
    const char* name;
    std::string payload;               // of the item that takes the released space
    std::vector<SFreeImage> remaining;  // the free list afterwards
};

// The hole is 24 bytes. "xyz" needs 18 + 6 = 24 and uses it up; "x" needs 22 and leaves 2 bytes,
// which stay listed though no block header fits in them; "wxyz!" needs 26, so the hole stays whole
// and the item is appended.
TEST_F(SubsetFileFormatTest, ReleasedSpaceIsReusedFirstFit)
{
    const ReuseCase cases[] = {
        {"exact fit", "xyz", {}},
        {"smaller", "x", {{kFirstItem + 22, 2}}},
        {"larger goes to the end", "wxyz!", {{kFirstItem, 24}}},
    };
    for (const ReuseCase& c : cases) {
        // Each case needs the same starting point, a single 24-byte hole, so no file may be left
        // from the case before.
        std::filesystem::remove(path);
        auto file = Open(CSubsetFile::kModeCreate);
        CTestItem grown(nullptr, 300, "abc");
        ASSERT_TRUE(file->WriteItem(grown));
        grown.payload = "abcd";
        ASSERT_TRUE(file->WriteItem(grown));  // releases 24 bytes at kFirstItem
        CTestItem other(nullptr, 301, c.payload);
        ASSERT_TRUE(file->WriteItem(other)) << c.name;
        std::vector<SFreeBlock> expected;
        for (const SFreeImage& block : c.remaining)
            expected.push_back({block.offset, block.size});
        EXPECT_EQ(file->GetDirectory()->GetFreeList().GetBlocks(), expected) << c.name;
        // Opened while the writer is still alive and has not committed: each write must already
        // have brought the directory on disk up to date.
        auto reopened = Open(CSubsetFile::kModeRead);
        EXPECT_EQ(ReadItem(*reopened, 300), "abcd") << c.name;
        EXPECT_EQ(ReadItem(*reopened, 301), c.payload) << c.name;
    }
}

// Every item starts as an 11-byte record in a 29-byte block and grows to 17 bytes in a 35-byte
// block. No hole of 29 bytes can take a grown item, so each growth appends and adds exactly one
// entry to the free list.
TEST_F(SubsetFileFormatTest, DirectoryRelocatesWhenTheFreeListOutgrowsIt)
{
    auto file = Open(CSubsetFile::kModeCreate);
    // 100 items side by side; growing every other one releases blocks that are
    // kept apart by the items between them.
    std::vector<std::unique_ptr<CTestItem>> items;
    for (std::uint16_t i = 0; i < 100; ++i) {
        items.push_back(std::make_unique<CTestItem>(nullptr, 300 + i, "item" + std::to_string(1000 + i)));
        ASSERT_TRUE(file->WriteItem(*items.back()));
    }
    for (std::uint16_t i = 0; i < 47; ++i) {
        // Only even indexes grow. The odd items stay between the holes, which would otherwise
        // touch and could be joined into fewer, larger ones.
        items[2 * i]->payload += "+grown";
        ASSERT_TRUE(file->WriteItem(*items[2 * i]));
    }
    // The last state that still fits the first 50 slots. If this count is off, the checks on the
    // 48th block below test nothing, hence the ASSERT.
    ASSERT_EQ(file->GetDirectory()->GetFreeList().GetBlocks().size(), 47u);
    EXPECT_EQ(file->GetDirectory()->GetFreeList().GetCapacity(), 50u);
    EXPECT_EQ(file->GetHeader().directoryOffset, 32u);

    // The 48th released block makes the free list, and so the directory, grow.
    items[94]->payload += "+grown";
    ASSERT_TRUE(file->WriteItem(*items[94]));
    EXPECT_EQ(file->GetDirectory()->GetFreeList().GetCapacity(), 100u);
    const std::uint32_t offset = file->GetHeader().directoryOffset;
    EXPECT_NE(offset, 32u);
    // 50 more slots of 8 bytes each make 400.
    EXPECT_EQ(file->GetHeader().directoryLength, kDirectoryLength + 400);

    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.substr(0, 32), Header(offset, kDirectoryLength + 400));
    // The place the directory left is stamped like any released block, with the length of the old
    // record, so nothing reading at offset 32 takes it for a live directory.
    EXPECT_EQ(bytes.substr(32, 18), ReleasedHeader(kDirectoryLength));
    EXPECT_EQ(bytes.substr(offset, 18), BlockHeader(101, kDirectoryLength + 400));

    auto reopened = Open(CSubsetFile::kModeRead);
    ASSERT_TRUE(reopened->IsDirectoryRead());
    for (const auto& item : items)
        EXPECT_EQ(ReadItem(*reopened, item->GetBlockId()), item->payload);
    // The old directory's place is free space now, and later items use it.
    CTestItem big(nullptr, 500, std::string(1000, 'b'));
    // This block needs 18 + 1003 = 1021 bytes. The 29-byte holes are too small, but the old
    // directory left 18 + 14,508 = 14,526 bytes at offset 32.
    ASSERT_TRUE(file->WriteItem(big));
    EXPECT_EQ(file->GetDirectory()->FindEntry(500).offset, 32u);
}

// Covers both halves of the upgrade: the old layout is read as it stands, and the first write
// replaces the directory with the current form while the header keeps its signature and version.
TEST_F(SubsetFileFormatTest, LegacyFileOpensAndIsRewrittenInTheCurrentLayout)
{
    // Legacy signature, version "01", a version-1 directory of 60 entries without a
    // free list, and a version-1 attribute subset in its fixed form.
    const std::uint32_t directoryLength = 1 + 2 + 600;
    // The directory record is 603 bytes (version 1, count 2, 60 entries of 10), so the item's
    // block starts at 32 + 18 + 603 = 653.
    const std::uint32_t itemAt = 32 + 18 + directoryLength;
    std::string formB;
    formB += U16(0) + U16(3) + U16(0);
    formB += std::string(66, '\0');
    formB += std::string("O\0l\0d\0", 6) + std::string(58, '\0');
    // The fixed form is 6 + 66 + 64 = 136 bytes, the last 64 holding "Old" as two-byte characters
    // padded with zeros. With the version byte that makes the 137 given in the directory entry and
    // the block header.
    const std::string attributes = std::string(1, '\x01') + formB;
    const std::uint32_t attributesAt = itemAt + 18 + 6;
    WriteFile(path, Header(32, directoryLength, 5, 6, "C++ IS GOOD", "01") + BlockHeader(101, directoryLength) +
                        DirectoryRecord({{300, itemAt, 6}, {100, attributesAt, 137}}, {}, 50, 1, false) +
                        BlockHeader(300, 6) + ItemRecord("old") + BlockHeader(100, 137) + attributes);

    auto file = Open();
    ASSERT_TRUE(file->IsDirectoryRead());
    EXPECT_EQ(ReadItem(*file, 300), "old");
    EXPECT_EQ(file->GetAttribute(0), CStr(u"Old"));
    EXPECT_TRUE(file->GetDirectory()->GetFreeList().GetBlocks().empty());

    CTestItem item(nullptr, 300, "older");
    ASSERT_TRUE(file->WriteItem(item));
    const std::string bytes = ReadFile(path);
    // The literal is split after \0 because a digit right behind it would be read as part of an
    // octal escape. The explicit length 16 keeps the zero byte from ending the string.
    EXPECT_EQ(bytes.substr(0, 16), std::string("C++ IS GOOD\0" "01" "00", 16));  // the header keeps its version
    const std::uint32_t offset = file->GetHeader().directoryOffset;
    // The directory grew from 603 to 14,508 bytes. Item 300's old block began right behind it at
    // 653, so the length alone shows that the 60-entry form is gone.
    ASSERT_EQ(file->GetHeader().directoryLength, kDirectoryLength);
    EXPECT_EQ(bytes[offset + 18], '\x02');  // version-2 record with 1410 entries and a free list

    auto reopened = Open(CSubsetFile::kModeRead);
    ASSERT_TRUE(reopened->IsDirectoryRead());
    EXPECT_EQ(ReadItem(*reopened, 300), "older");
    EXPECT_EQ(reopened->GetAttribute(0), CStr(u"Old"));
    // Item 300 grew from a 6-byte to an 8-byte record, so its old block was released; the empty
    // list does not mean there was nothing to record.
    EXPECT_TRUE(reopened->GetDirectory()->GetFreeList().GetBlocks().empty());  // written, but not read for "01"
}

struct HeaderCase {
    const char* name;
    std::string header;
    bool opens;
};

// Signature and version are checked separately: the legacy signature opens with "01" as well as
// "02". Each full-length header is followed by a sound directory, so a refusal can only come from
// the header.
TEST_F(SubsetFileFormatTest, HeaderIsCheckedBeforeAnythingElse)
{
    const std::string rest = BlockHeader(101, kDirectoryLength) + DirectoryRecord({});
    const HeaderCase cases[] = {
        {"current", Header(32, kDirectoryLength), true},
        {"legacy signature, 01", Header(32, kDirectoryLength, 0, 0, "C++ IS GOOD", "01"), true},
        {"legacy signature, 02", Header(32, kDirectoryLength, 0, 0, "C++ IS GOOD", "02"), true},
        {"version 03", Header(32, kDirectoryLength, 0, 0, "^vORX##&&FS", "03"), false},
        {"version 12", Header(32, kDirectoryLength, 0, 0, "^vORX##&&FS", "12"), false},
        {"bytes 14-15 not 00", Header(32, kDirectoryLength, 0, 0, "^vORX##&&FS", "02", "01"), false},
        {"other signature", Header(32, kDirectoryLength, 0, 0, "^vORX##&&FT"), false},
        {"too short", std::string("^vORX##&&FS\0" "02", 14), false},
    };
    for (const HeaderCase& c : cases) {
        // Only a full 32-byte header gets the directory behind it. Appending it to the 14-byte one
        // would make the file long enough and the case would no longer test a short file.
        WriteFile(path, c.header + (c.header.size() == 32 ? rest : std::string()));
        messages.Clear();
        auto file = Open(CSubsetFile::kModeRead);
        EXPECT_EQ(file->IsDirectoryRead(), c.opens) << c.name;
        if (!c.opens) {
            EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorNotSubsetFile) << c.name;
            EXPECT_TRUE(messages.Shown().empty()) << c.name;  // not reported
            EXPECT_FALSE(file->HasStream()) << c.name;
        }
        std::istringstream in(ReadFile(path));
        // The stream reader must accept and refuse the same headers as CSubsetFile.
        EXPECT_EQ(ReadDirectoryAndAttributes(in).ok, c.opens) << c.name;
    }
}

// One stored block serves both bad entries: its header says id 300 and length 6, so entry 300
// (length 7) fails on the length and entry 301 (length 6) on the id.
TEST_F(SubsetFileFormatTest, BlockThatDisagreesWithItsEntryIsRefused)
{
    const std::uint32_t itemAt = kFirstItem;
    WriteFile(path, Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                        DirectoryRecord({{300, itemAt, 7}, {301, itemAt, 6}}) + BlockHeader(300, 6) +
                        ItemRecord("abc"));
    auto file = Open(CSubsetFile::kModeRead);
    ASSERT_TRUE(file->IsDirectoryRead());
    const struct {
        std::uint16_t id;
        int error;
        bool reported;
    } cases[] = {
        {300, NSubsetFile::kErrorBlockMismatch, true},  // length differs
        {301, NSubsetFile::kErrorBlockMismatch, true},  // id differs
        {302, NSubsetFile::kErrorNoItem, false},        // no entry
    };
    for (const auto& c : cases) {
        messages.Clear();
        // The payload is filled beforehand so that a refused load which still touched the item
        // would show.
        CTestItem item(nullptr, c.id, "kept");
        EXPECT_FALSE(file->LoadItem(item));
        EXPECT_EQ(file->GetLastError(), c.error) << c.id;
        EXPECT_EQ(item.payload, "kept");
        EXPECT_EQ(messages.ShowedFileError(c.error), c.reported) << c.id;
    }
}

// The refusal is silent: callers learn of it from the return value and GetLastError, and no
// message is shown.
TEST_F(SubsetFileFormatTest, ReadOnlyModesRefuseWritesWithoutReport)
{
    {
        auto file = Open(CSubsetFile::kModeCreate);
        CTestItem item(nullptr, 300, "abc");
        ASSERT_TRUE(file->WriteItem(item));
    }
    const std::string before = ReadFile(path);
    for (int mode : {CSubsetFile::kModeRead, CSubsetFile::kModeReadOnly}) {
        messages.Clear();
        auto file = Open(mode);
        CTestItem item(nullptr, 300, "changed");
        EXPECT_FALSE(file->WriteItem(item));
        EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorAccess);
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_FALSE(file->Commit());
    }
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(SubsetFileFormatTest, MissingFileIsReportedUnlessItMayBeCreated)
{
    auto file = Open(CSubsetFile::kModeReadWrite);
    EXPECT_FALSE(file->IsDirectoryRead());
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorNoSuchFile);
    EXPECT_TRUE(messages.ShowedFileError(2));

    // Create mode makes up for a missing file, not for a missing folder, and this is already found
    // on opening, before any write.
    const CFileSpec elsewhere = Spec(folder / "no-such-folder" / "run.smp");
    CSubsetFile inMissingFolder(nullptr, elsewhere, SHubCode(), CSubsetFile::kModeCreate);
    EXPECT_FALSE(inMissingFolder.IsDirectoryRead());
    EXPECT_EQ(inMissingFolder.GetLastError(), NSubsetFile::kErrorNoSuchFile);
}

// The item declares 9 bytes and writes 13 (3 + 10 characters). The block has to take the written
// length, or the neighbour would be placed over its last 4 bytes.
TEST_F(SubsetFileFormatTest, ItemOfWrongDeclaredSizeIsStoredAsWrittenAndTold)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem neighbour(nullptr, 301, "neighbour");
    CMisSizedItem longer(nullptr, 300, "0123456789", -4);  // writes 4 bytes more than it declares
    ASSERT_TRUE(file->WriteItem(longer));
    ASSERT_TRUE(file->WriteItem(neighbour));
    // Asked only after the neighbour was written: the write that succeeded in between has not
    // cleared the error.
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorSize);
    EXPECT_EQ(file->GetBlockLength(300), 13u);  // what was written, not what was declared

    longer.payload = "abcdefghij";
    // The same mismatch on an item that already has a block with a neighbour behind it; reading
    // both back shows that the 4 extra bytes did not run into the neighbour.
    ASSERT_TRUE(file->WriteItem(longer));
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(ReadItem(*reopened, 300), "abcdefghij");
    EXPECT_EQ(ReadItem(*reopened, 301), "neighbour");
}

// Each block is 18 + 7 = 25 bytes, so the middle one lies at kFirstItem + 25. GetBlockIds leaves
// out the directory's own id, 101, which is why the set can become empty.
TEST_F(SubsetFileFormatTest, RemovedItemsGiveTheirSpaceBack)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem a(nullptr, 300, "aaaa"), b(nullptr, 301, "bbbb"), c(nullptr, 302, "cccc");
    for (CTestItem* item : {&a, &b, &c})
        ASSERT_TRUE(file->WriteItem(*item));
    file->RemoveItem(301);
    EXPECT_EQ(file->GetBlockIds(), (std::set<std::uint16_t>{300, 302}));
    EXPECT_EQ(file->GetDirectory()->GetFreeList().GetBlocks(),
              (std::vector<SFreeBlock>{{kFirstItem + 25, 25}}));
    file->RemoveAllItems();
    EXPECT_TRUE(file->GetBlockIds().empty());
}

// WriteItem stores the directory but not the attributes; their block, id 100, first appears with
// Commit. Before that the reader must report success with an empty group, not a failure.
TEST_F(SubsetFileFormatTest, DirectoryAndAttributesReadFromAnyStream)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem item(nullptr, 300, "abc");
    ASSERT_TRUE(file->WriteItem(item));
    {
        std::istringstream in(ReadFile(path));
        const SDirectoryAndAttributes uncommitted = ReadDirectoryAndAttributes(in);
        EXPECT_TRUE(uncommitted.ok);  // no attribute subset yet: an empty group
        EXPECT_EQ(uncommitted.attributes->GetCount(), 0u);
    }
    file->SetAttribute(0, CStr(u"Vestra"));
    file->SetAttributeNumber(256);
    ASSERT_TRUE(file->Commit());
    std::istringstream in(ReadFile(path));
    const SDirectoryAndAttributes read = ReadDirectoryAndAttributes(in);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.header.directoryOffset, 32u);
    EXPECT_EQ(read.attributes->GetValue(0), CStr(u"Vestra"));
    // SetAttributeNumber stores its value as text in attribute 3.
    EXPECT_EQ(read.attributes->GetValue(3), CStr(u"256"));

    // The attribute subset as stored: version 2, then the group.
    const std::uint32_t at = file->GetDirectory()->FindEntry(100).offset;
    // 19 bytes are the block header (18) and the first byte of the record, its version.
    EXPECT_EQ(ReadFile(path).substr(at, 19), BlockHeader(100, file->GetBlockLength(100)) + std::string(1, '\x02'));
}

// Commit writes block 100 even when no attribute was ever set, so after a commit the entry exists
// and names a 17-byte record.
TEST_F(SubsetFileFormatTest, EmptyAttributeSubsetIsStoredAsTheEmptyGroup)
{
    auto file = Open(CSubsetFile::kModeCreate);
    CTestItem item(nullptr, 300, "abc");
    ASSERT_TRUE(file->WriteItem(item));
    ASSERT_TRUE(file->Commit());
    const SDirEntry entry = file->GetDirectory()->FindEntry(100);
    ASSERT_EQ(entry.length, 17u);
    EXPECT_EQ(ReadFile(path).substr(entry.offset, 18 + 17), BlockHeader(100, 17) + EmptyAttributeRecord());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
