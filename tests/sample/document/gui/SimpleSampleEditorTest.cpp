// The simple layout of a sample in a real document window: which section short forms the
// file's program and the degas switch offer, the gas-library notification that reloads the
// form only after the notifying code returned, and the all-or-nothing load of another
// sample's conditions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/log/Logger.h"
#include "platform/gui/MessageBus.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/document/gui/SampleChangeRecord.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/log/SampleLog.h"
#include "sample/meta/DescribeSection.h"
#include "sample/SampleLibrary.h"
#include "sample/base/NewSampleSteps.h"
#include "conditions/ConditionsLibrary.h"
#include "isotherm/IsothermLibrary.h"
#include "core/data/TypeRegistry.h"
#include "core/options/OptionFlags.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "reports/model/options/ReportList.h"
#include "storage/attributes/FileAttr.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sample of the test's own class (described to the change record as the sample it is);
// its window opens in the basic view, the simple layout.
class CSimpleLayoutSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;
};

class SimpleSampleEditorTest : public sample_window_test::TSampleWindowTest<CSimpleLayoutSample> {
protected:
    // Listings show the files of this model's identity, as in the program.
    SimpleSampleEditorTest() { Manager().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"), 1)}); }
    // Creates the sample and completes its opening. The fixture owns it, so the pointer holds
    // until teardown, after the windows are closed.
    CSimpleLayoutSample* NewSample(const std::string& name)
    {
        documents.push_back(std::make_unique<CSimpleLayoutSample>(Manager(), Spec(name), 4));
        documents.back()->PostOpen(false);
        return documents.back().get();
    }
    // Gives null when the window has no editor or its first one is not the simple form, so callers
    // must check the result before using it. The window is shown and its events are run because
    // visibility is tested later.
    CGasAdsSimpleSampleEditor* OpenWindow(CSimpleLayoutSample& sample)
    {
        auto* window = new CContainer(&sample, false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(900, 700);
        QApplication::processEvents();
        return window->GetEditors().empty() ? nullptr
                                            : dynamic_cast<CGasAdsSimpleSampleEditor*>(window->GetEditors().front());
    }
    // A control counts as visible only if the windows around it are shown too. A missing control
    // gives false just like a hidden one, so the hidden lists accept both.
    bool Shows(Editor* editor, int id) const
    {
        QWidget* control = editor->GetDlgItem(id);
        return control && control->isVisible();
    }
};

struct SLayoutCase {
    const char* name;
    bool degasSwitch;
    // Whether the program's flags include the tube option; the other flags are the same in each
    // case.
    bool tubeFlag;
    std::vector<int> shown;
    std::vector<int> hidden;
};

class SimpleLayoutTest : public SimpleSampleEditorTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(SimpleLayoutTest, ShowsTheShortFormsTheFileAndSwitchOffer)
{
    const SLayoutCase& c = GetParam();
    // Set before the window opens, because the form picks its short forms from the switch and the
    // file's program.
    if (subsystem->GetShowDegasConditions() != c.degasSwitch)
        subsystem->OnToggleShowDegasConditions();
    auto sample = NewSample("s.SMP");
    // The flags of this program's model, with or without the tube's.
    std::vector<std::int32_t> flags{1024, 1025, 3072, 7181, 7183};
    if (c.tubeFlag)
        flags.push_back(CGasAdsSimpleSampleEditor::kTubeOption);
    sample->SetOptionsFor(section_files::ProgramWithFlags(flags));
    CGasAdsSimpleSampleEditor* editor = OpenWindow(*sample);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), static_cast<int>(CGasAdsSimpleSampleEditor::kSampleTemplate));
    // A shown control must also have a field bound to it; being visible on the form is not enough.
    for (int id : c.shown)
        EXPECT_TRUE(Shows(editor, id) && editor->FindField(id) != nullptr) << id;
    for (int id : c.hidden)
        EXPECT_FALSE(Shows(editor, id)) << id;
}

