// The sample log in a document file: a version-2 log spread over item blocks, the
// write through the hub (request 7 before writing, refused by another holder: the
// file's log kept, or written by the running document and told), and the item blocks'
// answer to that request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/io/BinaryIO.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogSubset.h"
#include "storage/hub/CodeRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"
#include "tests/sample/log/SampleLogBytes.h"
#include "tests/sample/log/SampleLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace sample_log_test;

namespace {

// Takes the sample log through document files in a temporary folder. WriteFile lays a file down
// block by block from given bytes, and CLogDocument opens it, first its own block and then the
// log. The tests that save add an entry, write the log, commit the file and reopen it in mode 3 to
// see what was stored. Where a CRefusingHolder holds the log's code, its counters show whether it
// was asked before the write and told after the save.
constexpr std::uint16_t kDocumentId = 1790;

// A document holding nothing but its sample log.
class CLogDocument : public CCoordSubset {
public:
    // Both opens wait for the constructor body because the log member does not exist while the
    // base is being built. The document goes first, since the log reads from the document's file.
    CLogDocument(CFileManager& manager, const CFileSpec& spec, int codeMode) : CCoordSubset(&manager, spec, codeMode, 0)
    {
        CCoordSubset::Open();
        log.Open();
    }
    std::uint16_t GetBlockId() const override { return kDocumentId; }
    void SetDefaults() override {}
    // The version byte and the marker of WriteBody, the same two bytes that WriteFile stores for
    // the root block.
    std::size_t GetStoredSize() const override { return 2; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        std::uint8_t marker = 0;
        return ReadLE(in, marker) ? 1 : 0;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, std::uint8_t{1});
        return StreamOk(out);
    }

    CSampleLog log{this};
};

// A block of given bytes (version byte included) under any id.
class CRawBlock : public CCoordSubset {
public:
    CRawBlock(std::uint16_t id, std::string bytes)
        : CCoordSubset(static_cast<Hub*>(nullptr)), m_id(id), m_bytes(std::move(bytes))
    {
    }
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    // Replacing the whole Write, not just WriteBody, puts out the bytes exactly as given, so a
    // test can choose the version byte, even an unreadable one.
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// Another holder of the log's code that refuses request 7.
class CRefusingHolder : public CBaseVXI {
public:
    explicit CRefusingHolder(Hub* hub) : CBaseVXI(hub) {}
    // Counts only notices that carry request 7; the argument may be null, so it is tested first.
    void OnItemChanged(const SHubCode&, CBaseRequest* argument) override
    {
        if (argument && argument->GetKind() == CSampleLog::kBeforeLogWriteRequest)
            ++told;
    }
    // Stays neutral on every other request, so that this holder stands in the way of nothing but
    // the log write.
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        if (request.GetKind() != CSampleLog::kBeforeLogWriteRequest)
            return kNoOpinion;
        ++asked;
        return kRefuse;
    }
    int asked = 0;
    int told = 0;
};

// An item block: u16 count and entries "<prefix> 1" ... at increasing seconds.
std::string ItemBlock(int count, const std::string& prefix)
{
    // ItemBlock(2, "a") gives 3 header bytes and two entries of 23 bytes each (stamp 18, length 2,
    // text 3), 49 bytes in all.
    CLogBytes bytes;
    bytes.U8(1).U16(static_cast<std::uint16_t>(count));
    for (int i = 1; i <= count; ++i) {
        bytes.Stamp(i, 0, 10, 1, 0, 120, 3, 0, 0);
        bytes.Ansi(prefix + " " + std::to_string(i));
    }
    return bytes.Str();
}

class SampleLogFileTest : public ::testing::Test {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((folder / name).string())); }

    // A document file block by block: the document's own block, then the given ones.
    void WriteFile(const std::string& name, const std::vector<CRawBlock*>& blocks)
    {
        CSubsetFile file(nullptr, SpecOf(name), SHubCode(), CSubsetFile::kModeCreate);
        CRawBlock root(kDocumentId, CLogBytes().U8(1).U8(1).Str());
        // A fatal assertion leaves only this function: the failure is recorded and nothing is
        // committed, but the calling test runs on.
        ASSERT_TRUE(file.WriteItem(root));
        for (CRawBlock* block : blocks)
            ASSERT_TRUE(file.WriteItem(*block));
        ASSERT_TRUE(file.Commit());
    }

    std::vector<std::string> TextsOf(const CSampleLog& log) const
    {
        std::vector<std::string> texts;
        for (const CSampleLogItem& item : log.GetEntries())
            texts.push_back(item.GetText().ToUtf8());
        return texts;
    }

    // Declared before the manager and so destroyed after it: the folder outlives the manager that
    // works on its files.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

}  // namespace

