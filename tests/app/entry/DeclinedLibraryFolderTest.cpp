// A user action over a sample or method window lists the library folder ("param") several
// times: a new sample looks up each of its gases' adsorptives there, the method wizard its
// default one, and the forms fill their file lists from it. Over a folder of many files its
// cache does not hold yet, the first listing asks every 101 files read whether to go on
// building the cache; a No holds to the end of the action, whose later listings read nothing
// more and ask nothing, while the lists still offer every file (those not cached by their
// names). The user's next action asks again. Every question here is answered No.
#include <QComboBox>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/program/mainframe/FileCommands.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "storage/files/FileTypeData.h"
#include "storage/selection/Libraries.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

class DeclinedLibraryFolderTest : public DemoProgramTest {
protected:
    static constexpr int kFiles = 350;

    // Degas conditions of the program's identity, written long ago (a file stamped within the
    // second its folder's cache reads it would be read again at the next look), into the
    // library folder they share with the adsorptives, methods and the other conditions:
    // named <prefix>1000.DEG on, described "<prefix> conditions 0" on.
    void AddFiles(char prefix)
    {
        const std::int32_t category = CFileTypeData().FindType(CStr(u"*.DEG")).libraryCategory;
        const fs::path folder(NLibraries::GetLibraryDefaultSaveFolder(category).GetLocation().ToUtf8());
        const auto longAgo =
            std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1600000000)));
        for (int i = 0; i < kFiles; ++i) {
            const fs::path path = folder / (prefix + std::to_string(1000 + i) + ".DEG");
            CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(path.string())), SHubCode(), CSubsetFile::kModeCreate);
            ASSERT_TRUE(file.OpenForWriting()) << path;
            file.SetAttribute(0, CStr(u"4850"));
            file.SetAttribute(4, CStr::FromUtf8(prefix + std::string(" conditions ") + std::to_string(i)));
            ASSERT_TRUE(file.Commit()) << path;
            fs::last_write_time(path, longAgo);
        }
    }
    // The questions asked since the last call.
    int NewQuestions()
    {
        const std::string question = CStr(1395u).ToUtf8();
        int asked = 0;
        for (const std::string& text : answerer.shown)
            asked += text == question ? 1 : 0;
        answerer.shown.clear();
        return asked;
    }
    // The most files of the prefix that one list of the window offers, each in its place in
    // the order of names, by its description or, where the cache does not hold it, by its name.
    static int MostOffered(const CContainer& window, char prefix)
    {
        int most = 0;
        for (QComboBox* combo : window.findChildren<QComboBox*>()) {
            int file = 0;
            for (int i = 0; i < combo->count(); ++i) {
                const std::string text = combo->itemText(i).toStdString();
                const std::string index = std::to_string(file);
                if (text == prefix + std::to_string(1000 + file) + ".DEG" ||
                    text == prefix + std::string(" conditions ") + index)
                    ++file;
            }
            most = std::max(most, file);
        }
        return most;
    }
    // The user's option that a window opens on its form rather than its first report page.
    static void OpenWindowsOnTheirForms()
    {
        if (!GetFileSubsystem()->GetAlwaysOpenEditView())
            GetFileSubsystem()->OnToggleAlwaysOpenEditView();
    }
    CContainer* NewSampleWindow()
    {
        const std::vector<CContainer*> before = Frame()->GetContainers();
        Command(CFileCommands::kNewSampleCommand);
        const std::vector<CContainer*> after = Frame()->GetContainers();
        return after.size() == before.size() + 1 ? after.back() : nullptr;
    }
    static void ChooseView(CContainer& window, const QString& text)
    {
        auto* selector = qobject_cast<QComboBox*>(window.GetViewSelector()->GetWindow());
        ASSERT_NE(selector, nullptr);
        ASSERT_GE(selector->findText(text), 0) << text.toStdString();
        selector->setCurrentIndex(selector->findText(text));
    }
};

// The sample is made (a look-up of each of its conditions' three adsorptives) and its window
// opens on its form, which fills its lists: one question. A second New Sample is an action of
// its own and asks again before its 102nd file.
TEST_F(DeclinedLibraryFolderTest, ANewSampleAsksOnceAndItsFormOffersEveryFile)
{
    ASSERT_TRUE(started);
    OpenWindowsOnTheirForms();
    ASSERT_NO_FATAL_FAILURE(AddFiles('c'));
    answerer.shown.clear();
    for (int sample = 0; sample < 2; ++sample) {
        SCOPED_TRACE(sample);
        CContainer* window = NewSampleWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetView(), 0);
        EXPECT_EQ(NewQuestions(), 1);
        EXPECT_EQ(MostOffered(*window, 'c'), kFiles);
    }
}

