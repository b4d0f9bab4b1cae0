// The degas-conditions editor in a real document window: the fields each layout shows, the
// vacuum level entered a thousandfold on the oldest files, backfill enabling its type, the
// import of a degassing station port's conditions and its undo, and a conditions file that
// cannot be read.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/gui/QtText.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasCondEditor.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/degas/gui/DegasStationUnits.h"
#include "storage/attributes/FileAttr.h"
#include "storage/files/FileTypeData.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using section_editors::CSectionDocument;
using DegasDocument = CSectionDocument<CDegasCond>;

// Owns the document that the editor window works on. The constructor registers the grid class and
// the editor makers before a test opens a window, and the helpers below reach the section and its
// controls through that document.
class DegasCondEditorTest : public section_editors::SectionEditorTest {
protected:
    DegasCondEditorTest()
    {
        platform::RegisterGridControlClass();
        InstallDegasCondEditorMakers();
    }
    ~DegasCondEditorTest() override
    {
        // The windows go first, while the document they show still exists, because members are
        // destroyed only after this body. Resetting the station units then drops callbacks that a
        // test installed, so that none reaches the next test.
        CloseWindows();
        SetDegasStationUnits(SDegasStationUnits());
    }

    // Builds a new document with the flags and opens its window. The program name is written
    // before the window opens, because the layout is chosen from it as well as from the flags. The
    // result is null if the window is not a degas-conditions editor, so callers assert on it
    // first.
    CDegasCondEditor* Open(const std::vector<std::int32_t>& flags, const char* program = nullptr)
    {
        document = std::make_unique<DegasDocument>(&Manager(), Spec("s.SMP"), flags);
        if (program && document->GetFile())
            document->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr::FromUtf8(program));
        return dynamic_cast<CDegasCondEditor*>(OpenWindow(*document));
    }
    CDegasCond& Cond() { return document->section; }
    QComboBox* Combo(int id) const { return Control<QComboBox>(id); }

    // A stand-alone degas-conditions file of the identity, where the description combo lists
    // them.
    void WriteConditionsFile(const std::string& name, const char* identity, const char* description)
    {
        // The file goes to the library folder of its type's category, or to the location of
        // selector type 2 when the type has no category.
        const std::int32_t category = CFileTypeData().FindType(CStr(u"*.DEG")).libraryCategory;
        const CStr folder = category == NoLibraryCategory ? subsystem->GetSelectorInfoForType(2).GetLocation()
                                                          : subsystem->GetCategoryDirectory(category);
        CFileSpec spec(folder);
        spec.SetFileName(CStr::FromUtf8(name));
        CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        file.SetAttribute(FileAttrId::Identity, CStr::FromUtf8(identity));
        file.SetAttribute(FileAttrId::Description, CStr::FromUtf8(description));
        section_files::CRawBlock block(CDegasCond::kBlockId, std::string("\x01", 1));
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
        // A folder listed within the same second would not be listed again.
        const std::filesystem::path location(folder.ToUtf8());
        std::filesystem::last_write_time(location, std::filesystem::last_write_time(location) - std::chrono::minutes(1));
    }
    // Gives an empty list when the combo is missing, so a check that a text is absent proves
    // something only beside one that finds another text.
    std::vector<std::string> Items(int id) const
    {
        std::vector<std::string> items;
        if (QComboBox* combo = Combo(id))
            for (int i = 0; i < combo->count(); ++i)
                items.push_back(combo->itemText(i).toStdString());
        return items;
    }

    std::unique_ptr<DegasDocument> document;
};

// One row of the layout table: the flags and the optional program name go to Open, and a null
// program leaves the original identity as it is. The two id lists are what the chosen template
// must and must not offer.
struct SLayoutCase {
    const char* name;
    std::vector<std::int32_t> flags;
    const char* program;
    int templateId;
    std::vector<int> shown;
    std::vector<int> absent;
};