TEST_F(SampleLogFileTest, Version2LogReadsItsItemBlocksInOrder)
{
    // Holds no entries itself, only the stored word 4 and the count 3, which sends the reader on
    // to blocks 1100, 1101 and 1102.
    CRawBlock log(CSampleLog::kBlockId, CLogBytes().U8(2).U16(4).U16(3).Str());
    CRawBlock first(1100, ItemBlock(2, "a"));
    // An empty block in the middle must not end the reading: the entries of 1102 still follow.
    CRawBlock empty(1101, ItemBlock(0, "b"));
    CRawBlock third(1102, ItemBlock(5, "c"));
    WriteFile("v2.smp", {&log, &first, &empty, &third});

    CLogDocument document(manager, SpecOf("v2.smp"), 3);
    ASSERT_TRUE(document.log.IsOpen());
    EXPECT_EQ(TextsOf(document.log), (std::vector<std::string>{"a 1", "a 2", "c 1", "c 2", "c 3", "c 4", "c 5"}));
    EXPECT_EQ(document.log.GetStoredWord(), 4);
    EXPECT_EQ(document.log.GetItemBlockCount(), 3);

    // Reading again starts from an empty list.
    ASSERT_EQ(document.log.ReadFromFile(document.GetFile()), 1);
    // Appending to the entries already there would give 14.
    EXPECT_EQ(document.log.GetCount(), 7u);
}

TEST_F(SampleLogFileTest, Version2ReadStopsAtTheFirstMissingOrBrokenBlock)
{
    // A block whose record cannot be read (version byte 0).
    std::string unreadable = ItemBlock(3, "b");
    unreadable[0] = 0;
    CRawBlock log(CSampleLog::kBlockId, CLogBytes().U8(2).U16(0).U16(3).Str());
    CRawBlock first(1100, ItemBlock(2, "a"));
    CRawBlock broken(1101, unreadable);
    CRawBlock third(1102, ItemBlock(1, "c"));
    WriteFile("broken.smp", {&log, &first, &broken, &third});
    CLogDocument brokenDocument(manager, SpecOf("broken.smp"), 3);
    // Block 1102 is intact, yet "c 1" is absent: reading ends at the bad block instead of skipping
    // it.
    EXPECT_EQ(TextsOf(brokenDocument.log), (std::vector<std::string>{"a 1", "a 2"}));

    CRawBlock missingLog(CSampleLog::kBlockId, CLogBytes().U8(2).U16(0).U16(3).Str());
    // Block 1101 is left out while the count still says 3, so the gap has to be noticed by the
    // reader.
    WriteFile("missing.smp", {&missingLog, &first, &third});
    CLogDocument missingDocument(manager, SpecOf("missing.smp"), 3);
    EXPECT_EQ(TextsOf(missingDocument.log), (std::vector<std::string>{"a 1", "a 2"}));
}

TEST_F(SampleLogFileTest, SavedLogIsWrittenAsVersion3AndReadBack)
{
    CRawBlock old(CSampleLog::kBlockId, CLogBytes().U8(2).U16(4).U16(1).Str());
    CRawBlock items(1100, ItemBlock(1, "old"));
    WriteFile("save.smp", {&old, &items});
    {
        CLogDocument document(manager, SpecOf("save.smp"), 4);
        document.log.AddEntry(Stamp(), CStr(u"new"));
        ASSERT_EQ(document.log.Save(CFileSpec::Empty()), 1);
        ASSERT_TRUE(document.GetFile()->Commit());
        // By the version-3 layout this is 77 bytes: the 7-byte header, 37 for "old 1" and 33 for
        // "new", an entry being 18 + 7 bytes plus its terminated UTF-16 text.
        EXPECT_EQ(document.GetFile()->GetBlockLength(CSampleLog::kBlockId), document.log.GetStoredSize());
    }
    CLogDocument reopened(manager, SpecOf("save.smp"), 3);
    EXPECT_EQ(TextsOf(reopened.log), (std::vector<std::string>{"old 1", "new"}));
    // Version 3 carries the entries itself, so the item-block count falls to 0, while the stored
    // word 4 survives the conversion.
    EXPECT_EQ(reopened.log.GetVersionMember(), 3);
    EXPECT_EQ(reopened.log.GetStoredWord(), 4);
    EXPECT_EQ(reopened.log.GetItemBlockCount(), 0);
}

