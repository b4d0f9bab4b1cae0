// The running analysis over a recording far side of the operation channel: what goes to
// the analyser at the start, which requests the counters cause, what the sample holds and
// logs, the finish of a port, the operator commands, the stream form, and the mends (own
// saves, deferred keys, lost requests, port files checked first, analyser indices bounded).
#include <gtest/gtest.h>

#include <tuple>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/io/Crc16.h"
#include "core/log/Logger.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/OperationReplies.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/RefusedPortCommand.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "storage/sections/DocumentTypes.h"
#include "ui/wizard/WizzardStateMgr.h"

namespace VESTRA_TEST_FILE {

namespace {

using linktest::RecordingTransport;

// The wizard as the state sees it: the keys it is given and how often it stores itself.
class KeyWizard : public CWizzardStateMgr {
public:
    void OnKey(int key) override { keys.push_back(key); }
    void OnStateChanged() override { ++stores; }
    std::vector<int> keys;
    int stores = 0;
};

class AnalysisStateTest : public port_sample_test::CPortSampleFixture {
protected:
    void SetUp() override
    {
        CPortSampleFixture::SetUp();
        // The run opens real gas-adsorption samples, not the list's small test sample.
        ClearDocumentTypes();
        RegisterGasAdsDocumentTypes(false);
        samples->SetFileManager(&manager);
        config->SetNumPorts(6);
        instrument = std::make_unique<CInstrument>(&loop.link, config);
        Sent();
    }
    void TearDown() override
    {
        state.reset();
        instrument.reset();
        CPortSampleFixture::TearDown();
    }

