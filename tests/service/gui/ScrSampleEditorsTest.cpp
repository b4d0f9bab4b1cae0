// The service-test file's editors in a real document window: the sample editor with its
// three short forms, the pages of the information, conditions and report options, the
// state that locks them, and the script import from another service-test file.
#include <gtest/gtest.h>

#include <QListWidget>

#include <filesystem>
#include <fstream>

#include "sample/base/NewSampleSteps.h"
#include "scripts/ScriptsLibrary.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/AnlStep.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/gui/ScrSampleEditors.h"
#include "service/reports/ScrRptList.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Finds the prototype filed under the code in name table 0 and returns a clone that the caller
// owns. The cast gives null when the object found is not a script step, and Step then returns null
// instead of cloning.
std::unique_ptr<CScrAnlStep> Step(std::uint16_t code)
{
    auto* prototype = dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(0).GetObject(code));
    return prototype ? prototype->Clone() : nullptr;
}

class ScrSampleEditorsTest : public section_editors::SectionEditorTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
    }
    ScrSampleEditorsTest()
    {
        InstallScrDocumentEditors();
        // A sample document's window offers its section layout.
        InstallSampleDocumentTest();
    }
    ~ScrSampleEditorsTest() override
    {
        // The window was built on a raw pointer to the document, so the windows have to close
        // before the document is freed. Tests that open a second document in the same body keep
        // the same order.
        CloseWindows();
        document.reset();
    }

    // The document in mode 4, as a window holds it, shown in the view (0 the sample
    // editor, 1 the pages).
    Editor* Show(const std::string& name, int layout, std::uint16_t state = 8)
    {
        // Assigning here frees the document of an earlier Show, so a window still open on that one
        // must be closed first.
        document = std::make_unique<CScrSample>(CScrServiceTestKind::kAnalyser, &Manager(), Spec(name), 4, true);
        EXPECT_TRUE(document->IsOpen());
        // The state is set before the window exists, so the editors are created with it already in
        // force.
        document->SetState(state);
        window = new CContainer(document.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(900, 700);
        // Lets Qt deliver the pending show and resize events before the editors are looked up.
        QApplication::processEvents();
        if (layout != 0) {
            window->SetView(layout);
            QApplication::processEvents();
        }
        // Read only after the view may have changed, so that it is an editor of the requested
        // layout. With no editors the result is null, which the tests check before going on.
        view = window->GetEditors().empty() ? nullptr : window->GetEditors().front();
        return view;
    }
    Editor* Page(std::size_t index)
    {
        const auto& editors = window->GetEditors();
        // An index past the last editor gives null instead of reading outside the list. The call
        // also moves view to that page, so tests call it again before they look at the controls of
        // another page.
        view = index < editors.size() ? editors[index] : nullptr;
        return view;
    }

    std::unique_ptr<CScrSample> document;
    CContainer* window = nullptr;
};

TEST_F(ScrSampleEditorsTest, TheSampleEditorShowsItsSectionsAndAnAddedReportIsSaved)
{
    {
        // The inner block destroys this object after the save, so Show opens the file afresh and
        // what it displays has come from disk.
        auto made = std::make_unique<CScrSample>(CScrServiceTestKind::kAnalyser, &Manager(), Spec("run.SVT"), 10, true);
        made->GetAnalysisCond()->GetScript().InsertStep(Step(kStepComment), 0);
        ASSERT_TRUE(made->Save(CFileSpec()));
    }
    ASSERT_NE(Show("run.SVT", 0), nullptr);
    EXPECT_EQ(view->GetTemplateId(), CScrSimpleSampleEditor::kTemplateId);
    for (int id : {1012, 1043, 504, 1501, 1506, 1513, 1521})
        EXPECT_TRUE(Shows(id)) << id;
    EXPECT_FALSE(Shows(1066));
    ASSERT_NE(Control<QListWidget>(1506), nullptr);
    EXPECT_EQ(Control<QListWidget>(1506)->count(), 2);  // the step and the empty line
    Click(1515);
    // The click on 1515 has put one report into the document's list. At this point the change is
    // only in memory, which is why the window counts as modified.
    ASSERT_EQ(document->GetScrReportOpt()->GetList().GetCount(), 1);
    EXPECT_TRUE(window->IsModified());
    EXPECT_FALSE(window->HasError());
    ASSERT_TRUE(document->Save(CFileSpec()));
    // Window and document both go before the file is opened again, so the count of 1 below can
    // come only from what Save wrote.
    CloseWindows();
    document.reset();
    CScrSample again(CScrServiceTestKind::kAnalyser, &Manager(), Spec("run.SVT"), 3, true);
    EXPECT_EQ(again.GetScrReportOpt()->GetList().GetCount(), 1);
}

TEST_F(ScrSampleEditorsTest, TheStateLocksTheSetUp)
{
    // State 8 leaves the set-up open and state 1 locks it. Comparing with state == 8 turns the
    // expectation around between the two passes, while 1663 has to stay enabled in both.
    for (std::uint16_t state : {8, 1}) {
        ASSERT_NE(Show("locked.SVT", 0, state), nullptr);
        EXPECT_EQ(Enabled(1661), state == 8) << state;
        EXPECT_EQ(Enabled(1501), state == 8) << state;
        EXPECT_TRUE(Enabled(1663)) << state;
        // The next pass replaces the document, so this window must be gone by then.
        CloseWindows();
        document.reset();
    }
}