TEST_F(SampleLogFileTest, RefusalOfAnotherHolderLeavesTheStoredLogAlone)
{
    CSampleLog stored(static_cast<Hub*>(nullptr));
    stored.AddEntry(Stamp(), CStr(u"on disk"));
    CRawBlock block(CSampleLog::kBlockId, Image(stored));
    WriteFile("refused.smp", {&block});
    // A window (4, 8, 9 or 10) takes the log as the file holds it and writes that back.
    for (const int mode : {4, 8, 9, 10}) {
        SCOPED_TRACE(mode);
        {
            // The inner scope closes the document and ends the holder before the file is reopened.
            // All four modes share one file, so a write that got through would also spoil the
            // passes after it.
            CLogDocument document(manager, SpecOf("refused.smp"), mode);
            // Guards the case itself: in any other mode the expectations below would test
            // something else.
            ASSERT_EQ(document.GetFileMode(), mode);
            CRefusingHolder holder(&manager);
            // The holder takes the same block id and path as the document's log, which makes it a
            // party to the request; without the code it would not be asked.
            ASSERT_FALSE(
                manager.AcquireCode(&holder, CSampleLog::kBlockId, SpecOf("refused.smp").GetFullPath(), 1).IsNull());
            document.log.AddEntry(Stamp(), CStr(u"not written"));
            // Begun before the write and ended after the commit, whose result End receives.
            CSubsetSave save(document.GetFile());
            // A refusal is not a failure: the call still returns 1, but the entry added above is
            // gone from memory too, as the comparison below shows.
            EXPECT_EQ(document.log.WriteToFile(document.GetFile()), 1);
            EXPECT_EQ(save.End(document.GetFile()->Commit() ? 1 : 0), 1);
            EXPECT_EQ(holder.asked, 1);
            EXPECT_EQ(holder.told, 0);
            EXPECT_EQ(TextsOf(document.log), (std::vector<std::string>{"on disk"}));
        }
        CLogDocument reopened(manager, SpecOf("refused.smp"), 3);
        EXPECT_EQ(TextsOf(reopened.log), (std::vector<std::string>{"on disk"}));
    }
}

TEST_F(SampleLogFileTest, RunningDocumentWritesTheRefusedLogAndTellsTheOthers)
{
    // Only the root block is stored, so the entry found on reopening can come from nowhere but
    // this test's write.
    WriteFile("running.smp", {});
    {
        CLogDocument document(manager, SpecOf("running.smp"), 5);
        ASSERT_EQ(document.GetFileMode(), 5);
        CRefusingHolder holder(&manager);
        ASSERT_FALSE(
            manager.AcquireCode(&holder, CSampleLog::kBlockId, SpecOf("running.smp").GetFullPath(), 1).IsNull());
        document.log.AddEntry(Stamp(), CStr(u"from the run"));
        CSubsetSave save(document.GetFile());
        // The holder refuses here as well, but in mode 5 the entry is written all the same, unlike
        // in the four modes of the test before.
        ASSERT_EQ(document.log.WriteToFile(document.GetFile()), 1);
        ASSERT_TRUE(document.GetFile()->Commit());
        // Told only once the save is in the file.
        EXPECT_EQ(holder.told, 0);
        // Ending the save with success releases the notice: told goes from 0 to 1.
        ASSERT_EQ(save.End(1), 1);
        EXPECT_EQ(holder.asked, 1);
        EXPECT_EQ(holder.told, 1);
    }
    CLogDocument reopened(manager, SpecOf("running.smp"), 3);
    EXPECT_EQ(TextsOf(reopened.log), (std::vector<std::string>{"from the run"}));
}

TEST_F(SampleLogFileTest, ItemBlockRefusesRequest7WhileTheFileIsHeldForWriting)
{
    WriteFile("modes.smp", {});
    struct SCase {
        int mode;
        int answer;
    };
    // The answer follows the mode of the document's file: 4 and 10 refuse, 3 and 9 agree.
    for (const SCase c : {SCase{4, CBaseVXI::kRefuse}, SCase{10, CBaseVXI::kRefuse}, SCase{3, CBaseVXI::kAgree},
                          SCase{9, CBaseVXI::kAgree}}) {
        SCOPED_TRACE(c.mode);
        CLogDocument document(manager, SpecOf("modes.smp"), c.mode);
        ASSERT_EQ(document.GetFileMode(), c.mode);
        // Indexes count from 0, so index 2 is the third item block, 1100 + 2 = 1102.
        CSampleLogSubset block(document.log, 2);
        EXPECT_EQ(block.GetBlockId(), 1102);
        CodeRequest request(0, CSampleLog::kBeforeLogWriteRequest);
        // The block is asked directly, so the answer is its own and not one combined from several
        // holders.
        EXPECT_EQ(block.AnswerRequest(block.GetCode(), request), c.answer);
    }
}

}  // namespace VESTRA_TEST_FILE
