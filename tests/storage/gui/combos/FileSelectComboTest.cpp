// The file-select and method combos over a real folder of data files: what they list,
// what a choice commits, the browse entry, and rebuilding only after a folder changed.
#include <gtest/gtest.h>

#include "storage/cache/CachedListing.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"

namespace combo_test {
namespace VESTRA_TEST_FILE {

namespace {

// The prefix is part of the shown item only; the field's own text for the entry is "Browse...".
// After an accepted browse the entry is shown without it.
const std::string kBrowse = "\xE2\x80\xA2 Browse...";

// Counts its fillings and may turn files away.
class CountingCombo : public CFileSelectComboField {
public:
    using CFileSelectComboField::CFileSelectComboField;
    // Counts before handing over to the base class, so a test can tell a real rebuild from an
    // UpdateList that found nothing to do.
    void FillFiles() override
    {
        ++fills;
        CFileSelectComboField::FillFiles();
    }
    // Compares the name without its extension: "b" turns away b.MTH. With the empty default no
    // named file is refused.
    bool AcceptFile(const CFileSpec& spec) override { return U(spec.GetName()) != refusedName; }
    int fills = 0;
    std::string refusedName;
};

class FileSelectComboTest : public CombosTest {
protected:
    // Writes b.MTH before a.MTH, so the expected order Alpha, Beta cannot come from the order of
    // creation. n2.ADP does not match the pattern "*.MTH" and must stay out of the method lists.
    FileSelectComboTest()
    {
        Write({"b.MTH", "Beta method", "Lumetra", ""});
        Write({"a.MTH", "Alpha method", "Other", ""});
        Write({"n2.ADP", "Nitrogen", "", "N2"});
    }
    // The field is bound to the address of text, which therefore has to outlive it. Each call
    // overwrites text, so a test should have one such field in use at a time. An empty value gives
    // a list without a leading value row.
    std::unique_ptr<CountingCombo> MakeCombo(const char* value, const char* required = "")
    {
        text = S(value);
        return std::make_unique<CountingCombo>(kComboId, subsystem->GetCategorySelectorInfo(3), &text,
                                               S("*.MTH"), true, S(required));
    }

