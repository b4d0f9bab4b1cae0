// A krypton analysis end to end on the simulated analyser, offscreen in the real main
// frame: the analyser runs the krypton ports as one, so the operator's suspend, resume
// and continue go to them all at once (port byte 6) and reach the analyser: the ports
// hold, run on, and end together, and the samples hold what was measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/points/PressureData.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "tests/instrument/system/gui/UnitStatusView.h"
#include "platform/gui/ControlInfo.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kKryptonCommand = 4031;
constexpr int kTargets = 30;
// The simulated status: per port an entry of 32 bytes (state at 0, points at 22) and a
// block of 80 bytes from 192 (held flag at 26, code at 27).
constexpr int kHeldAt = 192 + 26;
constexpr int kCodeAt = 192 + 27;

// The demo-run fixture with the 10-torr transducer, which offers the krypton analysis, and
// krypton on inlet 3.
class KryptonDemoRunTest : public analysis_demo_test::AnalysisDemoRunTest {
protected:
    KryptonDemoRunTest()
    {
        loop.config->SetHas10Torr(true);
        StartSystem();
        loop.config->SetInletName(2, CStr(u"Kr"));
        QApplication::processEvents();
    }
    // A krypton sample of thirty relative targets up to 0.30.
    CFileSpec WriteSample(const std::string& name)
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / name).string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"Kr"));
        sample->GetAnalysisAdsorptive()->GetData().dosingOptionA = 1;  // the krypton mark
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.SetPo(1.6);
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
        conditions.Backfill.BackfillOn = 1;
        conditions.Backfill.BackfillGasName = CStr(u"N2");
        conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions.PressureTable.SetSize(0);
        for (int i = 1; i <= kTargets; ++i)
            conditions.PressureTable.InsertRow(CPressureData(0.0, 0.01 * i, 0.0, 0.0, 0));
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    CAnalysisWizard* KryptonWizard() const
    {
        for (const auto& controller : system->GetControllers())
            if (auto* window = dynamic_cast<CAnalysisController*>(controller.get()))
                if (window->GetAnalysisWizard() && window->GetAnalysisWizard()->GetKind() == EAnalysisKind::Krypton)
                    return window->GetAnalysisWizard();
        return nullptr;
    }
    const std::uint8_t* Status() { return loop.demo.GetOperationSimulation().GetStatus(); }
    int Held(int port) { return Status()[kHeldAt + 80 * port]; }
    int Code(int port) { return Status()[kCodeAt + 80 * port]; }
    // The krypton window with the samples on its first ports, started: the run's state, or
    // null (with the failure said) where it did not start.
    CAnalysisState* StartKrypton(const std::vector<CFileSpec>& specs)
    {
        frame->OnCommand(kKryptonCommand, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = KryptonWizard();
        if (!wizard || wizard->GetStateId() != CAnalysisWizard::kSelection) {
            ADD_FAILURE() << "no krypton window on its selection";
            return nullptr;
        }
        for (std::size_t port = 0; port < specs.size(); ++port)
            wizard->GetSamples()->OpenPortSample(static_cast<int>(port), specs[port], 4, true, 0);
        Start(wizard);
        QApplication::processEvents();
        auto* state = dynamic_cast<CAnalysisState*>(wizard->GetState());
        if (wizard->GetStateId() != CAnalysisWizard::kRunning || !state)
            ADD_FAILURE() << "not started: " << wizard->GetPostedErrors().ToUtf8() << warnings;
        return wizard->GetStateId() == CAnalysisWizard::kRunning ? state : nullptr;
    }
    // The unit's status window's view.
    const CFullStatusView* StatusView() const { return UnitStatusView(*system); }
    std::uint16_t Points(CAnalysisWizard* wizard, int port) const
    {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(port).lock());
        return sample ? sample->GetGasAdsCollectedData()->GetPointCount() : 0;
    }
};

}  // namespace