// Each of the last two cases takes away one condition. Without the degas switch 10002 and 10003
// disappear while the tube's 10001 stays; without the tube flag 10000 and 10001 disappear while
// the degas field 10003 stays. 10005 shows in all three.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SimpleLayoutTest,
    ::testing::Values(SLayoutCase{"ThisModel", true, true, {10001, 10003, 10005, 10009, 1012, 500}, {}},
                      SLayoutCase{"DegasSwitchOff", false, true, {10001, 10005}, {10002, 10003}},
                      SLayoutCase{"NoTubeFlag", true, false, {10003, 10005}, {10000, 10001}}),
    [](const ::testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SimpleSampleEditorTest, NewGasDataReloadTheFormAfterTheNotifierReturned)
{
    // The reload travels as a posted message, so a bus that delivers through Qt's event loop has
    // to be installed first.
    platform::InstallQtMessageBus();
    auto sample = NewSample("s.SMP");
    CGasAdsSimpleSampleEditor* editor = OpenWindow(*sample);
    ASSERT_NE(editor, nullptr);
    // The notification below is addressed with this code, so a null one would make the test
    // meaningless.
    ASSERT_FALSE(editor->GetAnalysisCondCode().IsNull());
    // Changed in the data only. The form keeps its old text until it reloads, which makes the
    // moment of the reload visible.
    sample->GetSmpInfo()->m_description[0] = CStr(u"renamed");

    CodeRequest newData(0, CGasAdsSimpleSampleEditor::kGasLibraryChanged);
    sample->GetHub()->Notify(sample->GetAnalysisCond(), editor->GetAnalysisCondCode(), &newData);
    auto* line = qobject_cast<QLineEdit*>(editor->GetDlgItem(CGasAdsSimpleSampleEditor::kLine1Field));
    ASSERT_NE(line, nullptr);
    // Notify has returned but no events have run yet, so the old text must still stand. A reload
    // inside the call would rebuild the form while the notifying code was still using it.
    EXPECT_NE(line->text().toStdString(), "renamed") << "not before the notifier returned";
    QApplication::processEvents();
    EXPECT_EQ(line->text().toStdString(), "renamed");
}

TEST_F(SimpleSampleEditorTest, ConditionsOfAnotherSampleLoadWholeOrNotAtAll)
{
    {
        // The inner scope destroys this sample after its save, so the file is read back later
        // without an open document behind it.
        auto other = std::make_unique<CSimpleLayoutSample>(Manager(), Spec("other.SMP"), 4);
        other->PostOpen(false);
        other->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(21.0, 22.0);
        other->GetDegasCond()->evacTime.SetRawValue(77.0);
        ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    }
    auto sample = NewSample("s.SMP");
    sample->SetState(8);
    // The starting values 1.0, 2.0 and 5.0 differ from the 21.0, 22.0 and 77.0 in the file, so it
    // is clear afterwards which side each value came from.
    sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(1.0, 2.0);
    sample->GetDegasCond()->evacTime.SetRawValue(5.0);

    // A file whose report options cannot be read: nothing is taken, not even the tube.
    std::filesystem::copy_file(program / "other.SMP", program / "broken.SMP");
    // Only block 304 of the copy is replaced; the tube and degas data remain as in other.SMP. A
    // load that took over section by section would already have put 21.0 into the tube before it
    // failed.
    ReplaceBlock("broken.SMP", 304, std::string("\x01", 1));
    EXPECT_EQ(sample->LoadConditionsFrom(Spec("broken.SMP"), false), 0);
    EXPECT_DOUBLE_EQ(sample->GetSampleTube()->GetTubeData().GetBlankWarmFreeSpace(), 1.0);
    EXPECT_DOUBLE_EQ(sample->GetDegasCond()->evacTime.GetValue(), 5.0);

    // The intact file goes through the same call and replaces both values, so the refusal above
    // was due to the damaged block alone.
    ASSERT_EQ(sample->LoadConditionsFrom(Spec("other.SMP"), false), 1);
    EXPECT_DOUBLE_EQ(sample->GetSampleTube()->GetTubeData().GetBlankWarmFreeSpace(), 21.0);
    EXPECT_DOUBLE_EQ(sample->GetDegasCond()->evacTime.GetValue(), 77.0);
}

