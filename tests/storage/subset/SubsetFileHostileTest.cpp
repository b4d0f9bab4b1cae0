// Damaged and hostile files: every one is refused with its error or read as far as
// it is sound, and writing into one never destroys what is still readable.
#include "storage/subset/SubsetFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/hub/Hub.h"
#include "storage/subset/ReadDirectoryAndAttributes.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

constexpr std::uint32_t kDirectoryLength = 14508;
constexpr std::uint32_t kFirstItem = 32 + 18 + kDirectoryLength;

// A file of two items (300 "first", 301 "second").
std::string SoundImage()
{
    const std::uint32_t second = kFirstItem + 18 + 8;
    return Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
           DirectoryRecord({{300, kFirstItem, 8}, {301, second, 9}}) + BlockHeader(300, 8) + ItemRecord("first") +
           BlockHeader(301, 9) + ItemRecord("second");
}

class SubsetFileHostileTest : public ::testing::Test {
protected:
    std::unique_ptr<CSubsetFile> Open(const std::string& bytes, int mode = CSubsetFile::kModeRead)
    {
        WriteFile(path, bytes);
        return std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), mode);
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    std::filesystem::path path = folder / "hostile.smp";
};

// Every prefix of a sound file: refused at the header or the directory, or opened
// with its items refused where they were cut off. Never read past what is there.
TEST_F(SubsetFileHostileTest, EveryTruncationIsRefusedCleanly)
{
    const std::string sound = SoundImage();
    for (std::size_t length = 0; length < sound.size(); ++length) {
        SCOPED_TRACE(length);
        auto file = Open(sound.substr(0, length));
        if (length < 32) {
            EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorNotSubsetFile);
            EXPECT_FALSE(file->IsDirectoryRead());
        } else if (length < kFirstItem) {
            EXPECT_FALSE(file->IsDirectoryRead());
            EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorBlockMismatch);
        } else {
            ASSERT_TRUE(file->IsDirectoryRead());
            CTestItem second(nullptr, 301);
            EXPECT_FALSE(file->LoadItem(second));
        }
        std::istringstream in(sound.substr(0, length));
        EXPECT_EQ(ReadDirectoryAndAttributes(in).ok, length >= kFirstItem);
        // Skip most of the directory's zero bytes: nothing changes within them.
        if (length > 80 && length < kFirstItem - 40)
            length = kFirstItem - 40;
    }
}

struct Mutation {
    const char* name;
    std::size_t at;       // where the bytes go
    std::string bytes;
    int openError;        // 0: the file opens
    std::uint16_t id;     // then this item ...
    int readError;        // ... is refused with this error (0: it reads)
};

TEST_F(SubsetFileHostileTest, HostileFieldsAreRefusedWithTheirError)
{
    const std::size_t count = 32 + 18 + 1;
    const std::size_t firstEntry = count + 2;
    const std::size_t capacity = firstEntry + 14100 + 1;
    const Mutation cases[] = {
        {"directory past the end", 24, U32(0x7FFFFF00), NSubsetFile::kErrorPosition, 0, 0},
        {"directory length past the end", 28, U32(0x7FFFFFFF), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"directory inside the header", 24, U32(4), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"directory record of version 3", 32 + 18, std::string(1, '\x03'), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"count over 1410", count, U16(1411), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"free-list capacity that does not fit", capacity, U16(1000), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"free list using more slots than it has", capacity + 2, U16(51), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"free list without sentinels", capacity + 2, U16(1), NSubsetFile::kErrorBlockMismatch, 0, 0},
        {"item length past the end", firstEntry + 6, U32(0x10000000), 0, 300, NSubsetFile::kErrorBlockMismatch},
        {"item place past the end", firstEntry + 2, U32(0x7FFFFFF0), 0, 300, NSubsetFile::kErrorPosition},
        {"item inside the directory", firstEntry + 2, U32(40), 0, 300, NSubsetFile::kErrorBlockMismatch},
        {"other item untouched", firstEntry + 2, U32(40), 0, 301, 0},
        {"item record of an unknown version", kFirstItem + 18, std::string(1, '\x09'), 0, 300,
         NSubsetFile::kErrorBlockMismatch},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = SoundImage();
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        messages.Clear();
        auto file = Open(bytes);
        if (c.openError != 0) {
            EXPECT_FALSE(file->IsDirectoryRead());
            EXPECT_EQ(file->GetLastError(), c.openError);
            EXPECT_TRUE(messages.ShowedFileError(c.openError));
            continue;
        }
        ASSERT_TRUE(file->IsDirectoryRead());
        CTestItem item(nullptr, c.id, "kept");
        EXPECT_EQ(file->LoadItem(item), c.readError == 0);
        if (c.readError != 0) {
            EXPECT_EQ(file->GetLastError(), c.readError);
        }
    }
}