TEST_F(ScrSampleEditorsTest, CopyingASetUpIsRefusedOutsideState8)
{
    {
        auto source = std::make_unique<CScrSample>(CScrServiceTestKind::kAnalyser, &Manager(), Spec("source.SVT"), 10, true);
        // A name different from the default makes a copy visible: had the set-up been taken over,
        // the target would be called Leak.
        source->GetAnalysisCond()->SetName(CStr(u"Leak"));
        ASSERT_TRUE(source->Save(CFileSpec()));
    }
    ASSERT_NE(Show("target.SVT", 0, 1), nullptr);
    EXPECT_FALSE(document->CopySetupFrom(Spec("source.SVT")));
    // The refusal must also leave the target untouched, so its conditions still carry the name a
    // new document starts with.
    EXPECT_EQ(document->GetAnalysisCond()->GetName(), CStr(u"Script Test Conditions"));
}

TEST_F(ScrSampleEditorsTest, ThePagesAreTheInformationConditionsAndReportOptions)
{
    ASSERT_NE(Show("pages.SVT", 1), nullptr);
    // Stops the test here if a page is absent, because the next lines use the result of Page
    // without a null check.
    ASSERT_EQ(window->GetEditors().size(), 3u);
    EXPECT_EQ(Page(0)->GetTemplateId(), CScrSmpInfoEditor::kTemplateId);
    EXPECT_EQ(Page(1)->GetTemplateId(), CScrAnalysisCondEditor::kTemplateId);
    EXPECT_EQ(Page(2)->GetTemplateId(), CScrReportOptEditor::kTemplateId);
    // Lines 1 and 2 and the file-name code; line 3 is off.
    ASSERT_NE(Page(0), nullptr);
    // The template checks left view on the third page, so the first page was fetched again just
    // above.
    for (int id : {1012, 1043, 503, 504, 1669, 1670})
        EXPECT_TRUE(Shows(id)) << id;
    for (int id : {1066, 1056})
        EXPECT_FALSE(Shows(id)) << id;
}

TEST_F(ScrSampleEditorsTest, TheInformationPageRefusesNumbersOutsideOneTo5000)
{
    ASSERT_NE(Show("number.SVT", 1), nullptr);
    ASSERT_NE(Page(0), nullptr);
    CScrSampleInfo& info = *document->GetSampleInfo();
    // A new document starts at 60. Both 0 and 5001 are refused and leave that value standing,
    // while 5000 is taken, so the upper limit itself is allowed.
    Type(CScrSmpInfoEditor::kNumberField, "0");
    EXPECT_EQ(info.GetNumber(), 60);
    Type(CScrSmpInfoEditor::kNumberField, "5001");
    EXPECT_EQ(info.GetNumber(), 60);
    Type(CScrSmpInfoEditor::kNumberField, "5000");
    EXPECT_EQ(info.GetNumber(), 5000);
    Click(CScrSmpInfoEditor::kFlagField);
    EXPECT_TRUE(info.GetFlag());
}

TEST_F(ScrSampleEditorsTest, TheScriptIsEditableOnlyWithoutData)
{
    for (std::uint16_t state : {8, 1}) {
        ASSERT_NE(Show("script.SVT", 1, state), nullptr);
        auto* page = dynamic_cast<CScrAnalysisCondEditor*>(Page(1));
        ASSERT_NE(page, nullptr);
        // The page's own answer and the two controls are checked against the same condition, so
        // they cannot drift apart unnoticed.
        EXPECT_EQ(page->IsScriptEditable(), state == 8) << state;
        EXPECT_EQ(Enabled(1502), state == 8) << state;
        EXPECT_EQ(Enabled(1518), state == 8) << state;
        CloseWindows();
        document.reset();
    }
}

TEST_F(ScrSampleEditorsTest, TheImportOpenerTakesAnotherFilesStepsOrTellsItsError)
{
    {
        // Builds a file with two steps, a comment and then a wait, and closes it so that the page
        // can open it by path.
        auto other = std::make_unique<CScrSample>(CScrServiceTestKind::kAnalyser, &Manager(), Spec("other.SVT"), 10, true);
        other->GetAnalysisCond()->GetScript().InsertStep(Step(kStepComment), 0);
        other->GetAnalysisCond()->GetScript().InsertStep(Step(kStepWait), 1);
        ASSERT_TRUE(other->Save(CFileSpec()));
    }
    ASSERT_NE(Show("import.SVT", 1), nullptr);
    auto* page = dynamic_cast<CScrAnalysisCondEditor*>(Page(1));
    ASSERT_NE(page, nullptr);
    CStr error;
    std::unique_ptr<CScrImportFile> file = page->OpenServiceTestFile(0, Spec("other.SVT").GetFullPath(), error);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetScript().GetStepCount(), 2);
    for (const char* name : {"missing.SVT", "junk.SVT"}) {
        // Only the junk file is created; the missing one stays absent. The temporary stream closes
        // at the end of this statement, so the text is on disk before the file is opened.
        if (std::string(name) == "junk.SVT")
            std::ofstream(program / name) << "not a subset file";
        // Emptied on each pass, so a message left by the first name cannot satisfy the check for
        // the second.
        error = CStr();
        EXPECT_EQ(page->OpenServiceTestFile(0, Spec(name).GetFullPath(), error), nullptr) << name;
        EXPECT_FALSE(error.IsEmpty()) << name;
    }
    // A failed import must not leave a new file behind under the name it was asked for.
    EXPECT_FALSE(std::filesystem::exists(program / "missing.SVT"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
