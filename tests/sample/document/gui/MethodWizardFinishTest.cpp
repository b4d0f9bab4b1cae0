// The method wizard finished over real documents: the new method file in the first folder
// of the Methods library, opened untitled in its window, filled from the answers (degas
// steps, pressure rows, preparation, free space and Po, the sample density of material 4);
// the wizard closes. The recipes' tables are checked case by case in
// MethodWizardRecipesTest; here what reaches the document.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <sstream>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"
#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/log/LogUIInterface.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "platform/ShellLibrary.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTableEntry.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "sample/method/gui/MethodView.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::CRawBlock;

// The category under which the constructor enters the Methods library, after clearing the records
// that were there.
constexpr std::int32_t kMethodCategory = 3;
// The choice made active for absolute temperatures while a test runs, so that the "250" typed in
// the krypton test is read back as 250.0.
constexpr std::uint16_t kCelsius = 53;

// Each test gets its own gas files, Methods library and MDI area. The unit choice, the library
// records and the view frame's MDI area lie outside the fixture, so whatever the constructor
// changes there the destructor must put back or clear.
class MethodWizardFinishTest : public sample_document_test::SampleDocumentTest {
protected:
    // The unit choice is read in the initializer list, before the body changes it; read any later,
    // it would give the destructor Celsius to restore instead of the earlier choice.
    MethodWizardFinishTest() : m_unitBefore(GetBaseUnits().GetActiveChoice(AbsTempInternalC_T::Instance()))
    {
        GetBaseUnits().SetActiveChoice(AbsTempInternalC_T::Instance(), kCelsius);
        // The adsorptive folder the file subsystem found; its listings hold the files of the
        // program's identity only.
        param = subsystem->GetCategorySelectorInfo(0).GetLocation().ToUtf8();
        // This text must stay equal to the Identity attribute that WriteGas sets; with a different
        // one the gas files would drop out of the listings and ChooseAdsorptive would not find
        // "Krypton".
        Manager().SetAttributeList({{FileAttrId::Identity, CStr(u"Lumetra"), 1}});
        // WriteGas builds its paths from param, so these calls can only follow the assignment
        // above.
        WriteGas("AR.ADP", "Argon", "Ar");
        WriteGas("KR.ADP", "Krypton", "Kr");
        WriteGas("N2.ADP", "Nitrogen", "N2");
        RegisterGasAdsDocumentTypes(false);
        RegisterDefaultSample();
        platform::RegisterGridControlClass();
        RegisterAnalysisCondEditors();
        InstallSampleTubeEditorMakers();
        InstallDegasCondEditorMakers();
        InstallGasAdsReportOptEditorMakers();
        InstallGasAdsSampleEditorMakers();
        InstallDocumentWindowFactory();

        // The folder is made first, then named in a library file, and the library's path is set
        // before the entry is added. Saving to libraryFile and the Spec below must name the same
        // file.
        std::filesystem::create_directories(methods);
        platform::ShellLibrary shellLibrary;
        EXPECT_TRUE(shellLibrary.AddFolder(methods));
        const std::filesystem::path libraryFile = program / "Methods.library-ms";
        EXPECT_EQ(shellLibrary.Save(libraryFile), platform::ShellLibraryStatus::Ok);
        library.SetLibraryPath(Spec("Methods.library-ms").GetFullPath());
        // Cleared first, so that the record added next is the only one and the first folder of the
        // library is the test's own.
        NLibraries::ClearLibraries();
        EXPECT_TRUE(NLibraries::AddLibraryRecord(kMethodCategory, NLibraries::SLibraryEntry{library, 1}));

        SetViewFrameMdiArea(&area);
        area.resize(1200, 900);
        testgui::ShowActive(&area);
    }
    ~MethodWizardFinishTest() override
    {
        // subWindowList() returns a list of its own, so deleting windows inside the loop does not
        // disturb it. The windows go while the area and the other members still live; members are
        // destroyed only after this body.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        // The area is a member and is about to be destroyed, so the frame code must let go of its
        // address here.
        SetViewFrameMdiArea(nullptr);
        NLibraries::ClearLibraries();
        GetBaseUnits().SetActiveChoice(AbsTempInternalC_T::Instance(), m_unitBefore);
    }
    static void Settle()
    {
        // processEvents() does not deliver deferred deletions when no event loop runs, so they are
        // sent explicitly. One deletion can post further events or deletions, hence several
        // rounds; a single round could leave a closed window in the area's list.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // An adsorptive file: the record's short name, the cached description and name.
    void WriteGas(const char* fileName, const char* description, const char* shortName)
    {
        // Each gas starts as a record made for "N2" and gets only its short name changed, so the
        // three files differ in name and not in any physical data set here.
        CAdsorptiveDataSubset record(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr::FromUtf8("N2"));
        record.SetAdsorptiveName(CStr::FromUtf8(shortName));
        std::ostringstream bytes;
        // A failed ASSERT returns from this helper only, and the constructor that called it goes
        // on. The constructor itself uses EXPECT, because ASSERT needs a function returning void.
        ASSERT_TRUE(record.Write(bytes));
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8((param / fileName).string())), SHubCode(),
                         CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        // The serialized record is wrapped as a raw block under the same block id it was made
        // with, so the file is written without a document object.
        CRawBlock block(CAdsorptiveDataSubset::kFileBlockId, bytes.str());
        ASSERT_TRUE(file.WriteItem(block));
        // The attributes are set before Commit. The description is the text ChooseAdsorptive looks
        // for, while the recipes' results are checked by the short name.
        file.SetAttribute(FileAttrId::Description, CStr::FromUtf8(description));
        file.SetAttribute(FileAttrId::Mnemonic, CStr::FromUtf8(shortName));
        file.SetAttribute(FileAttrId::Identity, CStr(u"Lumetra"));
        ASSERT_TRUE(file.Commit());
    }