TEST_F(SubsetFileHostileTest, SegmentsOutsideTheFileEndTheirReads)
{
    const struct {
        const char* name;
        SEntryImage entry;
        std::uint32_t readable;  // bytes a reader gets
    } cases[] = {
        {"place past the end", {2000, 0x7FFFFF00, 118}, 0},
        {"length past the end", {2000, kFirstItem, 0x7FFFFFF0}, 20},
        {"shorter than its header", {2000, kFirstItem, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = Open(Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                         DirectoryRecord({c.entry}) + BlockHeader(2000, 0) + std::string(20, 'd'));
        ASSERT_TRUE(file->IsDirectoryRead());
        auto reader = file->OpenReadSegment(nullptr, 2000, false);
        char buffer[64];
        std::uint32_t total = 0;
        for (int i = 0; i < 10 && reader->IsOpen(); ++i) {
            std::uint32_t count = 0;
            reader->Read(buffer, sizeof buffer, &count);
            total += count;
        }
        EXPECT_FALSE(reader->IsOpen());
        EXPECT_EQ(total, c.readable);
        EXPECT_TRUE(reader->GetStatus().GetCode() == CSeqFileSegment::kShortRead ||
                    reader->GetStatus().GetCode() == CSeqFileSegment::kStreamError);
    }
}

// A free list that claims the header, the directory and a live item as free: new
// blocks must still go where nothing lives.
TEST_F(SubsetFileHostileTest, FreeListClaimingLiveSpaceIsNotBelieved)
{
    const std::uint32_t second = kFirstItem + 18 + 8;
    const std::string bytes = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                              DirectoryRecord({{300, kFirstItem, 8}, {301, second, 9}},
                                              {{0, 100}, {40, 400}, {kFirstItem, 200}}) +
                              BlockHeader(300, 8) + ItemRecord("first") + BlockHeader(301, 9) + ItemRecord("second");
    {
        auto file = Open(bytes, CSubsetFile::kModeReadWrite);
        ASSERT_TRUE(file->IsDirectoryRead());
        for (std::uint16_t id = 400; id < 420; ++id) {
            CTestItem item(nullptr, id, "new" + std::to_string(id));
            ASSERT_TRUE(file->WriteItem(item));
        }
    }
    auto file = Open(ReadFile(path));
    ASSERT_TRUE(file->IsDirectoryRead());
    CTestItem first(nullptr, 300), secondItem(nullptr, 301), last(nullptr, 419);
    EXPECT_TRUE(file->LoadItem(first));
    EXPECT_EQ(first.payload, "first");
    EXPECT_TRUE(file->LoadItem(secondItem));
    EXPECT_EQ(secondItem.payload, "second");
    EXPECT_TRUE(file->LoadItem(last));
    EXPECT_EQ(last.payload, "new419");
}

// Two entries naming overlapping bytes: writing one of them must not change the
// other, and releasing one must not stamp a released-block header into the other.
TEST_F(SubsetFileHostileTest, OverlappingBlocksAreNotWrittenOverEachOther)
{
    const std::string bytes = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                              DirectoryRecord({{300, kFirstItem, 8}, {301, kFirstItem, 8}}) + BlockHeader(300, 8) +
                              ItemRecord("share");
    {
        auto file = Open(bytes, CSubsetFile::kModeReadWrite);
        ASSERT_TRUE(file->IsDirectoryRead());
        CTestItem same(nullptr, 300, "SHARE");  // same size: in place would overwrite 301
        ASSERT_TRUE(file->WriteItem(same));
        CTestItem grown(nullptr, 300, "SHARE+grown");
        ASSERT_TRUE(file->WriteItem(grown));
    }
    auto file = Open(ReadFile(path));
    CTestItem a(nullptr, 300), b(nullptr, 301);
    ASSERT_TRUE(file->LoadItem(a));
    EXPECT_EQ(a.payload, "SHARE+grown");
    // 301's block header says 300 (it always did), but its bytes are unchanged.
    EXPECT_EQ(ReadFile(path).substr(kFirstItem, 26), BlockHeader(300, 8) + ItemRecord("share"));
}

TEST_F(SubsetFileHostileTest, EntriesPastTheEndDoNotPushNewBlocksAway)
{
    // Entries near 4 GB name nothing: new blocks go to the real end of the file.
    const std::uint32_t end = kFirstItem + 26;
    auto file = Open(Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                         DirectoryRecord({{300, kFirstItem, 8}, {301, 0xFFFFFF00, 0x80}, {302, kFirstItem, 0x7FFFFFFF}}) +
                         BlockHeader(300, 8) + ItemRecord("first"),
                     CSubsetFile::kModeReadWrite);
    ASSERT_TRUE(file->IsDirectoryRead());
    CTestItem item(nullptr, 400, "fits");
    ASSERT_TRUE(file->WriteItem(item));
    EXPECT_EQ(file->GetDirectory()->FindEntry(400).offset, end);
    EXPECT_LT(std::filesystem::file_size(path), 1u << 20);
    CTestItem first(nullptr, 300);
    EXPECT_TRUE(file->LoadItem(first));
    EXPECT_EQ(first.payload, "first");
}

TEST_F(SubsetFileHostileTest, BlocksPastWhatOffsetsAddressAreRefused)
{
    // A real block up to 4 GB would take a 4 GB file; a sparse one stands in: its last
    // item ends 10 bytes short of what 32-bit offsets address.
    const std::uint32_t at = 0xFFFFFFFF - 10 - 18 - 8;
    WriteFile(path, Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                        DirectoryRecord({{300, at, 8}}));
    std::filesystem::resize_file(path, at);
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        const std::string block = BlockHeader(300, 8) + ItemRecord("first");
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    auto file = std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), CSubsetFile::kModeReadWrite);
    ASSERT_TRUE(file->IsDirectoryRead());
    CTestItem item(nullptr, 400, "does not fit");
    EXPECT_FALSE(file->WriteItem(item));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorFileTooLarge);
    EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorFileTooLarge));
    EXPECT_TRUE(file->GetDirectory()->FindEntry(400).IsEmpty());
}