class DegasCondLayoutTest : public DegasCondEditorTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(DegasCondLayoutTest, ShowsTheFieldsOfTheLayout)
{
    const SLayoutCase& c = GetParam();
    CDegasCondEditor* editor = Open(c.flags, c.program);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), c.templateId);
    // A shown id needs both a visible control and a field bound to it, whereas an absent id passes
    // as soon as either is missing.
    for (int id : c.shown)
        EXPECT_TRUE(Shows(id) && editor->FindField(id) != nullptr) << id;
    for (int id : c.absent)
        EXPECT_TRUE(!Shows(id) || editor->FindField(id) == nullptr) << id;
}

const std::vector<int> kEvacuation{201, 204, 207, 210, 213, 216, 228, 230};

// Takes the ids by value, so the shared list stays unchanged. With(kEvacuation, {102, 231}) gives
// the eight common ids and then these two.
std::vector<int> With(std::vector<int> ids, std::initializer_list<int> more)
{
    ids.insert(ids.end(), more);
    return ids;
}

// Flags 3072 and 3073 together give template 5052, 3073 alone 5051 and 3072 alone 5050. The last
// row has the same flag as the third, so only its program name leads to 5053. The names become
// part of the test names and must stay unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DegasCondLayoutTest,
    ::testing::Values(
        SLayoutCase{"VacuumStationSteps", {3072, 3073}, nullptr, 5052, With(kEvacuation, {102, 231}), {219, 222, 225}},
        SLayoutCase{"SingleHeatingValues", {3073}, nullptr, 5051, With(kEvacuation, {219, 222, 225}), {102, 231}},
        SLayoutCase{"ThisModel", {3072}, nullptr, 5050, With(kEvacuation, {102, 231, 233, 234}), {155, 219}},
        SLayoutCase{"HeatingStepsProgram", {3072}, "V740", 5053, {102, 233, 234}, {201, 213, 230, 231}}),
    [](const ::testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(DegasCondEditorTest, VacuumLevelIsEnteredAThousandfoldWhereTheFileKeepsItSo)
{
    // Built by hand and not through Open, because the stored level must be in place before the
    // window fills its fields.
    document = std::make_unique<DegasDocument>(&Manager(), Spec("s.SMP"), std::vector<std::int32_t>{3073});
    Cond().vacuumLevel.SetRawValue(0.004);
    ASSERT_NE(dynamic_cast<CDegasCondEditor*>(OpenWindow(*document)), nullptr);
    // A stored 0.004 must show as 4. The expected text comes from the quantity's own formatter, so
    // it follows the number format in use.
    DKTVacSet shown;
    shown.SetRawValue(4.0);
    EXPECT_EQ(Shown(213), ToQString(shown.GetFormatter().Format(shown.GetValue())).trimmed().toStdString());

    DKTVacSet typed;
    typed.SetRawValue(7.0);
    Type(213, ToQString(typed.GetFormatter().Format(typed.GetValue())).trimmed().toUtf8().constData());
    // The way back divides by a thousand: 7 typed is stored as 0.007, with a small tolerance for
    // the floating-point conversion.
    EXPECT_NEAR(Cond().vacuumLevel.GetValue(), 0.007, 1e-12);
}

TEST_F(DegasCondEditorTest, BackfillSwitchEnablesTheBackfillTypeAtOnce)
{
    ASSERT_NE(Open({3072}), nullptr);
    // The clicks below toggle, so the test relies on backfill being on at the start: the first
    // click turns it off and the second on again.
    ASSERT_EQ(Cond().backfill, 1);
    EXPECT_TRUE(Enabled(231) && Enabled(232));
    Click(230);
    EXPECT_EQ(Cond().backfill, 0);
    EXPECT_FALSE(Enabled(231));
    EXPECT_FALSE(Enabled(232));
    Click(230);
    EXPECT_TRUE(Enabled(231) && Enabled(232));
}

TEST_F(DegasCondEditorTest, WithoutAStationUnitTheStationControlsAreDisabled)
{
    ASSERT_NE(Open({3072}), nullptr);
    // This test installs no station units, so the default set from the fixture applies. The port
    // list then holds one single text, 2841, in place of any ports.
    for (int id : {233, 234, 235, 236})
        EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_NE(Combo(234), nullptr);
    EXPECT_EQ(Combo(234)->count(), 1);
    EXPECT_EQ(Combo(234)->itemText(0).toStdString(), CStr(2841u).ToUtf8());
}

TEST_F(DegasCondEditorTest, StationPortImportCopiesThePortAndTheFirstItemRestores)
{
    // Records the unit and port of each call, both counted from 0.
    std::vector<std::pair<int, int>> asked;
    SetDegasStationUnits(SDegasStationUnits{
        [] { return 2; },
        [&asked](int unit, int port, CDegasCond& into) {
            asked.emplace_back(unit, port);
            into.SetDescription(CStr(u"station"));
            // The time depends on the port, so the result shows which port was read: port index 1
            // gives 43.
            into.evacTime.SetRawValue(42.0 + port);
            return true;
        }});
    CDegasCondEditor* editor = Open({3072});
    ASSERT_NE(editor, nullptr);
    // Set after the window opened. Getting these values back later shows that the editor keeps the
    // conditions as they were just before the import, and not as they were at opening.
    Cond().SetDescription(CStr(u"mine"));
    Cond().evacTime.SetRawValue(5.0);
    ASSERT_NE(Combo(233), nullptr);
    EXPECT_EQ(Combo(233)->count(), 2);
    EXPECT_EQ(Combo(234)->count(), 7);

    // Item 0 stands for the sample's own conditions, so the list index equals the port number
    // counted from 1. Index 2 reaches the callback as port 1 and is reported by GetShownPort as 2.
    Combo(234)->setCurrentIndex(2);  // port 2 of unit 1
    QApplication::processEvents();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(0, 1));
    EXPECT_EQ(Cond().GetDescription(), CStr(u"station"));
    EXPECT_DOUBLE_EQ(Cond().evacTime.GetValue(), 43.0);
    EXPECT_EQ(editor->GetShownPort(), 2);
    EXPECT_TRUE(editor->IsModified());

    // Going back to item 0 is the undo: the description and the time return together, and no port
    // counts as shown.
    Combo(234)->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(Cond().GetDescription(), CStr(u"mine"));
    EXPECT_DOUBLE_EQ(Cond().evacTime.GetValue(), 5.0);
    EXPECT_EQ(editor->GetShownPort(), 0);
}