TEST_F(KryptonDemoRunTest, SuspendResumeAndContinueReachEveryPortOfTheRun)
{
    const CFileSpec first = WriteSample("kr1.SMP");
    const CFileSpec second = WriteSample("kr2.SMP");
    CAnalysisState* state = StartKrypton({first, second});
    ASSERT_NE(state, nullptr);
    CAnalysisWizard* wizard = KryptonWizard();
    Run(3);
    ASSERT_GT(Points(wizard, 0), 0);
    ASSERT_LT(Points(wizard, 0), kTargets - 10);

    // Suspend: both ports hold and take no more points.
    state->SuspendPorts();
    Run(1);
    EXPECT_EQ(Held(0), 1);
    EXPECT_EQ(Held(1), 1);
    const std::uint16_t held[2] = {Points(wizard, 0), Points(wizard, 1)};
    Run(2);
    EXPECT_EQ(Points(wizard, 0), held[0]);
    EXPECT_EQ(Points(wizard, 1), held[1]);

    // Resume: both run on.
    state->ResumePorts();
    Run(1);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(Held(1), 0);
    Run(1);
    EXPECT_GT(Points(wizard, 0), held[0]);

    // Continue ends the phase on both ports at once, long before their last target; the
    // run then finishes with what it has.
    state->ContinuePorts();
    Run(5);
    EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    for (const CFileSpec& spec : {first, second}) {
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 1) << "continued, not cancelled: complete";
        EXPECT_GT(stored->GetGasAdsCollectedData()->GetPointCount(), 0);
        EXPECT_LT(stored->GetGasAdsCollectedData()->GetPointCount(), kTargets - 10);
    }
    for (int port : {0, 1})
        EXPECT_EQ(Code(port), 0) << "ended, and its end acknowledged";
}

// The status window follows the krypton run with the run's own values, those its points
// keep: its p° (not the nitrogen p° of the analyser's readings), p/p° over it and the
// quantity adsorbed per gram; a suspended run reads "Suspended", not "Error", and the
// cancelled run leaves the port idle, without its values.
TEST_F(KryptonDemoRunTest, TheStatusWindowShowsTheRunsOwnValuesItsSuspendAndItsCancel)
{
    const CFileSpec spec = WriteSample("kr1.SMP");
    CAnalysisState* state = StartKrypton({spec});
    ASSERT_NE(state, nullptr);
    CAnalysisWizard* wizard = KryptonWizard();
    Run(3);
    ASSERT_GT(Points(wizard, 0), 1);
    const CFullStatusView* status = StatusView();
    ASSERT_NE(status, nullptr);
    const auto* shown = status->GetPortData(0);
    ASSERT_NE(shown, nullptr);

    // The last point as the sample keeps it, beside the status window's line.
    auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
    ASSERT_NE(sample, nullptr);
    const CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    const CPressureData& last = data.GetPressTable().GetPoints()[static_cast<std::uint16_t>(data.GetPointCount() - 1)];
    const double relative = *last.GetColumn(NPressureData::relativePressure);
    const double adsorbed = *last.GetColumn(NPressureData::volumeAdsorbed);
    ASSERT_GT(relative, 0.0);
    ASSERT_GT(adsorbed, 0.0);
    EXPECT_EQ(shown->poValid, 1);
    EXPECT_NEAR(shown->po, 1.6, 1e-5) << "the run's own p°";
    EXPECT_NEAR(shown->relativePressure, relative, 0.02 * relative);
    EXPECT_NEAR(shown->quantityAdsorbed, adsorbed, 0.02 * adsorbed);

    // Suspended: "Suspended", not "Error".
    state->SuspendPorts();
    Run(1);
    EXPECT_EQ(shown->phaseText.ToUtf8(), CStr(36310).ToUtf8());
    EXPECT_EQ(shown->suspended, 1);

    // Cancelled: the port reads idle, without the run's values.
    state->CancelPorts();
    Run(5);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(shown->phaseText.ToUtf8(), CStr(8227).ToUtf8());
    EXPECT_EQ(shown->error, 0);
    for (const CStr* text : {&shown->sampleText, &shown->pointText, &shown->pressureText,
                             &shown->relativePressureText, &shown->quantityText, &shown->poText})
        EXPECT_TRUE(text->IsEmpty()) << text->ToUtf8();
    // The sample's log tells the suspension and the cancel, not that the run went on again.
    std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
    ASSERT_TRUE(stored && stored->IsOpen());
    const std::vector<std::string> log = LogTextsOf(*stored);
    const auto count = [&log](unsigned id) {
        return std::count(log.begin(), log.end(), CStr(LoadFormat(id) % 1).ToUtf8());
    };
    EXPECT_EQ(count(30169), 1) << "suspended";
    EXPECT_EQ(count(30170), 0) << "runs again";
}

}  // namespace VESTRA_TEST_FILE
