// A krypton analysis as a user makes it from a fresh installation, offscreen in the real
// main frame over the simulated analyser with the 10-torr transducer: the method wizard's
// nonporous krypton method with the shipped Kr adsorptive, samples made with it, run in the
// krypton analysis window and refused in a standard one; the header's Suspend, Resume,
// Continue and Cancel pressed and confirmed in their prompts; the samples' state and logs
// as stored; and a finished krypton run that holds no gas for the next run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoTempOptions.h"
#include "conditions/points/PressureData.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/system/DemoPsatTubeGas.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisStatePromptBase.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "tests/instrument/system/gui/UnitStatusView.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "sample/base/SampleBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/support/DemoProgramFolder.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kStandardCommand = 4030;
constexpr int kKryptonCommand = 4031;
// The header's command buttons: Continue, Suspend, Resume.
constexpr int kContinueButton = 500;
constexpr int kSuspendButton = 501;
constexpr int kResumeButton = 502;
// The simulated status: per port a block of 80 bytes from 192, the held flag at 26.
constexpr int kHeldAt = 192 + 26;

// This program's documents carry option 7179 while it lives; the registration it found after.
class ProgramOptionsWithRelations {
public:
    ProgramOptionsWithRelations() : m_before(FindSubsetOptions(kProgram))
    {
        auto options = m_before ? std::make_shared<CSubsetOptions>(*m_before) : std::make_shared<CSubsetOptions>();
        options->SetFlag(CGasCollPoAndT::kFlagAdsorptiveRelations, true);
        RegisterSubsetOptions(kProgram, options);
    }
    ~ProgramOptionsWithRelations() { RegisterSubsetOptions(kProgram, m_before ? m_before : GetEmptySubsetOptions()); }
    ProgramOptionsWithRelations(const ProgramOptionsWithRelations&) = delete;
    ProgramOptionsWithRelations& operator=(const ProgramOptionsWithRelations&) = delete;

private:
    static constexpr const char16_t* kProgram = u"4850";
    SubsetOptionsPtr m_before;
};

class KryptonWizardRunTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    KryptonWizardRunTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        demo_folder::MakeDemoProgramFolder(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Hardware");
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        files->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4850"), 2)});
        NLibraries::ClearLibraries();
        NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
        RegisterGasAdsDocumentTypes(false);
        // The analyser with the 10-torr transducer, krypton on inlet 3 (Unit 1 > Configure...).
        loop.config->SetHas10Torr(true);
        // The simulated Psat tube holds nitrogen as the shipped N2.FPI has it, as the unit's
        // demo start gives it.
        loop.demo.GetOperationSimulation().SetPsatTubeGas(DemoPsatTubeGas());
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        loop.config->SetInletName(0, CStr(u"N2"));
        loop.config->SetInletName(1, CStr(u"He"));
        loop.config->SetInletName(2, CStr(u"Kr"));
        QApplication::processEvents();
    }
    ~KryptonWizardRunTest() override
    {
        delete system;
        QApplication::processEvents();
        SetFileSubsystem(nullptr);
        files.reset();
        NLibraries::ClearLibraries();
        unitframe_test::ReleaseFrameForUnits();
    }
    CFileSpec DataFile(const std::string& name) const
    {
        return CFileSpec(CStr::FromUtf8((folder.Path() / "data" / name).string()));
    }
    // A sample with the method wizard's nonporous krypton method, the shipped Kr adsorptive,
    // and what the user changed in it (adjust).
    CFileSpec WriteKryptonSample(const std::string& name,
                                 const std::function<void(CGasAdsSample&)>& adjust = nullptr)
    {
        const CFileSpec spec = DataFile(name);
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        SMethodWizardAnswers answers;
        answers.material = 0;
        answers.adsorptiveKind = EMethodAdsorptiveKind::Krypton;
        answers.adsorptiveFile = CFileSpec(CStr::FromUtf8((folder.Path() / "param" / "Kr.ADP").string()));
        answers.reports[kBetItem] = true;
        EXPECT_TRUE(FillWizardMethod(*sample, answers));
        sample->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.5);
        if (adjust)
            adjust(*sample);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    CAnalysisWizard* WizardOf(EAnalysisKind kind, int port = 0) const
    {
        for (const auto& controller : system->GetControllers()) {
            if (auto* standard = dynamic_cast<CStandardAnalysisController*>(controller.get());
                standard && kind == EAnalysisKind::Standard)
                return standard->GetPortController(port)->GetAnalysisWizard();
            if (auto* window = dynamic_cast<CAnalysisController*>(controller.get()))
                if (window->GetAnalysisWizard() && window->GetAnalysisWizard()->GetKind() == kind)
                    return window->GetAnalysisWizard();
        }
        return nullptr;
    }
    // The krypton window (Unit 1 > Analysis with the 10-Torr Transducer...) with the samples
    // on its first ports.
    CAnalysisWizard* OpenKryptonWindow(const std::vector<CFileSpec>& specs)
    {
        frame->OnCommand(kKryptonCommand, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = WizardOf(EAnalysisKind::Krypton);
        EXPECT_NE(wizard, nullptr);
        if (wizard)
            for (std::size_t port = 0; port < specs.size(); ++port)
                wizard->GetSamples()->OpenPortSample(static_cast<int>(port), specs[port], 4, true, 0);
        return wizard;
    }
    // Start, the warnings of the checks confirmed.
    void Start(CAnalysisWizard* wizard)
    {
        testgui::ModalSteps modal([&](QWidget* window) { ClickOk(window); }, testgui::ModalSteps::IfNoneCame::Pass);
        wizard->OnButton1();
        QApplication::processEvents();
    }
    static bool ClickControl(QWidget* window, int id)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (platform::ControlIdOf(button) == id && button->isEnabled()) {
                button->click();
                return true;
            }
        return false;
    }
    static bool ClickOk(QWidget* window) { return ClickControl(window, CVXFormDialog::IDOK); }
    // The open operator-command prompt of the window.
    static CAnalysisStatePromptBase* Prompt(CAnalysisWizard* wizard)
    {
        CWizardHeader* header = wizard->GetHeader();
        CModelessOwner* owner = header ? header->GetPromptOwner() : nullptr;
        return owner ? dynamic_cast<CAnalysisStatePromptBase*>(owner->GetDialog()) : nullptr;
    }
    // A header button pressed and its prompt confirmed as it opens.
    void Command(CAnalysisWizard* wizard, int button)
    {
        ASSERT_NE(wizard->GetHeader(), nullptr);
        ASSERT_TRUE(ClickControl(wizard->GetHeader()->GetWnd(), button)) << "button " << button;
        QApplication::processEvents();
        CAnalysisStatePromptBase* prompt = Prompt(wizard);
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(ClickOk(prompt->GetWnd()));
        QApplication::processEvents();
    }
    // The wizard's Cancel (its button 2) and the prompt confirmed with the ports it ticks.
    void Cancel(CAnalysisWizard* wizard)
    {
        ASSERT_NE(wizard->GetState(), nullptr);
        wizard->GetState()->OnButton2();
        QApplication::processEvents();
        CAnalysisStatePromptBase* prompt = Prompt(wizard);
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(ClickOk(prompt->GetWnd()));
        QApplication::processEvents();
    }
    std::uint16_t Points(CAnalysisWizard* wizard, int port) const
    {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(port).lock());
        return sample ? sample->GetGasAdsCollectedData()->GetPointCount() : 0;
    }
    void RunUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 3000 && !done(); ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    // The unit's status window's view.
    const CFullStatusView* StatusView() const { return UnitStatusView(*system); }
    int Held(int port) { return loop.demo.GetOperationSimulation().GetStatus()[kHeldAt + 80 * port]; }
    std::unique_ptr<CGasAdsSample> Stored(const CFileSpec& spec)
    {
        return CreateGasAdsSample(files->GetFileManager(), spec, 3);
    }
    static std::vector<std::string> LogTexts(const CGasAdsSample& sample)
    {
        std::vector<std::string> texts;
        for (const CSampleLogItem& item : sample.GetSampleLog()->GetEntries())
            texts.push_back(item.GetText().ToUtf8());
        return texts;
    }
    static long Count(const std::vector<std::string>& texts, const CStr& text)
    {
        return std::count(texts.begin(), texts.end(), text.ToUtf8());
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
};

}  // namespace

