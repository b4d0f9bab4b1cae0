// The tube editors in a real document window: the layout that the tube type and the
// document's per-file flags choose, fields that write the tube at once, a tube file that
// cannot be read, and the free spaces taken from a blank analysis.
#include <gtest/gtest.h>

#include "core/options/OptionFlags.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/BlankFreeSpaceImport.h"
#include "sample/tube/gui/SampleTubeEditor.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using section_editors::CSectionDocument;
using TubeDocument = CSectionDocument<CSampleTube>;

// Opens a tube document in a real window and drives its editor by control id. The destructor
// undoes the process-wide settings that the tests change.
class SampleTubeEditorTest : public section_editors::SectionEditorTest {
protected:
    SampleTubeEditorTest() { InstallSampleTubeEditorMakers(); }
    ~SampleTubeEditorTest() override
    {
        // Windows are closed first, while the document they show still exists; it is a member and
        // is destroyed only after this body. The two hooks are cleared because the import test
        // leaves in them a function that captures the fixture.
        CloseWindows();
        ClearOption(kServiceModeOption);
        SetBlankFreeSpaceReader(nullptr);
        SetBlankSampleChooser(nullptr);
    }

    CSampleTubeEditor* Open(std::uint16_t tubeType, const std::vector<std::int32_t>& flags, bool volumeTables = false)
    {
        document = std::make_unique<TubeDocument>(&Manager(), Spec("s.SMP"), flags);
        CSampleTubeData& tube = document->section.GetTubeData();
        // Type and tables are set before the window opens, because the editor's template is chosen
        // from them at that point. The result is null if the window holds another kind of editor.
        tube.SetTubeType(tubeType);
        if (volumeTables)
            tube.SetVolumeTables(CSampleTubeData::SSystemData());
        return dynamic_cast<CSampleTubeEditor*>(OpenWindow(*document));
    }
    CSampleTubeData& Tube() { return document->section.GetTubeData(); }

    std::unique_ptr<TubeDocument> document;
};

// Controls in enabled must be visible and usable, those in disabled visible but not usable, and
// those in hidden not visible. The name becomes part of the test name, so it may hold only
// letters, digits and underscores.
struct SLayoutCase {
    const char* name;
    std::uint16_t tubeType;
    std::vector<std::int32_t> flags;
    bool serviceMode;
    bool volumeTables;
    int templateId;
    std::vector<int> enabled;
    std::vector<int> disabled;
    std::vector<int> hidden;
};

class SampleTubeLayoutTest : public SampleTubeEditorTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(SampleTubeLayoutTest, ShowsTheFieldsOfTheTubeTypeAndFlags)
{
    const SLayoutCase& c = GetParam();
    // Set before the window opens, since the layout depends on it; the fixture's destructor clears
    // it again.
    if (c.serviceMode)
        SetOption(kServiceModeOption);
    CSampleTubeEditor* editor = Open(c.tubeType, c.flags, c.volumeTables);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), c.templateId);
    for (int id : c.enabled) {
        EXPECT_TRUE(Shows(id)) << id;
        EXPECT_TRUE(Enabled(id)) << id;
    }
    for (int id : c.disabled) {
        EXPECT_TRUE(Shows(id)) << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (int id : c.hidden)
        EXPECT_FALSE(Shows(id)) << id;
}

