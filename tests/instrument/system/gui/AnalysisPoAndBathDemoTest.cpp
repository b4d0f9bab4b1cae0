// The Po and bath temperature an operator gives the standard analysis window, end to end on
// the simulated analyser, offscreen in the real main frame, with the Method Wizard's
// mesoporous nitrogen method (Po measured at each point, the bath temperature calculated
// from it): neither the Po nor the bath temperature takes an entry there, and each says
// why; with the method's Po and temperature turned to entered ones, an impossible Po typed
// on the page is questioned and, declined, kept neither in the sample nor on the page,
// which shows the sample's own Po again, not the last run's; two such runs on ports 1 and 2, whose measured Po differ by 1 mmHg, lie 0.012 K
// apart, and the heat-of-adsorption report over them refuses with the reason.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "operation/analysis/gui/SelectSamplesSubEditors.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "reports/fits/HOAReport.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/document/SampleBathTemperature.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/attributes/FileAttr.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/support/DemoProgramFolder.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

// Every message the program shows, kept while it is the logger's display side.
class CShownMessages : public CLogUIInterface {
public:
    explicit CShownMessages(std::shared_ptr<std::vector<std::string>> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-po-bath-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
};

// The heat-of-adsorption editor as the user fills it: two files, each with the bath
// temperature the editor reads from it, one quantity ticked for both.
class CTwoSampleEditor : public IHOAReportEditor {
public:
    std::vector<CFileSpec> files;
    std::vector<double> temperatures;
    double quantity = 100.0;
    CReportDest destination;

