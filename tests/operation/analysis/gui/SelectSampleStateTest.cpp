// The analysis wizard's selection page in a real wizard frame, offscreen: the standard
// page's port choice and busy marks, the samples announced on the operation channel, the
// Po and bath temperature written into the samples, and the multi-port page's rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/CommOperationNotify.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "operation/analysis/gui/SelectSamplesSubEditors.h"
#include "operation/analysis/gui/WizardFrameBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardView.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kSelectionId = 1;

class TestFrame : public CWizardFrameBase {
public:
    TestFrame() : CWizardFrameBase(nullptr) {}
    void CreateHeader() override {}
};

// The wizard: the selection as its state 1, ending on key 3.
class TestWizard : public CWizzardHandler {
public:
    TestWizard(const SSelectPageData& page, CInstrument* instrument, EAnalysisKind kind)
        : page(page), instrument(instrument), kind(kind)
    {
        AddTransition(kSelectionId, 3, 0);
        SetState(nullptr, 0, false);
    }
    CWizzardState* CreateState(int id) override
    {
        return id == kSelectionId ? new CSelectSampleState(this, page, instrument, kind) : nullptr;
    }
    void OnButton1() override
    {
        ++checks;
        if (onChecks)
            onChecks();
    }
    std::function<void()> onChecks;
    SSelectPageData page;
    CInstrument* instrument;
    EAnalysisKind kind;
    int checks = 0;
};

// What the operation channel was told of each port.
class PortTexts : public CCommOperationNotify {
public:
    void OnPortTexts(int port, const CStr& text1, const CStr&, std::uint8_t) override
    {
        shown[port] = text1.ToUtf8();
    }
    std::map<int, std::string> shown;
};

// The questions the page asks, answered from a list (No when it runs out).
struct SQuestions {
    std::vector<std::string> asked;
    std::deque<int> answers;
};

class CAnsweringUI : public CLogUIInterface {
public:
    explicit CAnsweringUI(std::shared_ptr<SQuestions> questions) : m_questions(std::move(questions)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-select-sample-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_questions->asked.push_back(text.ToUtf8());
        if (m_questions->answers.empty())
            return CLogMessage::No;
        const int answer = m_questions->answers.front();
        m_questions->answers.pop_front();
        return answer;
    }

private:
    std::shared_ptr<SQuestions> m_questions;
};

class SelectSampleStateTest : public port_sample_test::CPortSampleFixture {
protected:
    void TearDown() override
    {
        delete wizard;
        delete frame;
        ClearOption(17);
        if (m_answering)
            CLogger::Replace(m_savedLogger);
        CPortSampleFixture::TearDown();
    }
    // The page's questions are answered from the list, in order.
    void Answer(std::deque<int> answers)
    {
        if (!m_answering) {
            m_savedLogger = CLogger::Replace();
            CLogger::Get()->AttachUI(std::make_unique<CAnsweringUI>(questions));
            m_answering = true;
        }
        questions->answers = std::move(answers);
    }
    std::shared_ptr<SQuestions> questions = std::make_shared<SQuestions>();

    // The page of the kind on an analyser of the port count.
    void Open(int ports, EAnalysisKind kind, std::vector<int> busy = {})
    {
        SetOption(17);
        config->SetNumPorts(static_cast<std::uint8_t>(ports));
        for (int port : busy)
            config->SetAnalysisPortInUse(port);
        instrument = std::make_unique<CInstrument>(nullptr, config);
        texts.Attach(instrument->GetOperation());
        samples = std::make_shared<CGasAnalysisSamplesData>(ports);
        samples->SetFileManager(&manager);
        for (auto& [port, sample] : held)
            samples->SetSample(port, sample);
        frame = new TestFrame;
        frame->CreateFrame(QRect(0, 0, 1100, 700));
        SSelectPageData page{samples, &destinationA, &destinationB, &po, &bath};
        wizard = new TestWizard(page, instrument.get(), kind);
        wizard->CreateWizzardView(frame);
        wizard->SetState(wizard->CreateState(kSelectionId), kSelectionId, true);
        state = dynamic_cast<CSelectSampleState*>(wizard->GetState());
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->GetView(), nullptr);
        view = state->GetView();
    }
    QWidget* Control(int id) const { return view->GetDlgItem(id); }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }
    std::shared_ptr<CGasAdsSample> GasSample(const std::string& name, const char* adsorptive, double samplePo)
    {
        std::shared_ptr<CGasAdsSample> sample = CreateGasAdsSample(manager, File(name), 4);
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr::FromUtf8(adsorptive));
        sample->GetAnalysisCond()->PoAndT.PoType = 0;
        sample->GetAnalysisCond()->PoAndT.SetPo(samplePo);
        sample->GetAnalysisCond()->PoAndT.enteredTemperature.SetRawValue(77.35);
        return sample;
    }

    statusviews::Host host;
    port_sample_test::CFakeShell shell;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    std::unique_ptr<CInstrument> instrument;
    PortTexts texts;
    std::shared_ptr<CGasAnalysisSamplesData> samples;
    std::map<int, std::shared_ptr<CSampleBase>> held;
    CReportDest destinationA;
    CReportDest destinationB;
    DPoPress po;
    DBathTemp bath;
    TestFrame* frame = nullptr;
    TestWizard* wizard = nullptr;
    CSelectSampleState* state = nullptr;
    CSelectSampleStateView* view = nullptr;

