// The degas system over an analyser unit whose operation channel talks to a recorder: the
// stored record and the runs it picks up at start, the analyser's degas states (end,
// idle, a run not started here), the run-once count, the commands' warnings and items.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/text/Format.h"
#include "operation/degas/DegasSample.h"
#include "operation/degas/gui/DegasSystem.h"
#include "storage/subset/SubsetFile.h"
#include "tests/operation/degas/gui/DegasRecordBytes.h"
#include "tests/operation/degas/gui/DegasTestSupport.h"
#include "tests/storage/subset/RawBlocks.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace degastest;

// Drives a real degas system from two sides: a record written into the unit's schedule file before
// it starts, and port states sent to it afterwards. Results are read back from the port flags in
// the configuration, the run-once count, the texts shown, the messages the analyser received and
// the files on disk. A test that needs a stored run calls StoreRecord first and Start second,
// because the record is picked up while the system is being made. Port flags and the run-once
// count outlive the system, so a test that starts several systems in turn must clear them itself.
class DegasSystemTest : public DegasTest {
protected:
    CFileSpec ScheduleFile() const { return config->GetScheduleFile(); }

    void StoreRecord(const std::string& bytes)
    {
        // A first system makes the unit's data file.
        if (!ScheduleFile().Exists()) {
            Start();
            system.reset();
        }
        // Written only while no system is running, so the block on disk is the one the next Start
        // finds.
        CSubsetFile file(nullptr, ScheduleFile(), SHubCode(), 4);
        ASSERT_TRUE(file.OpenForWriting());
        test_support::CRawBlock block(CDegasSystem::kBlockId, bytes);
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
    }
    // Opens the file anew on each call, so the bytes compared are those committed to disk and not
    // what the running system holds in memory.
    std::string StoredRecord() const
    {
        CSubsetFile file(nullptr, ScheduleFile(), SHubCode(), CSubsetFile::kModeReadOnly);
        test_support::CCapturedBlock block(CDegasSystem::kBlockId);
        file.LoadItem(block);
        return block.bytes;
    }
    // Assigning over a live system would build the new one before destroying the old, with both on
    // the same unit for a moment; callers therefore reset first.
    void Start() { system = std::make_unique<CDegasSystem>(*instrument, config, nullptr); }

    // Destroyed before the members of the base fixture, so the instrument and configuration it was
    // given still exist when it goes.
    std::unique_ptr<CDegasSystem> system;
};

TEST_F(DegasSystemTest, AnEmptyRecordIsFiftyBytes)
{
    Start();
    const std::string record = StoredRecord();
    // Two version bytes, then for each of 12 ports a present word and an end kind word: 2 + 12 * 4
    // = 50.
    EXPECT_EQ(record.size(), 50u);
    EXPECT_EQ(record, SystemRecord({}));
    // The worked example: one port with "/data/S1.SMP" makes 91 bytes.
    EXPECT_EQ(SystemRecord({{0, {"/data/S1.SMP", 0, 0}}}).size(), 91u);
}

TEST_F(DegasSystemTest, ARestartReopensTheSamplesOfTheStoredPorts)
{
    const CStr path = WriteSample("S1.SMP");
    StoreRecord(SystemRecord({{3, {path.ToUtf8(), 1234, 1}}}));
    Start();
    EXPECT_TRUE(config->IsDegasPortInUse(3));
    EXPECT_TRUE(IsInRunOnceScope());
    const CDegasSample* sample = system->GetSamples().GetSample(3);
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(sample->GetDocument(), nullptr);
    EXPECT_EQ(sample->GetStartTime(), 1234u);
    EXPECT_EQ(system->GetSamples().GetEndKind(3), 1);
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);
    // The record is saved again at once, byte for byte.
    EXPECT_EQ(StoredRecord(), SystemRecord({{3, {path.ToUtf8(), 1234, 1}}}));
}