// Another holder of the sample's file that answers the lock question with its state.
class CStateHolder : public CBaseVXI {
public:
    CStateHolder(Hub* hub, std::uint16_t state) : CBaseVXI(hub), m_state(state) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    // Answers the lock question alone. For other requests CodeRequest::Of yields null and the
    // holder has no opinion, so it does not influence them.
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        CodeRequest* ask = CodeRequest::Of(&request, CodeRequest::kAskLockMask);
        if (!ask)
            return kNoOpinion;
        ask->SetMask(m_state);
        return kAgree;
    }

private:
    std::uint16_t m_state;
};

// An analysed (1) or running (2) sample's degas conditions take no station port's: the
// station and port lists are greyed with the values and keys on them change nothing; an
// idle sample's (0) offer them.
TEST_F(DegasCondEditorTest, ALockedSampleTakesNoStationPortsConditions)
{
    for (std::uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE("state " + std::to_string(state));
        int asked = 0;
        SetDegasStationUnits(SDegasStationUnits{[] { return 1; }, [&asked](int, int, CDegasCond& into) {
                                                    ++asked;
                                                    into.evacTime.SetRawValue(42.0);
                                                    return true;
                                                }});
        CStateHolder holder(&Manager(), state);
        // The holder takes a code on the sample's path before the editor opens, so that it is
        // already there to be asked when the editor finds out whether the sample is locked.
        const SHubCode code = Manager().AcquireCode(&holder, 0, Spec("s.SMP").GetFullPath(), 1);
        ASSERT_FALSE(code.IsNull());
        CDegasCondEditor* editor = Open({3072});
        ASSERT_NE(editor, nullptr);
        Cond().evacTime.SetRawValue(5.0);
        // Taken as the baseline, so the later check is about the keys alone and not about what
        // opening the window may have changed.
        const bool modifiedAtOpen = editor->IsModified();
        for (int id : {233, 234})
            EXPECT_EQ(Enabled(id), state == 0) << id;
        if (state != 0) {
            for (int id : {233, 234}) {
                Combo(id)->setFocus();
                // Three ways in which a key can move a combo box: one step, a jump to the end and
                // a search by typed character. A list that still took keys would call the import
                // and raise the counter.
                for (auto key : {Qt::Key_Down, Qt::Key_End, Qt::Key_2})
                    QTest::keyClick(Combo(id), key);
            }
            QApplication::processEvents();
            EXPECT_EQ(asked, 0);
            EXPECT_DOUBLE_EQ(Cond().evacTime.GetValue(), 5.0);
            EXPECT_EQ(editor->IsModified(), modifiedAtOpen);
        }
        // The window closes first, then the holder gives its code back, both before the holder
        // leaves scope at the end of the pass. The next state thus starts without this one's
        // answer.
        CloseWindows();
        Manager().Release(&holder, code);
    }
}

