#pragma once
// A standard analysis window over the simulated analyser, offscreen in the real main frame:
// the unit's system started over a program folder of the test's own, a sample with six
// relative targets written, run from port 1's window with virtual time, and the block of
// the window's wizard read as a later start finds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/AnalyserWindows.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/channels/CommManual.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/LostRunEnd.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagItems.h"
#include "logs/gui/InstLogView.h"
#include "logs/gui/InstLogViewFactory.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisFrame.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "operation/manual/gui/AllReadingsView48xx.h"
#include "operation/manual/gui/MCCtrlValve.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "ui/wizard/WizzardView.h"
#include "platform/WindowHandles.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "ui/frames/DialogFonts.h"
#include "ui/dialogs/VXFormDialog.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "tests/support/ModalSteps.h"
#include <QAbstractButton>

#include <filesystem>
#include <iterator>
#include "storage/manager/FileManager.h"
#include <QEvent>

#include <cstdlib>
#include <sstream>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/points/PressureData.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "core/text/Format.h"
#include <algorithm>
#include "sample/ports/OperationSamplesData.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"

namespace analysis_demo_test {

// The raw body of one block of a file, as a later start finds it.
class RawBlock : public CCoordSubset {
public:
    // Read only (mode 3), or held writable and written in place (mode 10) as the wizards do.
    RawBlock(Hub* hub, const CFileSpec& file, std::uint16_t id, int mode = 3) : CCoordSubset(hub, file, mode, 0), m_id(id)
    {
        Open();
    }
    std::uint16_t GetBlockId() const override { return m_id; }
    std::uint8_t GetVersion() const override { return 2; }
    void SetDefaults() override { bytes.clear(); }
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out ? 1 : 0;
    }
    void SetU16(std::size_t at, std::uint16_t value)
    {
        bytes.at(at) = static_cast<char>(value & 0xFF);
        bytes.at(at + 1) = static_cast<char>(value >> 8);
    }
    std::uint16_t U16(std::size_t at) const
    {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                          static_cast<std::uint8_t>(bytes.at(at + 1)) << 8);
    }
    std::string bytes;

private:
    std::uint16_t m_id;
};

class AnalysisDemoRunTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    AnalysisDemoRunTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        std::filesystem::create_directories(folder.Path() / "Hardware");
        std::filesystem::create_directories(folder.Path() / "data");
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        RegisterGasAdsDocumentTypes(false);
    }
    ~AnalysisDemoRunTest() override
    {
        delete system;
        QApplication::processEvents();
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
    }
    void StartSystem()
    {
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        loop.config->SetInletName(0, CStr(u"N2"));
        loop.config->SetInletName(1, CStr(u"He"));
        QApplication::processEvents();
    }
    CFileSpec WriteSample()
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / "run.SMP").string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"N2"));
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.SetPo(760.0);
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
        conditions.Backfill.BackfillGasName = CStr(u"N2");
        conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions.PressureTable.SetSize(0);
        for (double target : {0.05, 0.10, 0.15, 0.20, 0.25, 0.30})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    CStandardAnalysisController* Standard() const
    {
        for (const auto& controller : system->GetControllers())
            if (auto* found = dynamic_cast<CStandardAnalysisController*>(controller.get()))
                return found;
        return nullptr;
    }
    // Button 1 of the selection: the warnings the checks ask about (if any) are kept and
    // confirmed.
    void Start(CAnalysisWizard* wizard)
    {
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                for (QWidget* child : window->findChildren<QWidget*>())
                    if (platform::ControlIdOf(child) == 1007)
                        warnings = platform::GetWindowText(child).toStdString();
                for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                    if (platform::ControlIdOf(button) == CVXFormDialog::IDOK) {
                        button->click();
                        return;
                    }
            },
            testgui::ModalSteps::IfNoneCame::Pass);
        wizard->OnButton1();
    }
    // Port 1's window open on its selection page, with the sample on the port.
    CAnalysisWizard* Port1WithSample(const CFileSpec& spec)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
        wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
        return wizard;
    }
    // Port 1's wizard running the sample.
    CAnalysisWizard* StartRun(const CFileSpec& spec)
    {
        CAnalysisWizard* wizard = Port1WithSample(spec);
        Start(wizard);
        QApplication::processEvents();
        return wizard;
    }
    static std::uint16_t PointsOf(CAnalysisWizard* wizard)
    {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
        return sample ? sample->GetGasAdsCollectedData()->GetPointCount() : 0;
    }
    void RunUntilPoints(CAnalysisWizard* wizard, std::uint16_t points)
    {
        for (int i = 0; i < 6000 && PointsOf(wizard) < points; ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    // The run has ended: the review is left, and the sample file is read as it is on disk.
    std::unique_ptr<CGasAdsSample> LeaveReview(CAnalysisWizard* wizard, const CFileSpec& spec)
    {
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
        wizard->OnButton3();
        QApplication::processEvents();
        return CreateGasAdsSample(files->GetFileManager(), spec, 3);
    }
    // The unit starts again (the program's next start, or a lost unit's restart): port 1's
    // window opens at once in its run, which the analyser still runs (it went on while the
    // program was away): the run is taken up, not begun again, and goes on to its end with
    // all six points. The sample as stored afterwards.
    std::unique_ptr<CGasAdsSample> StartAgainAndTakeUp(const CFileSpec& spec)
    {
        shown->texts.clear();
        StartSystem();
        CAnalysisController* port1 = Standard()->GetPortController(0);
        EXPECT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
        CAnalysisWizard* wizard = port1->GetAnalysisWizard();
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
        Run(60);
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        EXPECT_TRUE(stored && stored->IsOpen());
        if (stored && stored->IsOpen()) {
            EXPECT_EQ(stored->GetState(), 1);
            EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
            const std::vector<std::string> texts = LogTextsOf(*stored);
            const CStr path = spec.GetCompactPath(54);
            for (unsigned id : {30161u, 30162u})
                EXPECT_EQ(std::count(texts.begin(), texts.end(), CStr(LoadFormat(id) % path % 1).ToUtf8()), 1) << id;
        }
        return stored;
    }
    // The unit starts again over a run that the analyser no longer runs (the simulated
    // analyser went with the killed program): the run was cut short: it ends with the three points the sample holds, the sample marked
    // incomplete (not complete), its log saying so, and a message naming it. The sample as
    // stored afterwards.
    std::unique_ptr<CGasAdsSample> StartAgainAndEndTheCutRun(const CFileSpec& spec)
    {
        shown->texts.clear();
        // The last the program knew of the run: when its sample was last written.
        const std::int64_t lastSeen = spec.GetLastWriteTime();
        StartSystem();
        CAnalysisController* port1 = Standard()->GetPortController(0);
        EXPECT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
        CAnalysisWizard* wizard = port1->GetAnalysisWizard();
        Run(5);
        const CStr path = spec.GetCompactPath(54);
        EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36101) % path % 1 % 3).ToUtf8()));
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        EXPECT_TRUE(stored && stored->IsOpen());
        if (stored && stored->IsOpen()) {
            EXPECT_EQ(stored->GetState(), CSampleBase::kIncompleteState);
            EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 3);
            const std::vector<std::string> texts = LogTextsOf(*stored);
            const std::string interrupted = CStr(LoadFormat(36100) % path % 1 % 3).ToUtf8();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), interrupted), 1);
            const std::string finished = CStr(LoadFormat(30162) % path % 1).ToUtf8();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), finished), 0) << "a cut run never reads finished";
            // No program saw the run end: its end is the last the program knew of it.
            const CGasAdsCollectedData& data = *stored->GetGasAdsCollectedData();
            EXPECT_TRUE(IsRunEndLastSeen(data));
            CTimeStamp end = data.GetEndTime();
            EXPECT_EQ(end.GetTime64(), lastSeen);
        }
        return stored;
    }
    // The program ends with the run going on: the unit's system and its windows go.
    void CloseProgram()
    {
        delete system;
        system = nullptr;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Run(int seconds) { unitframe_test::RunFor(loop, seconds); }
    // The texts of the sample's log, in order.
    static std::vector<std::string> LogTextsOf(const CGasAdsSample& sample)
    {
        std::vector<std::string> texts;
        for (const CSampleLogItem& item : sample.GetSampleLog()->GetEntries())
            texts.push_back(item.GetText().ToUtf8());
        return texts;
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
    std::string warnings;
};

}  // namespace analysis_demo_test
