// The first page of the service-test wizards over a program folder of its own (template
// folder "service/template", user-diagnostic folder "service/userdiag"): in user
// diagnostics choosing a stored test names the run file after its file-name code, the
// unit's serial number and the wizard's counter, and Next makes that file with the test's
// set-up and lines 2 and 3 emptied (line 2 then takes the operator's text), advancing the
// counter; button 1 follows the choice and the fields' errors; the service tests' report
// dialog works on a copy taken back only on OK; each template has its fields.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "platform/ProgramFolder.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/ports/gui/AnalysisSamplesSubEditor.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSampleInfo.h"
#include "service/gui/ServiceTestSelectSamplesState.h"
#include "service/gui/ServiceTestSelectSamplesStateView.h"
#include "service/gui/ServiceTestWizard.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "tests/support/ModalSteps.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/runonce/RunOnceScope.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

using State = CServiceTestSelectSamplesState;
using View = CServiceTestSelectSamplesStateView;

// A unit named "DEMO" whose data file lies in the test's folder.
class CDemoUnit : public CInstConfigBase {
public:
    explicit CDemoUnit(CFileSpec file) : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0), m_file(std::move(file)) {}
    CFileSpec GetScheduleFile() const override { return m_file; }
    CStr GetSerial() const override { return CStr(u"DEMO"); }

private:
    CFileSpec m_file;
};

// A wizard that keeps the keys its state sends instead of moving on.
template <class Wizard>
class CKeyKeepingWizard : public Wizard {
public:
    using Wizard::Wizard;
    void OnKey(int key) override { keys.push_back(key); }
    std::vector<int> keys;
};
using CUserDiag = CKeyKeepingWizard<CUserDiagWizard>;
using CServiceTest = CKeyKeepingWizard<CServiceTestWizard>;

QString Shown(View& view, int id)
{
    QWidget* control = view.GetDlgItem(id);
    return control ? platform::GetWindowText(control) : QString();
}