    // Page 0 holds the material list and the morphology buttons, page 1 the adsorptive and the
    // degas temperature. The result is a plain QWidget, so callers cast it with qobject_cast,
    // which gives null for a control of another kind.
    QWidget* Control(CGasMethodWizard* wizard, int page, int id) const
    {
        return static_cast<CMethodView*>(wizard->GetPages().at(static_cast<std::size_t>(page)))->GetDlgItem(id);
    }
    void Click(CGasMethodWizard* wizard, int page, int id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(wizard, page, id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The material is the row number in the list. Item rectangles are in viewport coordinates, so
    // the click goes to the viewport and not to the list widget itself.
    void ChooseMaterial(CGasMethodWizard* wizard, int material) const
    {
        auto* list = qobject_cast<QListWidget*>(Control(wizard, 0, CGasMethodWizard::kMaterialListId));
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(material)).center());
    }
    void ChooseAdsorptive(CGasMethodWizard* wizard, const char* description) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(wizard, 1, CGasMethodWizard::kAdsorptiveComboId));
        ASSERT_NE(combo, nullptr);
        // findText matches the whole text, case included, and returns -1 when nothing matches,
        // which the next check turns into a failure.
        const int index = combo->findText(QString::fromUtf8(description));
        ASSERT_GE(index, 0) << description;
        combo->setCurrentIndex(index);
    }
    // The one document window left once the wizard has closed.
    CContainer* MethodWindow() const
    {
        // While the wizard is still open beside the method there are two windows and the result is
        // null, so a non-null result also shows that the wizard has gone.
        if (area.subWindowList().size() != 1)
            return nullptr;
        return dynamic_cast<CContainer*>(area.subWindowList().front()->widget());
    }

    std::filesystem::path methods = program / "methods";
    std::filesystem::path param;
    CFileSelectorInfo library{CStr(u"LibraryDirectoryInfo"), CStr(), CStr(u"*.*"), 0, 1943};
    // Catches from the fixture's construction on, so a message shown during the setup also counts
    // in a test that expects none.
    sample_document_test::CMessageCatcher messages;
    QMdiArea area;

private:
    std::uint16_t m_unitBefore;
};

// One pressure row in comparable form. The defaulted comparison is exact on the doubles, so an
// expected 0.05 must be the very value the table holds, with no tolerance.
struct SRow {
    double target, increment, dose;
    int interval;
    bool operator==(const SRow&) const = default;
};

// Copies the table row by row, in table order, so one comparison covers the number of rows, their
// order and their values. The target is taken from the relative pressure column.
std::vector<SRow> Rows(const CPressureTableBase& table)
{
    std::vector<SRow> rows;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i) {
        const CPressureData& row = table.GetRow(i);
        rows.push_back({*row.GetColumn(NPressureData::relativePressure), row.GetPressureIncrement().GetValue(),
                        row.GetDoseIncrement().GetValue(), row.GetEquilibrationInterval().GetValue()});
    }
    return rows;
}