// The wizard's krypton method takes the shipped Kr adsorptive with its krypton mark: the
// standard window refuses the sample, the krypton window runs it, and the run's relative
// pressures are the method's targets (0.05 to 0.25), not hundreds of times them.
TEST_F(KryptonWizardRunTest, TheWizardsKryptonMethodRunsOnlyInTheKryptonWindow)
{
    const CFileSpec spec = WriteKryptonSample("kr.SMP");
    frame->OnCommand(kStandardCommand, 0);
    QApplication::processEvents();
    CAnalysisWizard* standard = WizardOf(EAnalysisKind::Standard);
    ASSERT_NE(standard, nullptr);
    standard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    Start(standard);
    EXPECT_EQ(standard->GetStateId(), CAnalysisWizard::kSelection);
    EXPECT_NE(standard->GetPostedErrors().Find(CStr(30153u)), -1) << standard->GetPostedErrors().ToUtf8();
    standard->OnButton3();
    QApplication::processEvents();

    CAnalysisWizard* krypton = OpenKryptonWindow({spec});
    ASSERT_NE(krypton, nullptr);
    Start(krypton);
    ASSERT_EQ(krypton->GetStateId(), CAnalysisWizard::kRunning) << krypton->GetPostedErrors().ToUtf8();
    RunUntil([&] { return krypton->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(krypton->GetStateId(), CAnalysisWizard::kReview);
    krypton->OnButton3();
    QApplication::processEvents();
    std::unique_ptr<CGasAdsSample> stored = Stored(spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    const CPressureTable& points = stored->GetGasAdsCollectedData()->GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 5);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_NEAR(*points[i].GetColumn(NPressureData::relativePressure), 0.05 * (i + 1), 0.01) << i;
}

// Suspend holds every port of the run and resume lets them go on; each sample's log says
// what the operator asked and what the analyser did. Cancel ends the run: the samples keep
// their points and read incomplete, their logs say they were cancelled.
TEST_F(KryptonWizardRunTest, SuspendResumeAndCancelActOnTheWholeRunAndTheLogsSaySo)
{
    const CFileSpec first = WriteKryptonSample("kr1.SMP");
    const CFileSpec second = WriteKryptonSample("kr2.SMP");
    CAnalysisWizard* wizard = OpenKryptonWindow({first, second});
    ASSERT_NE(wizard, nullptr);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8();
    RunUntil([&] { return Points(wizard, 0) >= 1; });
    ASSERT_GE(Points(wizard, 0), 1);

    Command(wizard, kSuspendButton);
    RunUntil([&] { return Held(0) == 1 && Held(1) == 1 && wizard->GetSamples()->GetPortResult(1) == 2; });
    EXPECT_EQ(wizard->GetSamples()->GetPortResult(0), 2);
    EXPECT_EQ(wizard->GetSamples()->GetPortResult(1), 2);
    const std::uint16_t held = Points(wizard, 0);
    for (int i = 0; i < 20; ++i)
        loop.Run(100), QApplication::processEvents();
    EXPECT_EQ(Points(wizard, 0), held) << "a suspended run measures nothing";

    Command(wizard, kResumeButton);
    RunUntil([&] { return Points(wizard, 0) > held; });
    EXPECT_GT(Points(wizard, 0), held);
    EXPECT_EQ(Held(0), 0);

    Cancel(wizard);
    RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    wizard->OnButton3();
    QApplication::processEvents();
    int port = 1;
    for (const CFileSpec& spec : {first, second}) {
        std::unique_ptr<CGasAdsSample> stored = Stored(spec);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), CSampleBase::kIncompleteState) << port;
        EXPECT_GT(stored->GetGasAdsCollectedData()->GetPointCount(), 0) << port;
        const std::vector<std::string> texts = LogTexts(*stored);
        const CStr path = spec.GetFullPath();
        const CStr compact = spec.GetCompactPath(54);
        EXPECT_EQ(Count(texts, CStr(LoadFormat(2525) % path % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(30169) % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(2527) % path % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(30170) % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(2635) % path % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(36211) % compact % port)), 1) << port;
        ++port;
    }
}