    int GetSampleCount() const override { return static_cast<int>(files.size()); }
    CFileSpec GetSampleFile(int i) const override { return files.at(static_cast<std::size_t>(i)); }
    double GetSampleTemperature(int i) const override { return temperatures.at(static_cast<std::size_t>(i)); }
    int GetQuantityCount() const override { return 1; }
    double GetQuantity(int) const override { return quantity; }
    bool IsTicked(int, int) const override { return true; }
    bool IsQuantityUsed(int) const override { return files.size() >= 2; }
    std::uint16_t GetTablePageFlag() const override { return 1; }
    std::uint16_t GetIsostereGraphFlag() const override { return 1; }
    std::uint16_t GetHeatGraphFlag() const override { return 1; }
    std::uint16_t GetHeaderFlag() const override { return 0; }
    CStr GetHeaderText() const override { return CStr(); }
    std::uint16_t GetLogoFlag() const override { return 0; }
    CStr GetLogoFile() const override { return CStr(); }
    double GetLogoWidth() const override { return 1.0; }
    double GetLogoHeight() const override { return 0.5; }
    CReportDest* GetReportDest() override { return &destination; }
};

class AnalysisPoAndBathDemoTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    AnalysisPoAndBathDemoTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        demo_folder::MakeDemoProgramFolder(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Hardware");
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        files->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4815"), 2), SFileAttr(0, CStr(u"4810"), 2),
                                                  SFileAttr(0, CStr(u"4850"), 2)});
        NLibraries::ClearLibraries();
        NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
        RegisterGasAdsDocumentTypes(false);
        RegisterReportsFitsLibrary();
        RegisterReportsPoresizeLibrary();
        RegisterReportsMicroporeLibrary();
        EXPECT_TRUE(RegisterGasAdsReportTypes(*files, CFileSpec(CStr::FromUtf8((folder.Path() / "vestra.SMP").string()))));
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<CShownMessages>(shown));
    }
    ~AnalysisPoAndBathDemoTest() override
    {
        delete system;
        QApplication::processEvents();
        CLogger::Replace(m_savedLogger);
        SetFileSubsystem(nullptr);
        files.reset();
        NLibraries::ClearLibraries();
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
    // A sample with the method wizard's mesoporous nitrogen method, as File > New Sample
    // with that method makes it.
    CFileSpec WriteWizardMethodSample(const std::string& name, bool enteredPoAndTemperature = false,
                                      std::optional<double> poFromBath = std::nullopt)
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / name).string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        SMethodWizardAnswers answers;
        answers.material = 1;
        answers.adsorptiveKind = EMethodAdsorptiveKind::Nitrogen;
        answers.adsorptiveFile = CFileSpec(CStr::FromUtf8((folder.Path() / "param" / "N2.ADP").string()));
        answers.reports[static_cast<std::size_t>(kBetItem)] = true;
        EXPECT_TRUE(FillWizardMethod(*sample, answers));
        sample->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.1234);
        if (enteredPoAndTemperature) {
            PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
            po.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
            po.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
            po.enteredPo.SetRawValue(757.5);
            po.enteredTemperature.SetRawValue(77.3);
        }
        // The p° and temperature page: "p° calculated from temperature" at this bath.
        if (poFromBath) {
            PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
            po.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
            po.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
            po.enteredTemperature.SetRawValue(*poFromBath);
        }
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    // Unit 1 > Standard Analysis...: the window's wizard on its selection page with the
    // sample on the port.
    CAnalysisWizard* OpenWithSample(const CFileSpec& spec, int port)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = nullptr;
        for (const auto& controller : system->GetControllers())
            if (auto* found = dynamic_cast<CStandardAnalysisController*>(controller.get()))
                wizard = found->GetPortController(0)->GetAnalysisWizard();
        EXPECT_NE(wizard, nullptr);
        wizard->GetSamples()->OpenPortSample(port, spec, 4, true, 0);
        // The port's button, as the operator picks the port the sample goes to.
        if (auto* button = qobject_cast<QAbstractButton*>(Page(wizard)->GetDlgItem(102 + port)))
            button->click();
        QApplication::processEvents();
        if (CGasSelectSamplesSubEditor* editor = Page(wizard) ? Page(wizard)->GetSubEditor() : nullptr)
            editor->Reload();
        return wizard;
    }
    static CSelectSampleStateView* Page(CAnalysisWizard* wizard)
    {
        auto* state = dynamic_cast<CSelectSampleState*>(wizard->GetState());
        return state ? state->GetView() : nullptr;
    }
    // Types the Po into the page and presses Start; a question that comes up is kept and
    // answered (Yes when confirm). False when none came.
    bool TypePoAndStart(CAnalysisWizard* wizard, const char* po, bool confirm)
    {
        auto* field = qobject_cast<QLineEdit*>(Page(wizard)->GetDlgItem(CGasSelectSamplesSubEditor::kPoField));
        EXPECT_NE(field, nullptr);
        if (field)
            field->setText(QString::fromUtf8(po));
        asked.clear();
        bool came = false;
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                came = true;
                for (QWidget* child : window->findChildren<QWidget*>())
                    if (platform::ControlIdOf(child) == 1007)
                        asked = platform::GetWindowText(child).toStdString();
                for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                    if (platform::ControlIdOf(button) == (confirm ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL)) {
                        button->click();
                        return;
                    }
            },
            testgui::ModalSteps::IfNoneCame::Pass);
        wizard->GetState()->OnButton(1);
        QApplication::processEvents();
        return came;
    }
    void RunUntilReview(CAnalysisWizard* wizard)
    {
        for (int i = 0; i < 3000 && wizard->GetStateId() != CAnalysisWizard::kReview; ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
        ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
        wizard->OnButton3();
        QApplication::processEvents();
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<CLogger> m_savedLogger;
    std::string asked;
};

}  // namespace