TEST_F(DegasCondEditorTest, DescriptionComboListsTheFilesOfTheDocumentsTypeName)
{
    // The program lists files of both identities, as a program of the family does.
    Manager().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"), 1),
                                SFileAttr(FileAttrId::Identity, CStr(u"4810"), 2)});
    // Each file carries one identity and a description of its own, so the text found in the combo
    // tells which identity was used for the listing.
    WriteConditionsFile("mine.DEG", "4850", "of this model");
    WriteConditionsFile("other.DEG", "4810", "of the older model");
    // The description in listed must appear in the combo, and the one in left must not.
    struct Case {
        const char* identity;
        const char* original;
        const char* listed;
        const char* left;
    };
    const Case cases[] = {
        {"4850", "", "of this model", "of the older model"},
        {"", "4810", "of the older model", "of this model"},
        {"4850", "4810", "of this model", "of the older model"},  // the own identity comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.identity) + "/" + c.original);
        CloseWindows();
        // Assigning a new document would build it before the old one is destroyed. The explicit
        // reset lets go of the old document first, as both use the same path.
        document.reset();
        document = std::make_unique<DegasDocument>(&Manager(), Spec("s.SMP"), std::vector<std::int32_t>{3072});
        ASSERT_NE(document->GetFile(), nullptr);
        // Both identities are written before the window opens, so that they are in place when the
        // description combo is filled.
        document->GetFile()->SetAttribute(FileAttrId::Identity, CStr::FromUtf8(c.identity));
        document->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr::FromUtf8(c.original));
        ASSERT_NE(dynamic_cast<CDegasCondEditor*>(OpenWindow(*document)), nullptr);
        const std::vector<std::string> items = Items(CDegasCondEditor::kDescriptionCombo);
        EXPECT_NE(std::find(items.begin(), items.end(), c.listed), items.end());
        EXPECT_EQ(std::find(items.begin(), items.end(), c.left), items.end());
    }
}

TEST_F(DegasCondEditorTest, ConditionsFileThatCannotBeReadKeepsTheConditions)
{
    ASSERT_NE(Open({3072}), nullptr);
    Cond().SetDescription(CStr(u"mine"));
    Cond().evacTime.SetRawValue(5.0);
    // The length is given because the last byte is zero: a string made from the pointer alone
    // would end after two bytes.
    WriteBlockFile("broken.DEG", CDegasCond::kBlockId, std::string("\x07\x05\x00", 3));  // cut short

    // A failed load must leave the conditions whole, with no partly read values, and name the file
    // in a message.
    EXPECT_FALSE(LoadDegasCondFile(Cond(), Spec("broken.DEG")));
    EXPECT_EQ(Cond().GetDescription(), CStr(u"mine"));
    EXPECT_DOUBLE_EQ(Cond().evacTime.GetValue(), 5.0);
    EXPECT_TRUE(SawMessage("broken.DEG"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