    CFileSpec Write(const std::string& name)
    {
        const CFileSpec spec = File(name);
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(manager, spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"N2"));
        sample->GetAnalysisCond()->PoAndT.PoType = 0;
        sample->GetAnalysisCond()->PoAndT.SetPo(760.0);
        sample->GetAnalysisCond()->PoAndT.enteredTemperature.SetRawValue(77.35);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    void Hold(int port, const std::string& name)
    {
        samples->OpenPortSample(port, Write(name), 4, true, 0);
        ASSERT_NE(samples->GetSample(port).lock(), nullptr);
    }
    void Start(EAnalysisKind kind)
    {
        state = std::make_unique<CAnalysisState>(&wizard, nullptr, samples, destinationA, destinationB,
                                                 instrument.get(), nullptr, kind);
        state->Activate();
    }
    // The messages the far side received since the last call (polls left out).
    std::vector<RecordingTransport::Message> Sent()
    {
        loop.bus.Pump();
        std::vector<RecordingTransport::Message> out;
        for (const auto& m : analyser.messages)
            if (m.id != 0)
                out.push_back(m);
        analyser.messages.clear();
        return out;
    }
    std::vector<int> SentIds()
    {
        std::vector<int> ids;
        for (const auto& m : Sent())
            ids.push_back(m.id);
        return ids;
    }
    std::shared_ptr<CGasAdsSample> Sample(int port) const
    {
        return std::dynamic_pointer_cast<CGasAdsSample>(samples->GetSample(port).lock());
    }
    CGasAdsCollectedData& Data(int port) const { return *Sample(port)->GetGasAdsCollectedData(); }
    void Counters(int port, std::uint16_t points, std::uint16_t completed, std::uint16_t readings, std::uint16_t tag)
    {
        const std::uint16_t four[4] = {points, completed, readings, tag};
        state->OnCounters(port, four);
    }
    static std::uint32_t Bits(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    // The reply to message 2: points 0..count-1 with pressure 10 × (i + 1).
    void AllPoints(int port, std::uint16_t count, std::uint16_t completed)
    {
        auto reply = std::make_unique<SOperationPoints>();
        reply->port = static_cast<std::uint8_t>(port);
        reply->count = count;
        reply->first = completed;
        for (std::uint16_t i = 0; i < count; ++i)
            reply->points[i] = SOperationPoint{10.0f * (i + 1), 1.0f, static_cast<std::uint16_t>(40 + i), 0, 1};
        state->OnReply102(*reply);
    }
    // A standard run on port 1 whose analyser reported and delivered the points.
    void RunningWithPoints(std::uint16_t points)
    {
        Hold(0, "a.smp");
        Start(EAnalysisKind::Standard);
        state->OnPortState(0, 1, 0);
        Counters(0, points, points, 0, 0);
        AllPoints(0, points, points);
    }
    std::vector<std::string> LogTexts(int port) const
    {
        std::vector<std::string> texts;
        for (const CSampleLogItem& item : Sample(port)->GetSampleLog()->GetEntries())
            texts.push_back(item.GetText().ToUtf8());
        return texts;
    }
    int CountLog(int port, const CStr& text) const
    {
        int n = 0;
        for (const std::string& t : LogTexts(port))
            n += t == text.ToUtf8() ? 1 : 0;
        return n;
    }

    linktest::LoopbackLink loop;
    RecordingTransport analyser{&loop.pair.GetFarLink(), 3, true};
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    std::unique_ptr<CInstrument> instrument;
    std::shared_ptr<CGasAnalysisSamplesData> samples = std::make_shared<CGasAnalysisSamplesData>(6);
    CReportDest destinationA;
    CReportDest destinationB;
    KeyWizard wizard;
    std::unique_ptr<CAnalysisState> state;
};

}  // namespace

TEST_F(AnalysisStateTest, TheStartSendsEachPortsBlockThenTheStartOfTheKind)
{
    struct Case {
        const char* name;
        EAnalysisKind kind;
        std::vector<int> ports;
        std::vector<int> ids;
        std::string start;
    };
    const Case cases[] = {
        {"standard on port 3", EAnalysisKind::Standard, {2}, {5, 6}, std::string("\x02", 1)},
        {"high on ports 1 and 4", EAnalysisKind::High, {0, 3}, {5, 5, 8}, std::string("\x01\x00\x00\x01\x00\x00", 6)},
        {"krypton on port 2", EAnalysisKind::Krypton, {1}, {5, 9}, std::string("\x00\x01\x00\x00\x00\x00", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        samples->SetDefaults();
        for (int port : c.ports)
            Hold(port, "s" + std::to_string(port) + ".smp");
        Start(c.kind);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.ids.size());
        for (std::size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(sent[i].id, c.ids[i]) << i;
        EXPECT_EQ(sent.back().bytes, c.start);
        EXPECT_EQ(sent.front().bytes.size(), CCommOperation::kSetupSize);
        for (int port : c.ports) {
            EXPECT_EQ(Sample(port)->GetState(), CAnalysisState::kAnalysing);
            EXPECT_EQ(state->GetPreviousStatus(port), 8);
            EXPECT_EQ(Data(port).GetPortNumber(), port + 1);
            EXPECT_EQ(CountLog(port, LoadFormat(30161) % Sample(port)->GetFileSpec().GetCompactPath(54) % (port + 1)), 1);
            EXPECT_EQ(instrument->GetOperation()->GetPortLog(port), Sample(port)->GetSampleLog());
        }
        state->Deactivate();
        state.reset();
    }
}

TEST_F(AnalysisStateTest, CountersPullWhatIsMissingOneRequestAtATime)
{
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    Sent();
    state->OnPortState(0, 1, 0);
    Counters(0, 3, 3, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<int>{2});
    AllPoints(0, 3, 3);
    EXPECT_EQ(Data(0).GetPointCount(), 3);
    EXPECT_TRUE(SentIds().empty());
    // 5 reported with 3 stored: one message 2, nothing more while it is unanswered.
    Counters(0, 5, 4, 0, 0);
    Counters(0, 5, 4, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<int>{2});
    AllPoints(0, 5, 4);
    Counters(0, 5, 5, 0, 0);
    EXPECT_TRUE(SentIds().empty());
    // 6 with 5: message 1 with index 5.
    Counters(0, 6, 5, 0, 0);
    const auto one = Sent();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].id, 1);
    EXPECT_EQ(one[0].bytes, std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8));
}

TEST_F(AnalysisStateTest, PoReadingsWithAnotherLastTagAreFetchedAgain)
{
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    Sent();
    state->OnPortState(0, 1, 0);
    Counters(0, 0, 0, 1, 5);
    const auto first = Sent();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, 3);
    state->OnReply103(0, 0, Bits(760.0f), 5);
    Counters(0, 0, 0, 2, 7);
    EXPECT_EQ(SentIds(), std::vector<int>{3});
    state->OnReply103(0, 1, Bits(761.0f), 7);
    EXPECT_EQ(Data(0).GetPoAndT().measureEachTable.GetCount(), 2u);
    Counters(0, 0, 0, 2, 7);
    EXPECT_TRUE(SentIds().empty());
    Counters(0, 0, 0, 2, 9);
    EXPECT_EQ(SentIds(), std::vector<int>{4});
}

