// The sample state in the file header, the hub's answers between holders of one sample
// file, and saving by open mode.
#include <gtest/gtest.h>

#include <fstream>

#include "core/hooks/BaseEvtNotify.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "storage/files/DocumentTypeFlags.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/log/SampleLog.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/subset/Directory.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace sample_base_test;

namespace {

// The samples of one test share one manager, so two of them on the same file meet as holders in
// its hub. That lets the tests provoke refusals and notices within one process.
class CSampleStateTest : public ::testing::Test {
protected:
    CFileSpec File(const char* name) const { return SpecOf(folder / name); }

    // A file with the header state text, made and closed.
    CFileSpec MakeFile(const char* name, const CStr& stateText)
    {
        const CFileSpec spec = File(name);
        {
            // The inner block closes the sample before the spec is returned. A holder left open in
            // mode 4 would refuse several of the modes the tests open next.
            CTestSample sample(manager, spec, 4);
            EXPECT_TRUE(sample.IsOpen());
            EXPECT_NE(sample.Save(CFileSpec::Empty()), 0);
            // The state goes straight into the header and is committed. Through SetState it would
            // count as an unsaved change and be put back when the sample closes.
            sample.GetFile()->SetAttribute(FileAttrId::Status, stateText);
            sample.GetFile()->Commit();
        }
        return spec;
    }