// Continue reaches every port of a krypton run, whichever the operator ticked: each ends its
// measurement with what it has, reads complete, and its log says it was told to continue.
TEST_F(KryptonWizardRunTest, ContinueEndsEveryPortOfTheRunAndEachLogSaysSo)
{
    const CFileSpec first = WriteKryptonSample("kr1.SMP");
    const CFileSpec second = WriteKryptonSample("kr2.SMP");
    CAnalysisWizard* wizard = OpenKryptonWindow({first, second});
    ASSERT_NE(wizard, nullptr);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8();
    RunUntil([&] { return Points(wizard, 1) >= 2; });
    ASSERT_TRUE(ClickControl(wizard->GetHeader()->GetWnd(), kContinueButton));
    QApplication::processEvents();
    CAnalysisStatePromptBase* prompt = Prompt(wizard);
    ASSERT_NE(prompt, nullptr);
    // Only port 1 ticked.
    wizard->GetSamples()->SetPortFlag(1, 0);
    ASSERT_TRUE(ClickOk(prompt->GetWnd()));
    QApplication::processEvents();
    RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    wizard->OnButton3();
    QApplication::processEvents();
    int port = 1;
    for (const CFileSpec& spec : {first, second}) {
        std::unique_ptr<CGasAdsSample> stored = Stored(spec);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 1) << port;
        EXPECT_LT(stored->GetGasAdsCollectedData()->GetPointCount(), 5) << port;
        const std::vector<std::string> texts = LogTexts(*stored);
        EXPECT_EQ(Count(texts, CStr(LoadFormat(2523) % spec.GetFullPath() % port)), 1) << port;
        EXPECT_EQ(Count(texts, CStr(LoadFormat(30168) % port)), 1) << port;
        ++port;
    }
}

// The tester's run: the krypton method with p° entered at 50 mmHg and an absolute table of
// 2.5 to 12.5 mmHg. Start asks first, naming the two targets at or above the 10-Torr
// transducer's full scale (10 and 12.5 mmHg); Yes runs it. No point is stored at or above
// 10 mmHg, where the transducer reads its end (9.9999), and the sample's log names the two
// targets and why. (The demo's sample condenses at krypton's saturation pressure at the
// entered bath, a few mmHg: 5 and 7.5 mmHg are named as not reached for that, and 2.5 mmHg
// is the one point measured.)
TEST_F(KryptonWizardRunTest, TargetsAtTheTenTorrTransducersEndAreToldAtStartAndGetNoPoint)
{
    // p° entered at 50 mmHg; the table's absolute targets held over 1000.
    const CFileSpec spec = WriteKryptonSample("kr50.SMP", [](CGasAdsSample& sample) {
        CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.enteredPo.SetRawValue(50.0);
        conditions.AbsolutePressure = 1;
        conditions.PressureTable.SetSize(0);
        for (double target : {2.5, 5.0, 7.5, 10.0, 12.5})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target / 1000.0, 0.0, 0.0, 0));
    });
    CAnalysisWizard* krypton = OpenKryptonWindow({spec});
    ASSERT_NE(krypton, nullptr);
    std::string asked;
    {
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                for (QWidget* child : window->findChildren<QWidget*>())
                    if (platform::ControlIdOf(child) == 1007)
                        asked = platform::GetWindowText(child).toStdString();
                ClickOk(window);
            },
            testgui::ModalSteps::IfNoneCame::Fail);
        krypton->OnButton1();
        QApplication::processEvents();
    }
    EXPECT_NE(asked.find("2 of the run's 5 pressure targets lie at or above 10.000 mmHg, the full scale of the 10-Torr "
                         "transducer this analysis reads: the analyser cannot measure them (the highest asks for "
                         "12.500 mmHg)."),
              std::string::npos)
        << asked;
    ASSERT_EQ(krypton->GetStateId(), CAnalysisWizard::kRunning) << krypton->GetPostedErrors().ToUtf8();
    RunUntil([&] { return krypton->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(krypton->GetStateId(), CAnalysisWizard::kReview);
    krypton->OnButton3();
    QApplication::processEvents();
    std::unique_ptr<CGasAdsSample> stored = Stored(spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    const CPressureTable& points = stored->GetGasAdsCollectedData()->GetPressTable().GetPoints();
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::measuredPressure), 10.0) << i;
    const std::vector<std::string> texts = LogTexts(*stored);
    std::string log;
    for (const std::string& text : texts)
        log += text + "\n";
    EXPECT_NE(log.find("10.000, 12.500 mmHg at or above 10.000 mmHg, the full scale of the 10-Torr transducer the "
                       "analysis reads"),
              std::string::npos)
        << log;
    // The last target, 12.5 mmHg, is named too: the end of the run does not hide it.
    EXPECT_NE(log.find("Targets not reached (4), no point stored for them: "), std::string::npos) << log;
    EXPECT_NE(log.find("Points measured and stored: 1."), std::string::npos) << log;
    ASSERT_EQ(points.GetCount(), 1) << log;
}