TEST_F(AnalysisStateTest, SuspensionIsLoggedOnceEachWay)
{
    Hold(1, "a.smp");
    Start(EAnalysisKind::Standard);
    state->OnPortState(1, 1, 0);
    state->OnPortState(1, 1, 1);
    state->OnPortState(1, 1, 1);
    EXPECT_EQ(state->GetPortState(1), CAnalysisState::kSuspended);
    state->OnPortState(1, 1, 0);
    state->OnPortState(1, 1, 0);
    EXPECT_EQ(state->GetPortState(1), CAnalysisState::kRunning);
    EXPECT_EQ(CountLog(1, LoadFormat(30169) % 2), 1);
    EXPECT_EQ(CountLog(1, LoadFormat(30170) % 2), 1);
}

// The hold of a suspended run also ends when the run ends: cancelled by the operator (the
// analyser stops the port, code 3) or ended by the analyser (code 2). The sample log then
// reads the suspension and the end, never that the run goes on again.
TEST_F(AnalysisStateTest, ASuspendedRunThatEndsIsNotLoggedAsRunningAgain)
{
    struct Case {
        const char* name;
        bool cancel;
        std::int8_t code;
    };
    for (const Case& c : {Case{"cancelled", true, 3}, Case{"ended by the analyser", false, 2},
                          Case{"cancel before the analyser ran on", true, 1}}) {
        SCOPED_TRACE(c.name);
        samples->SetDefaults();
        Hold(1, std::string("s") + c.name + ".smp");
        Start(EAnalysisKind::Standard);
        state->OnPortState(1, 1, 0);
        state->OnPortState(1, 1, 1);
        ASSERT_EQ(state->GetPortState(1), CAnalysisState::kSuspended);
        if (c.cancel) {
            samples->SetPortFlag(1, 1);
            state->CancelPorts();
        }
        state->OnPortState(1, c.code, 0);
        EXPECT_EQ(CountLog(1, LoadFormat(30169) % 2), 1);
        EXPECT_EQ(CountLog(1, LoadFormat(30170) % 2), 0);
    }
}