    CStr HeaderState(const CFileSpec& spec)
    {
        CTestSample reader(manager, spec, 3);
        return reader.GetFile() ? reader.GetFile()->GetAttribute(FileAttrId::Status) : CStr(u"<none>");
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

// Another holder of the file's code, asking the holders.
class CAsker : public CBaseVXI {
public:
    explicit CAsker(Hub* hub) : CBaseVXI(hub) {}
    // Of() filters by request kind, so other notices are passed over. The mask carries the new
    // state.
    void OnItemChanged(const SHubCode&, CBaseRequest* argument) override
    {
        if (const CodeRequest* changed = CodeRequest::Of(argument, CSampleBase::kRequestStateChanged))
            heard.push_back(changed->GetMask());
    }
    // This holder stays neutral, so the answer a request gets in the test is the sample's.
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
    std::vector<std::uint16_t> heard;
};

}  // namespace

TEST_F(CSampleStateTest, HeaderZeroOrNothingGivesStateEight)
{
    // "0" and the empty text both fall back to state 8, while "16" is taken as it stands.
    for (const CStr& text : {CStr(u"0"), CStr(), CStr(u"16")}) {
        const CFileSpec spec = MakeFile("s.smp", text);
        CTestSample sample(manager, spec, 3);
        EXPECT_EQ(sample.GetState(), text == CStr(u"16") ? 16 : 8) << text;
    }
}

TEST_F(CSampleStateTest, StateSetWhileEditingIsKeptOnlyBySaving)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    {
        CTestSample sample(manager, spec, 4);
        // The first change remembers the header's 8 and writes 2; the second writes 4 but leaves
        // the remembered 8 alone. Closing without a save then puts 8 back, not 2.
        sample.SetState(2);
        sample.SetState(4);  // the first remembered header state stays
        EXPECT_EQ(sample.GetSavedState(), 8);
        EXPECT_EQ(sample.GetFile()->GetAttribute(FileAttrId::Status), CStr(u"4"));
    }
    EXPECT_EQ(HeaderState(spec), CStr(u"8"));
    {
        // Committed meanwhile by another write: still put back.
        CTestSample sample(manager, spec, 4);
        sample.SetState(2);
        sample.GetFile()->Commit();
    }
    EXPECT_EQ(HeaderState(spec), CStr(u"8"));
    {
        CTestSample sample(manager, spec, 4);
        sample.SetState(2);
        ASSERT_NE(sample.Save(CFileSpec::Empty()), 0);
        // Saving drops the remembered state. 0 means there is nothing to put back, so the 2 stays
        // in the header after closing.
        EXPECT_EQ(sample.GetSavedState(), 0);
    }
    EXPECT_EQ(HeaderState(spec), CStr(u"2"));
}

TEST_F(CSampleStateTest, HubAnswerForEveryWantedAndHeldMode)
{
    // Answers: 0 refuse, 1 allowed, 2 no objection. Held 4 is asked twice: release
    // mark clear, then set.
    struct Row {
        int wanted;
        int held3, held4, held4Released, held5, held8, held9, held10;
    } const table[] = {
        {3, 1, 1, 1, 1, 1, 1, 1},
        {4, 1, 0, 0, 1, 0, 1, 1},
        {5, 1, 0, 1, 0, 1, 1, 1},
        {8, 1, 0, 1, 1, 0, 1, 1},
        {9, 2, 2, 2, 2, 2, 2, 2},
        {10, 2, 2, 2, 2, 0, 2, 0},
    };
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    // The member pointer ties a hold to its column of the table. For {4, true} it reads
    // held4Released, so wanted 5 expects 1 there and 0 in the unreleased column.
    struct Held {
        int mode;
        bool released;
        int Row::*answer;
    } const holds[] = {{3, false, &Row::held3}, {4, false, &Row::held4}, {4, true, &Row::held4Released},
                       {5, false, &Row::held5}, {8, false, &Row::held8}, {9, false, &Row::held9},
                       {10, false, &Row::held10}};
    for (const Held& held : holds) {
        // One holder lives per turn and closes at its end, so the next mode is opened without
        // opposition.
        CTestSample sample(manager, spec, held.mode);
        ASSERT_TRUE(sample.IsOpen()) << held.mode;
        ASSERT_EQ(sample.GetFileMode(), held.mode);
        sample.SetReleased(held.released);
        for (const Row& row : table) {
            // The sample is asked directly and not through the hub, so the answer seen is this one
            // holder's and not the outcome among several.
            CBaseRequest ask(CSampleBase::kRequestAskOpen, row.wanted, 0);
            EXPECT_EQ(sample.AnswerRequest(sample.GetFileKey(), ask), row.*held.answer)
                << "wanted " << row.wanted << ", held " << held.mode << (held.released ? " released" : "");
        }
    }
}

TEST_F(CSampleStateTest, StateQueryAndChangeThroughTheHub)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CTestSample sample(manager, spec, 4);
    CAsker asker(&manager);
    const SHubCode key = sample.GetFileKey();
    // The asker has to hold the sample's code itself: it sends requests under that code and is to
    // hear the change notice below.
    ASSERT_FALSE(manager.AcquireCode(&asker, key.number, key.name, 3).IsNull());

    CodeRequest query(0, CSampleBase::kRequestStateQuery);
    // The answer 1 says that the query was handled; the state itself comes back in the request's
    // mask, which goes in empty.
    EXPECT_EQ(manager.Request(&asker, key, query), 1);
    EXPECT_EQ(query.GetMask(), 8);

    CodeRequest change(0, CSampleBase::kRequestStateChange);
    // For a change the mask travels the other way and carries the wanted state. The sample takes
    // it over, writes it to the header and tells the other holder, which must hear exactly one 16.
    change.SetMask(16);
    EXPECT_EQ(manager.Request(&asker, key, change), 1);
    EXPECT_EQ(sample.GetState(), 16);
    EXPECT_EQ(sample.GetFile()->GetAttribute(FileAttrId::Status), CStr(u"16"));
    EXPECT_EQ(asker.heard, std::vector<std::uint16_t>{16});

    // A plain request of kind 4 is no state query.
    CBaseRequest plain(CSampleBase::kRequestStateQuery, 1, 0);
    // The answer 2 shows that the kind number alone is not enough: only a CodeRequest has a mask
    // to put the state in.
    EXPECT_EQ(sample.AnswerRequest(key, plain), 2);
}