// The wizard's krypton method calculates p° from the nitrogen of the Psat tube: the status
// window's p° and p/p° are those the stored points carry, the krypton p° the program reckons
// through N2.FPI and Kr.FPI from the readings (near 2.6 mmHg at the demo's 77.3 K bath), not
// another bath's.
TEST_F(KryptonWizardRunTest, TheStatusWindowShowsThePoAndRatioTheStoredPointsCarry)
{
    // The sample reduces its run through the gases' own relations (option 7179), as this
    // program's sample files do (the program registers its options at its start; this test
    // gives them for its own span).
    const ProgramOptionsWithRelations relations;
    const CFileSpec spec = WriteKryptonSample("kr.SMP");
    CAnalysisWizard* wizard = OpenKryptonWindow({spec});
    ASSERT_NE(wizard, nullptr);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << wizard->GetPostedErrors().ToUtf8();
    RunUntil([&] { return Points(wizard, 0) >= 2 || wizard->GetStateId() != CAnalysisWizard::kRunning; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    const CFullStatusView* status = StatusView();
    ASSERT_NE(status, nullptr);
    const auto* shown = status->GetPortData(0);
    ASSERT_NE(shown, nullptr);
    auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
    ASSERT_NE(sample, nullptr);
    const CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    ASSERT_EQ(data.GetPoAndT().PoType, static_cast<std::uint16_t>(PoEnum::CalculateFromPsat));
    ASSERT_TRUE(data.GetPoAndT().HasDocumentFlag(CGasCollPoAndT::kFlagAdsorptiveRelations));
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_GE(points.GetCount(), 2);
    const CPressureData& last = points[static_cast<std::uint16_t>(points.GetCount() - 1)];
    const double pressure = *last.GetColumn(NPressureData::measuredPressure);
    const double relative = *last.GetColumn(NPressureData::relativePressure);
    ASSERT_GT(relative, 0.0);
    const double stored = pressure / relative;
    EXPECT_NEAR(stored, 2.6, 0.05);
    EXPECT_EQ(shown->poValid, 1);
    EXPECT_NEAR(shown->po, stored, 1e-6 * stored) << "the status window's p° is the stored points' one";
    // Its p/p°, of whichever point it shows, is over that p° too.
    ASSERT_EQ(shown->pressureValid, 1);
    ASSERT_EQ(shown->relativePressureValid, 1);
    EXPECT_NEAR(shown->pressure / shown->relativePressure, stored, 1e-5 * stored);
}

// A finished krypton run holds no gas: with its review still open, the unit's run gases are
// free, and the next run's checks take nitrogen without a conflict.
TEST_F(KryptonWizardRunTest, AFinishedKryptonRunHoldsNoGas)
{
    const CFileSpec spec = WriteKryptonSample("kr.SMP");
    CAnalysisWizard* wizard = OpenKryptonWindow({spec});
    ASSERT_NE(wizard, nullptr);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    EXPECT_EQ(loop.config->GetAnalysisGasName(), CStr(u"Kr"));
    RunUntil([&] { return wizard->GetStateId() == CAnalysisWizard::kReview; });
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    EXPECT_TRUE(loop.config->GetAnalysisGasName().IsEmpty());
    EXPECT_TRUE(loop.config->GetSecondAnalysisGasName().IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