TEST_F(SubsetFileHostileTest, DirectoryThatIsFullRefusesNewItems)
{
    std::vector<SEntryImage> entries;
    for (int i = 0; i < 1410; ++i)
        entries.push_back({static_cast<std::int16_t>(200 + i), kFirstItem, 8});
    auto file = Open(Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) + DirectoryRecord(entries) +
                         BlockHeader(200, 8) + ItemRecord("first"),
                     CSubsetFile::kModeReadWrite);
    ASSERT_TRUE(file->IsDirectoryRead());
    CTestItem item(nullptr, 100, "no room");
    EXPECT_FALSE(file->WriteItem(item));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorDirectoryFull);
    EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorDirectoryFull));
    EXPECT_TRUE(file->GetDirectory()->FindEntry(100).IsEmpty());
}

}  // namespace

// A record longer than its block is refused: its reader sees the block and nothing of
// the block after it.
TEST_F(SubsetFileHostileTest, ARecordCutShortByItsBlockDoesNotReadOnIntoTheNext)
{
    const std::string record = ItemRecord("first");
    const std::uint32_t cut = static_cast<std::uint32_t>(record.size()) - 3;
    const std::uint32_t second = kFirstItem + 18 + cut;
    auto file = Open(Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                     DirectoryRecord({{300, kFirstItem, cut}, {301, second, 9}}) + BlockHeader(300, cut) +
                     record.substr(0, cut) + BlockHeader(301, 9) + ItemRecord("second"));
    CTestItem first(nullptr, 300);
    EXPECT_FALSE(file->ReadItem(first, false));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorBlockMismatch);
    CTestItem next(nullptr, 301);
    EXPECT_TRUE(file->ReadItem(next, false));
    EXPECT_EQ(next.payload, "second");
}

// A file whose attribute block (its entry in the file lists) does not match the directory:
// the file opens without attributes, its items read, and the one message says in words which
// part could not be read, not by an error number. A look at the file alone finds the
// directory and not the attributes.
TEST_F(SubsetFileHostileTest, AnUnreadableListEntryIsSaidInWords)
{
    const std::string attributes = EmptyAttributeRecord();
    const auto length = static_cast<std::uint32_t>(attributes.size());
    const std::uint32_t item = kFirstItem + 18 + length;
    const std::string image = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                              DirectoryRecord({{100, kFirstItem, length}, {300, item, 8}}) +
                              BlockHeader(100, 0x7FFFFFFF) + attributes + BlockHeader(300, 8) + ItemRecord("first");
    auto file = Open(image);
    ASSERT_TRUE(file->IsDirectoryRead());
    EXPECT_EQ(file->GetAttributes().GetCount(), 0u);
    CTestItem first(nullptr, 300);
    EXPECT_TRUE(file->LoadItem(first));
    EXPECT_EQ(first.payload, "first");
    const std::vector<std::string> shown = messages.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CStr(LoadFormat(38403) % Spec(path).GetFullPath().ToWide()).ToUtf8());
    EXPECT_FALSE(messages.ShowedFileError(NSubsetFile::kErrorBlockMismatch));
    std::istringstream in(image);
    const SDirectoryAndAttributes read = ReadDirectoryAndAttributes(in);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.directoryRead);
}