TEST_F(CSampleStateTest, SavingByOpenMode)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    {
        SCounters counters;
        // Mode 8 saves by writing the sections, once and without the collected path. The sample ID
        // is also copied to the header's description.
        CTestSample whole(manager, spec, 8, &counters);
        ASSERT_EQ(whole.GetFileMode(), 8);
        whole.info.SetSampleID(CStr(u"ID-8"));
        EXPECT_EQ(whole.Save(CFileSpec::Empty()), 1);
        EXPECT_EQ(counters.sectionWrites, 1);
        EXPECT_EQ(counters.collectedSaves, 0);
        EXPECT_EQ(whole.GetFile()->GetAttribute(FileAttrId::Description), CStr(u"ID-8"));
    }
    {
        CTestSample reader(manager, spec, 3);
        EXPECT_EQ(reader.info.GetSampleID(), CStr(u"ID-8"));
        EXPECT_EQ(reader.GetFile()->GetAttribute(FileAttrId::ContentTag), CStr(u"Sample"));
        EXPECT_EQ(reader.GetFile()->GetAttribute(FileAttrId::FormatVersion), CStr(u"V01.00"));
    }
    {
        SCounters counters;
        // Mode 5 saves only what is collected. The serial number reaches the file, but the changed
        // sample ID does not, so the last reader still finds "ID-8" from the save in mode 8.
        CTestSample collected(manager, spec, 5, &counters);
        ASSERT_EQ(collected.GetFileMode(), 5);
        collected.info.SetSampleID(CStr(u"not saved"));
        collected.SetSerialNumber(CStr(u"SN-5"));
        EXPECT_EQ(collected.Save(CFileSpec::Empty()), 1);
        EXPECT_EQ(counters.collectedSaves, 1);
        EXPECT_EQ(counters.sectionWrites, 0);
        // A failing collected save must come out of Save as 0. The earlier successful save stays
        // in the file, as the reader's "SN-5" shows.
        collected.failCollected = true;
        EXPECT_EQ(collected.Save(CFileSpec::Empty()), 0);
    }
    CTestSample reader(manager, spec, 3);
    EXPECT_EQ(reader.info.GetSampleID(), CStr(u"ID-8"));
    EXPECT_EQ(reader.GetSerialNumber(), CStr(u"SN-5"));
}

TEST_F(CSampleStateTest, InstrumentKindLetter)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CTestSample sample(manager, spec, 3);
    // Small codes count on from 'A': 8 gives 65 + 8 = 73, 'I', and 31 gives 96, which lies past
    // 'Z' and is no letter. 65 is taken as the letter itself, and 200 ends at 'Z'.
    const std::pair<std::uint8_t, char16_t> cases[] = {{0, u'A'}, {8, u'I'}, {31, char16_t(96)}, {65, u'A'}, {200, u'Z'}};
    for (const auto& [code, letter] : cases) {
        sample.SetInstrumentKind(code);
        EXPECT_EQ(sample.GetInstrumentKindLetter(), letter) << int(code);
    }
}

TEST_F(CSampleStateTest, LogEntriesAndTheCreatorCheck)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CTestSample sample(manager, spec, 4);
    sample.AddLogEntry(CTimeStamp(), CStr(u"entry"));
    ASSERT_TRUE(sample.GetSampleLog());
    EXPECT_EQ(sample.GetSampleLog()->GetCount(), 1u);

    CStr problems;
    sample.GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(u"Stranger 1.0"));
    const bool accepted = sample.CheckCreator(problems);
    // Ties the two results together without fixing which creators are accepted: there is a problem
    // text exactly when the check refuses.
    EXPECT_EQ(accepted, problems.IsEmpty());
    EXPECT_TRUE(sample.IsFileOfKind(CStr(u"Stranger 1.0")));
    // The kind is compared with regard to case.
    EXPECT_FALSE(sample.IsFileOfKind(CStr(u"stranger 1.0")));
}