private:
    std::shared_ptr<CLogger> m_savedLogger;
    bool m_answering = false;
};

}  // namespace

TEST_F(SelectSampleStateTest, StandardPageStartsOnTheLastFreePort)
{
    Open(4, EAnalysisKind::Standard, {3});
    auto* editor = dynamic_cast<CSinglePortSubEditor*>(view->GetSubEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetSelectedPort(), 2);
    EXPECT_TRUE(Button(104)->isChecked());
    EXPECT_FALSE(Button(105)->isEnabled());  // port 4, busy in another window
    EXPECT_TRUE(Button(102)->isEnabled());
    EXPECT_FALSE(Button(105)->isHidden());
    EXPECT_TRUE(Button(106)->isHidden());
    EXPECT_TRUE(Button(107)->isHidden());
    EXPECT_TRUE(Control(750 + 4)->isHidden());   // the rows of ports 5 and 6
    EXPECT_TRUE(Control(800 + 5)->isHidden());
    EXPECT_FALSE(Control(750 + 3)->isHidden());
    EXPECT_FALSE(Control(2136)->isHidden());
    // Nothing chosen yet: no run can start.
    EXPECT_FALSE(wizard->IsButtonEnabled(1));

    // Another window freeing port 4 opens its button at once.
    config->ClearAnalysisPortInUse(3);
    EXPECT_TRUE(Button(105)->isEnabled());
}

// The page opens on the last port no other analysis uses, with the keyboard on that port's
// button, from which Tab goes to the port's own row (its sample file first).
struct SFreePortCase {
    std::vector<int> busy;  // ports in use by other analyses
    int port;               // the port the page opens on
};

class StandardPageOpeningTest : public SelectSampleStateTest, public ::testing::WithParamInterface<SFreePortCase> {};

TEST_P(StandardPageOpeningTest, OpensWithTheKeyboardOnTheLastFreePort)
{
    const SFreePortCase& c = GetParam();
    Open(6, EAnalysisKind::Standard, c.busy);
    auto* editor = dynamic_cast<CSinglePortSubEditor*>(view->GetSubEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetSelectedPort(), c.port);
    EXPECT_TRUE(Button(102 + c.port)->isChecked());
    // Shown and activated as the workspace does with a new window.
    frame->show();
    frame->activateWindow();
    frame->ActivateFrame();
    QApplication::processEvents();
    EXPECT_EQ(Button(102 + c.port)->window()->focusWidget(), Button(102 + c.port));
    QWidget* next = Button(102 + c.port)->nextInFocusChain();
    while (next && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, Control(750 + c.port));
}

// All free: port 6; port 6 in use: port 5; ports 4 to 6 in use: port 3; ports 1 and 6: port 5.
INSTANTIATE_TEST_SUITE_P(FreePorts, StandardPageOpeningTest,
                         ::testing::Values(SFreePortCase{{}, 5}, SFreePortCase{{5}, 4}, SFreePortCase{{3, 4, 5}, 2},
                                           SFreePortCase{{0, 5}, 4}));

TEST_F(SelectSampleStateTest, TheSampleMovesWithThePortButtons)
{
    const CFileSpec file = MakeSampleFile("moved.smp");
    Open(6, EAnalysisKind::Standard, {});
    EXPECT_TRUE(Control(2136)->isHidden());
    Button(103)->click();  // port 2
    shell.browseAnswer = {file};
    Button(600 + 1)->click();  // port 2's row
    ASSERT_NE(samples->GetSample(1).lock(), nullptr);
    EXPECT_TRUE(config->IsAnalysisPortInUse(1));
    EXPECT_TRUE(wizard->IsButtonEnabled(1));

    Button(106)->click();  // port 5
    EXPECT_EQ(samples->GetSample(1).lock(), nullptr);
    ASSERT_NE(samples->GetSample(4).lock(), nullptr);
    EXPECT_FALSE(config->IsAnalysisPortInUse(1));
    EXPECT_TRUE(config->IsAnalysisPortInUse(4));
    EXPECT_EQ(texts.shown[4], file.GetFullPath().ToUtf8());
    EXPECT_EQ(texts.shown[1], "");

    // Cancelling the page frees the port again and ends the wizard.
    wizard->OnButton(3);
    EXPECT_FALSE(config->IsAnalysisPortInUse(4));
    EXPECT_EQ(wizard->GetStateId(), -1);
    view = nullptr;
}