TEST_F(AnalysisStateTest, APortEndsOnceItsDataIsStoredAndTheRunEndsAfterCodeZero)
{
    struct Case {
        const char* name;
        std::uint16_t points;
        std::uint16_t status;
        unsigned text;
        int code;
        // The window is told the run went to its end.
        bool finished;
    };
    for (const Case& c : {Case{"with points", 2, 1, 30162, 2, true}, Case{"no point", 0, 8, 38179, 2, false},
                          Case{"ended by code 3", 2, 1, 30163, 3, false}}) {
        SCOPED_TRACE(c.name);
        samples->SetDefaults();
        wizard.keys.clear();
        Hold(0, std::string("e") + c.name + ".smp");
        Start(EAnalysisKind::Standard);
        std::vector<std::tuple<int, std::string, bool>> ends;
        state->SetRunEnds([&](int port, const CStr& how, bool finished) { ends.emplace_back(port, how.ToUtf8(), finished); });
        state->OnPortState(0, 1, 0);
        if (c.points) {
            Counters(0, c.points, c.points, 0, 0);
            AllPoints(0, c.points, c.points);
        }
        Sent();
        state->OnPortState(0, static_cast<std::int8_t>(c.code), 0);
        // The port is looked at once the status is complete.
        EXPECT_TRUE(SentIds().empty());
        state->OnStatusDone();
        EXPECT_EQ(SentIds(), std::vector<int>{14});
        EXPECT_EQ(state->GetPortState(0), CAnalysisState::kFinished);
        EXPECT_EQ(Sample(0)->GetState(), c.status);
        EXPECT_EQ(Data(0).GetPointCount(), c.points);
        EXPECT_EQ(CountLog(0, LoadFormat(c.text) % Sample(0)->GetFileSpec().GetCompactPath(54) % 1), 1);
        // The window hears the port's end once, in the words of the sample's log.
        const std::string said = CStr(LoadFormat(c.text) % Sample(0)->GetFileSpec().GetCompactPath(54) % 1).ToUtf8();
        EXPECT_EQ(ends, (std::vector<std::tuple<int, std::string, bool>>{{0, said, c.finished}}));
        EXPECT_EQ(instrument->GetOperation()->GetPortLog(0), nullptr);
        // Code 0 ends the run: the key comes once the call has returned.
        state->OnPortState(0, 0, 0);
        EXPECT_TRUE(wizard.keys.empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(wizard.keys, std::vector<int>{CAnalysisState::kFinishedKey});
        state->Deactivate();
        state.reset();
    }
}

TEST_F(AnalysisStateTest, TheLastCountersOfAnEndingStatusArePulledBeforeThePortEnds)
{
    RunningWithPoints(5);
    Sent();
    // One status: the port ended, with its sixth point.
    state->OnPortState(0, 2, 0);
    Counters(0, 6, 6, 0, 0);
    state->OnStatusDone();
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    state->OnReply101(0, 5, Bits(228.0f), Bits(36.0f), 540, 1);
    EXPECT_EQ(SentIds(), std::vector<int>{14});
    EXPECT_EQ(Data(0).GetPointCount(), 6);
    EXPECT_EQ(state->GetPortState(0), CAnalysisState::kFinished);
}

TEST_F(AnalysisStateTest, OnlyAnotherWriterOfTheRunningSampleResendsItsBlock)
{
    Hold(0, "a.smp");
    Hold(2, "b.smp");
    Start(EAnalysisKind::High);
    Sent();
    // The state's own saves (a point stored, a manual text logged) send nothing.
    state->OnPortState(0, 1, 0);
    Counters(0, 1, 1, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    state->OnReply101(0, 0, Bits(38.0f), Bits(6.0f), 40, 1);
    state->OnText(CStr(u"valve 3 opened"));
    EXPECT_TRUE(SentIds().empty());
    // An editor's save of port 1's file: one message 5 (324 cleared for the high kind).
    {
        std::unique_ptr<CGasAdsSample> editor = CreateGasAdsSample(manager, Sample(0)->GetFileSpec(), 3);
        CBaseEvtNotify<CSampleBase>::NotifyWritten(Sample(0)->GetFileSpec(), Sample(0)->GetFileSpec());
    }
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 5);
    EXPECT_EQ(static_cast<int>(sent[0].bytes[324]), 0);
    // Another file: nothing.
    const CFileSpec other = Write("other.smp");
    CBaseEvtNotify<CSampleBase>::NotifyWritten(other, other);
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(AnalysisStateTest, ARequestNotAnsweredInTimeIsAskedAgain)
{
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr(u"5"));
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    Sent();
    state->OnPortState(0, 1, 0);
    Counters(0, 1, 0, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    for (std::uint32_t passed = 0; passed < 4900; passed += CTimeOneShot::kTickMs) {
        linktest::SetNow(linktest::VirtualNow() + CTimeOneShot::kTickMs);
        CTimeOneShot::RunDueTimers();
    }
    Counters(0, 1, 0, 0, 0);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(state->IsRequestPending());
    for (int i = 0; i < 2; ++i) {
        linktest::SetNow(linktest::VirtualNow() + CTimeOneShot::kTickMs);
        CTimeOneShot::RunDueTimers();
    }
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr());
}

TEST_F(AnalysisStateTest, AnalyserIndicesPastTheStoredOnesAreNotStored)
{
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    state->OnPortState(0, 1, 0);
    struct Case {
        const char* name;
        std::uint16_t index;
    };
    for (const Case& c : {Case{"above the count", 3}, Case{"2,000", 2000}, Case{"65,535", 65535}}) {
        SCOPED_TRACE(c.name);
        Counters(0, 1, 0, 0, 0);
        Sent();
        state->OnReply101(0, c.index, Bits(1.0f), Bits(1.0f), 1, 1);
        state->OnReply103(0, c.index, Bits(1.0f), 1);
        EXPECT_EQ(Data(0).GetPointCount(), 0);
        EXPECT_EQ(Data(0).GetPoAndT().measureEachTable.GetCount(), 0u);
        EXPECT_FALSE(state->IsRequestPending() && SentIds().empty());
    }
}

TEST_F(AnalysisStateTest, APortFileThatCannotBeOpenedRefusesTheStartBeforeAnythingIsStamped)
{
    Hold(0, "a.smp");
    Hold(3, "broken.smp");
    samples->ReleaseAll();
    // The run opens its samples for writing: a file that can no longer be written fails.
    if (!MakeUnwritable(File("broken.smp")))
        GTEST_SKIP() << "the file system keeps the file writable";
    Start(EAnalysisKind::High);
    EXPECT_TRUE(SentIds().empty());
    samples->OpenSamples(4);
    ASSERT_NE(Sample(0), nullptr);
    EXPECT_EQ(Sample(0)->GetState(), 8);
    EXPECT_TRUE(wizard.keys.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard.keys, std::vector<int>{CAnalysisState::kRefusedKey});
}

TEST_F(AnalysisStateTest, ASealRequestNamesOnlyTheAnalysersPorts)
{
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    const std::uint8_t ports[6] = {0, 9, 0, 0, 0, 0};
    state->OnPortBytes(0, false, 1, ports);  // flag clear: no prompt
    state->OnPortBytes(1, true, 1, ports);   // port 2 has no sample
    const std::uint8_t outside[6] = {7, 6, 200, 6, 6, 6};
    state->OnPortBytes(0, true, 40, outside);
    SUCCEED();
}

TEST_F(AnalysisStateTest, TheStreamFormHoldsTheTablesAndThePortStates)
{
    Hold(0, "a.smp");
    Start(EAnalysisKind::Standard);
    // Previous status 2 on port 0 (it was being analysed), 5 points, 4 completed, 2
    // readings with tag 7, running.
    std::stringstream seed;
    const std::uint16_t words[] = {1, 2, 8, 8, 8, 8, 8, 5, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                                   2, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    for (std::uint16_t w : words)
        seed.put(static_cast<char>(w & 0xFF)).put(static_cast<char>(w >> 8));
    state->Load(seed);
    EXPECT_TRUE(seed);
    EXPECT_EQ(state->GetPortState(0), 1);
    std::stringstream out;
    state->Save(out);
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), 74u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x02\x00", 4));
    EXPECT_EQ(bytes.substr(4, 10), std::string("\x08\x00\x08\x00\x08\x00\x08\x00\x08\x00", 10));
    EXPECT_EQ(bytes.substr(14, 2), std::string("\x05\x00", 2));
    EXPECT_EQ(Crc16Update(bytes.data(), bytes.size(), 0), 0xEF81);
}

TEST_F(AnalysisStateTest, OperatorCommandsGoToTheTickedPorts)
{
    Hold(0, "a.smp");
    Hold(2, "b.smp");
    Start(EAnalysisKind::High);
    state->OnPortState(0, 1, 0);
    state->OnPortState(2, 1, 0);
    samples->SetPortFlag(2, 1);
    Sent();
    struct Case {
        const char* name;
        void (CAnalysisState::*command)();
        int id;
    };
    for (const Case& c : {Case{"suspend", &CAnalysisState::SuspendPorts, 11},
                          Case{"resume", &CAnalysisState::ResumePorts, 12},
                          Case{"continue", &CAnalysisState::ContinuePorts, 10},
                          Case{"cancel", &CAnalysisState::CancelPorts, 13}}) {
        SCOPED_TRACE(c.name);
        ((*state).*c.command)();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, c.id);
        EXPECT_EQ(sent[0].bytes, std::string("\x02", 1));
    }
    EXPECT_EQ(CountLog(2, LoadFormat(30168) % 3), 1);
    EXPECT_EQ(CountLog(0, LoadFormat(30168) % 1), 0);
    EXPECT_TRUE(state->IsCommandApplicable(0, 2));
    EXPECT_TRUE(state->IsCommandApplicable(1, 2));
    EXPECT_FALSE(state->IsCommandApplicable(2, 2));
    EXPECT_FALSE(state->IsCommandApplicable(0, 1));
}