// A file whose attribute block cannot be read (its header's length bytes ff ff ff 7f, as a
// file cut short or damaged there leaves it) names no creator: it is refused in words that
// say so, never as a file "created by """.
TEST_F(CSampleStateTest, AFileWhoseAttributesCannotBeReadIsRefusedForThat)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    std::uint32_t offset = 0;
    {
        // Opened as a bare subset file, read-only and outside the manager, just to learn where
        // entry 100 lies. The block closes it before its bytes are changed.
        CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadOnly);
        offset = file.GetDirectory()->FindEntry(100).offset;
    }
    // With an offset of 0 the write below would hit the start of the file and damage something
    // other than the attribute block.
    ASSERT_GT(offset, 0u);
    {
        // Opening for both reading and writing keeps the existing contents; output alone would cut
        // the file to nothing.
        std::fstream bytes(spec.GetFullPath().ToUtf8(), std::ios::binary | std::ios::in | std::ios::out);
        bytes.seekp(offset + 14);
        // Read as a little-endian number these bytes are 0x7FFFFFFF, a length of 2147483647 that
        // no such small file can hold.
        bytes.write("\xFF\xFF\xFF\x7F", 4);
    }
    CMessageCatcher messages;
    CTestSample sample(manager, spec, 3);
    // The file itself must still open. Only its attributes are unread, which is what the creator
    // check has to tell apart.
    ASSERT_TRUE(sample.GetFile());
    EXPECT_FALSE(sample.GetFile()->AttributesRead());
    CStr problems;
    EXPECT_FALSE(sample.CheckCreator(problems));
    EXPECT_EQ(problems, CStr(LoadFormat(38472) % spec.GetFullPath().ToWide()) + CStr(u"\n"));
    EXPECT_EQ(problems.ToUtf8().find("created by"), std::string::npos) << problems.ToUtf8();
}

TEST_F(CSampleStateTest, RefusedOpeningIsReportedByMode)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CMessageCatcher messages;
    // Holds the file in mode 4 for the whole test and is not released, so 8, 5 and a second 4 are
    // refused, as in the table of hub answers.
    CTestSample editing(manager, spec, 4);
    struct Case {
        int mode;
        const char* message;
    } const cases[] = {{8, "is in use by an analysis"}, {5, "is in use by an analysis"},
                       {4, "is open for editing elsewhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        messages.shown->clear();
        CTestSample refused(manager, spec, c.mode);
        EXPECT_FALSE(refused.IsOpen());
        // Marks a refusal by another holder. ReportOpenError then puts it into words that depend
        // on the wanted mode and returns 0.
        EXPECT_TRUE(refused.HasOpenFailure());
        EXPECT_EQ(refused.ReportOpenError(), 0);
        EXPECT_TRUE(messages.Saw(c.message));
    }
    // Reading is still possible beside the editing holder.
    CTestSample reader(manager, spec, 3);
    EXPECT_FALSE(reader.HasOpenFailure());
}

// A file of random bytes is held by nobody: opening it in any mode is no refusal by another
// holder, and what is said is that it is damaged (once, by the open failure), never that
// it is open for editing or in use elsewhere.
TEST_F(CSampleStateTest, AFileOfRandomBytesIsDamagedNotOpenElsewhere)
{
    const CFileSpec spec = File("k-rand.smp");
    std::string bytes(30000, '\0');
    // A fixed start makes the same 30000 bytes on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after short
        // periods.
        byte = static_cast<char>(seed >> 16);
    }
    std::ofstream(spec.GetFullPath().ToUtf8(), std::ios::binary) << bytes;
    // The expected message is built by putting text 36503, as the reason, into format 36502 after
    // the path.
    const std::string damaged =
        CStr(LoadFormat(36502) % spec.GetFullPath().ToWide() % CStr(36503u).ToWide()).ToUtf8();
    for (const int mode : {4, 5, 8, 10}) {
        SCOPED_TRACE(mode);
        // A new catcher for each mode, so the list compared below holds the messages of one
        // opening only.
        CMessageCatcher messages;
        CTestSample sample(manager, spec, mode);
        EXPECT_FALSE(sample.IsOpen());
        EXPECT_FALSE(sample.HasOpenFailure());
        EXPECT_EQ(sample.ReportOpenError(), 0);
        // Comparing the whole list proves that the damage is told exactly once and that
        // ReportOpenError added nothing.
        EXPECT_EQ(*messages.shown, std::vector<std::string>{damaged});
    }
}