TEST_F(AnalysisPoAndBathDemoTest, TheWizardsMethodTakesNeitherPoNorBathTemperatureAndSaysWhy)
{
    StartSystem();
    const CFileSpec spec = WriteWizardMethodSample("po.SMP");
    CAnalysisWizard* wizard = OpenWithSample(spec, 0);
    ASSERT_NE(Page(wizard), nullptr);

    // The method measures Po at each point and calculates the bath temperature from it.
    for (const auto& [control, why] : {std::pair{CGasSelectSamplesSubEditor::kPoField, 38010u},
                                       std::pair{CGasSelectSamplesSubEditor::kBathField, 36238u}}) {
        QWidget* field = Page(wizard)->GetDlgItem(control);
        ASSERT_NE(field, nullptr) << control;
        EXPECT_FALSE(field->isEnabled()) << control;
        EXPECT_EQ(field->toolTip().toStdString(), CStr(why).ToUtf8()) << control;
    }

    // Whatever stands in the greyed field, no question comes and the run starts; the sample
    // keeps its own Po.
    EXPECT_FALSE(TypePoAndStart(wizard, "5000", true)) << asked;
    EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
    ASSERT_TRUE(sample);
    EXPECT_DOUBLE_EQ(sample->GetAnalysisCond()->PoAndT.GetPo().GetValue(), 760.0);
    EXPECT_EQ(sample->GetAnalysisCond()->PoAndT.PoType, 5);
    EXPECT_EQ(sample->GetAnalysisCond()->PoAndT.temperatureType, 1);
    RunUntilReview(wizard);
}

TEST_F(AnalysisPoAndBathDemoTest, AnImpossibleEnteredPoIsQuestionedAndDeclinedLeavesTheSamplesOwn)
{
    StartSystem();
    // A first run with an entered Po of 740 mmHg: the last run's Po is 740.
    const CFileSpec first = WriteWizardMethodSample("first.SMP", true);
    CAnalysisWizard* wizard = OpenWithSample(first, 0);
    ASSERT_NE(Page(wizard), nullptr);
    EXPECT_TRUE(Page(wizard)->GetDlgItem(CGasSelectSamplesSubEditor::kPoField)->isEnabled());
    TypePoAndStart(wizard, "740", true);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilReview(wizard);

    const CFileSpec spec = WriteWizardMethodSample("po.SMP", true);
    wizard = OpenWithSample(spec, 0);
    ASSERT_NE(Page(wizard), nullptr);
    EXPECT_DOUBLE_EQ(wizard->GetPagePo().GetValue(), 757.5) << "the page shows the sample's own Po";

    // 5000 mmHg for nitrogen at 77.3 K: questioned, with the p° a run there measures through
    // nitrogen's properties (ln p straight in 1/T between 728.701878 mmHg at 77 K and
    // 773.075401 at 77.5 K: 755.080 mmHg); declined, the run does not start and neither the
    // sample nor the page keeps it: both hold the sample's own 757.5 mmHg.
    ASSERT_TRUE(TypePoAndStart(wizard, "5000", false));
    EXPECT_NE(asked.find("5000.000 mmHg is not a saturation pressure of N2 near the bath temperature 77.300 K: N2 "
                         "has 755.080 mmHg there."),
              std::string::npos)
        << asked;
    EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    EXPECT_DOUBLE_EQ(wizard->GetPagePo().GetValue(), 757.5);
    auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
    ASSERT_TRUE(sample);
    EXPECT_DOUBLE_EQ(sample->GetAnalysisCond()->PoAndT.GetPo().GetValue(), 757.5);
    EXPECT_EQ(wizard->GetSamples()->CountSamples(), 1) << "the sample stays on its port";
    EXPECT_EQ(Page(wizard)->GetDlgItem(CGasSelectSamplesSubEditor::kPoField)->property("text").toString().toStdString(),
              "757.500");
}