TEST_F(AnalysisStateTest, ARunStoredAfterThreePointsResumesWithoutStartingAgainAndPullsWhatFollowed)
{
    RunningWithPoints(3);
    ASSERT_EQ(Data(0).GetPointCount(), 3);
    std::ostringstream stored;
    state->Save(stored);
    ASSERT_EQ(stored.str().size(), 74u);
    const CFileSpec spec = Sample(0)->GetFileSpec();
    // The program closes: the state goes without ending the run.
    state.reset();
    samples->ReleaseAll();
    {
        std::unique_ptr<CGasAdsSample> onDisk = CreateGasAdsSample(manager, spec, 3);
        ASSERT_TRUE(onDisk && onDisk->IsOpen());
        EXPECT_EQ(onDisk->GetState(), CAnalysisState::kAnalysing);
        EXPECT_EQ(onDisk->GetGasAdsCollectedData()->GetPointCount(), 3);
    }
    Sent();

    // The analyser went on meanwhile: port 1 running with 5 points (status message 100,
    // entry of 32 bytes a port: code at 0, the counters from 22).
    std::string status(CCommOperation::kStatusSize, '\0');
    status[0] = 1;
    status[22] = 5;
    status[24] = 5;
    analyser.SendText(100, status);
    loop.bus.Pump();

    // The next start: the stored state takes the run up; nothing is set up or started.
    state = std::make_unique<CAnalysisState>(&wizard, nullptr, samples, destinationA, destinationB, instrument.get(),
                                             nullptr, EAnalysisKind::Standard);
    std::istringstream back(stored.str());
    state->Load(back);
    ASSERT_TRUE(state->Resume());
    EXPECT_EQ(state->GetPortState(0), CAnalysisState::kRunning);
    // One message 2 for the two points it lacks; no set-up block, no start.
    EXPECT_EQ(SentIds(), std::vector<int>{2});
    AllPoints(0, 5, 5);
    EXPECT_EQ(Data(0).GetPointCount(), 5);
    EXPECT_TRUE(SentIds().empty());
}