TEST_F(SimpleSampleEditorTest, SavedChangesOfTubeAndDegasBecomeOneLogEntry)
{
    RegisterIsothermLibrary();
    RegisterConditionsLibrary();
    RegisterSampleLibrary();
    RegisterGasAdsSampleDescriptions();
    InstallSampleDocumentTest();
    InstallSampleChangeRecord();
    // The test's document class is described as the sample it is.
    RegisterTypeDescription(std::type_index(typeid(CSimpleLayoutSample)),
                            FindTypeDescription(std::type_index(typeid(CGasAdsSample))));
    // Registered for the test's own class, after that class has been given the description of
    // CGasAdsSample.
    RegisterSectionChangeRecord<CSimpleLayoutSample>();
    SetOption(8);

    auto* sample = NewSample("s.SMP");
    // Set and saved before the window opens, so 1.0 and 2.0 are the old values against which the
    // later save is compared.
    sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(1.0, 2.0);
    ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    CGasAdsSimpleSampleEditor* editor = OpenWindow(*sample);
    ASSERT_NE(editor, nullptr);
    auto* window = dynamic_cast<CContainer*>(editor->GetFrame());
    ASSERT_NE(window, nullptr);
    const std::size_t entriesBefore = sample->GetSampleLog()->GetCount();

    // Only the first free space changes, from 1.0 to 3.5; the second stays at 2.0.
    sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(3.5, 2.0);
    // Adds to the present value rather than setting a fixed one, so the time differs from the
    // saved one whatever the default is.
    sample->GetDegasCond()->evacTime.SetRawValue(sample->GetDegasCond()->evacTime.GetValue() + 10.0);
    editor->SetModified(true);
    EXPECT_TRUE(window->Save(false));
    ClearOption(8);

    // Two sections changed in one save, yet the log grows by exactly one entry, which has to carry
    // both headings.
    ASSERT_EQ(sample->GetSampleLog()->GetCount(), entriesBefore + 1);
    const std::string entry = sample->GetSampleLog()->GetEntries().back().GetText().ToUtf8();
    EXPECT_NE(entry.find(CStr(8650u).ToUtf8()), std::string::npos) << entry;  // the tube's heading
    EXPECT_NE(entry.find(CStr(8651u).ToUtf8()), std::string::npos) << entry;  // the degas heading
    EXPECT_EQ(entry.find(CStr(3436u).ToUtf8()), std::string::npos) << entry;  // nothing else changed
    EXPECT_NE(entry.find("3.5"), std::string::npos) << entry;
}