    CStr text;
};

TEST_F(FileSelectComboTest, ListsCurrentValueThenTheTypesFilesThenTheBrowseEntry)
{
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));

    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", kBrowse}));
    EXPECT_EQ(combo->currentIndex(), 0);
    // The value row and the browse row belong to no file, which their item data tells by kNoFile.
    EXPECT_EQ(field->GetItemData(0), CComboAddBrowseCtrl::kNoFile);
    EXPECT_EQ(field->GetItemData(3), CComboAddBrowseCtrl::kNoFile);
    EXPECT_EQ(U(field->GetItemText(3)), "Browse...") << "the prefix is not part of the text";
    EXPECT_TRUE(field->IsBrowseEntry(3));
    ASSERT_EQ(field->GetPaths().size(), 3u);
    // Item data is an index into the paths, not a row number. There are three paths but two file
    // rows, so a file has to be looked up through its item data.
    EXPECT_EQ(U(field->GetPaths()[field->GetItemData(1)]), FullPath(param / "a.MTH"));
}

TEST_F(FileSelectComboTest, IdentityAttributeFiltersAndTheLastWordChooseTheFiles)
{
    Write({"c.MTH", "Gamma method", "Lumetra", ""});
    // Without a value the first listed record is selected, when it passes.
    struct Case {
        const char* name;
        const char* required;
        std::uint16_t attribute;
        const char* value;
        bool mustEqual;
        const char* refused;
        std::vector<std::string> items;
        int selected;
    };
    // The first listed record is a.MTH with the identity "Other". Requiring "Lumetra" drops it, so
    // nothing is selected, while "must equal Other" keeps it at index 0. None of the method files
    // has a mnemonic, yet filtering for "CO2" is expected to give the whole list and not an empty
    // one.
    const Case cases[] = {
        {"required identity", "Lumetra", 0, nullptr, true, "", {"Beta method", "Gamma method", kBrowse}, -1},
        {"must equal", "", FileAttrId::Identity, "Other", true, "", {"Alpha method", kBrowse}, 0},
        {"must differ", "", FileAttrId::Identity, "Other", false, "", {"Beta method", "Gamma method", kBrowse}, -1},
        {"no value passes", "", FileAttrId::Mnemonic, "CO2", true, "",
         {"Alpha method", "Beta method", "Gamma method", kBrowse}, 0},
        {"refused by AcceptFile", "", 0, nullptr, true, "b", {"Alpha method", "Gamma method", kBrowse}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own form and combo box, so no items or selection carry over from the
        // case before.
        testui::TestView form;
        QComboBox* combo = listtest::AddCombo(form, kComboId, res::style::CBS_DROPDOWNLIST);
        auto field = MakeCombo("", c.required);
        field->refusedName = c.refused;
        if (c.value)
            field->AddAttributeFilter(c.attribute, S(c.value), c.mustEqual);
        ASSERT_TRUE(testui::AttachAndLoad(*field, form));
        EXPECT_EQ(Items(combo), c.items);
        EXPECT_EQ(combo->currentIndex(), c.selected);
    }
}

TEST_F(FileSelectComboTest, AnEmptyFolderListsTheCurrentValueAndTheBrowseEntryOnly)
{
    // Takes away everything the fixture wrote, n2.ADP included, while the folder itself stays.
    for (const auto& entry : std::filesystem::directory_iterator(param))
        std::filesystem::remove(entry.path());
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Kept value", kBrowse}));
}

TEST_F(FileSelectComboTest, ChoosingAFileCommitsItsDescriptionAndANonFileItemCommitsNothing)
{
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    listtest::Recorder recorder;
    recorder.Watch(*field, kComboId);
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    ASSERT_TRUE(testui::ShowAndActivate(view));
    // The key presses below reach the combo box only when its window is active and it has the
    // focus.
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Down);  // the user moves to "Alpha method"
    EXPECT_EQ(U(text), "Alpha method");
    EXPECT_TRUE(view.modified);
    CFileSpec chosen;
    ASSERT_TRUE(field->GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(param / "a.MTH"));

    // Cleared so that the check after the next key press sees that choice alone and not the commit
    // made for "Alpha method".
    view.modified = false;
    text = S("Alpha method");
    QTest::keyClick(combo, Qt::Key_Up);  // back to the current value, which is no file
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(view.modified) << "no commit";
    EXPECT_EQ(U(text), "Alpha method");
    // Starts with a path of its own to show that a failed GetSelectedFile leaves its argument as
    // it was.
    CFileSpec untouched(S("/kept/x.MTH"));
    EXPECT_FALSE(field->GetSelectedFile(untouched));
    EXPECT_EQ(U(untouched.GetFullPath()), "/kept/x.MTH");
    // The last number is the chosen row: 1 for the file, then 0 for the value row. The event is
    // raised even where nothing is committed.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"3 600 1", "3 600 0"})) << "both choices raise the event";
}

TEST_F(FileSelectComboTest, TextFallbackFindsTheFileWhoseDescriptionIsTheBoundText)
{
    auto field = MakeCombo("Beta method");
    AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    CFileSpec spec;
    // The selected row is the value itself and has no file, so the file is found by comparing
    // descriptions with the bound text: "Beta method" leads to b.MTH.
    ASSERT_TRUE(field->AddAndSelectFile(spec));
    EXPECT_EQ(U(spec.GetFullPath()), FullPath(param / "b.MTH"));

    field->SetValue(S("Nobody's method"));
    CFileSpec untouched;
    EXPECT_FALSE(field->AddAndSelectFile(untouched));
    EXPECT_TRUE(untouched.IsEmpty());
    int index = -1;
    // No description matches, so the call returns 3, the same number as the paths counted in the
    // first test over these files, and index stays at -1.
    EXPECT_EQ(field->FindFileIndex(index), 3);
    EXPECT_EQ(index, -1);
}

TEST_F(FileSelectComboTest, CancelledBrowseGoesBackToThePreviousItemAndChangesNothing)
{
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    combo->setCurrentIndex(2);  // the user picks "Beta method"
    ASSERT_EQ(U(text), "Beta method");
    // Cleared after the commit of "Beta method", so that a commit made while going back from the
    // browse entry would show.
    view.modified = false;

    browse.Cancel();
    combo->setCurrentIndex(3);  // the browse entry
    ASSERT_EQ(browse.requests.size(), 1u);
    // The selection returns to row 2, which was current before the browse entry, and not to the
    // value in row 0.
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", kBrowse}));
    EXPECT_EQ(U(text), "Beta method");
    EXPECT_FALSE(view.modified);
}

TEST_F(FileSelectComboTest, AcceptedBrowseAddsTheFileSelectedAndAFileAlreadyListedTwice)
{
    // Lies beside param and not in it, so the listing cannot contain far.MTH and its row can only
    // come from the browse.
    const std::filesystem::path elsewhere = program / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    WriteDataFile(elsewhere, {"far.MTH", "Far method", "", ""});
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));

    // The answer has to be queued first, because choosing the browse entry calls the stub before
    // setCurrentIndex returns.
    browse.Accept(elsewhere / "far.MTH");
    combo->setCurrentIndex(3);
    ASSERT_EQ(browse.requests.size(), 1u);
    const SComboBrowseRequest& request = browse.requests[0];
    EXPECT_EQ(request.type.kind, 4);
    EXPECT_EQ(U(request.type.title), "Open Method File") << "the title of the combo's file type";
    EXPECT_EQ(U(request.type.buttonText), "Select");
    EXPECT_EQ(request.type.multiSelect, 0);
    // Without a create policy the browse may only name a file that exists. The test with a policy
    // expects 0 here.
    EXPECT_EQ(request.type.mustExist, 1);
    EXPECT_EQ(U(request.startPath), FullPath(param / "*.MTH"));
    EXPECT_EQ(request.typeFilter, 2);
    // Compares addresses: the request points to the subsystem's own record and not to a copy.
    EXPECT_EQ(request.directoryRecord, &subsystem->GetCategorySelectorInfo(3));
    EXPECT_TRUE(request.excludedIdentityKinds.empty());

    EXPECT_EQ(Items(combo),
              (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", "Far method", "Browse..."}));
    // Row 3 was the browse entry until now. The new file took its place and the browse entry moved
    // to row 4.
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(U(text), "Far method");
    EXPECT_TRUE(view.modified);
    CFileSpec chosen;
    ASSERT_TRUE(field->GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(elsewhere / "far.MTH"));

    browse.Accept(param / "a.MTH");
    combo->setCurrentIndex(4);  // the browse entry again, now without its prefix
    // a.MTH is already in row 1, yet the accepted browse adds it again in row 4, and that new row
    // is the selected one.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", "Far method",
                                                      "Alpha method", "Browse..."}));
    EXPECT_EQ(combo->currentIndex(), 4);
}