// The analyser took the run (port 1 running) and the program went before the first point; at
// the next start the analyser runs nothing. The sample goes back to how it was before the run,
// and its log and the message say so: none of them says that it keeps points or reads
// incomplete.
TEST_F(AnalysisStateTest, ARunLostBeforeItsFirstPointLeavesTheSampleAsItWasAndSaysSo)
{
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    auto shown = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, shown)));
    Hold(0, "a.smp");
    const std::uint16_t before = Sample(0)->GetState();
    Start(EAnalysisKind::Standard);
    state->OnPortState(0, 1, 0);
    Counters(0, 0, 0, 0, 0);
    ASSERT_EQ(state->GetPortState(0), CAnalysisState::kRunning);
    ASSERT_EQ(Data(0).GetPointCount(), 0);
    std::ostringstream stored;
    state->Save(stored);
    const CFileSpec spec = Sample(0)->GetFileSpec();
    state.reset();
    samples->ReleaseAll();
    Sent();

    // The next start: the analyser's status has port 1 idle.
    analyser.SendText(100, std::string(CCommOperation::kStatusSize, '\0'));
    loop.bus.Pump();
    state = std::make_unique<CAnalysisState>(&wizard, nullptr, samples, destinationA, destinationB, instrument.get(),
                                             nullptr, EAnalysisKind::Standard);
    std::istringstream back(stored.str());
    state->Load(back);
    std::vector<std::tuple<int, std::string, bool>> ends;
    state->SetRunEnds([&](int port, const CStr& how, bool finished) { ends.emplace_back(port, how.ToUtf8(), finished); });
    state->Resume();
    analyser.SendText(100, std::string(CCommOperation::kStatusSize, '\0'));
    loop.bus.Pump();
    ASSERT_EQ(state->GetPortState(0), CAnalysisState::kFinished);

    const CStr path = spec.GetCompactPath(54);
    const std::unique_ptr<CGasAdsSample> onDisk = CreateGasAdsSample(manager, spec, 3);
    ASSERT_TRUE(onDisk && onDisk->IsOpen());
    EXPECT_EQ(onDisk->GetState(), before);
    std::vector<std::string> log;
    for (const CSampleLogItem& item : onDisk->GetSampleLog()->GetEntries())
        log.push_back(item.GetText().ToUtf8());
    const std::string lost = CStr(LoadFormat(36106) % path % 1).ToUtf8();
    EXPECT_EQ(std::count(log.begin(), log.end(), lost), 1);
    // The run's window says so too: the run did not go to its end.
    EXPECT_EQ(ends, (std::vector<std::tuple<int, std::string, bool>>{{0, lost, false}}));
    EXPECT_EQ(std::count(log.begin(), log.end(), CStr(LoadFormat(36100) % path % 1 % 0).ToUtf8()), 0);
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, CStr(LoadFormat(36107) % path % 1).ToUtf8());
    EXPECT_EQ(shown->shown[0].text.find("keeps"), std::string::npos);
    CLogger::Replace(saved);
}