TEST_F(SelectSampleStateTest, DifferentAdsorptivesKeepTheirPoButTakeTheBathTemperature)
{
    for (const bool same : {false, true}) {
        SCOPED_TRACE(same ? "same adsorptive" : "two adsorptives");
        held.clear();
        held[0] = GasSample(same ? "a1.smp" : "a.smp", "N2", 760.0);
        held[2] = GasSample(same ? "b1.smp" : "b.smp", same ? "n2" : "Ar", 700.0);
        delete wizard;
        wizard = nullptr;
        delete frame;
        frame = nullptr;
        Open(6, EAnalysisKind::High);
        auto* editor = view->GetSubEditor();
        EXPECT_EQ(editor->SameAdsorptive(), same);
        EXPECT_EQ(Control(380)->isEnabled(), same);
        po.SetRawValue(745.0);
        view->FindField(380)->Load();
        auto* bathEdit = qobject_cast<QLineEdit*>(Control(383));
        ASSERT_NE(bathEdit, nullptr);
        bathEdit->setText(QStringLiteral("80"));
        editor->StorePorts();
        const auto& first = std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT;
        const auto& second = std::dynamic_pointer_cast<CGasAdsSample>(held[2])->GetAnalysisCond()->PoAndT;
        EXPECT_DOUBLE_EQ(first.GetPo().GetValue(), same ? 745.0 : 760.0);
        EXPECT_DOUBLE_EQ(second.GetPo().GetValue(), same ? 745.0 : 700.0);
        EXPECT_NEAR(first.enteredTemperature.GetValue(), bath.GetValue(), 1e-9);
        EXPECT_NEAR(second.enteredTemperature.GetValue(), bath.GetValue(), 1e-9);
        EXPECT_NE(bath.GetValue(), 77.35);
    }
}

TEST_F(SelectSampleStateTest, MultiPortPagesShowOneRowPerPortTheKindRuns)
{
    struct Case {
        int ports;
        EAnalysisKind kind;
        int rows;
    };
    // The full page first: the others' fields below the rows sit higher by the rows left out.
    const Case cases[] = {{6, EAnalysisKind::Micropore, 6}, {6, EAnalysisKind::Krypton, 5}, {4, EAnalysisKind::High, 4}};
    int fullPoTop = 0;
    int fullReportsTop = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ports * 10 + c.rows);
        delete wizard;
        wizard = nullptr;
        delete frame;
        frame = nullptr;
        Open(c.ports, c.kind);
        auto* editor = dynamic_cast<CMultiPortSubEditor*>(view->GetSubEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetRowCount(), c.rows);
        for (int port = 0; port < 6; ++port) {
            EXPECT_EQ(Control(750 + port)->isHidden(), port >= c.rows) << port;
            EXPECT_EQ(Control(326 + port)->isHidden(), port >= c.rows) << port;
        }
        EXPECT_EQ(Control(2136)->isHidden(), c.ports == 6);
        const int rowStep = Control(751)->y() - Control(750)->y();
        if (c.rows == 6) {
            fullPoTop = Control(380)->y();
            fullReportsTop = Control(1460)->y();
        } else {
            EXPECT_EQ(Control(380)->y(), fullPoTop - (6 - c.rows) * rowStep);
            EXPECT_EQ(Control(1460)->y(), fullReportsTop - (6 - c.rows) * rowStep);
        }
    }
}

TEST_F(SelectSampleStateTest, ReportButtonEditsCopiesOfBothDestinations)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        delete wizard;
        wizard = nullptr;
        delete frame;
        frame = nullptr;
        destinationA.SetOutputSwitch(0);
        destinationB.SetExportSwitch(0);
        Open(6, EAnalysisKind::Standard);
        std::string caption;
        testgui::RunWhileModal([&] { Button(1460)->click(); return 0; }, [&](QWidget* window) {
            QAbstractButton* output = nullptr;
            QAbstractButton* exportSwitch = nullptr;
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (platform::ControlIdOf(button) == 1460)
                    output = button;
                if (platform::ControlIdOf(button) == 1461)
                    exportSwitch = button;
            }
            ASSERT_NE(output, nullptr);
            ASSERT_NE(exportSwitch, nullptr);
            caption = output->text().toStdString();
            output->click();
            exportSwitch->click();
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(button) == (ok ? CVXFormDialog::kOkButtonId : CVXFormDialog::IDCANCEL)) {
                    button->click();
                    break;
                }
        });
        EXPECT_EQ(caption, statusviews::Text(8112u));
        EXPECT_EQ(destinationA.GetOutputSwitch(), ok ? 1 : 0);
        EXPECT_EQ(destinationB.GetExportSwitch(), ok ? 1 : 0);
    }
}