TEST_F(DegasSystemTest, RecordsOfEveryKindReadAsStored)
{
    struct Case {
        const char* name;
        std::string record;
        int port;
        bool sample;
        std::uint16_t endKind;
    };
    // The present word alone makes a port busy, so even the empty path yields a sample and a port
    // in use. The version 1 record is 24 bytes shorter than its version 2 form, lacking one end
    // kind word for each of the 12 ports.
    const std::vector<Case> cases = {
        // Version 1 has no end kinds: every one reads 0.
        {"array version 1", SystemRecord({{2, {"/missing/A.SMP", 5, 0}}}, 1), 2, true, 0},
        // A missing file is not created: the port keeps a sample without a document.
        {"missing file", SystemRecord({{7, {"/missing/B.SMP", 5, 1}}}), 7, true, 1},
        {"empty path", SystemRecord({{0, {"", 0, 1}}}), 0, true, 1},
    };
    for (const Case& c : cases) {
        StoreRecord(c.record);
        Start();
        const CDegasSample* sample = system->GetSamples().GetSample(c.port);
        EXPECT_EQ(sample != nullptr, c.sample) << c.name;
        if (sample) {
            EXPECT_EQ(sample->GetDocument(), nullptr) << c.name;
        }
        EXPECT_EQ(system->GetSamples().GetEndKind(c.port), c.endKind) << c.name;
        EXPECT_TRUE(config->IsDegasPortInUse(c.port)) << c.name;
        system.reset();
        config->ClearDegasPortInUse(c.port);
        // The restored run's count is not given back by destroying the system; left standing, it
        // would carry over into the next case.
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
    }
    EXPECT_FALSE(std::filesystem::exists("/missing/B.SMP"));
}

TEST_F(DegasSystemTest, AnEndedPortIsAcknowledgedAndFreedWhenIdle)
{
    const CStr path = WriteSample("S1.SMP");
    StoreRecord(SystemRecord({{3, {path.ToUtf8(), 1, 0}}}));
    Start();

    SendDegasState(3, CDegasSystem::kEndedState);
    // The acknowledgement is one byte, the port counted from 0. The port stays busy after it,
    // since only the idle state frees it.
    EXPECT_EQ(Received(18), std::vector<std::string>{std::string(1, '\x03')});
    EXPECT_EQ(system->GetSamples().GetEndKind(3), 1);
    EXPECT_TRUE(config->IsDegasPortInUse(3));

    SendDegasState(3, CDegasSystem::kIdleState);
    // End kind 1 selects text 30277 for the sample's name; a stopped run, end kind 0, gets 30276.
    // The notice counts ports from 1, so port 3 is told as 4.
    const CStr name(LoadFormat(30277) % CStr(u"S1.SMP").ToWide());
    EXPECT_TRUE(Showed(CStr(LoadFormat(30249) % config->GetTitle().ToWide() % 4 % name.ToWide())));
    EXPECT_EQ(system->GetSamples().GetSample(3), nullptr);
    EXPECT_FALSE(config->IsDegasPortInUse(3));
    EXPECT_FALSE(IsInRunOnceScope());
    EXPECT_EQ(StoredRecord(), SystemRecord({}));
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassedStatus);
    const std::vector<std::string> log = LogOf("S1.SMP");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), CStr(30244).ToUtf8());
}

TEST_F(DegasSystemTest, AStoppedRunIsToldAsStopped)
{
    const CStr path = WriteSample("S2.SMP");
    // Stored with end kind 1, so the 0 read below can only come from the stopped state replacing
    // it.
    StoreRecord(SystemRecord({{0, {path.ToUtf8(), 1, 1}}}));
    Start();
    SendDegasState(0, CDegasSystem::kStoppedState);
    EXPECT_EQ(system->GetSamples().GetEndKind(0), 0);
    SendDegasState(0, CDegasSystem::kIdleState);
    const CStr name(LoadFormat(30276) % CStr(u"S2.SMP").ToWide());
    EXPECT_TRUE(Showed(CStr(LoadFormat(30249) % config->GetTitle().ToWide() % 1 % name.ToWide())));
    EXPECT_EQ(LogOf("S2.SMP").back(), CStr(30245).ToUtf8());
}