TEST_F(AnalysisStateTest, ACancelAfterThreePointsKeepsThemAndEndsThePort)
{
    RunningWithPoints(3);
    std::vector<std::tuple<int, std::string, bool>> ends;
    state->SetRunEnds([&](int port, const CStr& how, bool finished) { ends.emplace_back(port, how.ToUtf8(), finished); });
    samples->SetPortFlag(0, 1);
    Sent();
    state->CancelPorts();
    EXPECT_EQ(SentIds(), std::vector<int>{13});
    // The analyser ends the port (code 3) with a fourth point it had measured.
    state->OnPortState(0, 3, 0);
    Counters(0, 4, 4, 0, 0);
    state->OnStatusDone();
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    state->OnReply101(0, 3, Bits(152.0f), Bits(24.0f), 340, 1);
    EXPECT_EQ(SentIds(), std::vector<int>{14});
    EXPECT_EQ(Data(0).GetPointCount(), 4);
    // Cancelled: the points stay, but the sample does not read complete, and its log says so.
    EXPECT_EQ(Sample(0)->GetState(), CSampleBase::kIncompleteState);
    EXPECT_EQ(CountLog(0, LoadFormat(36211) % Sample(0)->GetFileSpec().GetCompactPath(54) % 1), 1);
    EXPECT_EQ(CountLog(0, LoadFormat(30163) % Sample(0)->GetFileSpec().GetCompactPath(54) % 1), 0);
    const std::string cancelled = CStr(LoadFormat(36211) % Sample(0)->GetFileSpec().GetCompactPath(54) % 1).ToUtf8();
    EXPECT_EQ(ends, (std::vector<std::tuple<int, std::string, bool>>{{0, cancelled, false}}));
    state->OnPortState(0, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard.keys, std::vector<int>{CAnalysisState::kFinishedKey});
}

// A krypton run is one run on the analyser: suspend, resume, continue and the seal
// prompt's confirmation go once, to port byte 6, where a per-port command would name
// ports the analyser runs together. Cancel stays per port.
TEST_F(AnalysisStateTest, AKryptonRunsCommandsGoToAllItsPortsAsOne)
{
    Hold(0, "a.smp");
    Hold(2, "b.smp");
    Start(EAnalysisKind::Krypton);
    for (int port : {0, 2}) {
        state->OnPortState(port, 1, 0);
        samples->SetPortFlag(port, 1);
    }
    Sent();
    struct Case {
        const char* name;
        void (CAnalysisState::*command)();
        int id;
    };
    for (const Case& c : {Case{"suspend", &CAnalysisState::SuspendPorts, 11},
                          Case{"resume", &CAnalysisState::ResumePorts, 12},
                          Case{"continue", &CAnalysisState::ContinuePorts, 10}}) {
        SCOPED_TRACE(c.name);
        ((*state).*c.command)();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, c.id);
        EXPECT_EQ(sent[0].bytes, std::string("\x06", 1));
    }
    CPortSet all(CAnalysisState::kPorts);
    all.Set(0);
    all.Set(2);
    state->Confirm(all);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 10);
    EXPECT_EQ(sent[0].bytes, std::string("\x06", 1));
    state->CancelPorts();
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].bytes, std::string("\x00", 1));
    EXPECT_EQ(sent[1].bytes, std::string("\x02", 1));
}

namespace {

class RecordingUnitLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override
    {
    }
    void WriteEvent(int category, const CTimeStamp&, const CStr& text, bool) override
    {
        events.emplace_back(category, text.ToUtf8());
    }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}
    std::vector<std::pair<int, std::string>> events;

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return nullptr; }
};

}  // namespace