TEST_F(MethodWizardFinishTest, FinishOpensTheFilledMethodUntitledAndCloses)
{
    auto* wizard = new CGasMethodWizard;
    ASSERT_TRUE(wizard->Create());
    ASSERT_EQ(wizard->GetPages().size(), 2u) << (messages.shown->empty() ? "" : messages.shown->front());
    ChooseMaterial(wizard, 4);
    auto* morphology = qobject_cast<QAbstractButton*>(Control(wizard, 0, CGasMethodWizard::kFirstMorphologyId + 1));
    // Clicked near the left edge because a radio button or check box reacts only on its indicator
    // and label; the centre of a wide one can miss both.
    QTest::mouseClick(morphology, Qt::LeftButton, Qt::NoModifier, QPoint(6, morphology->height() / 2));
    // The first Next leads to page 1 and the second finishes the wizard. No adsorptive is chosen
    // in between, so the N2 expected below is what the wizard proposes by itself.
    Click(wizard, 0, CMethodView::kNextId);
    Click(wizard, 1, CMethodView::kNextId);
    Settle();

    // The streamed text is evaluated only when the check fails, that is when there is a message,
    // so front() is never called on an empty list.
    EXPECT_TRUE(messages.shown->empty()) << messages.shown->front();
    CContainer* window = MethodWindow();
    ASSERT_NE(window, nullptr) << "the wizard closed and the method's window is open";
    EXPECT_TRUE(window->IsUntitled());
    auto* method = dynamic_cast<CGasAdsMethod*>(window->GetDocument());
    ASSERT_NE(method, nullptr);
    const CFileSpec file = method->GetFileSpec();
    // A position of 0 means that the directory begins with the methods folder's path; a file
    // elsewhere would give another position or npos.
    EXPECT_EQ(CFileSpec(file.GetDirectory()).GetFullPath().ToUtf8().find(methods.string()), 0u)
        << file.GetFullPath().ToUtf8();
    EXPECT_EQ(file.GetExtension().ToUtf8(), ".MTH");

    EXPECT_EQ(method->GetSampleIdSettings().m_directory, SampleDataDirectory());
    EXPECT_DOUBLE_EQ(method->GetSmpInfo()->m_mass.m_density.GetValue(), 1.9);
    const CDegasTable& degas = method->GetDegasCond()->GetDegasTable();
    // Two steps in order: 25 held for 10, then 300 held for 60.
    ASSERT_EQ(degas.GetCount(), 2);
    EXPECT_DOUBLE_EQ(degas.GetEntry(0)->GetSoakTemp().GetValue(), 25.0);
    EXPECT_EQ(degas.GetEntry(0)->GetSoakTime().GetValue(), 10);
    EXPECT_DOUBLE_EQ(degas.GetEntry(1)->GetSoakTemp().GetValue(), 300.0);
    EXPECT_EQ(degas.GetEntry(1)->GetSoakTime().GetValue(), 60);

    CGasAdsAnalysisCond& conditions = *method->GetAnalysisCond();
    EXPECT_EQ(conditions.AnalysisAdsorptive.GetData().shortName.ToUtf8(), "N2");
    EXPECT_EQ(conditions.AbsolutePressure, 0);
    // The first row, for example, is target 0.3 with pressure increment 0.05, no dose increment
    // and an interval of 10.
    EXPECT_EQ(Rows(conditions.PressureTable), (std::vector<SRow>{{0.3, 0.05, 0, 10}, {0.7, 0.05, 0, 10}}));
    EXPECT_DOUBLE_EQ(conditions.Preparation.EvacRate, 50.0) << "morphology 1";
    EXPECT_EQ(conditions.FreeSpace.FreeSpaceType, EnumFreeSpaceType::Measured);
    EXPECT_EQ(conditions.FreeSpace.MeasureSwitch, 1);
    EXPECT_EQ(conditions.PoAndT.PoType, 5);
    EXPECT_EQ(conditions.PoAndT.temperatureType, 1);
    EXPECT_EQ(conditions.PrepBackfillAdsorptive.GetData().shortName.ToUtf8(), "N2");
    EXPECT_EQ(conditions.TermBackfillAdsorptive.GetData().shortName.ToUtf8(), "N2");
}

// Answers the questions in turn (then yes), counting them.
class CAnsweredQuestions : public CLogUIInterface {
public:
    // The count is kept by reference in the test's own variable, since the logger takes ownership
    // of this object. That variable must outlive the logger's use of it.
    CAnsweredQuestions(std::vector<int> answers, int& asked) : m_answers(std::move(answers)), m_asked(asked) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-wizard-close.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr&, int, CWnd*, int) override
    {
        // With the answers {Cancel, No}, the first call returns Cancel, the second No and a third
        // 0. The count rises past the end of the list too, so a question too many shows up in the
        // test's count.
        const int answer = m_asked < static_cast<int>(m_answers.size()) ? m_answers[static_cast<std::size_t>(m_asked)] : 0;
        ++m_asked;
        return answer;
    }

private:
    std::vector<int> m_answers;
    int& m_asked;
};