// Controls 201 and 212 need both volume tables and service mode: they show in the second case and
// are hidden in the first and third, where one of the two is absent. For type 1, flags 1024 and
// 1025 disable control 115 in template 5323, but not in 5322, which flag 7180 selects. For type 2,
// flag 7181 enables 112 and shows 119.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SampleTubeLayoutTest,
    ::testing::Values(
        SLayoutCase{"VolumesWithoutTables", 0, {1024, 1025, 7181}, true, false, 5240, {105, 102, 103, 104, 106, 107},
                    {}, {200, 201, 212, 225}},
        SLayoutCase{"VolumesWithTablesInServiceMode", 0, {}, true, true, 5240, {105, 201, 206, 212}, {}, {}},
        SLayoutCase{"VolumesWithTablesOutsideServiceMode", 0, {}, false, true, 5240, {105}, {}, {201, 212}},
        SLayoutCase{"BlankTubeOfThisModel", 1, {1024, 1025, 7181}, false, false, 5323,
                    {110, 111, 112, 113, 114, 116}, {115}, {}},
        SLayoutCase{"BlankTubeWithoutSealFlags", 1, {7181}, false, false, 5323, {112, 113, 114, 115}, {}, {}},
        SLayoutCase{"BlankTubeOfOlderModels", 1, {7180, 1024, 1025}, false, false, 5322, {110, 111, 115}, {}, {}},
        SLayoutCase{"OtherBlankWithoutNonIdeality", 2, {}, false, false, 5320, {110, 111, 113}, {112}, {119}},
        SLayoutCase{"OtherBlankWithNonIdeality", 2, {7181}, false, false, 5320, {112, 119}, {}, {}}),
    [](const ::testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SampleTubeEditorTest, TypedValuesAndChoicesGoIntoTheTubeAtOnce)
{
    ASSERT_NE(Open(1, {7181}), nullptr);
    // No save or confirm step follows: each typed value or click must already be in the tube when
    // it is checked.
    Type(110, "2.5");
    Type(111, "13.25");
    EXPECT_DOUBLE_EQ(Tube().GetBlankWarmFreeSpace(), 2.5);
    EXPECT_DOUBLE_EQ(Tube().GetBlankColdFreeSpace(), 13.25);
    Click(114);
    EXPECT_EQ(Tube().GetSealType(), CSampleTubeData::SealFrit);
    Click(106);
    EXPECT_EQ(Tube().GetTubeOption(), 1);
}

TEST_F(SampleTubeEditorTest, TubeFileThatCannotBeReadKeepsTheValuesAndShowsTheError)
{
    ASSERT_NE(Open(1, {7181}), nullptr);
    Tube().SetBlankFreeSpaces(3.0, 4.0);
    // The three bytes are a valid section version 1, a valid tube version 5 and the first byte of
    // a name, so the read fails on length and not on a version.
    WriteBlockFile("broken.STB", CSampleTube::kBlockId, std::string("\x01\x05\x02", 3));  // cut short

    EXPECT_FALSE(LoadTubeFile(document->section, Spec("broken.STB")));
    // Loading into an open document differs from opening a damaged tube file directly: the tube
    // keeps 3.0 and 4.0 instead of falling back to the defaults.
    EXPECT_DOUBLE_EQ(Tube().GetBlankWarmFreeSpace(), 3.0);
    EXPECT_DOUBLE_EQ(Tube().GetBlankColdFreeSpace(), 4.0);
    EXPECT_FALSE(record->shown.empty());
    EXPECT_TRUE(SawMessage("broken.STB"));
}

TEST_F(SampleTubeEditorTest, ImportFromABlankAnalysisTakesThreeValuesAndMarksTheDocumentModified)
{
    CSampleTubeEditor* editor = Open(1, {7181});
    ASSERT_NE(editor, nullptr);
    CFileSpec asked;
    // The two hooks replace the file dialog and the reading of the sample file, so the click on
    // control 116 runs without a dialog or a real blank.SMP.
    SetBlankSampleChooser([this](CFileSpec& chosen) {
        chosen = Spec("blank.SMP");
        return true;
    });
    SetBlankFreeSpaceReader([&asked](const CFileSpec& file, SBlankFreeSpace& values) {
        asked = file;
        values = SBlankFreeSpace{11.5, 27.25, 4.5e-5};
        return true;
    });
    // Cleared just before the click, so a set flag afterwards can only come from the import.
    editor->SetModified(false);
    Click(116);
    EXPECT_EQ(asked, Spec("blank.SMP"));
    EXPECT_DOUBLE_EQ(Tube().GetBlankWarmFreeSpace(), 11.5);
    EXPECT_DOUBLE_EQ(Tube().GetBlankColdFreeSpace(), 27.25);
    EXPECT_DOUBLE_EQ(Tube().GetNonidealityFactor(), 4.5e-5);
    EXPECT_TRUE(editor->IsModified());

    // A sample file that does not open changes nothing.
    SetBlankFreeSpaceReader([](const CFileSpec&, SBlankFreeSpace&) { return false; });
    // The reader now reports failure. The values of the first import must stay, and the document
    // must not count as modified.
    editor->SetModified(false);
    Click(116);
    EXPECT_DOUBLE_EQ(Tube().GetBlankWarmFreeSpace(), 11.5);
    EXPECT_FALSE(editor->IsModified());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