// A command the channel will not send (a port byte the analyser has no port for) is an
// error in the unit's log and a message to the operator, never a silent loss.
TEST_F(AnalysisStateTest, APortCommandTheChannelRefusesIsLoggedAndShown)
{
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    auto shown = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, shown)));
    RecordingUnitLog unitLog;
    CCommOperation& operation = *instrument->GetOperation();
    EXPECT_TRUE(SendPortCommand(operation, &CCommOperation::SendPort11, CCommOperation::kAllPorts, &unitLog));
    EXPECT_EQ(SentIds(), std::vector<int>{11});
    EXPECT_TRUE(unitLog.events.empty());
    EXPECT_TRUE(shown->shown.empty());

    EXPECT_FALSE(SendPortCommand(operation, &CCommOperation::SendPort12, 7, &unitLog));
    EXPECT_TRUE(SentIds().empty());
    const std::string text =
        "The command \"Resume\" for Port 8 was not sent to the analyser (message 12): the analyser has no such port.";
    ASSERT_EQ(unitLog.events.size(), 1u);
    EXPECT_EQ(unitLog.events[0].first, NInstLog::CategoryMessage);
    EXPECT_EQ(unitLog.events[0].second, text);
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, text);
    CLogger::Replace(saved);
}

// A table of 2,001 targets (0.0001 to 0.2001 of an entered p° of 760 mmHg) whose run filled
// the analyser's store with 2,000 points (the whole store: no p° is read with them): the
// unit's log says after the run's end where and why it ended, the 2,001st target (0.2001 x
// 760 = 152.076 mmHg) left after the last point, at 20000 mmHg (the fixture's points lie at
// 10 mmHg apart). A run that came to its plan's end logs only its end.
TEST_F(AnalysisStateTest, ARunThatFilledTheStoreSaysSoInTheUnitsLog)
{
    for (const std::uint16_t points : {std::uint16_t{2000}, std::uint16_t{3}}) {
        SCOPED_TRACE(points);
        samples->SetDefaults();
        const std::string name = "store " + std::to_string(points) + ".smp";
        const CFileSpec spec = Write(name);
        {
            std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(manager, spec, 4);
            ASSERT_TRUE(sample && sample->IsOpen());
            CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
            conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
            conditions.PressureTable.SetSize(0);
            for (int i = 1; i <= (points == 3 ? 3 : 2001); ++i)
                ASSERT_TRUE(conditions.PressureTable.InsertRow(CPressureData(0.0, 0.0001 * i, 0.0, 0.0, 0)));
            ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        }
        samples->OpenPortSample(0, spec, 4, true, 0);
        auto unitLog = std::make_shared<RecordingUnitLog>();
        state = std::make_unique<CAnalysisState>(&wizard, nullptr, samples, destinationA, destinationB,
                                                 instrument.get(), unitLog, EAnalysisKind::Standard);
        state->Activate();
        state->OnPortState(0, 1, 0);
        Counters(0, points, points, 0, 0);
        AllPoints(0, points, points);
        Sent();
        state->OnPortState(0, 2, 0);
        state->OnStatusDone();
        ASSERT_EQ(state->GetPortState(0), CAnalysisState::kFinished);
        const std::string shown = Sample(0)->GetFileSpec().GetCompactPath(54).ToUtf8();
        std::vector<std::string> ends;
        for (const auto& [category, text] : unitLog->events)
            if (text.find("on port 1 ") != std::string::npos && text.find("started") == std::string::npos)
                ends.push_back(text);
        if (points == 3) {
            EXPECT_EQ(ends, std::vector<std::string>{"Analysis of " + shown + " on port 1 finished."});
        } else {
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_EQ(ends[0], "Analysis of " + shown + " on port 1 finished.");
            EXPECT_EQ(ends[1].rfind("Analysis of " + shown + " on port 1 ended with the analyser's store full: it "
                                    "holds at most 2000 points for the run; the last at 20000.000 mmHg, p/p° ", 0),
                      0u)
                << ends[1];
            EXPECT_NE(ends[1].find(", with 1 of the run's targets after it not reached (the sample log names them)."),
                      std::string::npos)
                << ends[1];
        }
        state->Deactivate();
        state.reset();
    }
}

}  // namespace VESTRA_TEST_FILE