// "p° calculated from temperature": the p° field shows the p° the run takes, greyed, as the
// analyser calculates it at the bath; at a bath the saturation table does not reach no run
// takes one, and the field shows none and says why in the words Start refuses the sample
// with (the scenario PoOptionsByKeys sees Start refuse it).
TEST_F(AnalysisPoAndBathDemoTest, APoCalculatedFromTheBathShowsTheRunsPoOrWhyThereIsNone)
{
    StartSystem();
    // At 77.3 K nitrogen's properties give ln p straight in 1/T between 728.701878 mmHg at
    // 77 K and 773.075401 at 77.5 K: 755.080 mmHg at the bath as the run sends it (77.3 in
    // single precision), worked by hand from the shipped N2 gas property file.
    CAnalysisWizard* wizard = OpenWithSample(WriteWizardMethodSample("calculated.SMP", false, 77.3), 0);
    ASSERT_NE(Page(wizard), nullptr);
    QWidget* field = Page(wizard)->GetDlgItem(CGasSelectSamplesSubEditor::kPoField);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(field->property("text").toString().toStdString(), "755.080") << "not the sample's stored 760.000";
    EXPECT_EQ(field->toolTip().toStdString(), CStr(38010u).ToUtf8());
    // Loaded again (as a change of units or the window's activation does), it shows the same.
    Page(wizard)->FindField(CGasSelectSamplesSubEditor::kPoField)->Load();
    EXPECT_EQ(field->property("text").toString().toStdString(), "755.080");
    // What the field shows reaches no sample: the run calculates its own.
    Page(wizard)->GetSubEditor()->StorePorts();
    auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
    ASSERT_TRUE(sample);
    EXPECT_DOUBLE_EQ(sample->GetAnalysisCond()->PoAndT.enteredPo.GetValue(), 760.0);

    // The bath turned to 60 K on the page (the bath Start stores into the sample), below the
    // saturation table: no run takes a p°, so the field shows none, and says why in the words
    // Start refuses the sample with.
    const CStr startSays = LoadFormat(6608) % std::wstring(L"mmHg");
    ASSERT_FALSE(startSays.IsEmpty());
    auto* bath = qobject_cast<QLineEdit*>(Page(wizard)->GetDlgItem(CGasSelectSamplesSubEditor::kBathField));
    ASSERT_NE(bath, nullptr);
    bath->setFocus();
    bath->selectAll();
    QTest::keyClicks(bath, QStringLiteral("60"));
    Page(wizard)->FindField(CGasSelectSamplesSubEditor::kBathField)->OnKillFocus(nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(field->property("text").toString().toStdString(), "");
    EXPECT_EQ(field->toolTip().toStdString(), CStr(LoadFormat(39990) % startSays.ToWide()).ToUtf8());
    Page(wizard)->FindField(CGasSelectSamplesSubEditor::kPoField)->Load();
    EXPECT_EQ(field->property("text").toString().toStdString(), "");
}

// A Po nitrogen has near 77.3 K starts the run without a question (below, for both runs).
// The simulated analyser measures the same Po on every port: the bath temperatures the two
// runs calculate from it are one, within what a bath temperature is known to.
TEST_F(AnalysisPoAndBathDemoTest, TwoRunsWhoseBathsLieTooCloseGiveNoHeatOfAdsorption)
{
    StartSystem();
    std::vector<CFileSpec> runs;
    for (int port : {0, 1}) {
        const CFileSpec spec = WriteWizardMethodSample("hoa" + std::to_string(port) + ".SMP");
        CAnalysisWizard* wizard = OpenWithSample(spec, port);
        ASSERT_NE(Page(wizard), nullptr);
        EXPECT_FALSE(TypePoAndStart(wizard, "760", true)) << asked;
        ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
        RunUntilReview(wizard);
        runs.push_back(spec);
    }
    CTwoSampleEditor editor;
    editor.files = runs;
    // A quantity both isotherms reach: the BET method's points go up to 0.3, where the
    // simulated sample holds about 33 cm3 STP/g.
    editor.quantity = 25.0;
    for (const CFileSpec& file : runs)
        editor.temperatures.push_back(ReadSampleBathTemperature(file));
    ASSERT_EQ(editor.temperatures.size(), 2u);
    const double apart = editor.temperatures[1] - editor.temperatures[0];
    EXPECT_LT(std::fabs(apart), 1e-9);

    shown->clear();
    CHOAReport report(&editor);
    EXPECT_FALSE(report.Calculate());
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_NE(shown->front().find("too close for a heat of adsorption"), std::string::npos) << shown->front();
    EXPECT_NE(shown->front().find("0.141 K apart"), std::string::npos) << shown->front();
}

}  // namespace VESTRA_TEST_FILE
