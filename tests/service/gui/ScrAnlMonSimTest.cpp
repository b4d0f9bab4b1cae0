// The script monitor over the program's script channel against the simulated analyser of
// demo mode: a script of 70 store-recording steps of three channels runs to its end, and
// every row the simulator stored reaches the monitor's sink once and in order across its
// segments; the end is acknowledged once and the run ends when the analyser is idle. The
// demo's shipped template runs the same way.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "instrument/channels/ScrCommTransport.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/link/TimeOneShot.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "scripts/records/Script4810.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrAnlMon.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"
#include "tools/demotemplate/DemoTemplateWriter.h"
#include "tests/instrument/demo/DemoTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;

// What the service test's collected data would take: the new rows of each reply.
class CStoreMonitor : public CScrAnlMon {
public:
    using CScrAnlMon::CScrAnlMon;

    CStr GetTitle() const override { return CStr(u"Demo store"); }
    CStr GetPromptText(std::uint8_t, std::uint16_t) const override { return CStr(); }
    void WriteScript(CScrScript4810& script) override
    {
        if (shipped) {
            shipped->WriteBinary(script);
            return;
        }
        const std::int16_t channels[3] = {1, 2, 3};
        script.AddRecord32752();
        script.AddRecord32760(1);
        script.AddRecord32761(0, 3);
        for (int i = 0; i < 70; ++i)
            script.AddRecord32764(0, 3, channels);
    }
    std::uint16_t GetStepCount() const override { return shipped ? shipped->GetStepCount() : 70; }
    void OnRunStarted() override {}
    void OnRunFinishing() override { ++finishing; }
    void RecordInstrumentIdentity() override {}
    void OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t pointsHeld) override
    {
        const auto u16 = [&reply](std::size_t at) { return static_cast<std::uint16_t>(reply[at] | (reply[at + 1] << 8)); };
        const std::size_t values = u16(2);
        valuesPerRow.insert(values);
        const std::uint16_t points = u16(8);
        for (std::uint16_t row = pointsHeld; row < points; ++row) {
            std::uint32_t time = 0;
            std::memcpy(&time, reply.data() + 12 + row * (values + 1) * 4, 4);
            rows.push_back({u16(6), time});
        }
    }
    void AttachRunLog() override {}
    void DetachRunLog() override {}
    void OnRunEnded() override { ++ended; }
    void SaveSamples() override { ++saves; }

    struct SRow {
        std::uint16_t segment;
        std::uint32_t time;
    };
    // A script of a service-test file to run instead of the 70 store records.
    const CScrAnlScript* shipped = nullptr;
    std::vector<SRow> rows;
    std::set<std::size_t> valuesPerRow;
    int finishing = 0;
    int ended = 0;
    int saves = 0;
};

class ScrAnlMonSimTest : public ::testing::Test {
protected:
    void Advance(std::uint32_t ms)
    {
        for (std::uint32_t t = 0; t < ms; t += CTimeOneShot::kTickMs) {
            linktest::SetNow(linktest::VirtualNow() + CTimeOneShot::kTickMs);
            CTimeOneShot::RunDueTimers();
            loop.bus.Pump();
        }
    }

    CleanUnit unit;
    DemoLoop loop;
    CScrCommTransport channel{&loop.link, 4};
    std::shared_ptr<CInstConfigBase> config = std::make_shared<CInstConfig4810>(kUnit);
    std::shared_ptr<CAnalysisSamplesData> samples = std::make_shared<CAnalysisSamplesData>(300, 6, 0, 0);
};

// Every row the simulator stored reached the sink once and in order, 63 in segment 0.
void ExpectSeventyRowsInOrder(const CStoreMonitor& monitor)
{
    ASSERT_EQ(monitor.rows.size(), 70u);
    int inFirst = 0;
    for (std::size_t i = 0; i < monitor.rows.size(); ++i) {
        inFirst += monitor.rows[i].segment == 0 ? 1 : 0;
        if (i > 0) {
            EXPECT_GE(monitor.rows[i].segment, monitor.rows[i - 1].segment) << i;
            EXPECT_GT(monitor.rows[i].time, monitor.rows[i - 1].time) << i;
        }
    }
    EXPECT_EQ(inFirst, 63);
}

TEST_F(ScrAnlMonSimTest, EveryStoredRowReachesTheSinkOnceAndInOrder)
{
    SeedDemoRandom(7);
    CStoreMonitor monitor(nullptr, &channel, config, samples);
    monitor.Activate();
    loop.bus.Pump();
    CScrCommTransportSim& sim = loop.demo.GetScriptSimulation(4);
    ASSERT_TRUE(sim.IsRunning());
    Advance(75000);
    EXPECT_EQ(sim.GetState(), CScrCommTransportSim::kFinished);
    Advance(10000);
    EXPECT_EQ(monitor.finishing, 1);
    ExpectSeventyRowsInOrder(monitor);
    EXPECT_EQ(monitor.GetPendingTasks(), 0);
    EXPECT_EQ(monitor.ended, 1);
    EXPECT_GT(monitor.saves, 0);
}

// The demo's shipped template, as the build writes it: its script runs on the simulated
// analyser to the end and stores its 70 rows.
TEST_F(ScrAnlMonSimTest, TheDemoTemplateStoresItsSeventyRows)
{
    TempFolder folder;
    ASSERT_EQ(demotemplate::WriteDemoTemplate(folder.Path()), "");
    CFileManager files(CStr(u"4850"), true);
    CScrSample demo(CScrServiceTestKind::kAnalyser, &files,
                    CFileSpec(CStr::FromUtf8((folder.Path() / demotemplate::kTemplateFileName).string())), 3, false);
    ASSERT_TRUE(demo.IsComplete());
    SeedDemoRandom(7);
    CStoreMonitor monitor(nullptr, &channel, config, samples);
    monitor.shipped = &demo.GetAnalysisCond()->GetScript();
    monitor.Activate();
    loop.bus.Pump();
    CScrCommTransportSim& sim = loop.demo.GetScriptSimulation(4);
    ASSERT_TRUE(sim.IsRunning());
    // One record a second: the step markers, declarations and stores of 72 steps.
    Advance(400000);
    // Ended, acknowledged (message 10 clears the analyser's state) and fetched.
    EXPECT_FALSE(sim.IsRunning());
    EXPECT_EQ(sim.GetState(), 0);
    EXPECT_EQ(monitor.finishing, 1);
    ExpectSeventyRowsInOrder(monitor);
    EXPECT_EQ(monitor.valuesPerRow, std::set<std::size_t>{3});
    EXPECT_EQ(monitor.ended, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