TEST_F(FileSelectComboTest, BrowseFromADocumentLeavesOutTheOtherInstrumentKinds)
{
    struct Case {
        std::uint16_t blockId;
        std::vector<std::int32_t> kinds;
    };
    // Of the kinds 1, 2 and 5, each of the first three block ids leaves out two: 300 keeps 2, 501
    // keeps 1 and 901 keeps 5. Block 1700 leaves out none. The vectors are compared whole, so the
    // order counts as well.
    for (const Case& c : {Case{300, {1, 5}}, Case{501, {2, 5}}, Case{901, {2, 1}}, Case{1700, {}}}) {
        SCOPED_TRACE(c.blockId);
        // A minimal document whose block id is what differs between the cases. The other overrides
        // are stubs without content.
        struct CDocument : CCoordSubset {
            explicit CDocument(std::uint16_t id) : CCoordSubset(static_cast<Hub*>(nullptr)), blockId(id) {}
            std::uint16_t GetBlockId() const override { return blockId; }
            void SetDefaults() override {}
            std::size_t GetStoredSize() const override { return 1; }
            std::uint16_t ReadBody(std::istream&) override { return 1; }
            std::uint16_t WriteBody(std::ostream&) const override { return 1; }
            std::uint16_t blockId;
        } document(c.blockId);
        // The source refers to the document of this pass, so it is set anew before each combo is
        // loaded. The fixture's destructor clears it at the end.
        SetActiveDocumentSource([&document] { return &document; });
        testui::TestView form;
        QComboBox* combo = listtest::AddCombo(form, kComboId, res::style::CBS_DROPDOWNLIST);
        auto field = MakeCombo("Kept value");
        ASSERT_TRUE(testui::AttachAndLoad(*field, form));
        // The stub is shared by all passes and keeps its requests, so the count of one below needs
        // an empty record.
        browse.requests.clear();
        combo->setCurrentIndex(combo->count() - 1);
        ASSERT_EQ(browse.requests.size(), 1u);
        EXPECT_EQ(browse.requests[0].excludedIdentityKinds, c.kinds);
    }
}