TEST_F(SelectSampleStateTest, ButtonOneNeedsTheSamplesCommittedButtonThreeClearsTheRunsGases)
{
    const CFileSpec file = MakeSampleFile("held.smp");
    Open(6, EAnalysisKind::High);
    samples->OpenPortSample(0, file, 4, true, 0);
    auto sample = samples->GetSample(0).lock();
    port_sample_test::CFakeWindow window(sample.get());
    shell.windows[file.GetFullPath().ToUtf8()] = &window;
    window.refuseClose = true;
    wizard->OnButton(1);
    EXPECT_EQ(wizard->checks, 0);  // the sample's window would not close
    window.refuseClose = false;
    wizard->OnButton(1);
    EXPECT_EQ(wizard->checks, 1);
    shell.windows.clear();

    config->SetAnalysisGasName(CStr(u"N2"));
    config->SetSecondAnalysisGasName(CStr(u"N2"));
    wizard->OnButton(3);
    EXPECT_TRUE(config->GetAnalysisGasName().IsEmpty());
    EXPECT_TRUE(config->GetSecondAnalysisGasName().IsEmpty());
    EXPECT_EQ(wizard->GetStateId(), -1);
}

// Start puts the page's values into its samples and leaves writing them to the wizard's
// checks: a Po the checks question and the operator refuses never reaches a file, not even
// while the question is open.
TEST_F(SelectSampleStateTest, StartPutsThePagesPoIntoTheSamplesButNotIntoTheirFiles)
{
    auto sample = GasSample("start.smp", "N2", 760.0);
    ASSERT_NE(sample->Save(CFileSpec()), 0);
    const CFileSpec file = sample->GetFileSpec();
    held[0] = sample;
    Open(6, EAnalysisKind::High);
    auto* poEdit = qobject_cast<QLineEdit*>(Control(380));
    ASSERT_NE(poEdit, nullptr);
    poEdit->setText(QStringLiteral("5000"));
    double inTheSample = 0.0;
    bool inTheFile = true;
    wizard->onChecks = [&] {
        inTheSample = sample->GetAnalysisCond()->PoAndT.GetPo().GetValue();
        inTheFile = port_sample_test::FileHoldsDouble(file, 5000.0);
    };
    wizard->OnButton(1);
    ASSERT_EQ(wizard->checks, 1);
    EXPECT_DOUBLE_EQ(inTheSample, 5000.0);
    EXPECT_FALSE(inTheFile) << "the file when the checks run";
}

// A page announces its samples on the channel for the status views; left without a run
// (its Cancel, or the window closed) it takes back what it announced, and it never blanks
// a port it did not announce, which may show another window's run.
TEST_F(SelectSampleStateTest, ALeftPageTakesBackItsSamplesAndNoOtherWindowsRun)
{
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "Cancel" : "window closed");
        held.clear();
        held[0] = GasSample(cancelled ? "kr.smp" : "kr1.smp", "Kr", 2.5);
        delete wizard;
        wizard = nullptr;
        delete frame;
        frame = nullptr;
        Open(6, EAnalysisKind::Krypton);
        const std::string chosen = held[0]->GetFileSpec().GetFullPath().ToUtf8();
        EXPECT_EQ(texts.shown[0], chosen);
        // Another window's run on a port of the page without a sample, then a refresh.
        instrument->GetOperation()->SetPortTexts(3, CStr(u"/data/other.smp"), CStr(u"other"), 0);
        view->LoadFields();
        EXPECT_EQ(texts.shown[3], "/data/other.smp");
        if (cancelled)
            wizard->OnButton(3);
        else
            wizard->Deactivate();
        view = nullptr;
        EXPECT_EQ(texts.shown[0], "");
        EXPECT_EQ(texts.shown[3], "/data/other.smp");
    }
}

// The multi-port pages (the krypton one among them) name a sample on the unit's status
// window as soon as it is chosen on a row, as the standard page does, and take it back
// when it is removed from the row.
TEST_F(SelectSampleStateTest, AMultiPortRowsChosenSampleIsAnnouncedAtOnce)
{
    for (const EAnalysisKind kind : {EAnalysisKind::Krypton, EAnalysisKind::High}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const CFileSpec file = MakeSampleFile(kind == EAnalysisKind::Krypton ? "kr2.smp" : "high2.smp");
        delete wizard;
        wizard = nullptr;
        delete frame;
        frame = nullptr;
        texts.shown.clear();
        Open(6, kind);
        shell.browseAnswer = {file};
        Button(600 + 1)->click();  // port 2's Choose...
        ASSERT_NE(samples->GetSample(1).lock(), nullptr);
        EXPECT_EQ(texts.shown[1], file.GetFullPath().ToUtf8());
        Button(700 + 1)->click();  // port 2's Remove
        EXPECT_EQ(samples->GetSample(1).lock(), nullptr);
        EXPECT_EQ(texts.shown[1], "");
    }
}

