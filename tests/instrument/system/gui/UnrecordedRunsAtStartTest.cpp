// Runs under way that the unit's file no longer records, found at the unit's start from the
// samples that say so: one look through the sample folder serves every port's window, finds
// each port's run of this unit (not another unit's, not a sample no longer in progress), and
// a later start looks anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <filesystem>
#include <memory>
#include <string>

#include "app/mainframe/MainFrameBase.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/UnrecordedRunSample.h"
#include "sample/base/SampleBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sample whose analysis ended complete.
constexpr std::uint16_t kComplete = 1;

class UnrecordedRunsAtStartTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    UnrecordedRunsAtStartTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        std::filesystem::create_directories(folder.Path() / "Hardware");
        files = unitframe_test::ServiceFileLayer(folder.Path(), settingsFile);
        RegisterGasAdsDocumentTypes(false);
    }
    ~UnrecordedRunsAtStartTest() override
    {
        StopSystem();
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
    }
    // A sample in the sample folder whose run began on the unit of that serial and number on
    // the port (from 1), in the state.
    CFileSpec WriteSample(const std::string& name, const char16_t* serial, std::uint16_t unit, std::uint16_t port,
                          std::uint16_t state)
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / name).string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        if (!sample) return spec;
        CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
        data.SetSerialNumber(CStr(serial));
        data.SetUnitNumber(unit);
        data.SetPortNumber(port);
        sample->SetState(state);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    // The unit starts without its file: every window looks for its port's run.
    void StartWithoutUnitFile()
    {
        std::filesystem::remove(std::filesystem::path(loop.config->GetScheduleFile().GetFullPath().ToUtf8()));
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
    }
    void StopSystem()
    {
        delete system;
        system = nullptr;
        // The windows go with their samples.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The sample port's window (from 0) took up, none when it took up no run.
    std::string TakenUp(int port) const
    {
        for (const auto& controller : system->GetControllers())
            if (auto* standard = dynamic_cast<CStandardAnalysisController*>(controller.get())) {
                const CAnalysisWizard* wizard = standard->GetPortController(port)->GetAnalysisWizard();
                const auto sample = wizard->GetSamples()->GetSample(port).lock();
                if (wizard->GetStateId() != CAnalysisWizard::kRunning || !sample) return "none";
                return std::filesystem::path(sample->GetFileSpec().GetFullPath().ToUtf8()).filename().string();
            }
        return "no standard windows";
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
};

// Runs on ports 1 and 3 of this unit (DEMO4850, unit 1); a run on port 2 of another unit
// (DEMO4851); a sample of port 4 of this unit that is no longer in progress (complete). One
// look made when port 1 asks finds the runs of ports 1 and 3 and nothing for ports 2 and 4;
// a run of port 2 written after the look is not in it; a later start's look finds it.
TEST_F(UnrecordedRunsAtStartTest, OneLookFindsEachPortsRunOfThisUnit)
{
    WriteSample("a.SMP", u"DEMO4850", 1, 1, CSampleBase::kRunningState);
    WriteSample("b.SMP", u"DEMO4851", 1, 2, CSampleBase::kRunningState);
    WriteSample("c.SMP", u"DEMO4850", 1, 3, CSampleBase::kRunningState);
    WriteSample("d.SMP", u"DEMO4850", 1, 4, kComplete);
    const auto name = [](const CFileSpec& spec) {
        return std::filesystem::path(spec.GetFullPath().ToUtf8()).filename().string();
    };
    CUnrecordedRunSamples runs(*loop.config);
    EXPECT_EQ(name(runs.ForPort(0)), "a.SMP");
    WriteSample("e.SMP", u"DEMO4850", 1, 2, CSampleBase::kRunningState);
    EXPECT_TRUE(runs.ForPort(1).IsEmpty());
    EXPECT_EQ(name(runs.ForPort(2)), "c.SMP");
    EXPECT_TRUE(runs.ForPort(3).IsEmpty());
    EXPECT_TRUE(runs.ForPort(4).IsEmpty());

    CUnrecordedRunSamples later(*loop.config);
    EXPECT_EQ(name(later.ForPort(1)), "e.SMP");
    EXPECT_EQ(name(later.ForPort(0)), "a.SMP");
}

// At the unit's start the port windows share the look: each takes up its own port's run;
// at a later start (the unit's file gone again) the windows find the runs as the samples
// say then: port 2's written since, port 1's no longer once it is complete.
TEST_F(UnrecordedRunsAtStartTest, EachPortsWindowTakesUpItsRunAndALaterStartLooksAnew)
{
    WriteSample("a.SMP", u"DEMO4850", 1, 1, CSampleBase::kRunningState);
    WriteSample("b.SMP", u"DEMO4851", 1, 2, CSampleBase::kRunningState);
    WriteSample("c.SMP", u"DEMO4850", 1, 3, CSampleBase::kRunningState);
    WriteSample("d.SMP", u"DEMO4850", 1, 4, kComplete);
    StartWithoutUnitFile();
    EXPECT_EQ(TakenUp(0), "a.SMP");
    EXPECT_EQ(TakenUp(1), "none");
    EXPECT_EQ(TakenUp(2), "c.SMP");
    EXPECT_EQ(TakenUp(3), "none");
    StopSystem();

    WriteSample("a.SMP", u"DEMO4850", 1, 1, kComplete);
    WriteSample("e.SMP", u"DEMO4850", 1, 2, CSampleBase::kRunningState);
    StartWithoutUnitFile();
    EXPECT_EQ(TakenUp(0), "none");
    EXPECT_EQ(TakenUp(1), "e.SMP");
    EXPECT_EQ(TakenUp(2), "c.SMP");
    StopSystem();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