TEST_F(DegasSystemTest, AnIdleFreePortLeavesTheRunOnceCount)
{
    Start();
    // Stands for another operation's count. An idle state on a port that was never busy must not
    // use it up.
    EnterRunOnceScope();
    SendDegasState(5, CDegasSystem::kIdleState);
    EXPECT_TRUE(IsInRunOnceScope());
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(DegasSystemTest, ARunNotStartedHereCountsOnceAndIsReleasedOnce)
{
    // An evacuation from before a restart: the port is marked and counted when its state
    // arrives, and released when it goes idle; another operation's count stays.
    Start();
    EnterRunOnceScope();
    SendDegasState(2, 9);
    EXPECT_TRUE(config->IsDegasPortInUse(2));
    // The count is 2 after the first state and must stay 2 here. Idle then takes it to 1 and the
    // test's own leave to 0; a second counting would leave it at 1 and fail the last check.
    SendDegasState(2, 9);
    SendDegasState(2, CDegasSystem::kIdleState);
    EXPECT_FALSE(config->IsDegasPortInUse(2));
    EXPECT_TRUE(IsInRunOnceScope());
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(DegasSystemTest, NothingHappensBeforeTheAnalysersFirstStatus)
{
    const CStr path = WriteSample("S1.SMP");
    StoreRecord(SystemRecord({{3, {path.ToUtf8(), 1, 0}}}));
    Start();
    // Attaching replayed an empty record: the restored run is still followed.
    EXPECT_NE(system->GetSamples().GetSample(3), nullptr);
    EXPECT_TRUE(Received(18).empty());
}

TEST_F(DegasSystemTest, BusyPortsRefuseTheCommands)
{
    Start();
    for (int port = 0; port < 12; ++port)
        config->SetDegasPortInUse(port);
    // Fire gives 1 when a handler took the command, even if it only showed a warning, and 0 when
    // there is none, as after the system is gone.
    EXPECT_EQ(Fire(CDegasSystem::kEvacuatePortsOffset), 1);
    EXPECT_TRUE(Showed(30203));
    EXPECT_EQ(Fire(CDegasSystem::kStartOnePortOffset), 1);
    EXPECT_EQ(Fire(CDegasSystem::kStartSeveralPortsOffset), 1);
    // One warning per command: 30203 for the evacuation, then one for each of the two starts.
    EXPECT_EQ(shown->texts.size(), 3u);
    EXPECT_TRUE(Showed(30202));
    EXPECT_TRUE(Received(15).empty());
    EXPECT_TRUE(Received(16).empty());
}

TEST_F(DegasSystemTest, ReservedPortsGrayTheCommandsUntilOneIsInUse)
{
    Start();
    struct Case {
        bool reserved;
        bool inUse;
        bool enabled;
    };
    // The flags persist from one case to the next, so both are set or cleared explicitly each
    // time. In the last case a port in use enables the commands despite the reservation.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        if (c.reserved)
            config->SetDegasCalibrationBusy();
        else
            config->ClearDegasCalibrationBusy();
        if (c.inUse)
            config->SetDegasPortInUse(6);
        else
            config->ClearDegasPortInUse(6);
        for (const int offset : {CDegasSystem::kStartOnePortOffset, CDegasSystem::kStartSeveralPortsOffset,
                                 CDegasSystem::kEvacuatePortsOffset})
            EXPECT_EQ(IsItemEnabled(offset), c.enabled) << offset << c.reserved << c.inUse;
        EXPECT_TRUE(IsItemEnabled(CDegasSystem::kStatusWindowOffset));
    }
}

TEST_F(DegasSystemTest, TheHandlersGoWithTheSystem)
{
    Start();
    // The handlers refer to the system, so they must be withdrawn with it; otherwise the command
    // below would reach a destroyed object.
    system.reset();
    EXPECT_EQ(Fire(CDegasSystem::kStartOnePortOffset), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
