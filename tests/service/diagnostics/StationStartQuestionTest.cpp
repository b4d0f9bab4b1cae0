// A degassing station's start over its file with a wrong directory entry: the station's
// diagnostics read nothing at the start, yet one question names what is damaged before
// anything is stored; No keeps the file byte for byte, Yes drops only the wrong entries.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "service/diagnostics/DiagDataKTV.h"
#include "storage/subset/SubsetFile.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "tests/storage/subset/RawBlocks.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

constexpr std::uint16_t kOtherRecord = 1058;
constexpr std::uint16_t kListEntry = 100;

// Another part of the station that keeps a 40-byte record in the station's file, binding it
// after the diagnostics as the unit's other parts do: it reads its block (40 bytes of 9
// when the file holds none) and stores it.
class CStationRecord : public CCoordSubset {
public:
    CStationRecord(Hub* hub, const CFileSpec& file) : CCoordSubset(hub, file, CDiagData::kCodeMode, 0) {}
    std::uint16_t GetBlockId() const override { return kOtherRecord; }
    std::uint8_t GetVersion() const override { return 1; }
    void SetDefaults() override { bytes.assign(40, '\x09'); }
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t Read(std::istream& in) override
    {
        std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (read.size() != 40) return 0;
        bytes = read;
        return 1;
    }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    std::string bytes = std::string(40, '\x09');
};

class StationStartQuestionTest : public DiagTest {
protected:
    // The station starts: its diagnostics, then its other part reads and stores its record.
    // The rate 2e-5 then comes in (stored when the file is stored to).
    void StartTheStation()
    {
        CDiagDataKTV data(GetHub(), unit);
        CStationRecord record(GetHub(), scheduleFile);
        record.Open();
        if (record.IsOpen()) record.Save(CFileSpec());
        data.UpdateItem(CDiagDataKTV::kOutgasItem, {2e-5});
        Tick(1000);
    }
};

// One wrong entry in the station file's directory (ten bytes a block: i16 id, u32 offset of
// the block header, u32 body length): the offset one byte past the block's "SUBSET" tag, or
// the length one more than the block holds; or none. The diagnostics' block (7 bytes:
// versions 1, 1, 1 and the f32 rate), the other part's record and the file's list entry.
TEST_F(StationStartQuestionTest, AWrongDirectoryEntryIsSaidOnceByTheStartsQuestion)
{
    const std::string path = scheduleFile.GetFullPath().ToUtf8();
    const std::string diagnostics = "- the diagnostics\n";
    const std::string other = "- another record the station keeps there\n";
    const std::string listEntry =
        "- the entry that file lists show for the file (its identity, status and description)\n";
    enum Field { kNone, kOffset, kLength };
    const struct {
        const char* what;
        std::uint16_t block;
        Field field;
        std::string line;
    } cases[] = {
        {"a sound file", 0, kNone, ""},
        {"the diagnostics' offset", CDiagData::kBlockId, kOffset, diagnostics},
        {"the diagnostics' length", CDiagData::kBlockId, kLength, diagnostics},
        {"the other record's offset", kOtherRecord, kOffset, other},
        {"the other record's length", kOtherRecord, kLength, other},
        {"the file's list entry's offset", kListEntry, kOffset, listEntry},
    };
    // The rate 2e-5 as an f32 is 0x37A7C5AC.
    const std::string rateStored = std::string("\x01\x01\x01", 3) + std::string("\xAC\xC5\xA7\x37", 4);
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        // A sound file as the station stores it, with another record: 40 bytes of 7.
        StartTheStation();
        {
            CSubsetFile file(nullptr, scheduleFile, SHubCode(), CSubsetFile::kModeReadWrite);
            test_support::CRawBlock record(kOtherRecord, std::string(40, '\x07'));
            ASSERT_TRUE(file.WriteItem(record) && file.Commit());
        }
        ASSERT_EQ(StoredBlock(), rateStored);
        const std::string soundList = test_support::StoredBlockBytes(scheduleFile, kListEntry);
        ASSERT_FALSE(soundList.empty());

        std::string damaged = FileBytes();
        if (c.field != kNone) {
            const std::size_t place = damaged.find("SUBSET" + std::to_string(c.block) + std::string(1, '\0'));
            ASSERT_NE(place, std::string::npos);
            const std::uint32_t length = static_cast<unsigned char>(damaged[place + 14]) |
                                         static_cast<unsigned char>(damaged[place + 15]) << 8;
            ASSERT_EQ(length, c.block == CDiagData::kBlockId ? 7u : c.block == kOtherRecord ? 40u : length);
            ASSERT_TRUE(test_support::MoveDirectoryEntry(
                damaged, c.block, static_cast<std::uint32_t>(place), length,
                c.field == kOffset ? test_support::EntryField::Offset : test_support::EntryField::Length));
            std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        }

        // No, the user away for two minutes at the first question: the station runs, its
        // other part reads what is sound, and the file keeps every byte.
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        int open = 0;
        if (first) shown->whileShown = [&] {
            if (++open == 1) Tick(120000);
        };
        StartTheStation();
        shown->whileShown = nullptr;
        if (c.field == kNone) {
            EXPECT_TRUE(shown->shown.empty()) << shown->shown[0].text;
            EXPECT_EQ(StoredBlock(), rateStored);
            EXPECT_EQ(test_support::StoredBlockBytes(scheduleFile, kOtherRecord), std::string(40, '\x07'));
            continue;
        }
        if (first) {
            EXPECT_EQ(open, 1);
        }
        first = false;
        ASSERT_EQ(shown->shown.size(), 1u);
        EXPECT_EQ(shown->shown[0].text.find(
                      "Part of the file " + path +
                      ", where this degassing station keeps its diagnostics and other records, cannot be read: the "
                      "file's list of what it holds gives a wrong place or length for\n" +
                      c.line +
                      "These start from zero; the rest of the file is sound and is kept.\n\nStore these parts anew "
                      "and keep the rest? No leaves the file as it is and stores nothing in it until a start where "
                      "you answer Yes: until then what the station records there is kept only until the program "
                      "ends."),
                  0u)
            << shown->shown[0].text;
        EXPECT_EQ(FileBytes(), damaged);

        // Yes: only the wrong entry goes; each part stores its record anew, the rest stays.
        shown->shown.clear();
        shown->answer = CLogMessage::Yes;
        StartTheStation();
        ASSERT_EQ(shown->shown.size(), 1u);
        EXPECT_EQ(shown->shown[0].text.find("Part of the file " + path), 0u) << shown->shown[0].text;
        {
            CSubsetFile file(nullptr, scheduleFile, SHubCode(), CSubsetFile::kModeReadOnly);
            ASSERT_TRUE(file.IsDirectoryRead());
            EXPECT_TRUE(file.GetMismatchedBlocks().empty());
        }
        EXPECT_EQ(StoredBlock(), rateStored);
        EXPECT_EQ(test_support::StoredBlockBytes(scheduleFile, kOtherRecord),
                  std::string(40, c.block == kOtherRecord ? '\x09' : '\x07'));
        if (c.block != kListEntry) {
            EXPECT_EQ(test_support::StoredBlockBytes(scheduleFile, kListEntry), soundList);
        }

        // A later start asks nothing.
        shown->shown.clear();
        StartTheStation();
        EXPECT_TRUE(shown->shown.empty());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