QWidget* ChildWithId(QWidget* parent, int id)
{
    for (QWidget* child : parent->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

class ServiceTestSelectSamplesStateViewTest : public scr_document::ScrDocumentTest {
protected:
    ServiceTestSelectSamplesStateViewTest() : m_savedFolder(platform::ProgramFolder())
    {
        const char* home = std::getenv("XDG_CONFIG_HOME");
        m_savedConfigHome = home ? home : "";
        m_hadConfigHome = home != nullptr;
        setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
        platform::SetProgramFolder(folder.Path(), "vestra");
        for (const char* sub : {"service/template", "service/userdiag"})
            fs::create_directories(folder.Path() / sub);
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        // File lists show this program's files, as in the program.
        Files().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"), 1)});
    }
    ~ServiceTestSelectSamplesStateViewTest() override
    {
        delete frame.data();
        state.reset();
        userDiag.reset();
        serviceTest.reset();
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
        if (m_hadConfigHome)
            setenv("XDG_CONFIG_HOME", m_savedConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    CFileManager& Files() { return subsystem->GetFileManager(); }
    fs::path Template(const std::string& name) const { return folder.Path() / "service/template" / name; }
    fs::path UserDiag(const std::string& name) const { return folder.Path() / "service/userdiag" / name; }
    static CFileSpec Spec(const fs::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

    // A stored test: code "DS", lines "Leak test", "Ann", "Third", a comment, the scheduled
    // flag and number 7, a script of one store-recording step and a log report.
    void WriteTemplate(const fs::path& path, CScrServiceTestKind kind = CScrServiceTestKind::kAnalyser)
    {
        CScrSample document(kind, &Files(), Spec(path), 10, true);
        ASSERT_TRUE(document.IsComplete());
        CScrSampleInfo& info = *document.GetSampleInfo();
        info.m_codeText = CStr(u"DS");
        info.SetDescription(1, CStr(u"Leak test"));
        info.SetDescription(2, CStr(u"Ann"));
        info.SetDescription(3, CStr(u"Third"));
        info.m_comment = CStr(u"Checks the manifold");
        info.SetFlag(true);
        info.SetNumber(7);
        CScrAnlScript& script = document.GetAnalysisCond()->GetScript();
        auto store = std::make_unique<CScrAnlStoreRecording>();
        store->data.name = CStr(u"Continuous");
        store->data.flags[0] = 1;
        store->RegisterRecording(script.GetRecordingRegistry());
        script.InsertStep(std::move(store), 0);
        std::unique_ptr<CScrRpt> log = std::make_unique<CScrRptLog>();
        document.GetScrReportOpt()->GetList().InsertAt(log, 0);
        ASSERT_NE(document.Save(CFileSpec()), 0);
    }

    State& UserDiagState()
    {
        userDiag = std::make_unique<CUserDiag>(2, &channel, config, &Files());
        state = std::make_unique<State>(userDiag.get(), userDiag->GetSamples(), config, 2);
        return *state;
    }
    State& ServiceTestState()
    {
        serviceTest = std::make_unique<CServiceTest>(0, &channel, config, true, &Files());
        state = std::make_unique<State>(serviceTest.get(), serviceTest->GetSamples(), config, 0);
        return *state;
    }
    View& MakeView()
    {
        frame = new CVXViewFrame;
        frame->resize(900, 600);
        frame->show();
        return *new View(frame, state.get());
    }
    // The combo's entry of the file, chosen as the operator chooses it.
    static void Choose(View& view, const fs::path& file)
    {
        CFileSelectComboField* combo = view.GetFileCombo();
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i) {
            combo->SelectItem(i, true);
            CFileSpec listed;
            if (combo->GetSelectedFile(listed) && listed == Spec(file)) {
                view.OnFileChosen();
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << file;
    }
    static void Type(View& view, int id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(view.GetDlgItem(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The text put into the edit and the focus moved on, as the operator leaves the field.
    void Leave(View& view, int id, const QString& text)
    {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        auto* edit = qobject_cast<QLineEdit*>(view.GetDlgItem(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QApplication::processEvents();
        // The last character typed, so that the edit counts as changed by the operator.
        edit->setText(text.chopped(1));
        edit->end(false);
        QTest::keyClicks(edit, text.right(1));
        view.GetDlgItem(1443)->setFocus();
        QApplication::processEvents();
    }

    CFileSpec settings{CStr::FromUtf8((folder.Path() / "vestra.INI").string())};
    std::unique_ptr<CFileSubsystem> subsystem;
    CScrCommTransport channel{nullptr, 4};
    std::shared_ptr<CDemoUnit> config = std::make_shared<CDemoUnit>(SpecOf("DEMO.sst"));
    std::unique_ptr<CUserDiag> userDiag;
    std::unique_ptr<CServiceTest> serviceTest;
    std::unique_ptr<State> state;
    QPointer<CVXViewFrame> frame;

private:
    fs::path m_savedFolder;
    std::string m_savedConfigHome;
    bool m_hadConfigHome = false;
};

}  // namespace

TEST_F(ServiceTestSelectSamplesStateViewTest, ChoosingATestMakesTheNextNumberedFileWithItsSetUp)
{
    WriteTemplate(Template("Leak.SVT"));
    // A run file of the number the wizard holds exists already: the next one is taken.
    { std::ofstream(UserDiag("DSDEMO00000.SVT")) << "taken"; }
    State& s = UserDiagState();
    View& view = MakeView();
    EXPECT_EQ(view.GetTemplateId(), 1221u);
    // Nothing chosen yet: no entry selected, button 1 off.
    ASSERT_EQ(view.GetFileCombo()->GetCount(), 1);
    EXPECT_EQ(view.GetFileCombo()->GetSelectedIndex(), -1);
    EXPECT_FALSE(userDiag->IsButtonEnabled(1));
    EXPECT_EQ(State::NewFileText(), CStr());

    Choose(view, Template("Leak.SVT"));
    EXPECT_EQ(s.GetTemplateFile(), Spec(Template("Leak.SVT")));
    EXPECT_EQ(s.GetNewFile(), Spec(UserDiag("DSDEMO00001.SVT")));
    EXPECT_EQ(s.GetFileCounter(), 1);
    EXPECT_EQ(Shown(view, View::kNewFileName), QStringLiteral("DSDEMO00001"));
    EXPECT_EQ(State::NewFileText(), CStr(u"Ann"));
    EXPECT_EQ(Shown(view, View::kNewFileText), QStringLiteral("Ann"));
    EXPECT_EQ(Shown(view, View::kCommentControl), QStringLiteral("Checks the manifold"));
    EXPECT_EQ(Shown(view, View::kNumberControl), QStringLiteral("7"));
    EXPECT_EQ(Shown(view, 1669), ToQString(CStr(2168u)));
    EXPECT_TRUE(userDiag->IsButtonEnabled(1));
    EXPECT_EQ(userDiag->GetSamples()->GetReadyFlag(), 1);

    // The operator names the file; Next makes it, puts it on port 0 and moves on.
    Type(view, View::kNewFileText, QStringLiteral("Bob"));
    s.OnButton1();
    EXPECT_EQ(userDiag->keys, std::vector<int>{1});
    EXPECT_EQ(userDiag->GetFileCounter(), 1) << "the counter written back";
    const auto placed = std::dynamic_pointer_cast<CScrSample>(userDiag->GetSamples()->GetSample(0).lock());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetFileSpec(), Spec(UserDiag("DSDEMO00001.SVT")));
    userDiag->GetSamples()->ReleaseAll();

    CScrSample made(CScrServiceTestKind::kAnalyser, &Files(), Spec(UserDiag("DSDEMO00001.SVT")), 3, false);
    ASSERT_TRUE(made.IsComplete());
    EXPECT_EQ(made.GetState(), CSampleBase::kNoDataState);
    EXPECT_EQ(made.GetSampleInfo()->m_codeText, CStr(u"DS"));
    EXPECT_EQ(made.GetSampleInfo()->GetDescription(1), CStr(u"Leak test"));
    EXPECT_EQ(made.GetSampleInfoText2(), CStr(u"Bob"));
    EXPECT_EQ(made.GetSampleInfo()->GetDescription(3), CStr());
    EXPECT_EQ(made.GetAnalysisCond()->GetScript().GetStepCount(), 1);
    EXPECT_EQ(made.GetScrReportOpt()->GetList().GetCount(), 1);
}

TEST_F(ServiceTestSelectSamplesStateViewTest, WithoutAPageTheNewFileKeepsLinesTwoAndThreeEmpty)
{
    WriteTemplate(Template("Leak.SVT"));
    State& s = UserDiagState();
    ASSERT_NE(s.ChooseTemplate(Spec(Template("Leak.SVT"))), nullptr);
    EXPECT_EQ(s.NameNewFile(), Spec(UserDiag("DSDEMO00000.SVT")));
    s.OnButton1();
    EXPECT_EQ(userDiag->keys, std::vector<int>{1});
    EXPECT_EQ(userDiag->GetFileCounter(), 0);
    userDiag->GetSamples()->ReleaseAll();
    CScrSample made(CScrServiceTestKind::kAnalyser, &Files(), Spec(UserDiag("DSDEMO00000.SVT")), 3, false);
    ASSERT_TRUE(made.IsComplete());
    EXPECT_EQ(made.GetSampleInfoText2(), CStr());
    EXPECT_EQ(made.GetSampleInfo()->GetDescription(3), CStr());
    EXPECT_EQ(made.GetSampleInfo()->m_comment, CStr(u"Checks the manifold"));

    // A state built later starts from the advanced counter: the file just made is passed.
    State next(userDiag.get(), userDiag->GetSamples(), config, 2);
    ASSERT_NE(next.ChooseTemplate(Spec(Template("Leak.SVT"))), nullptr);
    EXPECT_EQ(next.NameNewFile(), Spec(UserDiag("DSDEMO00001.SVT")));
    EXPECT_EQ(next.GetFileCounter(), 1);
}

TEST_F(ServiceTestSelectSamplesStateViewTest, NextWithoutAChosenTestMakesNothing)
{
    State& s = UserDiagState();
    s.OnButton1();
    EXPECT_TRUE(userDiag->keys.empty());
    EXPECT_TRUE(fs::is_empty(folder.Path() / "service/userdiag"));
}

TEST_F(ServiceTestSelectSamplesStateViewTest, ButtonOneFollowsTheChoiceAndTheFieldErrors)
{
    // User diagnostics: a chosen test, then a refused character in the operator's text.
    WriteTemplate(Template("Leak.SVT"));
    UserDiagState();
    View& diag = MakeView();
    EXPECT_FALSE(userDiag->IsButtonEnabled(1));
    Choose(diag, Template("Leak.SVT"));
    diag.UpdateNextButton();
    EXPECT_TRUE(userDiag->IsButtonEnabled(1));
    // A double quote (which the keys cannot type) shows its error when the field is left.
    Leave(diag, View::kNewFileText, QStringLiteral("a\"b"));
    EXPECT_TRUE(diag.HasActiveError());
    EXPECT_FALSE(userDiag->IsButtonEnabled(1));
    Leave(diag, View::kNewFileText, QStringLiteral("ab"));
    EXPECT_FALSE(diag.HasActiveError());
    EXPECT_TRUE(userDiag->IsButtonEnabled(1));
    delete frame.data();

    // The service tests: on once port 0 holds a file.
    WriteTemplate(folder.Path() / "run.SVT");
    ServiceTestState();
    View& tests = MakeView();
    EXPECT_EQ(tests.GetTemplateId(), 1130u);
    EXPECT_FALSE(serviceTest->IsButtonEnabled(1));
    ASSERT_TRUE(serviceTest->GetSamples()->AssignFileToPort(0, Spec(folder.Path() / "run.SVT"), 4, true));
    tests.Refresh();
    tests.UpdateNextButton();
    EXPECT_TRUE(serviceTest->IsButtonEnabled(1));
}

TEST_F(ServiceTestSelectSamplesStateViewTest, TheReportDialogWorksOnACopyTakenBackOnlyOnOk)
{
    ServiceTestState();
    View& view = MakeView();
    auto* reports = qobject_cast<QAbstractButton*>(view.GetDlgItem(View::kReportsButton));
    ASSERT_NE(reports, nullptr);
    const CReportDest before = serviceTest->GetReportDest();
    const std::uint16_t switchBefore = before.GetOutputSwitch();

    // The switch toggled, then Cancel: the wizard's destination was never touched.
    {
        testgui::ModalSteps steps([&](QWidget* modal) {
            auto* box = qobject_cast<QAbstractButton*>(ChildWithId(modal, 1460));
            ASSERT_NE(box, nullptr);
            box->click();
            EXPECT_EQ(serviceTest->GetReportDest(), before) << "the dialog edits a copy";
            qobject_cast<QAbstractButton*>(ChildWithId(modal, 2))->click();
        });
        reports->click();
    }
    EXPECT_EQ(serviceTest->GetReportDest(), before);

    // The same with OK: the copy is taken back.
    {
        testgui::ModalSteps steps([&](QWidget* modal) {
            qobject_cast<QAbstractButton*>(ChildWithId(modal, 1460))->click();
            qobject_cast<QAbstractButton*>(ChildWithId(modal, 2124))->click();
        });
        reports->click();
    }
    EXPECT_NE(serviceTest->GetReportDest().GetOutputSwitch(), switchBefore);
}

TEST_F(ServiceTestSelectSamplesStateViewTest, EachTemplateHasItsFields)
{
    struct SCase {
        int mode;
        unsigned templateId;
        std::vector<int> present;
        std::vector<int> absent;
    };
    const SCase cases[] = {
        {0, 1130, {750, 800, 550, 600, 650, 700, View::kReportsButton}, {View::kFileCombo, View::kNewFileName}},
        {2, 1221, {View::kFileCombo, View::kNewFileName, View::kNewFileText, 1360, 1443}, {750, 600}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.mode == 0)
            ServiceTestState();
        else
            UserDiagState();
        View& view = MakeView();
        EXPECT_EQ(view.GetTemplateId(), c.templateId);
        for (const int id : c.present)
            EXPECT_NE(view.GetDlgItem(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(view.GetDlgItem(id), nullptr) << id;
        // What the file's information says is only shown.
        for (const int id : {View::kCommentControl, View::kNumberControl}) {
            ASSERT_NE(view.GetDlgItem(id), nullptr) << id;
            EXPECT_FALSE(view.GetDlgItem(id)->isEnabled()) << id;
        }
        const bool samplesPage = c.mode == 0;
        EXPECT_EQ(view.GetSamplesEditor() != nullptr, samplesPage);
        EXPECT_EQ(view.GetFileCombo() != nullptr, !samplesPage);
        EXPECT_EQ(view.GetNewFileTextField() != nullptr, !samplesPage);
        // User diagnostics edit the wizard's destination in place.
        if (!samplesPage) {
            ASSERT_NE(view.GetDestinationEditor(), nullptr);
            EXPECT_EQ(view.GetDestinationEditor()->GetRecord(), &userDiag->GetReportDest());
        }
        delete frame.data();
    }
}

TEST_F(ServiceTestSelectSamplesStateViewTest, ADegassingStationListsOnlyItsOwnTests)
{
    WriteTemplate(Template("Leak.SVT"));
    WriteTemplate(Template("Station.SVT-Q38"), CScrServiceTestKind::kDegasStation);
    UserDiagState();
    userDiag->GetSamples()->SetInstrumentKind(1);
    View& view = MakeView();
    ASSERT_EQ(view.GetFileCombo()->GetCount(), 1);
    Choose(view, Template("Station.SVT-Q38"));
    EXPECT_EQ(state->GetNewFile(), Spec(UserDiag("DSDEMO00000.SVT")));
}

}  // namespace VESTRA_TEST_FILE
