// The road a lab user walks on the started program's real windows: a method made by the
// method wizard; File > New sample; the sample's identifier, operator and mass typed into
// its form; the wizard's method chosen; a value changed in each section the sample window
// reaches today (the sample information and the tube through the "All Sections" view and
// its Tube... button, the degas conditions, analysis conditions and report options through
// the combos that load a file of their library); File > Save by its key into the data
// folder; the window closed and the file opened again by File > Open: every value is back,
// in the window and in the file. The file dialog's time to appear is printed each time.
// At the clean exit the program folder keeps no lock file and no cache journal.
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/program/mainframe/FileCommands.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/gui/SampleInfoExtras.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeEditor.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "tests/app/entry/DemoProgramTest.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

// The sample-information editor of the "All Sections" view.
constexpr int kSampleInfoTemplate = 5364;
constexpr int kSubmitterField = 1066;
constexpr int kSampleMassField = 241;
// The tube editor's first value (a new sample's tube is a blank tube): the warm free space.
constexpr int kWarmFreeSpaceField = 110;

class SampleUserRoadTest : public DemoProgramTest {
protected:
    ~SampleUserRoadTest() override
    {
        for (qint64 ms : dialogTimes)
            std::cout << "[ figure ] file dialog shown after " << ms << " ms\n";
    }

    template <class Widget>
    static Widget* Control(CVXIEditor& editor, int id)
    {
        return qobject_cast<Widget*>(editor.GetDlgItem(id));
    }
    static CGasAdsSimpleSampleEditor* SimpleEditor(CContainer& window)
    {
        const auto editors = ChildrenOfClass<CGasAdsSimpleSampleEditor>(window);
        return editors.empty() ? nullptr : editors.front();
    }
    static CVXIEditor* EditorOfTemplate(CContainer& window, int templateId)
    {
        for (CVXIEditor* editor : ChildrenOfClass<CVXIEditor>(window))
            if (editor->GetTemplateId() == templateId && editor->isVisible())
                return editor;
        return nullptr;
    }

    // The user clicks into the field, types over its text and leaves it by Tab, which
    // validates the entry.
    static void TypeInto(CVXIEditor& editor, int id, const QString& text)
    {
        auto* edit = Control<QLineEdit>(editor, id);
        ASSERT_NE(edit, nullptr) << id;
        ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << id;
        edit->activateWindow();
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 5000)) << id;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !edit->hasFocus(); }, 5000)) << id;
    }
    // The user moves the closed combo to the entry with the arrow keys; the combo may fill
    // itself again for the entry chosen, which then shows as its current text.
    static void ChooseInCombo(QComboBox& combo, int index)
    {
        ASSERT_TRUE(index >= 0 && index < combo.count()) << index;
        const QString text = combo.itemText(index);
        combo.setFocus(Qt::MouseFocusReason);
        const Qt::Key key = index > combo.currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        for (int steps = std::abs(index - combo.currentIndex()); steps > 0; --steps)
            QTest::keyClick(&combo, key);
        ASSERT_EQ(combo.currentText(), text);
    }
    static void ChooseInCombo(QComboBox& combo, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo(combo, combo.findText(text)));
    }
    static void ChooseView(CContainer& window, const QString& text)
    {
        auto* selector = qobject_cast<QComboBox*>(window.GetViewSelector()->GetWindow());
        ASSERT_NE(selector, nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo(*selector, text));
    }

    // The user clicks Tube... in the sample information's form: the tube's editor opens in
    // a window of its own beside the form.
    static void OpenTubeEditor(CContainer& window, CVXIEditor& info, CSampleTubeEditor*& tubeEditor)
    {
        auto* button = Control<QAbstractButton>(info, CSampleInfoExtras::kTubeButton);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            CContainer* tubeWindow = window.GetChildCount() == 1 ? window.GetChild(0) : nullptr;
            tubeEditor = tubeWindow ? dynamic_cast<CSampleTubeEditor*>(tubeWindow->GetCurrentEditor()) : nullptr;
            return tubeEditor && tubeEditor->isVisible();
        }, 5000)) << "the tube editor opens beside the form";
    }

    // The library folder of the file's kind, and the file's place in it.
    static CFileSpec InLibrary(const std::string& name)
    {
        const std::int32_t category = CFileTypeData().FindType(CStr::FromUtf8(name)).libraryCategory;
        CFileSpec file = NLibraries::GetLibraryDefaultSaveFolder(category);
        file.SetFileName(CStr::FromUtf8(name));
        return file;
    }

    // The file dialog is answered with the name; the time since the command is kept.
    void AnswerTimedWith(const std::string& name)
    {
        AnswerFileDialogWith(name, [this](CShellFileDialog& dialog) {
            dialogTimes.push_back(sinceCommand.elapsed());
            dialogFolders.push_back(dialog.directory().absolutePath().toStdString());
        });
    }
    void RunMenuCommand(unsigned id)
    {
        QAction* action = platform::FindMenuAction(Frame()->menuBar(), id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        sinceCommand.start();
        action->trigger();
    }
    void PressStandardKey(QKeySequence::StandardKey standard)
    {
        const QKeyCombination key = QKeySequence(standard)[0];
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame(), 5000));
        sinceCommand.start();
        QTest::keyClick(Frame(), key.key(), key.keyboardModifiers());
    }
    int SampleWindowCount() const
    {
        int count = 0;
        for (CContainer* window : Frame()->GetContainers())
            count += window->GetDocument() && window->GetDocument()->GetBlockId() == CGasAdsSample::kTypeId;
        return count;
    }
    std::string Shown() const
    {
        std::string all;
        for (const std::string& text : answerer.shown)
            all += text + "\n";
        return all;
    }

    QElapsedTimer sinceCommand;
    std::vector<qint64> dialogTimes;
    std::vector<std::string> dialogFolders;
};