TEST_F(SelectSampleStateTest, TheStandardPageShowsThePoAndBathTemperatureOfItsSample)
{
    held[0] = GasSample("own.smp", "N2", 742.5);
    std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT.enteredTemperature.SetRawValue(87.3);
    Open(6, EAnalysisKind::Standard);
    auto* editor = dynamic_cast<CSinglePortSubEditor*>(view->GetSubEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetSelectedPort(), 0);  // the page keeps the port of the sample it holds
    Button(104)->click();                      // to port 3
    EXPECT_EQ(samples->GetSample(2).lock(), held[0]);
    EXPECT_DOUBLE_EQ(po.GetValue(), 742.5);
    EXPECT_DOUBLE_EQ(bath.GetValue(), 87.3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(380))->text().toStdString(), "742.500");
    EXPECT_TRUE(Control(380)->isEnabled());
}

// The Method Wizard's methods measure Po and calculate the bath temperature from it: a Po
// or a bath temperature typed on the page would not be the one the run keeps, so neither
// field takes one for such a sample, each says why, and the write-back leaves the sample's
// values as they are; a sample that takes them as entered gets the fields back.
TEST_F(SelectSampleStateTest, ThePoAndBathTemperatureTakeNoEntryWhereTheRunMeasuresOrCalculatesThem)
{
    held[0] = GasSample("measured.smp", "N2", 760.0);
    PoAndTDC& conditions = std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT;
    conditions.PoType = 5;
    conditions.temperatureType = 1;
    conditions.SetPo(758.0);
    Open(6, EAnalysisKind::Standard);
    const std::string why = statusviews::Text(36238u);
    const std::string whyPo = statusviews::Text(38010u);
    ASSERT_FALSE(why.empty());
    ASSERT_FALSE(whyPo.empty());
    EXPECT_FALSE(Control(383)->isEnabled());
    EXPECT_FALSE(Control(384)->isEnabled());
    EXPECT_EQ(Control(383)->toolTip().toStdString(), why);
    EXPECT_EQ(Control(384)->toolTip().toStdString(), why);
    EXPECT_FALSE(Control(380)->isEnabled()) << "Po measured at each point";
    EXPECT_EQ(Control(380)->toolTip().toStdString(), whyPo);
    // A greyed field shows what the run uses: no typed value, and not the Po the sample
    // once held either (the run measures its own).
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(380))->text().toStdString(), "");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(383))->text().toStdString(), "");

    // What stands in the greyed fields reaches no sample.
    qobject_cast<QLineEdit*>(Control(380))->setText(QStringLiteral("5000"));
    qobject_cast<QLineEdit*>(Control(383))->setText(QStringLiteral("80"));
    view->GetSubEditor()->StorePorts();
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 758.0);
    EXPECT_DOUBLE_EQ(conditions.enteredTemperature.GetValue(), 77.35);

    conditions.PoType = 0;
    conditions.temperatureType = 0;
    view->GetSubEditor()->Reload();
    for (int id : {380, 383, 384}) {
        EXPECT_TRUE(Control(id)->isEnabled()) << id;
        EXPECT_TRUE(Control(id)->toolTip().isEmpty()) << id;
    }
    // Taking an entry again, the fields show a value again.
    for (int id : {380, 383})
        EXPECT_FALSE(qobject_cast<QLineEdit*>(Control(id))->text().isEmpty()) << id;
}

// p° calculated from the bath temperature: the run takes the adsorptive's p° at that
// temperature, never an entered one, so the greyed field shows that p° (not the sample's
// stored 760) and says why, while the bath temperature it is calculated from takes an entry.
// The adsorptive's saturation table holds 759.833 mmHg at the bath, 77.35 K.
TEST_F(SelectSampleStateTest, APoCalculatedFromTheBathTemperatureShowsNoEnteredPo)
{
    held[0] = GasSample("fromtemperature.smp", "N2", 760.0);
    PoAndTDC& conditions = std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT;
    conditions.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
    conditions.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    Open(6, EAnalysisKind::Standard);
    EXPECT_FALSE(Control(380)->isEnabled());
    EXPECT_EQ(Control(380)->toolTip().toStdString(), statusviews::Text(38010u));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(380))->text().toStdString(), "759.833");
    EXPECT_TRUE(Control(383)->isEnabled());
    qobject_cast<QLineEdit*>(Control(380))->setText(QStringLiteral("900"));
    view->GetSubEditor()->StorePorts();
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 760.0);
}

