// The gas-adsorption sample's information editor in a real document window: lines that
// are switched off, the mass kept in step both ways, and the collected-data kind that
// changes only with the holders' and the user's agreement; the method choice and the import
// of another sample's information, both locked for a sample with analysis data; the
// user-parameter fields and the sample-tube controls.
#include <QAbstractButton>
#include <QComboBox>
#include <fstream>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/SampleInfoExtras.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/gui/SectionEditorWindow.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeEditor.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceModule.h"
#include "sample/info/SmpInfoEditorHook.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "sample/info/gui/SmpInfoEditorOpener.h"
#include "storage/gui/container/Container.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/VXField.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

// A sample whose document window shows its information editor.
class CInfoSample : public CTestSample {
public:
    using CTestSample::CTestSample;
    // The window asks for its editors through this override; keeping the pointer gives the tests
    // direct access to the form.
    int CreateEditors(CContainer* container) override
    {
        editor = new CGasAdsSmpInfoEditor(container, info, GetHub(), GetFileSpec());
        return 1;
    }
    CGasAdsSmpInfoEditor* editor = nullptr;
};

// Gives each test a temporary folder, a window area and a logger whose messages are recorded
// instead of shown. A test sets prepare if the sample needs special contents, calls Open, then
// drives the controls by their ids and checks both the form and the sample's info.
class CSampleInfoEditorTest : public ::testing::Test {
protected:
    // Replace installs a new logger and hands back the previous one, which the destructor puts
    // back so that later tests do not log into this fixture.
    CSampleInfoEditorTest() : m_savedLogger(CLogger::Replace())
    {
        // The fake shares the record with the fixture: a test sets the answer there before an
        // action and reads the shown messages afterwards.
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, record));
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
    }
    ~CSampleInfoEditorTest() override
    {
        // Windows go before the sample they were built on. The body of the destructor is the last
        // point at which both certainly exist, as the members are destroyed after it.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        // Deferred deletions need to be sent explicitly, and one may post another, hence several
        // rounds.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // What follows undoes the settings that outlive the fixture: the area pointer, the option
        // and the logger.
        SetViewFrameMdiArea(nullptr);
        ClearOption(8);
        CLogger::Replace(m_savedLogger);
    }

    // The sample in the state, its window open on the editor.
    CGasAdsSmpInfoEditor* Open(std::uint16_t state = 8)
    {
        sample = std::make_unique<CInfoSample>(manager, SpecOf(folder / "s.smp"), 4);
        sample->SetState(state);
        // Runs after the state is set and before the window is built, so the editor opens on the
        // prepared values rather than having to notice a later change.
        prepare(*sample);
        auto* window = new CContainer(sample.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        QApplication::processEvents();
        return sample->editor;
    }
    template <class Widget>
    Widget* Control(int id) const
    {
        return qobject_cast<Widget*>(sample->editor->GetDlgItem(id));
    }
    // Types the text into the field's edit and leaves it, as a user does.
    void Type(int id, const char* text)
    {
        auto* edit = Control<QLineEdit>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        if (CVXField* field = sample->editor->FindField(id))
            field->OnKillFocus(nullptr);
    }
    // A missing edit gives a text that no expected value matches, so the comparison fails instead
    // of a null pointer being followed.
    std::string Shown(int id) const
    {
        auto* edit = Control<QLineEdit>(id);
        return edit ? edit->text().toStdString() : "<none>";
    }
    // The assertion ends only this helper, not the calling test, so the caller's next check still
    // runs after a missing button.
    void Click(int id)
    {
        auto* button = Control<QAbstractButton>(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    QMdiArea area;
    std::unique_ptr<CInfoSample> sample;
    // Starts as a function that does nothing, because calling an empty std::function would throw.
    std::function<void(CInfoSample&)> prepare = [](CInfoSample&) {};
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace

TEST_F(CSampleInfoEditorTest, LineSwitchedOffShowsNeitherLabelNorField)
{
    prepare = [](CInfoSample& s) {
        s.info.m_prompt[1] = CStr(u"Operator:");
        s.info.m_lineMode[0] = 0;  // line 2 on
        s.info.m_lineMode[1] = 1;  // line 3 off
    };
    ASSERT_NE(Open(), nullptr);
    auto* label2 = Control<QLabel>(1031);
    ASSERT_NE(label2, nullptr);
    // isVisible is true only if the parents are shown as well, so this relies on Open having shown
    // the window.
    EXPECT_TRUE(label2->isVisible());
    EXPECT_EQ(label2->text().toStdString(), "Operator:");
    EXPECT_TRUE(Control<QLineEdit>(1043)->isVisible());
    EXPECT_FALSE(Control<QLabel>(1056)->isVisible());
    EXPECT_FALSE(Control<QLineEdit>(1066)->isVisible());
    EXPECT_FALSE(Control<QWidget>(503)->isVisible());
    EXPECT_FALSE(Control<QWidget>(504)->isVisible());
}

// Follows one sample through both directions of the calculation. While the mass is entered, gross
// = tare + sample mass; once it is weighed, sample mass = gross - tare, and edit 250 shows the
// result.
TEST_F(CSampleInfoEditorTest, GrossFollowsSampleMassAndSampleMassFollowsGross)
{
    prepare = [](CInfoSample& s) {
        s.info.m_mass.m_massType = CSampleMass::eEntered;
        s.info.m_mass.m_tareMass.SetRawValue(10.0);
        s.info.m_mass.m_sampleMass.SetRawValue(0.5);
    };
    ASSERT_NE(Open(), nullptr);
    CSampleMass& mass = sample->info.m_mass;
    EXPECT_DOUBLE_EQ(mass.m_grossMass.GetValue(), 10.5) << "gross = tare + sample mass on opening";
    // Tare stays at 10, so gross becomes 10 + 0.25 = 10.25, shown with four decimals.
    Type(241, "0.25");
    EXPECT_DOUBLE_EQ(mass.m_sampleMass.GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(mass.m_grossMass.GetValue(), 10.25);
    EXPECT_EQ(Shown(247), "10.2500");

    Click(252);  // weighed: tare and gross are entered
    EXPECT_EQ(mass.m_massType, CSampleMass::eGrossMinusTare);
    EXPECT_FALSE(Control<QLineEdit>(241)->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(247)->isEnabled());
    // 10.75 - 10 = 0.75. The next entry raises the tare to 10.5 and leaves the gross mass alone,
    // so the sample mass falls to 10.75 - 10.5 = 0.25.
    Type(247, "10.75");
    EXPECT_DOUBLE_EQ(mass.m_sampleMass.GetValue(), 0.75);
    EXPECT_EQ(Shown(250), "0.7500");
    Type(244, "10.5");
    EXPECT_DOUBLE_EQ(mass.m_sampleMass.GetValue(), 0.25);
    EXPECT_EQ(Shown(250), "0.2500");
}

TEST_F(CSampleInfoEditorTest, MassTypeEnablesItsFieldsFromTheStart)
{
    // Entered: only the sample mass is typed; weighed: only the tube's two masses. Before
    // any field has changed.
    for (const CSampleMass::EMassType type : {CSampleMass::eEntered, CSampleMass::eGrossMinusTare}) {
        SCOPED_TRACE(type);
        // The type is captured by value, since the function is stored in the fixture and called
        // later, from Open.
        prepare = [type](CInfoSample& s) { s.info.m_mass.m_massType = type; };
        ASSERT_NE(Open(), nullptr);
        const bool weighed = type == CSampleMass::eGrossMinusTare;
        EXPECT_EQ(Control<QLineEdit>(241)->isEnabled(), !weighed);
        EXPECT_EQ(Control<QLineEdit>(244)->isEnabled(), weighed);
        EXPECT_EQ(Control<QLineEdit>(247)->isEnabled(), weighed);
        // Edit 250 only displays a result and 1126 does not depend on the mass type, so these two
        // expectations are the same in both passes.
        EXPECT_FALSE(Control<QLineEdit>(250)->isEnabled());
        EXPECT_TRUE(Control<QLineEdit>(1126)->isEnabled());
        // The next Open replaces the sample, so the window built on the present one has to be gone
        // by then.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CSampleInfoEditorTest, RefusedKindChangePutsTheOldKindBack)
{
    ASSERT_NE(Open(4), nullptr);  // the sample holds analysis data
    // The question comes up during the click, so the answer has to be in place beforehand.
    record->answer = CLogMessage::No;
    Click(1075);
    // Stops the test if nothing was shown, because the next line reads the first entry.
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].text, CStr(1820u).ToUtf8());
    // Both sides must return to the old kind: the stored value and the checked button. A form that
    // kept 1075 checked would show a kind the sample does not have.
    EXPECT_EQ(sample->info.m_collectedDataType, 0);
    EXPECT_TRUE(Control<QAbstractButton>(1074)->isChecked());

    record->answer = CLogMessage::Yes;
    Click(1075);
    EXPECT_EQ(sample->info.m_collectedDataType, 1);
    EXPECT_EQ(sample->GetState(), 4) << "the holders took the state of a sample with data";
}

// The counterpart of the test above: in state 8 the same click changes the kind at once and no
// message is recorded.
TEST_F(CSampleInfoEditorTest, KindChangeOfSampleWithoutDataAsksNothing)
{
    ASSERT_NE(Open(8), nullptr);
    Click(1075);
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(sample->info.m_collectedDataType, 1);
}

TEST_F(CSampleInfoEditorTest, RestrictedAccountsKeepTheKindFixed)
{
    // Set before Open so that the form comes up with it; the fixture's destructor clears it again.
    SetOption(8);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Control<QAbstractButton>(1074)->isEnabled());
    EXPECT_FALSE(Control<QAbstractButton>(1075)->isEnabled());
}

TEST_F(CSampleInfoEditorTest, OpenEditorOpensOneChildWindowOfTheDocumentWindow)
{
    // The info object reaches its editor through an installed opener, so OpenEditor needs this
    // call first. The setting outlives the test, which is why it is removed at the end.
    InstallSmpInfoEditorOpener();
    ASSERT_NE(Open(), nullptr);
    CContainer* window = sample->editor->GetContainer();
    ASSERT_NE(window, nullptr);
    CWnd parent(window);
    EXPECT_EQ(sample->info.OpenEditor(&parent), 1);
    // Returns 1 as the first call did, so the result alone does not tell a new window from an
    // existing one; the child count below does.
    EXPECT_EQ(sample->info.OpenEditor(&parent), 1);
    ASSERT_EQ(window->GetChildCount(), 1) << "a second request shows the open one";
    EXPECT_NE(dynamic_cast<CGasAdsSmpInfoEditor*>(window->GetChild(0)->GetCurrentEditor()), nullptr);
    // Serves both as clean-up and as the last case, where a request without an opener returns 0.
    SetSmpInfoEditorOpener(nullptr);
    EXPECT_EQ(sample->info.OpenEditor(&parent), 0) << "no opener, no editor";
}

// State 8 leaves both controls usable, while states 4 and 2 disable them. Each pass opens a new
// sample and tears its window down again.
TEST_F(CSampleInfoEditorTest, MethodAndImportAreLockedForASampleWithAnalysisData)
{
    struct Case {
        std::uint16_t state;
        bool enabled;
    };
    for (const Case c : {Case{8, true}, Case{4, false}, Case{2, false}}) {
        ASSERT_NE(Open(c.state), nullptr);
        ASSERT_NE(Control<QComboBox>(SmpInfoEditorBase::kMethodCombo), nullptr);
        EXPECT_EQ(Control<QComboBox>(SmpInfoEditorBase::kMethodCombo)->isEnabled(), c.enabled) << c.state;
        EXPECT_EQ(Control<QAbstractButton>(CSampleInfoExtras::kImportButton)->isEnabled(), c.enabled) << c.state;
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Open builds the new sample before the assignment drops the old one, so without this
        // reset two samples on s.smp would exist for a moment.
        sample.reset();  // the next sample of the file holds it alone
    }
}

// By the time ApplyMethod runs, the new name is already in the info, so the previous name is
// passed along to be put back on failure. The error names the sample's own file, not the method's,
// and the form must not count as modified.
TEST_F(CSampleInfoEditorTest, MethodThatCannotBeTakenShowsTheFileErrorAndKeepsTheName)
{
    prepare = [](CInfoSample& s) { s.info.m_methodName = CStr(u"Nitrogen 77 K"); };
    ASSERT_NE(Open(), nullptr);
    sample->editor->SetModified(false);  // a window over a file never saved starts modified
    const CFileSpec method = SpecOf(folder / "broken.MTH");
    // Makes the test sample refuse the sections; the second half of the test switches it back and
    // expects the same call to succeed.
    sample->sectionsTaken = false;
    sample->info.m_methodName = CStr(u"broken");  // what the combo committed
    EXPECT_FALSE(sample->editor->ApplyMethod(method, CStr(u"Nitrogen 77 K")));
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_NE(record->shown[0].text.find(sample->GetFileSpec().GetFullPath().ToUtf8()), std::string::npos);
    EXPECT_EQ(sample->info.m_methodName, CStr(u"Nitrogen 77 K"));
    EXPECT_FALSE(sample->editor->IsModified());

    sample->sectionsTaken = true;
    EXPECT_TRUE(sample->editor->ApplyMethod(method, CStr(u"Nitrogen 77 K")));
    EXPECT_TRUE(sample->editor->IsModified());
}

TEST_F(CSampleInfoEditorTest, ImportTakesAnotherSamplesInformationButKeepsTheKind)
{
    ClearDocumentTypes();
    // Import has to open the other file as a document, so its type must be registered with a way
    // to create it. Clearing the types first removes entries left from elsewhere.
    RegisterDocumentType(
        sample_base_test::kTestSampleType,
        [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CTestSample>(m, spec, mode);
        },
        3);
    const CFileSpec other = SpecOf(folder / "other.smp");
    {
        CTestSample source(manager, other, 4);
        source.info.m_description[0] = CStr(u"Alumina 7");
        source.info.m_comment = CStr(u"dried overnight");
        source.info.m_collectedDataType = 1;
        ASSERT_NE(source.Save(CFileSpec::Empty()), 0);
    }
    const CFileSpec notASample = SpecOf(folder / "notes.smp");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // import reads it.
    std::ofstream(notASample.GetFullPath().ToUtf8()) << "not a sample file";
    CFileSpec answer = notASample;
    // Captures by reference, so assigning a new value to answer redirects the next click without
    // installing another chooser.
    SetSampleInfoSourceChooser([&](CFileSpec& chosen) {
        chosen = answer;
        return true;
    });
    prepare = [](CInfoSample& s) { s.info.m_description[0] = CStr(u"Silica 3"); };
    ASSERT_NE(Open(), nullptr);
    sample->editor->SetModified(false);  // a window over a file never saved starts modified

    // The unreadable file comes first, to prove that a failed import leaves both the description
    // and the modified state as they were.
    Click(CSampleInfoExtras::kImportButton);
    ASSERT_EQ(record->shown.size(), 1u) << "the file error";
    EXPECT_NE(record->shown[0].text.find(notASample.GetFullPath().ToUtf8()), std::string::npos);
    EXPECT_EQ(sample->info.m_description[0], CStr(u"Silica 3")) << "nothing taken";
    EXPECT_FALSE(sample->editor->IsModified());

    answer = other;
    Click(CSampleInfoExtras::kImportButton);
    EXPECT_EQ(sample->info.m_description[0], CStr(u"Alumina 7"));
    EXPECT_EQ(sample->info.m_comment, CStr(u"dried overnight"));
    // The source was saved with kind 1, so a 0 here means the import left this field out.
    EXPECT_EQ(sample->info.m_collectedDataType, 0) << "the kind goes with the sample's own state";
    EXPECT_EQ(Shown(1012), "Alumina 7");
    EXPECT_TRUE(sample->editor->IsModified());

    // The installed chooser refers to local variables of this test and must not outlive them.
    SetSampleInfoSourceChooser({});
    ClearDocumentTypes();
}

// The sample's form shows the parameters that are on: their names and values.
TEST_F(CSampleInfoEditorTest, UserParametersGetFieldsAndTheTubeControlsNeedATube)
{
    // Only entry 1 is switched on; the other two keep their hidden default.
    prepare = [](CInfoSample& s) {
        CUserParameterList& parameters = s.info.GetUserParameters();
        parameters[1].name = CStr(u"Density");
        parameters[1].value = 2.25;
        parameters[1].hidden = 0;
    };
    ASSERT_NE(Open(), nullptr);
    // Names start at id 2184 and values at 2187, so parameter 1 has label 2185 and edit 2188.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Control<QWidget>(2184 + i)->isVisible(), i == 1) << i;
        EXPECT_EQ(Control<QWidget>(2187 + i)->isVisible(), i == 1) << i;
    }
    EXPECT_EQ(Control<QLabel>(2185)->text(), QStringLiteral("Density"));
    EXPECT_EQ(Control<QLineEdit>(2188)->text().toDouble(), 2.25);
    EXPECT_TRUE(Control<QWidget>(2193)->isVisible());
    for (int id : {CSampleInfoExtras::kTubeLabel, CSampleInfoExtras::kTubeChoice, CSampleInfoExtras::kTubeButton})
        EXPECT_FALSE(Control<QWidget>(id)->isVisible()) << "no sample tube: " << id;
}

TEST_F(CSampleInfoEditorTest, TubeButtonOpensTheTubeEditorBesideTheFormAndLocksTheShortForm)
{
    auto options = std::make_shared<CSubsetOptions>();
    // The tube controls appear only with this flag in the options the sample finds by name;
    // prepare passes the same name.
    options->SetFlag(CSampleInfoExtras::kSampleTubeFlag, true);
    RegisterSubsetOptions(CStr(u"Tube model"), options);
    std::unique_ptr<CSampleTube> tube;
    // The tube needs an existing sample as its parent, so it is made here, between the sample and
    // its window, and handed to the test's local pointer.
    prepare = [&](CInfoSample& s) {
        s.SetOptionsFor(CStr(u"Tube model"));
        tube = std::make_unique<CSampleTube>(&s);
        tube->GetTubeData().SetTubeType(CSampleTubeData::BlankFreeSpaces);
    };
    // The editors the program installs at start-up.
    InstallSampleTubeEditorMakers();

    ASSERT_NE(Open(), nullptr);
    for (int id : {CSampleInfoExtras::kTubeLabel, CSampleInfoExtras::kTubeChoice, CSampleInfoExtras::kTubeButton})
        EXPECT_TRUE(Control<QWidget>(id)->isVisible()) << id;
    EXPECT_TRUE(Control<QWidget>(CSampleInfoExtras::kTubeChoice)->isEnabled());
    CContainer* window = DocumentWindowAround(sample->editor);
    ASSERT_NE(window, nullptr);

    // The first click must add exactly one child window; the child at index 0 is read only after
    // that count is confirmed.
    Click(CSampleInfoExtras::kTubeButton);
    ASSERT_EQ(window->GetChildCount(), 1) << "the tube's editor opens in a window beside the form";
    CContainer* tubeWindow = window->GetChild(0);
    auto* tubeEditor = dynamic_cast<CSampleTubeEditor*>(tubeWindow->GetCurrentEditor());
    ASSERT_NE(tubeEditor, nullptr);
    EXPECT_TRUE(tubeWindow->GetSubWindow()->isVisible());
    // Its window says what it edits, whichever kind of tube the sample has.
    EXPECT_EQ(tubeWindow->GetSubWindow()->windowTitle(), QStringLiteral("Sample Tube"));
    // Reads the captions from the dialog resources, which covers the templates that this sample's
    // tube type does not open.
    for (int templateId : {CSampleTube::kTubeVolumesTemplate, CSampleTube::kOtherBlankTemplate,
                           CSampleTube::kBlankTemplateOlderModels, CSampleTube::kBlankTemplate}) {
        const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned>(templateId));
        ASSERT_NE(form, nullptr) << templateId;
        EXPECT_EQ(form->caption, u"Sample Tube") << templateId;
    }
    EXPECT_FALSE(Control<QWidget>(CSampleInfoExtras::kTubeChoice)->isEnabled()) << "while the tube's window is open";

    // A value typed in the tube's editor is the sample's tube's.
    auto* warm = qobject_cast<QLineEdit*>(tubeEditor->GetDlgItem(110));
    ASSERT_NE(warm, nullptr);
    warm->setFocus();
    warm->selectAll();
    QTest::keyClicks(warm, QStringLiteral("3.5"));
    // Without the focus loss the typed 3.5 would stay in the edit and not reach the tube's data.
    tubeEditor->FindField(110)->OnKillFocus(nullptr);
    EXPECT_DOUBLE_EQ(tube->GetTubeData().GetBlankWarmFreeSpace(), 3.5);

    Click(CSampleInfoExtras::kTubeButton);
    EXPECT_EQ(window->GetChildCount(), 1) << "a second click shows the open one";

    // Closes only the tube's window. The events that follow let the form learn of it and unlock
    // the short choice.
    delete tubeWindow->GetSubWindow();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Control<QWidget>(CSampleInfoExtras::kTubeChoice)->isEnabled()) << "the window went";

    // The fixture's clean-up would come too late here: the local tube is destroyed when the test
    // body ends, before the fixture's destructor. The windows therefore go first, then the tube,
    // then the sample.
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tube.reset();  // the child section leaves its document first
    sample.reset();
    // The installed makers outlive the test, so they are emptied for the tests that follow.
    SectionEditorMakers<CSampleTube>() = {};
}

}  // namespace VESTRA_TEST_FILE