TEST_F(FileSelectComboTest, CreationPolicyLetsTheBrowseNameANewFileAndMakesIt)
{
    struct CPolicy : CComboBrowseCreate {
        bool CanCreate() override { return true; }
        // Notes the name and returns null without writing a file, so new.MTH has no description
        // that the combo could show.
        std::unique_ptr<CCoordSubset> CreateNewFile(const CFileSpec& spec) override
        {
            created.push_back(U(spec.GetFileName()));
            return nullptr;
        }
        std::vector<std::string> created;
    };
    // Shared with the field, so the test can still read the created names after handing the policy
    // over.
    auto policy = std::make_shared<CPolicy>();
    auto field = MakeCombo("Kept value");
    field->SetCreatePolicy(policy);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    browse.Accept(param / "new.MTH");
    combo->setCurrentIndex(3);
    ASSERT_EQ(browse.requests.size(), 1u);
    EXPECT_EQ(browse.requests[0].type.mustExist, 0);
    EXPECT_EQ(policy->created, std::vector<std::string>{"new.MTH"});
    EXPECT_EQ(U(text), "new.MTH") << "a file without a description is shown by its name";
}

TEST_F(FileSelectComboTest, UpdateListRebuildsOnlyAfterTheFolderChanged)
{
    // Without this the file written further down could fall into the same second as the listing,
    // and the folder's time would not show the change.
    SettleFolder();
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    ASSERT_EQ(field->fills, 1);

    field->UpdateList();
    field->UpdateList();
    // The count is still the one from attaching, so neither UpdateList refilled the list while the
    // folder was unchanged.
    EXPECT_EQ(field->fills, 1);
    EXPECT_EQ(combo->count(), 4) << "no second browse entry";

    Write({"d.MTH", "Delta method", "", ""});
    field->UpdateList();
    EXPECT_EQ(field->fills, 2);
    EXPECT_EQ(Items(combo),
              (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", "Delta method", kBrowse}));
    // Nothing was written since the last UpdateList, so this third filling comes from Refresh
    // itself.
    field->Refresh();
    EXPECT_EQ(field->fills, 3) << "Refresh always rebuilds";
}

TEST_F(FileSelectComboTest, AFileAddedWithinTheSecondOfTheLastListingIsListed)
{
    // The folder's time in whole seconds stays as the listing saw it.
    const auto stamp = std::filesystem::file_time_type::clock::now();
    // Fixes the folder's time before the first listing, so that the same value can be put back
    // after the next file is written.
    std::filesystem::last_write_time(param, stamp);
    auto field = MakeCombo("Kept value");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    ASSERT_EQ(field->fills, 1);

    Write({"d.MTH", "Delta method", "", ""});
    // Undoes the trace that the new file left in the folder's time. The rebuild expected below
    // therefore cannot rest on that time alone.
    std::filesystem::last_write_time(param, stamp);
    field->UpdateList();
    EXPECT_EQ(field->fills, 2);
    EXPECT_EQ(Items(combo),
              (std::vector<std::string>{"Kept value", "Alpha method", "Beta method", "Delta method", kBrowse}));
}

// The default method: a small document registered with the file subsystem.
class CMethodDocument : public CCoordSubset {
public:
    // Opens itself while being constructed. Virtual calls made from this constructor reach the
    // overrides below, which they would not do from the base class constructor.
    CMethodDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
        : CCoordSubset(&manager, spec, codeMode, 1)
    {
        Open();
    }
    // The method combos below are created with this same number, so the two have to be changed
    // together.
    std::uint16_t GetBlockId() const override { return 1750; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    // Takes nothing from the stream and merely reports its state, as WriteBody does for writing.
    // The document has no content of its own.
    std::uint16_t ReadBody(std::istream& in) override { return StreamOk(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
};

class DefaultMethodSource final : public IRegisteredDocumentSource {
public:
    explicit DefaultMethodSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    // Hands the new document to the caller, who owns it from then on. The manager, file and mode
    // are passed on unchanged.
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int codeMode) override
    {
        return std::make_unique<CMethodDocument>(manager, file, codeMode);
    }
    // Null ends the series, so this source registers a single document.
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        return nullptr;
    }

private:
    CFileSpec m_file;
};

// The list keeps one order whatever the document names: the named method is its file's own
// entry, selected where it stands, so that a user who picks by position gets the method the
// position showed before the last choice.
// A folder its cache has not walked, listed where nothing may be read (a callback): its
// files are offered by their names, whatever identity is required, as nobody knows it yet;
// the one chosen gives the value its description, read from its own header.
TEST_F(FileSelectComboTest, FilesTheCacheDoesNotHoldAreOfferedByNameAndChosenByDescription)
{
    // a.MTH has the identity "Other" and would be dropped by this requirement if its attributes
    // were known. Here it is listed all the same.
    auto field = MakeCombo("", "Lumetra");
    QComboBox* combo = AddCombo();
    {
        // Covers the loading alone. It ends with the block, so the choice made afterwards may read
        // the file's header.
        const CCachedListingScope nothingRead;
        ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    }
    ASSERT_EQ(Items(combo), (std::vector<std::string>{"a.MTH", "b.MTH", kBrowse}));
    combo->setCurrentIndex(0);
    CFileSpec chosen;
    ASSERT_TRUE(field->GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(param / "a.MTH"));
    EXPECT_EQ(U(text), "Alpha method");
}

TEST_F(FileSelectComboTest, MethodComboKeepsOneOrderWhateverIsChosen)
{
    DefaultMethodSource source(Spec(program / "vestra.SMP"));
    // Has to run before the combo is loaded, since the "Default Method" entry stands for the
    // document registered here.
    ASSERT_TRUE(subsystem->CreateRegisteredSubsets(source));
    text = S("Beta method");
    CMethodCombo field(kComboId, &text, 1750, CStr());
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    const std::vector<std::string> order{"Default Method", "Alpha method", "Beta method", kBrowse};
    EXPECT_EQ(Items(combo), order);
    // The bound text selects the file's own row 2, and no separate value row is put in front as in
    // the plain file-select combo.
    EXPECT_EQ(combo->currentIndex(), 2);
    CFileSpec chosen;
    ASSERT_TRUE(field.GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(param / "b.MTH"));
    // Each position, chosen and the list loaded again (as the editor does after a choice):
    // the same order, that method chosen.
    const char* const files[] = {"vestra.SMP", "a.MTH", "b.MTH"};
    // Runs through the three file rows and leaves out the browse entry in row 3. For position 1
    // the text becomes "Alpha method", and after Load that row is still 1 and still leads to
    // a.MTH.
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        combo->setCurrentIndex(position);
        ASSERT_TRUE(field.GetSelectedFile(chosen));
        EXPECT_EQ(U(text), order[static_cast<std::size_t>(position)]);
        field.Load();
        EXPECT_EQ(Items(combo), order);
        EXPECT_EQ(combo->currentIndex(), position);
        ASSERT_TRUE(field.GetSelectedFile(chosen));
        // Position 0 is the registered document in the program folder; the other two are files in
        // param.
        EXPECT_EQ(U(chosen.GetFullPath()), FullPath((position == 0 ? program.Path() : param) / files[position]));
    }
}

// A list of descriptions (tube, degas, conditions, report options) shows its value first even
// where a file's entry reads the same: the value is what the document holds, not that file,
// so the file stays there to be chosen and applied.
TEST_F(FileSelectComboTest, AValueThatOnlyReadsLikeAFileLeavesThatFileToChoose)
{
    auto field = MakeCombo("Beta method");
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(*field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Beta method", "Alpha method", "Beta method", kBrowse}));
    // Rows 0 and 2 read the same, but the value row is the selected one. Choosing row 2 is what
    // brings in b.MTH, although the text does not change.
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(2);
    CFileSpec chosen;
    ASSERT_TRUE(field->GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(param / "b.MTH"));
}

TEST_F(FileSelectComboTest, MethodComboListsTheDefaultMethodOnceWhenTheDocumentNamesIt)
{
    DefaultMethodSource source(Spec(program / "vestra.SMP"));
    ASSERT_TRUE(subsystem->CreateRegisteredSubsets(source));
    text = S("Default Method");
    CMethodCombo field(kComboId, &text, 1750, CStr());
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Default Method", "Alpha method", "Beta method", kBrowse}));
    // The value matches the registered document's entry, so that entry is selected and no second
    // "Default Method" appears.
    EXPECT_EQ(combo->currentIndex(), 0);
    CFileSpec chosen;
    ASSERT_TRUE(field.GetSelectedFile(chosen));
    EXPECT_EQ(U(chosen.GetFullPath()), FullPath(program / "vestra.SMP"));
    // A name no file carries stays the first item, without a file.
    field.SetValue(S("Gone method"));
    // SetValue alone refreshes the list. The unknown name is put in front and moves the other rows
    // down by one, so "Default Method" is now row 1.
    EXPECT_EQ(Items(combo),
              (std::vector<std::string>{"Gone method", "Default Method", "Alpha method", "Beta method", kBrowse}));
    EXPECT_EQ(field.GetItemData(0), CComboAddBrowseCtrl::kNoFile);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace combo_test