// The bath typed on the page is the one Start takes: the greyed p° and its reason follow it
// as the field is left (Tab), before Start. At 60 K the saturation table gives no p°, which
// Start refuses; at 77.35 K it gives 759.833 mmHg; back at 60 K the refusal again.
TEST_F(SelectSampleStateTest, TheGreyedPoAndItsReasonFollowTheBathTypedOnThePage)
{
    held[0] = GasSample("coldbath.smp", "N2", 760.0);
    PoAndTDC& conditions = std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT;
    conditions.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
    conditions.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    conditions.enteredTemperature.SetRawValue(60.0);
    Open(6, EAnalysisKind::Standard);
    auto* poText = qobject_cast<QLineEdit*>(Control(380));
    const std::string refuses = "Start refuses the chosen sample, so no run takes a p°: ";
    // Typed as a user types, then left by Tab.
    const auto typeBath = [&](const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(Control(383));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        view->FindField(383)->OnKillFocus(nullptr);
    };
    EXPECT_EQ(poText->text().toStdString(), "");
    EXPECT_EQ(Control(380)->toolTip().toStdString().rfind(refuses, 0), 0u) << Control(380)->toolTip().toStdString();

    typeBath("77.35");
    EXPECT_EQ(poText->text().toStdString(), "759.833");
    EXPECT_EQ(Control(380)->toolTip().toStdString(), statusviews::Text(38010u));
    EXPECT_DOUBLE_EQ(conditions.enteredTemperature.GetValue(), 60.0) << "stored only at Start";

    typeBath("60");
    EXPECT_EQ(poText->text().toStdString(), "");
    EXPECT_EQ(Control(380)->toolTip().toStdString().rfind(refuses, 0), 0u) << Control(380)->toolTip().toStdString();

    typeBath("77.35");
    view->GetSubEditor()->StorePorts();
    EXPECT_DOUBLE_EQ(conditions.enteredTemperature.GetValue(), 77.35);
}

// The greyed p° is a text in the pressure unit it was made in: a units change makes it again,
// 759.833 mmHg = 101.302 kPa (x 0.133322).
TEST_F(SelectSampleStateTest, TheGreyedPoFollowsAUnitsChange)
{
    held[0] = GasSample("units.smp", "N2", 760.0);
    PoAndTDC& conditions = std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond()->PoAndT;
    conditions.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
    conditions.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    Open(6, EAnalysisKind::Standard);
    auto* poText = qobject_cast<QLineEdit*>(Control(380));
    ASSERT_EQ(poText->text().toStdString(), "759.833");
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), 32);  // kPa
    CBaseUnitsNotify::NotifyUnitsChanged();
    const std::string inKPa = poText->text().toStdString();
    GetBaseUnits().RestoreDefaults();
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(inKPa.substr(0, 7), "101.302");
    EXPECT_EQ(poText->text().toStdString(), "759.833");
}

// "Absolute pressures" ticked: the analyser runs the table without p°, and the run's relative
// pressures are reduced with the entered p°. The page shows that p° and takes an entry for it,
// which the run then uses.
TEST_F(SelectSampleStateTest, AnAbsoluteRunShowsAndTakesTheEnteredPoItIsReducedWith)
{
    held[0] = GasSample("absolute.smp", "N2", 760.0);
    CGasAdsAnalysisCond& conditions = *std::dynamic_pointer_cast<CGasAdsSample>(held[0])->GetAnalysisCond();
    conditions.AbsolutePressure = 1;
    Open(6, EAnalysisKind::Standard);
    EXPECT_TRUE(Control(380)->isEnabled());
    EXPECT_TRUE(Control(380)->toolTip().isEmpty());
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(380))->text().toStdString(), "760.000");
    qobject_cast<QLineEdit*>(Control(380))->setText(QStringLiteral("745"));
    view->GetSubEditor()->StorePorts();
    EXPECT_DOUBLE_EQ(conditions.PoAndT.enteredPo.GetValue(), 745.0);
}

// Without a sample the field takes no entry either, and says why: the sample that comes to
// the port brings its own bath temperature, to which a typed one would give way unseen. A
// sample that comes opens it when its run takes the entered temperature, and leaves it
// greyed when its run calculates it.
TEST_F(SelectSampleStateTest, TheBathTemperatureTakesAnEntryOnlyOnceASampleThatUsesItIsChosen)
{
    Open(6, EAnalysisKind::Standard);
    auto* editor = dynamic_cast<CSinglePortSubEditor*>(view->GetSubEditor());
    ASSERT_NE(editor, nullptr);
    const std::string why = statusviews::Text(36263u);
    ASSERT_FALSE(why.empty());
    EXPECT_FALSE(Control(383)->isEnabled());
    EXPECT_EQ(Control(383)->toolTip().toStdString(), why);
    const int port = editor->GetSelectedPort();
    for (const bool calculated : {true, false}) {
        SCOPED_TRACE(calculated ? "calculated from Po" : "entered");
        auto sample = GasSample(calculated ? "calculated.smp" : "entered.smp", "N2", 760.0);
        PoAndTDC& conditions = sample->GetAnalysisCond()->PoAndT;
        conditions.PoType = calculated ? 5 : 0;
        conditions.temperatureType = calculated ? 1 : 0;
        samples->SetSample(port, sample);
        editor->OnPortChanged(port);
        EXPECT_EQ(Control(383)->isEnabled(), !calculated);
        EXPECT_EQ(Control(383)->toolTip().toStdString(), calculated ? statusviews::Text(36238u) : std::string());
    }
}