TEST_F(SampleUserRoadTest, ASampleFilledInEverySectionItReachesComesBackAsSaved)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();

    // A method from the wizard, and a file of each section's kind saved into its library.
    SWizardMethod made;
    ASSERT_NO_FATAL_FAILURE(MakeWizardMethod("BET1.MTH", made));
    const CFileSpec degasFile = InLibrary("ROAD.DEG");
    const CFileSpec conditionsFile = InLibrary("ROAD.ANC");
    const CFileSpec optionsFile = InLibrary("ROAD.RPO");
    {
        auto degas = CreateDegasCondFile(degasFile, 4);
        degas->SetDescription(CStr(u"Road degas"));
        degas->evacTime.SetRawValue(33.0);
        ASSERT_NE(degas->Save(CFileSpec::Empty()), 0);
        auto conditions = CreateAnalysisCondDocument(GetFileSubsystem()->GetFileManager(), conditionsFile, 4);
        dynamic_cast<CGasAdsAnalysisCond&>(*conditions).SetDescription(CStr(u"Road conditions"));
        ASSERT_NE(conditions->Save(CFileSpec::Empty()), 0);
        auto options = CreateGasAdsReportOptFile(optionsFile, 4);
        options->SetHeaderText(CStr(u"Road reports"));
        options->SetInsideDiameterOfTube(8.5);
        ASSERT_NE(options->Save(CFileSpec::Empty()), 0);
    }

    // File > New sample.
    ASSERT_NO_FATAL_FAILURE(RunMenuCommand(CFileCommands::kNewSampleCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOfType(CGasAdsSample::kTypeId) != nullptr; }, 5000)) << Shown();
    CContainer* window = WindowOfType(CGasAdsSample::kTypeId);
    ShowSampleForm(*window);
    CGasAdsSimpleSampleEditor* form = SimpleEditor(*window);
    ASSERT_NE(form, nullptr);
    // The form opens with the keyboard on its first field, not on the last file combo.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() == Control<QLineEdit>(*form, CGasAdsSimpleSampleEditor::kLine1Field);
    }, 2000));

    // The wizard's method first: a sample starts from its method, which brings its own
    // sample lines (the identifier made anew) and mass.
    ASSERT_NE(MethodCombo(*window), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo(*MethodCombo(*window), "BET1"));
    form = SimpleEditor(*window);
    ASSERT_NE(form, nullptr);

    // Identifier, operator and mass typed into the form.
    ASSERT_NO_FATAL_FAILURE(TypeInto(*form, CGasAdsSimpleSampleEditor::kLine1Field, "Road sample 7"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*form, CGasAdsSimpleSampleEditor::kLine2Field, "J. Weigher"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*form, kSampleMassField, "0.4321"));

    // The degas conditions, analysis conditions and report options from their libraries.
    struct SSectionCombo {
        int id;
        const CFileSpec* file;
        std::string chosen;
    };
    SSectionCombo sectionCombos[] = {{CGasAdsSimpleSampleEditor::kDegasCombo, &degasFile, {}},
                                     {CGasAdsSimpleSampleEditor::kAnalysisCombo, &conditionsFile, {}},
                                     {CGasAdsSimpleSampleEditor::kReportsCombo, &optionsFile, {}}};
    for (SSectionCombo& section : sectionCombos) {
        SCOPED_TRACE(section.id);
        auto* field = dynamic_cast<CFileSelectComboField*>(form->FindField(section.id));
        auto* combo = Control<QComboBox>(*form, section.id);
        ASSERT_TRUE(field && combo && combo->isVisible());
        int offered = -1;
        for (int i = 0; i < combo->count(); ++i) {
            const std::uint32_t path = field->GetItemData(i);
            if (path < field->GetPaths().size() && field->GetPaths()[path] == section.file->GetFullPath())
                offered = i;
        }
        ASSERT_GE(offered, 0) << "the library's file is offered";
        section.chosen = combo->itemText(offered).toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseInCombo(*combo, offered));
    }
    EXPECT_TRUE(answerer.shown.empty()) << Shown();

    // "All Sections": the sample information's own form, with the Tube... button.
    ASSERT_NO_FATAL_FAILURE(ChooseView(*window, QStringLiteral("All Sections")));
    CVXIEditor* info = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (info = EditorOfTemplate(*window, kSampleInfoTemplate)) != nullptr; },
                                5000));
    // Chosen by keys, the view hands the keyboard to its first field, not to the tube combo.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() == Control<QLineEdit>(*info, CGasAdsSimpleSampleEditor::kLine1Field);
    }, 2000));
    EXPECT_EQ(Control<QLineEdit>(*info, CGasAdsSimpleSampleEditor::kLine1Field)->text(), "Road sample 7");
    ASSERT_NO_FATAL_FAILURE(TypeInto(*info, kSubmitterField, "Lab 3"));
    CSampleTubeEditor* tubeEditor = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTubeEditor(*window, *info, tubeEditor));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*tubeEditor, kWarmFreeSpaceField, "12.75"));
    const QString tubeShown = Control<QLineEdit>(*tubeEditor, kWarmFreeSpaceField)->text();
    EXPECT_EQ(tubeShown.toDouble(), 12.75);
    EXPECT_TRUE(answerer.shown.empty()) << Shown();

    // File > Save by its key: the untitled sample goes into the data folder.
    const fs::path savedFile = fixture / "data" / "ROAD7.SMP";
    Frame()->ActivateContainer(window);
    AnswerTimedWith("ROAD7.SMP");
    ASSERT_NO_FATAL_FAILURE(PressStandardKey(QKeySequence::Save));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(savedFile); }, 5000)) << Shown();
    answerer.fileDialogSteps = nullptr;
    ASSERT_EQ(dialogTimes.size(), 1u);
    // The saved file's window takes the untitled one's place.
    const CFileSpec savedSpec(CStr::FromUtf8(savedFile.string()));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        window = Frame()->FindContainerForFile(savedSpec);
        return window && SampleWindowCount() == 1;
    }, 5000));
    EXPECT_FALSE(window->IsUntitled());
    EXPECT_TRUE(answerer.shown.empty()) << Shown();

    // Closed: no question, the sample being saved.
    CloseWindow(window);
    ASSERT_EQ(WindowOfType(CGasAdsSample::kTypeId), nullptr);
    EXPECT_TRUE(answerer.shown.empty()) << Shown();

    // The file, read by a document of its own.
    {
        std::unique_ptr<CGasAdsSample> stored =
            CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), savedSpec, 3);
        ASSERT_TRUE(stored && stored->IsOpen());
        const CGasAdsSmpInfo& storedInfo = *stored->GetSmpInfo();
        EXPECT_EQ(storedInfo.GetDescription(1).ToUtf8(), "Road sample 7");
        EXPECT_EQ(storedInfo.GetDescription(2).ToUtf8(), "J. Weigher");
        EXPECT_EQ(storedInfo.GetDescription(3).ToUtf8(), "Lab 3");
        EXPECT_DOUBLE_EQ(storedInfo.m_mass.m_sampleMass.GetValue(), 0.4321);
        EXPECT_EQ(storedInfo.m_methodName.ToUtf8(), "BET1");
        EXPECT_DOUBLE_EQ(stored->GetSampleTube()->GetTubeData().GetBlankWarmFreeSpace(), 12.75);
        EXPECT_DOUBLE_EQ(stored->GetDegasCond()->evacTime.GetValue(), 33.0);
        EXPECT_EQ(stored->GetAnalysisCond()->GetDescription().ToUtf8(), "Road conditions");
        EXPECT_DOUBLE_EQ(stored->GetReportOptions()->GetInsideDiameterOfTube(), 8.5);
    }

    // File > Open: the window shows every value again.
    AnswerTimedWith("ROAD7.SMP");
    ASSERT_NO_FATAL_FAILURE(RunMenuCommand(CFileCommands::kOpenSampleFilesCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOfType(CGasAdsSample::kTypeId) != nullptr; }, 5000)) << Shown();
    answerer.fileDialogSteps = nullptr;
    ASSERT_EQ(dialogTimes.size(), 2u);
    window = WindowOfType(CGasAdsSample::kTypeId);
    EXPECT_EQ(window->GetDocument()->GetFileSpec(), savedSpec);
    ShowSampleForm(*window);
    form = SimpleEditor(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Control<QLineEdit>(*form, CGasAdsSimpleSampleEditor::kLine1Field)->text(), "Road sample 7");
    EXPECT_EQ(Control<QLineEdit>(*form, CGasAdsSimpleSampleEditor::kLine2Field)->text(), "J. Weigher");
    EXPECT_EQ(Control<QLineEdit>(*form, kSampleMassField)->text().toDouble(), 0.4321);
    EXPECT_EQ(MethodCombo(*window)->currentText(), "BET1");
    for (const SSectionCombo& section : sectionCombos)
        EXPECT_EQ(Control<QComboBox>(*form, section.id)->currentText().toStdString(), section.chosen) << section.id;
    ASSERT_NO_FATAL_FAILURE(ChooseView(*window, QStringLiteral("All Sections")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (info = EditorOfTemplate(*window, kSampleInfoTemplate)) != nullptr; },
                                5000));
    EXPECT_EQ(Control<QLineEdit>(*info, kSubmitterField)->text(), "Lab 3");
    ASSERT_NO_FATAL_FAILURE(OpenTubeEditor(*window, *info, tubeEditor));
    EXPECT_EQ(Control<QLineEdit>(*tubeEditor, kWarmFreeSpaceField)->text(), tubeShown);
    EXPECT_TRUE(answerer.shown.empty()) << Shown();
    for (const std::string& folder : dialogFolders)
        EXPECT_EQ(fs::path(folder), fs::canonical(fixture / "data"));

    // A clean exit leaves no lock file and no cache journal in the program folder (the
    // running program holds its lock file there).
    CloseWindow(window);
    const fs::path programFolder = fixture.Executable().parent_path();
    const auto leftBehind = [&] {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(programFolder))
            if (entry.path().extension() == ".lock" || entry.path().filename() == "ORXDIR.DB3-journal")
                files.push_back(fs::relative(entry.path(), programFolder).string());
        return files;
    };
    ASSERT_FALSE(leftBehind().empty()) << "the running program's lock file";
    app.ExitInstance();
    started = false;
    EXPECT_EQ(leftBehind(), std::vector<std::string>{});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