// A tube, degas-conditions, analysis-conditions or report-options file saved into its
// library is offered by the short form of the next sample, and choosing it takes its values.
TEST_F(SimpleSampleEditorTest, FilesSavedIntoTheLibrariesAreOfferedToTheNextSample)
{
    // A report-options file takes its report list from the samples' (empty here).
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    // The subsystem takes ownership of the prototype list. It must be in place before the
    // report-options file is created further down.
    subsystem->RegisterPrototype(300, std::move(prototypes));
    // Finds the library category from the file name, creates that category's folder if needed and
    // returns the full path in it. A file saved there is where the short form's list looks for its
    // type.
    const auto inLibrary = [&](const char* name) {
        const std::int32_t category = CFileTypeData().FindType(CStr::FromUtf8(name)).libraryCategory;
        const std::filesystem::path folder = subsystem->GetCategoryDirectory(category).ToUtf8();
        std::filesystem::create_directories(folder);
        return CFileSpec(CStr::FromUtf8((folder / name).string()));
    };
    const CFileSpec tubeFile = inLibrary("a.STB");
    const CFileSpec degasFile = inLibrary("b.DEG");
    const CFileSpec conditionsFile = inLibrary("c.ANC");
    const CFileSpec optionsFile = inLibrary("d.RPO");
    {
        auto tube = CreateSampleTubeFile(tubeFile, 4);
        tube->SetName(CStr(u"Tube A"));
        // The values written to the four files are distinctive, so the checks at the end can tell
        // each file's contents from the sample's own defaults.
        tube->GetTubeData().SetBlankFreeSpaces(4.25, 5.5);
        ASSERT_NE(tube->Save(CFileSpec::Empty()), 0);
        auto degas = CreateDegasCondFile(degasFile, 4);
        degas->SetDescription(CStr(u"Degas B"));
        degas->evacTime.SetRawValue(33.0);
        ASSERT_NE(degas->Save(CFileSpec::Empty()), 0);
        auto conditions = CreateAnalysisCondDocument(Manager(), conditionsFile, 4);
        // The cast to a reference throws if the document is of another class, which fails the test
        // instead of going on with a null pointer.
        dynamic_cast<CGasAdsAnalysisCond&>(*conditions).SetDescription(CStr(u"Conditions C"));
        ASSERT_NE(conditions->Save(CFileSpec::Empty()), 0);
        auto options = CreateGasAdsReportOptFile(optionsFile, 4);
        options->SetInsideDiameterOfTube(8.5);
        ASSERT_NE(options->Save(CFileSpec::Empty()), 0);
    }

    // Opened only after the four files are saved and their documents destroyed, so the lists of
    // the form can find them.
    auto sample = NewSample("s.SMP");
    sample->SetOptionsFor(section_files::ProgramWithFlags({1024, 1025, 3072, 7181, 7183,
                                                           CGasAdsSimpleSampleEditor::kTubeOption}));
    CGasAdsSimpleSampleEditor* editor = OpenWindow(*sample);
    ASSERT_NE(editor, nullptr);
    // Pairs each short form's combo with the one file it should offer: tube, degas conditions,
    // analysis conditions and report options.
    const std::pair<int, const CFileSpec*> offers[] = {
        {10001, &tubeFile}, {10003, &degasFile}, {10005, &conditionsFile}, {10009, &optionsFile}};
    for (const auto& [id, file] : offers) {
        SCOPED_TRACE(id);
        auto* field = dynamic_cast<CFileSelectComboField*>(editor->FindField(id));
        auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(id));
        ASSERT_TRUE(field && combo);
        int offered = -1;
        for (int i = 0; i < combo->count(); ++i) {
            // An item's data is an index into the field's paths. Entries that stand for no file
            // can carry an index outside that list, so the bound is checked before the path is
            // compared.
            const std::uint32_t path = field->GetItemData(i);
            if (path < field->GetPaths().size() && field->GetPaths()[path] == file->GetFullPath())
                offered = i;
        }
        ASSERT_GE(offered, 0) << "the library's file is offered";
        // The user moves down to it; the form then shows the file's contents as the current entry.
        ASSERT_EQ(combo->currentIndex(), 0);
        // Remembered before the keys are pressed, since choosing a file may rebuild the list and
        // move the entry.
        const std::string text = combo->itemText(offered).toStdString();
        combo->setFocus();
        for (int i = 0; i < offered; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentText().toStdString(), text);
    }
    // Each value now comes from its library file, so the four choices were all taken over and a
    // later one did not undo an earlier one.
    EXPECT_DOUBLE_EQ(sample->GetSampleTube()->GetTubeData().GetBlankWarmFreeSpace(), 4.25);
    EXPECT_DOUBLE_EQ(sample->GetDegasCond()->evacTime.GetValue(), 33.0);
    EXPECT_EQ(sample->GetAnalysisCond()->GetDescription(), CStr(u"Conditions C"));
    EXPECT_DOUBLE_EQ(sample->GetReportOptions()->GetInsideDiameterOfTube(), 8.5);
    // Choosing files counts as an edit of the sample, so the form must report itself as modified,
    // and no message may have appeared on the way.
    EXPECT_TRUE(editor->IsModified());
    EXPECT_TRUE(record->shown.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