// The rows of the standard page: only the selected port's row is marked (open), so the row
// the sample goes to is the one shown open; the other rows' choose buttons stay usable.
TEST_F(SelectSampleStateTest, OnlyTheSelectedPortsRowIsMarked)
{
    const CFileSpec file = MakeSampleFile("marked.smp");
    Open(6, EAnalysisKind::Standard, {});
    for (int port = 0; port < 6; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(Control(750 + port)->isEnabled(), port == 5);
        EXPECT_TRUE(Control(600 + port)->isEnabled());
    }
    Button(103)->click();  // port 2
    for (int port = 0; port < 6; ++port)
        EXPECT_EQ(Control(750 + port)->isEnabled(), port == 1) << port;
    shell.browseAnswer = {file};
    Button(600 + 1)->click();
    ASSERT_NE(samples->GetSample(1).lock(), nullptr);
    EXPECT_TRUE(Control(750 + 1)->isEnabled());
    EXPECT_TRUE(Control(800 + 1)->isEnabled()) << "the marked row's sample can be named";
    EXPECT_FALSE(Control(800 + 5)->isEnabled());
}

// Every row is its port's: it is led by the port's button, and its file buttons act on
// that port, which becomes the run's port; a row of a port another window holds offers
// no file buttons.
TEST_F(SelectSampleStateTest, EachRowsButtonsFillTheirOwnRowLabelledWithItsPort)
{
    const CFileSpec first = MakeSampleFile("first.smp");
    const CFileSpec second = MakeSampleFile("second.smp");
    Open(6, EAnalysisKind::Standard, {3});
    for (int port = 0; port < 6; ++port) {
        SCOPED_TRACE(port);
        QAbstractButton* label = Button(102 + port);
        QWidget* file = Control(750 + port);
        EXPECT_EQ(label->text().toStdString(), "Port " + std::to_string(port + 1));
        EXPECT_LT(label->geometry().right(), file->geometry().left()) << "the port leads its row";
        EXPECT_LT(std::abs(label->geometry().center().y() - file->geometry().center().y()), file->height() / 2);
        EXPECT_EQ(Control(600 + port)->isEnabled(), port != 3);
        EXPECT_EQ(Control(550 + port)->isEnabled(), port != 3);
    }
    ASSERT_TRUE(Button(107)->isChecked());  // the last free port

    // Choose... on the first row: the sample goes on port 1, which becomes the run's port.
    shell.browseAnswer = {first};
    Button(600)->click();
    ASSERT_NE(samples->GetSample(0).lock(), nullptr);
    EXPECT_EQ(samples->GetPortFileSpec(0), first);
    EXPECT_TRUE(Button(102)->isChecked());
    EXPECT_TRUE(config->IsAnalysisPortInUse(0));
    EXPECT_FALSE(config->IsAnalysisPortInUse(5));
    for (int port = 1; port < 6; ++port)
        EXPECT_EQ(samples->GetSample(port).lock(), nullptr) << port;

    // Choose... on the third row: asked first (the page runs one port), then the page's one
    // sample is the new one, on port 3.
    Answer({CLogMessage::Yes});
    shell.browseAnswer = {second};
    Button(602)->click();
    EXPECT_EQ(questions->asked.size(), 1u);
    EXPECT_EQ(samples->GetSample(0).lock(), nullptr);
    ASSERT_NE(samples->GetSample(2).lock(), nullptr);
    EXPECT_EQ(samples->GetPortFileSpec(2), second);
    EXPECT_TRUE(Button(104)->isChecked());
    EXPECT_FALSE(config->IsAnalysisPortInUse(0));
    EXPECT_TRUE(config->IsAnalysisPortInUse(2));

    // The busy port's row does nothing even when its button is reached.
    auto* editor = dynamic_cast<CSinglePortSubEditor*>(view->GetSubEditor());
    ASSERT_NE(editor, nullptr);
    zEvent click{};
    click.id = 600 + 3;
    editor->OnChooseClicked(&click);
    EXPECT_EQ(editor->GetSelectedPort(), 2);
    EXPECT_EQ(samples->GetPortFileSpec(2), second);
}