// Directory entries that do not match the block at their place (offset one byte off, a
// length one more or one less than the block header's, a place past the end) are found one
// by one; dropping them writes a directory without them and leaves every other block where
// and as it was (the dropped entry's bytes are not handed out as free).
TEST_F(SubsetFileHostileTest, EntriesThatDoNotMatchTheirBlockAreFoundAndDroppedAlone)
{
    const std::uint32_t second = kFirstItem + 18 + 8;  // 14,584
    const struct {
        const char* what;
        SEntryImage first;
        SEntryImage next;
        std::vector<std::uint16_t> mismatched;
    } cases[] = {
        {"sound", {300, kFirstItem, 8}, {301, second, 9}, {}},
        {"an offset one byte on", {300, kFirstItem + 1, 8}, {301, second, 9}, {300}},
        {"a length one more", {300, kFirstItem, 8}, {301, second, 10}, {301}},
        {"a length one less", {300, kFirstItem, 7}, {301, second, 9}, {300}},
        {"a place past the end", {300, kFirstItem, 8}, {301, 100000, 9}, {301}},
        {"both", {300, kFirstItem + 18, 8}, {301, second, 8}, {300, 301}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string blocks = BlockHeader(300, 8) + ItemRecord("first") + BlockHeader(301, 9) + ItemRecord("second");
        const std::string image = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                                  DirectoryRecord({c.first, c.next}) + blocks;
        auto file = Open(image, CSubsetFile::kModeReadWrite);
        ASSERT_TRUE(file->IsDirectoryRead());
        EXPECT_EQ(file->GetMismatchedBlocks(), c.mismatched);
        // Looking writes nothing.
        EXPECT_EQ(ReadFile(path), image);
        ASSERT_TRUE(file->DropBlocks(c.mismatched));
        file.reset();

        auto again = Open(ReadFile(path));
        ASSERT_TRUE(again->IsDirectoryRead());
        EXPECT_TRUE(again->GetMismatchedBlocks().empty());
        for (const std::uint16_t id : {300, 301}) {
            const bool dropped = std::find(c.mismatched.begin(), c.mismatched.end(), id) != c.mismatched.end();
            EXPECT_EQ(again->GetBlockIds().count(id), dropped ? 0u : 1u) << id;
            CTestItem item(nullptr, id);
            EXPECT_EQ(again->LoadItem(item), !dropped) << id;
        }
        // The items' bytes stay where they were; the directory is written elsewhere.
        EXPECT_EQ(ReadFile(path).substr(kFirstItem, blocks.size()), blocks);
        for (const SFreeBlock& free : again->GetDirectory()->GetFreeList().GetBlocks())
            EXPECT_TRUE(free.End() <= kFirstItem || free.offset >= kFirstItem + blocks.size()) << free.offset;
    }
}

// A file kept as it is: a write is refused without a word and the bytes stay; a failed read
// of a block the user was told of says nothing more, another block's failure is said.
TEST_F(SubsetFileHostileTest, AFileKeptAsItIsWritesNothingAndSaysNoMoreOfWhatWasSaid)
{
    const std::uint32_t second = kFirstItem + 18 + 8;
    const std::string image = Header(32, kDirectoryLength) + BlockHeader(101, kDirectoryLength) +
                              DirectoryRecord({{300, kFirstItem + 1, 8}, {301, second, 10}}) + BlockHeader(300, 8) +
                              ItemRecord("first") + BlockHeader(301, 9) + ItemRecord("second");
    auto file = Open(image, CSubsetFile::kModeReadWrite);
    ASSERT_TRUE(file->IsDirectoryRead());
    file->KeepAsItIs({300});
    CTestItem first(nullptr, 300);
    EXPECT_FALSE(file->LoadItem(first));
    EXPECT_TRUE(messages.Shown().empty());
    CTestItem written(nullptr, 302, "third");
    EXPECT_FALSE(file->WriteItem(written));
    EXPECT_FALSE(file->Commit());
    EXPECT_FALSE(file->DropBlocks({300}));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(ReadFile(path), image);
    CTestItem next(nullptr, 301);
    EXPECT_FALSE(file->LoadItem(next));
    EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorBlockMismatch));
    // Written as any file again.
    file->EndKeepingAsItIs();
    EXPECT_TRUE(file->DropBlocks({300, 301}));
    EXPECT_NE(ReadFile(path), image);
}

}  // namespace VESTRA_TEST_FILE