// Each choice of a view makes its editors, whose lists are filled from the folder: one
// question a choice.
TEST_F(DeclinedLibraryFolderTest, EachViewChosenAsksOnceAndOffersEveryFile)
{
    ASSERT_TRUE(started);
    CContainer* window = NewSampleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddFiles('d'));
    answerer.shown.clear();
    ASSERT_NO_FATAL_FAILURE(ChooseView(*window, QStringLiteral("All Sections")));
    EXPECT_EQ(NewQuestions(), 1);
    EXPECT_EQ(MostOffered(*window, 'd'), kFiles);
    ASSERT_NO_FATAL_FAILURE(ChooseView(*window, QStringLiteral("Basic Editor")));
    EXPECT_EQ(NewQuestions(), 1);
    EXPECT_EQ(MostOffered(*window, 'd'), kFiles);
}

// Open: the file chosen is made a sample and shown on its form: one question. The view
// chosen next asks again.
TEST_F(DeclinedLibraryFolderTest, OpeningASampleAsksOnceAndItsFormOffersEveryFile)
{
    ASSERT_TRUE(started);
    OpenWindowsOnTheirForms();
    const CFileSpec saved(CStr::FromUtf8((fixture / "data" / "HELD.SMP").string()));
    {
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), saved, 4);
        ASSERT_TRUE(sample && sample->IsOpen());
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    ASSERT_NO_FATAL_FAILURE(AddFiles('e'));
    answerer.shown.clear();
    AnswerFileDialogWith("HELD.SMP");
    Command(CFileCommands::kOpenSampleFilesCommand);
    answerer.fileDialogSteps = nullptr;
    CContainer* window = Frame()->FindContainerForFile(saved);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetView(), 0);
    EXPECT_EQ(NewQuestions(), 1);
    EXPECT_EQ(MostOffered(*window, 'e'), kFiles);
    ASSERT_NO_FATAL_FAILURE(ChooseView(*window, QStringLiteral("All Sections")));
    EXPECT_EQ(NewQuestions(), 1);
    EXPECT_EQ(MostOffered(*window, 'e'), kFiles);
}

// The simple editor: the method chosen in its combo brings its sections, and the form is
// made again with its lists: one question.
TEST_F(DeclinedLibraryFolderTest, AMethodChosenInTheFormAsksOnceAndTheFormOffersEveryFile)
{
    ASSERT_TRUE(started);
    OpenWindowsOnTheirForms();
    SWizardMethod made;
    ASSERT_NO_FATAL_FAILURE(MakeWizardMethod("BET1.MTH", made));
    CContainer* window = NewSampleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddFiles('f'));
    answerer.shown.clear();
    QComboBox* methods = MethodCombo(*window);
    ASSERT_NE(methods, nullptr);
    ASSERT_GE(methods->findText(QStringLiteral("BET1")), 0);
    methods->setCurrentIndex(methods->findText(QStringLiteral("BET1")));
    QTest::qWait(100);
    EXPECT_EQ(methods->currentText().toStdString(), "BET1");
    EXPECT_EQ(NewQuestions(), 1);
    EXPECT_EQ(MostOffered(*window, 'f'), kFiles);
}

// The method wizard looks its default adsorptive up as it opens and fills its pages' lists:
// one question. Its first Next lists nothing; its last makes the method (the adsorptive
// chosen found, the conditions' gases looked up) and shows it on its form: one question.
TEST_F(DeclinedLibraryFolderTest, TheMethodWizardAsksOnceAsItOpensAndOnceAsItMakesTheMethod)
{
    ASSERT_TRUE(started);
    OpenWindowsOnTheirForms();
    ASSERT_NO_FATAL_FAILURE(AddFiles('g'));
    answerer.shown.clear();
    Command(CProgramMainFrame::kMethodWizardCommand);
    EXPECT_EQ(NewQuestions(), 1);
    QPointer<CGasMethodWizard> wizard = Wizard();
    ASSERT_FALSE(wizard.isNull());
    ClickNext(*wizard, 0);
    EXPECT_EQ(NewQuestions(), 0);
    ClickNext(*wizard, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 5000)) << "the wizard closes";
    EXPECT_EQ(NewQuestions(), 1);
    CContainer* method = WindowOfType(CGasAdsMethod::kTypeId);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(MostOffered(*method, 'g'), kFiles);
}

// Made outside the commands above (as a conversion or an analysis port makes one), a new
// sample looks up the gases of its conditions and of its collected data under one No.
TEST_F(DeclinedLibraryFolderTest, ASampleMadeOutsideACommandLooksUpItsGasesUnderOneQuestion)
{
    ASSERT_TRUE(started);
    ASSERT_NO_FATAL_FAILURE(AddFiles('h'));
    answerer.shown.clear();
    const CFileSpec file(CStr::FromUtf8((fixture / "data" / "MADE.SMP").string()));
    std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), file, 4);
    ASSERT_TRUE(sample && sample->IsOpen());
    EXPECT_EQ(NewQuestions(), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
