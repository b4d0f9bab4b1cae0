// A degas on one port against the simulated analyser of demo mode, as the unit runs it
// when the analyser reports degas ports: the start from the one-port command, the
// simulated states through to the end, the sample's status and log; and a restart of the
// program in the middle of the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <vector>

#include "core/text/Format.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/SimulateOperation.h"
#include "operation/degas/DegasSample.h"
#include "operation/degas/gui/DegasStartSingle.h"
#include "operation/degas/gui/DegasSystem.h"
#include "platform/gui/ControlInfo.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "tests/operation/degas/gui/DegasTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace degastest;

// Writes down each degas state of one port as it changes.
class StateTrail : public CCommOperationNotify {
public:
    explicit StateTrail(int port) : m_port(port) {}
    void OnStatusLine(int line, std::int8_t state, const CStr&) override
    {
        if (line == m_port && GetChannel() && GetChannel()->IsStatusSeen() && (states.empty() || states.back() != state))
            states.push_back(state);
    }
    std::vector<int> states;

private:
    int m_port;
};

QAbstractButton* Button(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return qobject_cast<QAbstractButton*>(child);
    return nullptr;
}

class DegasDemoTest : public DegasTest {
protected:
    DegasDemoTest()
        : DegasTest([](CInstConfig4810& config) { return std::make_unique<CDemoPhysical4810>(config); })
    {
    }

    void Start() { system = std::make_unique<CDegasSystem>(*instrument, config, nullptr); }

    // The one-port command with the sample file on port 1.
    void StartOnePort(const CStr& path)
    {
        testgui::RunWhileModal([&] { return Fire(CDegasSystem::kStartOnePortOffset); },
                               [&](QWidget* window) {
                                   testgui::ModalSteps files([&](QWidget* dialog) {
                                       auto* chooser = qobject_cast<CShellFileDialog*>(dialog);
                                       ASSERT_NE(chooser, nullptr);
                                       chooser->setDirectory(QString::fromStdString(CFileSpec(path).GetLocation().ToUtf8()));
                                       chooser->NameBox()->setText(QString::fromStdString(CFileSpec(path).GetFileName().ToUtf8()));
                                       chooser->accept();
                                   });
                                   Button(window, CDegasStartSingle::kChooseButton)->click();
                                   Button(window, CDegasStartSingle::kFirstPortButton)->click();
                                   Button(window, 1)->click();
                               });
    }

    // Runs until the port is free again (at most two virtual minutes).
    void RunUntilFree(int port)
    {
        for (int tick = 0; tick < 1200 && (config->IsDegasPortInUse(port) || system->GetSamples().GetSample(port)); ++tick)
            Run(100);
    }

    std::unique_ptr<CDegasSystem> system;
};

TEST_F(DegasDemoTest, AOnePortDegasRunsThroughTheSimulatedStatesToItsEnd)
{
    WriteSample("S1.SMP", CDegasSample::kNoDataStatus);
    Start();
    StateTrail trail(0);
    trail.Attach(&Channel());
    StartOnePort(Spec("S1.SMP").GetFullPath());
    ASSERT_TRUE(config->IsDegasPortInUse(0));
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);

    RunUntilFree(0);
    // Evacuating, the one step, after the last step, ended, and idle after the end was
    // acknowledged.
    const std::vector<int> expected = {9, 12, 14, 2, 0};
    std::vector<int> seen = trail.states;
    seen.erase(seen.begin(), std::find(seen.begin(), seen.end(), 9));
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(config->IsDegasPortInUse(0));
    EXPECT_EQ(system->GetSamples().GetSample(0), nullptr);
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassedStatus);
    const std::vector<std::string> log = LogOf("S1.SMP");
    const std::string started = CStr(LoadFormat(30243) % config->GetTitle().ToWide() % 1).ToUtf8();
    EXPECT_NE(std::find(log.begin(), log.end(), started), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), CStr(30244).ToUtf8()), log.end());
    EXPECT_TRUE(Showed(CStr(LoadFormat(30277) % CStr(u"S1.SMP").ToWide())));
}

TEST_F(DegasDemoTest, ARestartDuringTheRunReopensThePort)
{
    WriteSample("S1.SMP", CDegasSample::kNoDataStatus);
    Start();
    StartOnePort(Spec("S1.SMP").GetFullPath());
    Run(1000);
    ASSERT_NE(system->GetSamples().GetSample(0), nullptr);

    // The program stops in the middle of the run and starts again.
    system.reset();
    config->ClearDegasPortInUse(0);
    while (IsInRunOnceScope())
        LeaveRunOnceScope();
    Start();
    EXPECT_TRUE(config->IsDegasPortInUse(0));
    EXPECT_TRUE(IsInRunOnceScope());
    ASSERT_NE(system->GetSamples().GetSample(0), nullptr);
    EXPECT_NE(system->GetSamples().GetSample(0)->GetDocument(), nullptr);
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);

    // The run goes on to its end as before.
    RunUntilFree(0);
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassedStatus);
    EXPECT_FALSE(IsInRunOnceScope());
}

// The simulated analyser reports its degas ports (port 1 idle) before the start has
// reached it: that report must not end the run the program has just started, which then
// goes through the simulated states to its end as any other.
TEST_F(DegasDemoTest, AStatusMadeBeforeTheAnalyserTookTheStartDoesNotEndTheRun)
{
    WriteSample("S1.SMP", CDegasSample::kNoDataStatus);
    Start();
    StartOnePort(Spec("S1.SMP").GetFullPath());
    ASSERT_TRUE(system->IsStartPending(0));
    CSimulateOperation& simulation = dynamic_cast<CDemoPhysical4810&>(*physical).GetOperationSimulation();
    ASSERT_EQ(simulation.GetDegasPort(0).GetState(), CSimulateDegasPort::kIdle);
    simulation.Step();
    bus.Pump();
    // The program has the idle report; the analyser has the start only now.
    EXPECT_EQ(Channel().GetStatusLineState(0), CDegasSystem::kIdleState);
    EXPECT_NE(simulation.GetDegasPort(0).GetState(), CSimulateDegasPort::kIdle);
    ASSERT_NE(system->GetSamples().GetSample(0), nullptr);
    EXPECT_TRUE(config->IsDegasPortInUse(0));
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);
    EXPECT_FALSE(Showed(CStr(LoadFormat(30277) % CStr(u"S1.SMP").ToWide())));

    RunUntilFree(0);
    EXPECT_FALSE(system->IsStartPending(0));
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassedStatus);
    EXPECT_NE(LogOf("S1.SMP").back().find(CStr(30244).ToUtf8()), std::string::npos);
    EXPECT_TRUE(Showed(CStr(LoadFormat(30277) % CStr(u"S1.SMP").ToWide())));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
