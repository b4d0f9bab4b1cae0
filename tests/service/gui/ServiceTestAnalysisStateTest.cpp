// The run state of a service test over its file and a far side the test plays: the start
// (the file reopened for the run, the start logged, the script sent, the file running),
// the replies written into the file's collected data, the operator commands, the end of
// the run (logged, the file finished, port 0 done) and a missing file.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Format.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/log/SampleLog.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/service/document/ScrDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Plays a whole service-test run against in-memory partners: a script channel whose queued
// messages the test takes out, and a one-port samples object over a real file saved by the base
// fixture. A test normally assigns the file to port 0, builds the state, activates it, then calls
// its commands or feeds it replies. Results are read back from the message ids, the port result,
// the file's state and its log. The file must be assigned before activation, because a state
// activated without one has no file and sends nothing.
class ServiceTestAnalysisStateTest : public scr_document::ScrDocumentTest {
protected:
    ServiceTestAnalysisStateTest()
    {
        // Other suites of this program clear the document types.
        CScrSample::RegisterFileTypes(kAnalyserKind);
        samples->SetFileManager(&manager);
    }
    ~ServiceTestAnalysisStateTest() override { state.reset(); }

    // A service-test file with a script of two steps, assigned to port 0.
    void RunFile()
    {
        // The file is written first, since the assignment below names it by its path; a failed
        // assignment ends this helper but not the calling test.
        WriteTwoStepFile("run.SVT");
        ASSERT_TRUE(samples->AssignFileToPort(0, SpecOf("run.SVT")));
    }
    // Replaces any state made earlier and hands over the channel by address, so the channel has to
    // outlive the state.
    CServiceTestAnalysisState& Make(int mode = CServiceTestAnalysisState::kServiceTest)
    {
        state = std::make_unique<CServiceTestAnalysisState>(nullptr, nullptr, samples, nullptr, &channel, config,
                                                            mode);
        return *state;
    }
    // Takes the messages out of the channel, so a second call returns just what was sent in
    // between.
    std::vector<int> SentIds()
    {
        std::vector<int> ids;
        for (const auto& message : linktest::TakeSentMessages(channel))
            ids.push_back(message.id);
        return ids;
    }
    // Needs a state that has its file, because the file pointer is followed without a check.
    std::vector<std::string> LogTexts(CServiceTestAnalysisState& s)
    {
        std::vector<std::string> texts;
        for (const CSampleLogItem& item : s.GetFile()->GetSampleLog()->GetEntries())
            texts.push_back(item.GetText().ToUtf8());
        return texts;
    }
    std::string Text(unsigned id) { return CStr(LoadFormat(id) % SpecOf("run.SVT").GetFullPath().ToWide()).ToUtf8(); }

    // Declared ahead of the state, which holds its address: members go in reverse order, so the
    // state is destroyed first.
    CScrCommTransport channel{nullptr, 4};
    std::shared_ptr<CInstConfigBase> config = std::make_shared<CInstConfigBase>(1, CStr(), CStr(u"Unit %d"), 0);
    std::shared_ptr<CServiceTestSamplesData> samples = std::make_shared<CServiceTestSamplesData>(1050, 1);
    std::unique_ptr<CServiceTestAnalysisState> state;
};

TEST_F(ServiceTestAnalysisStateTest, StartLogsSendsTheScriptAndMarksTheFileRunning)
{
    RunFile();
    CServiceTestAnalysisState& s = Make();
    s.Activate();
    // Stops the test here if there is no file, as the lines below follow the pointer.
    ASSERT_NE(s.GetFile(), nullptr);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(SentIds(), std::vector<int>{3});
    EXPECT_EQ(s.GetStepCount(), 2);
    EXPECT_EQ(s.GetFile()->GetState(), CServiceTestAnalysisState::kFileRunning);
    EXPECT_EQ(samples->GetPortResult(0), CScrAnlMon::kPortRunning);
    const auto texts = LogTexts(s);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Text(CServiceTestAnalysisState::kStartedText)), texts.end());
    EXPECT_EQ(s.GetFile()->GetScrCollectedData()->GetInstrumentText(),
              CStr(LoadFormat(CServiceTestAnalysisState::kInstrumentText) % 1 % config->GetSerial().ToWide()));
}

TEST_F(ServiceTestAnalysisStateTest, ARunWithoutAFileSendsNothing)
{
    CServiceTestAnalysisState& s = Make();
    s.Activate();
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(s.GetFile(), nullptr);
}

TEST_F(ServiceTestAnalysisStateTest, CommandsSendTheirScriptMessages)
{
    RunFile();
    CServiceTestAnalysisState& s = Make();
    s.Activate();
    // Drops the start's message 3, so that the list compared below holds the four commands alone.
    SentIds();
    // Raised beforehand so that the cancel can be seen to clear it.
    samples->SetStopRequested(true);
    s.CancelPorts();
    EXPECT_FALSE(samples->IsStopRequested());
    s.SuspendPorts();
    s.ResumePorts();
    s.ContinuePorts();
    EXPECT_EQ(SentIds(), (std::vector<int>{9, 7, 8, 6}));
    EXPECT_FALSE(s.IsCommandApplicable(0, 0));
    EXPECT_TRUE(s.IsCancelOffered() && s.IsSuspendResumeOffered() && s.IsContinueOffered());
}

TEST_F(ServiceTestAnalysisStateTest, RepliesReachTheCollectedData)
{
    RunFile();
    CServiceTestAnalysisState& s = Make();
    s.Activate();
    // Recording 2, one value a row, segment 0, two rows.
    std::vector<std::uint8_t> reply(12 + 2 * 8, 0);
    // The buffer is 28 bytes: 12 of header, then 2 rows of one 8-byte value. Byte 0 is the
    // recording, byte 2 the values a row and byte 8 the row count; the rest stay zero.
    reply[0] = 2;
    reply[2] = 1;
    reply[8] = 2;
    s.OnDataReply(reply, 0);
    EXPECT_EQ(s.GetFile()->GetScrCollectedData()->GetTable(2).GetTotalRows(), 2u);
}

TEST_F(ServiceTestAnalysisStateTest, TheEndLogsAndFinishesTheFile)
{
    RunFile();
    CServiceTestAnalysisState& s = Make();
    s.Activate();
    // The test reports the end itself; no status from the far side is needed.
    s.OnRunEnded();
    EXPECT_TRUE(s.IsRunEnded());
    EXPECT_EQ(s.GetFile()->GetState(), CServiceTestAnalysisState::kFileFinished);
    EXPECT_EQ(samples->GetPortResult(0), CServiceTestAnalysisState::kPortDone);
    const auto texts = LogTexts(s);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Text(CServiceTestAnalysisState::kEndedText)), texts.end());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
