// Stored sections and the files they live in: missing blocks, shared files,
// read-only files and corrupt blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "storage/hub/BaseRequest.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/sections/SectionTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace section_test;
namespace fs = std::filesystem;

TEST_F(SectionTest, MissingChildKeepsDefaultsOrComesFromTheFallbackFile)
{
    // The file gets a root block and a gauge block but no note block.
    WriteBlocks("partial.smp", true, false);
    {
        // The scope closes this document before the same file is opened again below with a
        // fallback set.
        auto document = Open("partial.smp");
        ASSERT_TRUE(document && document->IsOpen());
        EXPECT_EQ(document->gauge.pressure, 101.5);
        EXPECT_EQ(document->note.text, CStr(u"no note"));  // defaults
        EXPECT_TRUE(document->note.IsOpen());
        EXPECT_TRUE(messages.Shown().empty());  // a missing block is not an error to show
    }

    WriteDocument("defaults.smp", CStr(u"defaults"), 55.0, CStr(u"from the defaults"));
    // The fallback file is set under the root's id and fills in missing blocks one by one: the
    // note comes from it, while its title and its pressure of 55 are not used.
    manager.SetKeyedFile(SpecOf("defaults.smp"), kRootId);
    auto document = Open("partial.smp");
    ASSERT_TRUE(document && document->IsOpen());
    EXPECT_EQ(document->note.text, CStr(u"from the defaults"));
    EXPECT_EQ(document->gauge.pressure, 101.5);  // present blocks come from the file itself
    EXPECT_EQ(document->title, CStr(u"from blocks"));
}

TEST_F(SectionTest, TwoOpensShareOneFileAndTheReaderSeesUnsavedData)
{
    WriteDocument("shared.smp", CStr(u"shared"), 20.0, CStr(u"saved note"));
    auto writer = Open("shared.smp", 4);
    ASSERT_TRUE(writer && writer->IsOpen());
    // Changed in memory only. The file still says "saved note", so the text the reader gets below
    // can only come from the writer's open section.
    writer->note.text = CStr(u"typed, not saved");

    auto reader = Open("shared.smp", 3);
    ASSERT_TRUE(reader && reader->IsOpen());
    // Both documents hold the same file object, which counts them as its users.
    EXPECT_EQ(reader->GetFile(), writer->GetFile());
    EXPECT_EQ(writer->GetFile()->GetUserCount(), 2);
    EXPECT_EQ(reader->note.text, CStr(u"typed, not saved"));
    EXPECT_FALSE(reader->IsWritable());
    EXPECT_EQ(reader->Save(CFileSpec::Empty()), 0);  // mode 3 does not write

    // A reader's section has nothing to supply; the writer's has.
    CDataRequest fromReader;
    EXPECT_EQ(reader->note.AnswerRequest(reader->note.GetCode(), fromReader), CBaseVXI::kNoOpinion);
    CDataRequest fromWriter;
    EXPECT_EQ(writer->note.AnswerRequest(writer->note.GetCode(), fromWriter), CBaseVXI::kAgree);
    // A section without a hub reads the answer's stream, which shows that the request carries the
    // section in its stored form, with the unsaved text.
    CNoteSection copy(nullptr);
    ASSERT_TRUE(copy.Read(fromWriter.GetStream()));
    EXPECT_EQ(copy.text, CStr(u"typed, not saved"));

    // A second writer is refused: the document comes back unopened and says why.
    auto second = Open("shared.smp", 4);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(second->GetFile(), nullptr);
    EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorInUse));

    writer.reset();
    // The refused second writer was never counted, so closing the first leaves one user, and the
    // file stays open for the reader.
    EXPECT_EQ(reader->GetFile()->GetUserCount(), 1);
    EXPECT_EQ(manager.GetOpenFileCount(), 1u);
}

TEST_F(SectionTest, ReadOnlyFileIsRefusedWithANotice)
{
    WriteDocument("locked.smp", CStr(u"locked"), 1.0, CStr(u"n"));
    const std::string before = subset_test::ReadFile(PathOf("locked.smp"));
    // The folder is opened to everyone, so only the file's own permissions can cause the refusal.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(PathOf("locked.smp"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The steps report through a text instead of EXPECT: the first one that goes wrong returns its
    // reason, and an empty text means that all of them passed.
    const std::string failure = subset_test::RunInChild(
        [&]() -> std::string {
            messages.Clear();
            if (Open("locked.smp"))
                return "a read-only file opened as a document";
            if (manager.GetLastError() != NSubsetFile::kErrorAccess)
                return "refused for another reason";
            if (!ShowedText(1398, SpecOf("locked.smp")))
                return "no notice";
            messages.Clear();
            // Opening a read-only file gives no document at all, but CreateDocument may return one
            // that is not open. The test therefore accepts both and looks for a different message,
            // 2647 instead of 1398.
            auto created = CreateDocument(manager, kRootId, SpecOf("locked.smp"), 4, 1);
            if (created && created->IsOpen())
                return "a read-only file was opened for writing";
            if (!ShowedText(2647, SpecOf("locked.smp")))
                return "no warning for the read-only file";
            return "";
        },
        true);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(subset_test::ReadFile(PathOf("locked.smp")), before);
}