// The method the wizard filled is no untouched new document: closing its window asks
// whether to save it (Cancel keeps the window), and No lets it go unsaved.
TEST_F(MethodWizardFinishTest, ClosingTheMethodTheWizardFilledAsksFirst)
{
    auto* wizard = new CGasMethodWizard;
    ASSERT_TRUE(wizard->Create());
    ChooseMaterial(wizard, 4);
    Click(wizard, 0, CMethodView::kNextId);
    Click(wizard, 1, CMethodView::kNextId);
    Settle();
    // A QPointer turns null when the window is deleted, which is how the checks below tell a kept
    // window from a closed one.
    QPointer<CContainer> window = MethodWindow();
    ASSERT_TRUE(window);
    // Taken now because the document may be gone once its window has closed, and the last check
    // still needs the path.
    const CFileSpec file = window->GetDocument()->GetFileSpec();

    int asked = 0;
    // Replaced only after the wizard has finished, so that asked counts nothing but the questions
    // from closing. Until the logger is put back, use EXPECT only: an ASSERT would return early
    // and leave a logger whose UI refers to a dead asked.
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    CLogger::Get()->AttachUI(std::make_unique<CAnsweredQuestions>(std::vector<int>{CLogMessage::Cancel, CLogMessage::No}, asked));
    window->GetSubWindow()->close();
    Settle();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window) << "Cancel keeps the window";
    // A failed EXPECT does not stop the test, so a window already lost at the first close must not
    // be used here.
    if (window)
        window->GetSubWindow()->close();
    Settle();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(window);
    CLogger::Replace(saved);
    EXPECT_FALSE(file.Exists()) << "No saves nothing";
}

TEST_F(MethodWizardFinishTest, KryptonOnMaterialZeroMeasuresOnePointWithPoFromPsat)
{
    auto* wizard = new CGasMethodWizard;
    ASSERT_TRUE(wizard->Create());
    ASSERT_EQ(wizard->GetPages().size(), 2u);
    // Nothing is clicked on page 0, so material 0 and morphology 0 are the wizard's own starting
    // choices.
    Click(wizard, 0, CMethodView::kNextId);
    ChooseAdsorptive(wizard, "Krypton");
    // The user types the degas temperature (Celsius shown).
    auto* temperature = qobject_cast<QLineEdit*>(Control(wizard, 1, CGasMethodWizard::kDegasTemperatureId));
    ASSERT_NE(temperature, nullptr);
    temperature->setFocus();
    // With the old text selected, the typed digits replace it; without this they would be added to
    // the number already in the field.
    temperature->selectAll();
    QTest::keyClicks(temperature, "250");
    Click(wizard, 1, CMethodView::kNextId);
    Settle();

    CContainer* window = MethodWindow();
    ASSERT_NE(window, nullptr);
    auto* method = dynamic_cast<CGasAdsMethod*>(window->GetDocument());
    ASSERT_NE(method, nullptr);
    CGasAdsAnalysisCond& conditions = *method->GetAnalysisCond();
    EXPECT_EQ(conditions.AnalysisAdsorptive.GetData().shortName.ToUtf8(), "Kr");
    EXPECT_EQ(Rows(conditions.PressureTable), (std::vector<SRow>{{0.25, 0.05, 0, 10}}));
    // Po is type 2 here with nitrogen as the Psat gas, where the nitrogen method above gets type
    // 5.
    EXPECT_EQ(conditions.PoAndT.PoType, 2);
    EXPECT_EQ(conditions.PsatAdsorptive.GetData().shortName.ToUtf8(), "N2");
    EXPECT_DOUBLE_EQ(conditions.Preparation.EvacRate, 10.0) << "morphology 0";
    EXPECT_DOUBLE_EQ(method->GetDegasCond()->GetDegasTable().GetEntry(0)->GetSoakTemp().GetValue(), 250.0);
}

}  // namespace

namespace {

// A recipe that fails (no nitrogen to backfill with) keeps the wizard open and leaves no
// new method file behind.
TEST_F(MethodWizardFinishTest, AFailedRecipeLeavesNoMethodFile)
{
    auto* wizard = new CGasMethodWizard;
    ASSERT_TRUE(wizard->Create());
    ASSERT_EQ(wizard->GetPages().size(), 2u);
    Click(wizard, 0, CMethodView::kNextId);
    ChooseAdsorptive(wizard, "Krypton");
    // Removed after the pages are filled and krypton is chosen, so the lack of nitrogen is met
    // only when the last Next runs the recipe.
    std::filesystem::remove(param / "N2.ADP");
    Click(wizard, 1, CMethodView::kNextId);
    Settle();

    // Exactly one window: a method window opened in spite of the failure would make two.
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().front()->widget(), wizard) << "the wizard stays open";
    // The folder keeps only its attribute cache.
    for (const auto& entry : std::filesystem::directory_iterator(methods))
        EXPECT_NE(entry.path().extension(), ".MTH") << entry.path();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