namespace {

// The tests never hand this observer to a sample: constructing it is enough to be told of writes.
// Only file names are kept, since the folder differs from run to run.
class CWriteObserver : public CBaseEvtNotify<CSampleBase> {
public:
    void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) override
    {
        calls.emplace_back(attached.GetFileName().ToUtf8(), written.GetFileName().ToUtf8());
    }
    std::vector<std::pair<std::string, std::string>> calls;
};

}  // namespace

TEST_F(CSampleStateTest, ObserversHearEveryWriteWithTheOldAndTheNewFile)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CWriteObserver observer;
    CTestSample sample(manager, spec, 4);
    ASSERT_NE(sample.Save(CFileSpec::Empty()), 0);
    // During the notice the sample is still attached to s.smp, hence the pair of s.smp and t.smp.
    // Afterwards it belongs to t.smp. The write inside MakeFile came before the observer existed
    // and is not in the list.
    ASSERT_NE(sample.Save(File("t.smp")), 0);
    const std::vector<std::pair<std::string, std::string>> expected = {{"s.smp", "s.smp"}, {"s.smp", "t.smp"}};
    EXPECT_EQ(observer.calls, expected);
    EXPECT_EQ(sample.GetFileSpec().GetFileName(), CStr(u"t.smp"));
}

TEST_F(CSampleStateTest, StateFilterUsesTheStateOrTheHeader)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"16"));
    CTestSample sample(manager, spec, 4);
    // The mask is what the main window's document types registered.
    ClearDocumentTypeFlags();
    // With no flags registered the mask is empty and matches no state.
    EXPECT_FALSE(sample.MatchesStateFilter());
    // The header's 16 now meets a mask of 16. After SetState(2) the same mask no longer fits,
    // until a mask of 2 is registered.
    SetDocumentTypeFlags(300, 16);
    EXPECT_TRUE(sample.MatchesStateFilter());
    sample.SetState(2);  // the header keeps 2 now as well
    EXPECT_FALSE(sample.MatchesStateFilter());
    // Taking out 16 first leaves 2 as the only bit, so the match below can come from the new state
    // alone.
    ClearDocumentTypeFlags();
    SetDocumentTypeFlags(300, 2);
    EXPECT_TRUE(sample.MatchesStateFilter());
    ClearDocumentTypeFlags();
}

TEST_F(CSampleStateTest, LogEntriesGoToTheEventLogUnderOptionEight)
{
    const CFileSpec spec = MakeFile("s.smp", CStr(u"8"));
    CMessageCatcher messages;
    CTestSample sample(manager, spec, 4);
    // The first entry is made without the option: it goes into the sample's log but not to the
    // event log.
    ClearOption(8);
    sample.AddLogEntry(CTimeStamp(), CStr(u"first"));
    EXPECT_FALSE(messages.Logged("first"));
    SetOption(8);
    sample.AddLogEntry(CTimeStamp(), CStr());
    sample.AddLogEntry(CTimeStamp(), CStr(u"second"));
    ClearOption(8);
    // The event log line puts the sample's file name before the text.
    EXPECT_TRUE(messages.Logged("s.smp: second"));
    EXPECT_EQ(sample.GetSampleLog()->GetCount(), 2u);  // the empty text is not logged
}

}  // namespace VESTRA_TEST_FILE
