// The unit's port evacuation over the simulated analyser: Setup makes the command, the
// command opens the set-up page on port 1, Start sends message 7 with the default sample's
// rate and pressure, the simulated evacuation ends at its 29th status, the end is
// acknowledged and the window closes with the start and end in the unit's event log; a
// confirmed cancel logs the cancel instead.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/unit/Instrument.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/evac/AnalysisEvacRecord.h"
#include "operation/gui/evac/AnalysisEvacController.h"
#include "operation/gui/evac/AnalysisEvacMonDlg.h"
#include "operation/gui/evac/AnalysisEvacPortController.h"
#include "operation/gui/evac/AnalysisEvacWizzard.h"
#include "platform/WindowHandles.h"
#include "tests/app/mainframe/FrameWithFilesSurroundings.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr unsigned kEvacuateCommand = 4036;

// Counts the statuses the program's operation channel takes in.
class CStatusCounter : public CCommOperationNotify {
public:
    void OnStatusDone() override { ++statuses; }
    int statuses = 0;
};

class CEventTexts : public NInstLog::CObserver {
public:
    void OnEvent(const NInstLog::SEvent& event) override { texts.push_back(event.text.ToUtf8()); }
    std::vector<std::string> texts;
};

class AnalysisEvacDemoTest : public ::testing::Test, public mainframe_test::FrameWithFilesSurroundings {
protected:
    AnalysisEvacDemoTest()
    {
        platform::SetMainWnd(&frame->GetWnd());
        GetInitStartupType(0).SetShell(&GetInstrumentShellWindow());
        loop.config->SetInletName(0, CStr(u"N2"));
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        system->GetInstrumentLog()->AddObserver(&events);
        loop.Run(2000);
        QApplication::processEvents();
    }
    ~AnalysisEvacDemoTest() override
    {
        counter.Detach();
        system->GetInstrumentLog()->RemoveObserver(&events);
        delete system;
        GetInitStartupType(0).SetShell(nullptr);
        QApplication::processEvents();
    }

    CAnalysisEvacController& Controller() { return *dynamic_cast<CAnalysisEvacController*>(system->GetEvacController()); }
    CAnalysisEvacWizzard& Wizard() { return *Controller().GetPortController(0).GetEvacWizard(); }
    CSimulateOperation& Analyser() { return loop.demo.GetOperationSimulation(); }

    // Opens the set-up page and starts; counts the statuses from then on.
    void Start()
    {
        frame->OnCommand(kEvacuateCommand, 0);
        QApplication::processEvents();
        ASSERT_EQ(Wizard().GetEvacState(), CAnalysisEvacWizzard::kSetup);
        counter.Attach(system->GetInstrument()->GetOperation());
        counter.statuses = 0;
        Wizard().OnButton(1);
        QApplication::processEvents();
    }
    // Runs the simulated analyser until the wizard is idle again, at most two minutes.
    void RunToEnd()
    {
        for (int i = 0; i < 1200 && Wizard().GetEvacState() != CAnalysisEvacWizzard::kIdle; ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    bool Logged(const std::string& text) const
    {
        for (const std::string& t : events.texts)
            if (t == text) return true;
        return false;
    }

    demotest::UnitLoop loop{1, true};
    CInstrumentSystem4810* system = nullptr;
    CStatusCounter counter;
    CEventTexts events;
};

}  // namespace

// The default evacuation at 5 mmHg/s to 5 mmHg, then to 10 µmHg: from 350 mmHg by 2.5 mmHg
// a status to 5 mmHg at the 138th, then halved each status, 5 / 2^9 = 0.0098 mmHg at the
// 147th, below the set point: it ends there.
TEST_F(AnalysisEvacDemoTest, TheSimulatedEvacuationEndsAtIts147thStatusAndClosesTheWindow)
{
    ASSERT_NE(system->GetEvacController(), nullptr);
    Start();
    EXPECT_TRUE(Controller().GetPortController(0).GetFrame() != nullptr);
    EXPECT_EQ(Wizard().GetEvacPort(), 0);
    loop.Run(100);
    EXPECT_TRUE(Analyser().IsMarked(0));
    const std::uint8_t* block = Analyser().GetStatus() + 192;
    float rate = 0;
    float pressure = 0;
    std::memcpy(&rate, block, 4);
    std::memcpy(&pressure, block + 4, 4);
    EXPECT_EQ(rate, 5.0f);
    EXPECT_EQ(pressure, 5.0f);

    RunToEnd();
    EXPECT_EQ(Wizard().GetEvacState(), CAnalysisEvacWizzard::kIdle);
    EXPECT_EQ(counter.statuses, 147);
    QApplication::processEvents();
    EXPECT_EQ(Controller().GetPortController(0).GetFrame(), nullptr);
    EXPECT_FALSE(loop.config->IsAnalysisPortInUse(0));
    // Message 14 set the analyser's port idle again.
    loop.Run(1000);
    EXPECT_EQ(system->GetInstrument()->GetOperation()->GetPortState(0), 0);
    EXPECT_TRUE(Logged("Evacuation of port 1 started."));
    EXPECT_TRUE(Logged("Port evacuation finished."));
    EXPECT_FALSE(Logged("Port evacuation cancelled."));
}

TEST_F(AnalysisEvacDemoTest, AConfirmedCancelStopsThePortAndLogsTheCancel)
{
    Start();
    loop.Run(1000);
    testgui::RunWhileModal(
        [&] {
            Wizard().OnButton(3);
            return 0;
        },
        [&](QWidget*) {
            auto* yes = qobject_cast<QAbstractButton*>(Wizard().GetMonitorDialog()->GetDlgItem(CVXFormDialog::IDOK));
            ASSERT_NE(yes, nullptr);
            yes->click();
        });
    RunToEnd();
    EXPECT_EQ(Wizard().GetEvacState(), CAnalysisEvacWizzard::kIdle);
    EXPECT_LT(counter.statuses, 29);
    EXPECT_TRUE(Logged("Port evacuation cancelled."));
    EXPECT_FALSE(Logged("Port evacuation finished."));
}

}  // namespace VESTRA_TEST_FILE