TEST_F(SectionTest, DocumentInAMissingFolderIsNotMade)
{
    const CFileSpec spec = SpecOf("gone/new.smp");
    auto created = CreateDocument(manager, kRootId, spec, 4, 1);
    // The result is an unopened document, not null, so callers have to check IsOpen as well.
    // Saving it returns 0 and must not create the missing folder.
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->IsOpen());
    EXPECT_EQ(created->Save(CFileSpec::Empty()), 0);
    EXPECT_TRUE(ShowedText(2646, spec));
    EXPECT_FALSE(fs::exists(PathOf("gone")));
}

namespace {

// Three ways to spoil the gauge block: a wrong id in its header, a version its reader does not
// know, and a body cut short.
enum class Damage { BlockIdInHeader, UnknownVersion, Truncated };

// The name becomes part of the test's name, where gtest wants unique names of letters, digits and
// underscores.
struct SDamageCase {
    const char* name;
    Damage damage;
};

// WithParamInterface adds only the parameter. SectionTest already is a gtest fixture, and
// TestWithParam would bring in a second Test base.
class CorruptChildTest : public SectionTest, public ::testing::WithParamInterface<SDamageCase> {};

// Looks the block up in the file's directory and gives 0 when there is none. The file object ends
// with the function, so the file is closed again before it is patched.
std::uint32_t BlockOffset(const CFileSpec& spec, std::uint16_t id)
{
    CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadOnly);
    return file.GetDirectory() ? file.GetDirectory()->FindEntry(id).offset : 0;
}

// Opening for both in and out keeps the existing content; out alone would empty the file. The
// bytes are overwritten in place, so the other blocks keep their offsets.
void Patch(const fs::path& path, std::uint32_t offset, const std::string& bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST_P(CorruptChildTest, DamagedChildKeepsItsDefaultsAndTheRestOpens)
{
    WriteDocument("damaged.smp", CStr(u"intact title"), 33.0, CStr(u"note"));
    const std::uint32_t gauge = BlockOffset(SpecOf("damaged.smp"), kGaugeId);
    // Without a real offset the patches below would hit the start of the file instead of the gauge
    // block.
    ASSERT_GT(gauge, 32u);
    switch (GetParam().damage) {
    case Damage::BlockIdInHeader:
        // The id in the block's header is at offset 12. It now names the note, while the directory
        // still lists the block as the gauge.
        Patch(PathOf("damaged.smp"), gauge + 12, subset_test::U16(kNoteId));
        break;
    case Damage::UnknownVersion:
        // The body starts at offset 18 with its version byte.
        Patch(PathOf("damaged.smp"), gauge + 18, std::string(1, '\x63'));
        break;
    case Damage::Truncated:
        // Keeps the header and three bytes of the body; whatever the file stores behind that point
        // is lost too.
        fs::resize_file(PathOf("damaged.smp"), gauge + 18 + 3);
        break;
    }
    // Drops messages from the preparation, so that the check below sees only what opening the
    // damaged file shows.
    messages.Clear();

    auto document = Open("damaged.smp");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->IsOpen());
    EXPECT_EQ(document->title, CStr(u"intact title"));
    // 760 and 1 are the section's defaults; the file was written with 33, so nothing of the
    // damaged block may come through.
    EXPECT_EQ(document->gauge.pressure, 760.0);
    EXPECT_EQ(document->gauge.points, 1);
    EXPECT_TRUE(document->gauge.IsOpen());
    if (GetParam().damage == Damage::BlockIdInHeader) {
        EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorBlockMismatch));
        // Two headers now carry the note's id, and the real note must still be the one that is
        // read.
        EXPECT_EQ(document->note.text, CStr(u"note"));
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, CorruptChildTest,
                         ::testing::Values(SDamageCase{"BlockIdInHeader", Damage::BlockIdInHeader},
                                           SDamageCase{"UnknownVersion", Damage::UnknownVersion},
                                           SDamageCase{"Truncated", Damage::Truncated}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace VESTRA_TEST_FILE