// Tab from the chosen port's button goes to that port's own row: its file, New and
// Choose..., before any other row's buttons; the order follows the port chosen.
TEST_F(SelectSampleStateTest, TabFromThePortGoesToItsOwnRow)
{
    Open(6, EAnalysisKind::Standard, {});
    auto* instance = platform::DialogTemplateInstance::FromHost(view->GetWnd());
    ASSERT_NE(instance, nullptr);
    // The ids of the next tab stops after the widget, as Tab walks them.
    const auto tabStops = [&](QWidget* from, int count) {
        std::vector<int> ids;
        for (QWidget* at = from; count-- > 0;) {
            at = instance->GetNextTabItem(at);
            ids.push_back(platform::ControlIdOf(at));
        }
        return ids;
    };
    for (int port : {2, 5, 0}) {
        SCOPED_TRACE(port);
        Button(102 + port)->click();
        ASSERT_TRUE(Button(102 + port)->isChecked());
        const std::vector<int> stops = tabStops(Button(102 + port), 3);
        EXPECT_EQ(stops, (std::vector<int>{750 + port, 550 + port, 600 + port}));
        // Qt's own Tab goes the same way.
        QWidget* next = Button(102 + port)->nextInFocusChain();
        while (next && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, Control(750 + port));
    }
}

// The standard page runs one port: a row's New or Choose... on another port while a port
// has the user's sample asks first, names both ports and the sample, and keeps the sample
// on No; a file dialog cancelled after Yes keeps it too. Nothing is dropped unasked.
TEST_F(SelectSampleStateTest, AnotherRowsButtonAsksBeforeThePortsSampleIsLeftOut)
{
    const CFileSpec first = MakeSampleFile("first.smp");
    const CFileSpec second = MakeSampleFile("second.smp");
    Open(6, EAnalysisKind::Standard, {});
    Answer({});
    shell.browseAnswer = {first};
    Button(600)->click();  // Choose... on port 1: nothing to ask
    ASSERT_EQ(samples->GetPortFileSpec(0), first);
    EXPECT_TRUE(questions->asked.empty());

    struct Case {
        const char* name;
        int button;  // New or Choose... of port 2's row
        int answer;
        bool cancelBrowse;
    };
    const Case cases[] = {
        {"New, answered No", 550 + 1, CLogMessage::No, false},
        {"Choose..., answered No", 600 + 1, CLogMessage::No, false},
        {"Choose..., Yes, file dialog cancelled", 600 + 1, CLogMessage::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions->asked.clear();
        Answer({c.answer});
        shell.browseAnswer = {second};
        shell.browseCancelled = c.cancelBrowse;
        Button(c.button)->click();
        ASSERT_EQ(questions->asked.size(), 1u);
        const std::string& asked = questions->asked.front();
        EXPECT_NE(asked.find("one port at a time"), std::string::npos) << asked;
        EXPECT_NE(asked.find("port 1"), std::string::npos) << asked;
        EXPECT_NE(asked.find("first.smp"), std::string::npos) << asked;
        EXPECT_NE(asked.find("port 2"), std::string::npos) << asked;
        // The user's sample stays where he put it, and so does the run.
        EXPECT_EQ(samples->GetPortFileSpec(0), first);
        EXPECT_NE(samples->GetSample(0).lock(), nullptr);
        EXPECT_EQ(samples->GetSample(1).lock(), nullptr);
        EXPECT_TRUE(Button(102)->isChecked());
        EXPECT_TRUE(config->IsAnalysisPortInUse(0));
        EXPECT_FALSE(config->IsAnalysisPortInUse(1));
        EXPECT_EQ(texts.shown[0], first.GetFullPath().ToUtf8());
    }
    shell.browseCancelled = false;

    // Yes: the new choice is the page's one sample, on port 2.
    questions->asked.clear();
    Answer({CLogMessage::Yes});
    shell.browseAnswer = {second};
    Button(600 + 1)->click();
    EXPECT_EQ(questions->asked.size(), 1u);
    EXPECT_EQ(samples->GetSample(0).lock(), nullptr);
    EXPECT_EQ(samples->GetPortFileSpec(1), second);
    EXPECT_TRUE(Button(103)->isChecked());
    EXPECT_TRUE(config->IsAnalysisPortInUse(1));
    EXPECT_FALSE(config->IsAnalysisPortInUse(0));

    // Moving the run with the port buttons takes the sample along: nothing to ask.
    questions->asked.clear();
    Button(104)->click();
    EXPECT_TRUE(questions->asked.empty());
    EXPECT_EQ(samples->GetPortFileSpec(2), second);
}

}  // namespace VESTRA_TEST_FILE
