// Building a file selection: where it starts, its pattern and type filter, the fields of
// the program's own dialog, the status choices and the identity conditions.
#include "storage/gui/selector/FileSelector.h"

#include <gtest/gtest.h>

#include "storage/files/FileTypeData.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;

// Checks what a file selector holds right after it is built, and how filters and identity
// conditions added later change that; no dialog is opened. Each selector gets a type made from a
// kind number and a proposed path, which may be empty, and in some cases a directory record and a
// status mask. The tests then read the folder, pattern, filters, fields and conditions back from
// it. The last test uses no selector and looks for a file by one of its attributes in the folder
// of a category.
class FileSelectorSetupTest : public SelectorTest {
protected:
    static SFileSelectType Kind(int kind)
    {
        SFileSelectType type;
        GetFileSelectType(type, kind);
        return type;
    }
    // Returns the record itself, so that its address can be given to a selector.
    CFileSelectorInfo& SampleRecord() { return subsystem->GetSelectorInfo(DirectoryCategory::Sample); }
};

TEST_F(FileSelectorSetupTest, StartsInTheRecordsFolderWithTheKindsPatternAndType)
{
    SFileSelectType type = Kind(3);
    // With no path proposed, the folder comes from the record and the pattern from the kind.
    CFileSelector selector(type, CStr(), &SampleRecord());
    EXPECT_EQ(selector.GetInitialSpec().GetLocation(), FolderText(program / "data"));
    EXPECT_EQ(selector.GetDirectoryText(), FolderText(program / "data"));
    EXPECT_EQ(selector.GetFilePattern(), S("*.SMP"));
    // Without a file name the name text shows the pattern instead.
    EXPECT_EQ(selector.GetFileNameText(), S("*.SMP"));
    EXPECT_EQ(selector.GetFilterList().currentPattern, S("*.SMP"));
    ASSERT_EQ(selector.GetFilterList().GetCount(), 1);
    EXPECT_EQ(selector.GetFilterList().filters[0].caption, CStr(1331u));
    EXPECT_TRUE(messages.All().empty());
}

TEST_F(FileSelectorSetupTest, AProposedFileGivesItsNameAndExtension)
{
    const fs::path param = MakeFolder("param");
    SFileSelectType type = Kind(3);
    // The proposed path wins over both other sources: its folder over that of the record, its
    // extension over the *.SMP of kind 3.
    CFileSelector selector(type, Text(param / "m1.mth"), &SampleRecord());
    EXPECT_EQ(selector.GetDirectoryText(), FolderText(param));
    // The pattern keeps the case of the proposed name, while the filter below has the upper-case
    // spelling of the file type.
    EXPECT_EQ(selector.GetFilePattern(), S("*.mth"));
    EXPECT_EQ(selector.GetFileNameText(), S("m1.mth"));
    ASSERT_EQ(selector.GetFilterList().GetCount(), 1);
    EXPECT_EQ(selector.GetFilterList().filters[0].pattern, S("*.MTH"));
}

TEST_F(FileSelectorSetupTest, AMissingFolderFallsBackWithAWarningAndNoFolderStartsQuietly)
{
    SFileSelectType type = Kind(3);
    // The folder gone is not created, and no record is given, so the selection falls back to the
    // program's folder.
    CFileSelector missing(type, Text(program / "gone" / "x.smp"));
    EXPECT_EQ(missing.GetDirectoryText(), FolderText(program.Path()));
    EXPECT_TRUE(messages.Showed(Text(program / "gone")));

    // Removes the warning about the missing folder, so that the check below sees only what the
    // second selector shows.
    messages.Clear();
    CFileSelector none(type, CStr());
    EXPECT_EQ(none.GetDirectoryText(), FolderText(program.Path()));
    EXPECT_TRUE(messages.All().empty());
}

TEST_F(FileSelectorSetupTest, KindsOneAndTwoBuildNoFields)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        SFileSelectType type = Kind(kind);
        CFileSelector selector(type, CStr());
        EXPECT_EQ(selector.GetFieldCount(), 0);
        // No list field either: these kinds leave the program's own fields unbuilt.
        EXPECT_EQ(selector.GetFileList(), nullptr);
    }
    SFileSelectType reports = Kind(11);
    CFileSelector own(reports, CStr(), &SampleRecord());
    EXPECT_NE(own.GetFileList(), nullptr);
    EXPECT_NE(own.GetStatusCombo(), nullptr);
    EXPECT_NE(own.GetDirectoryField(), nullptr);
    // Kind 11 comes without a name field; a caller who wants one sets withNameField in the type
    // before building the selector.
    EXPECT_EQ(own.GetNameEdit(), nullptr);
}

TEST_F(FileSelectorSetupTest, AStatusMaskOffersItsStatusesAndKeepsTheOthersOut)
{
    SFileSelectType type = Kind(11);
    // Mask 3 is 1 + 2, so two statuses are allowed.
    CFileSelector selector(type, CStr(), &SampleRecord(), 3);
    CVXComboBoxField* combo = selector.GetStatusCombo();
    ASSERT_NE(combo, nullptr);
    // One entry with data 0, which stands for no restriction, followed by one for each status in
    // the mask.
    ASSERT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetItemText(0), CStr(1505u));
    EXPECT_EQ(combo->GetItemData(0), 0u);
    EXPECT_EQ(combo->GetItemData(1), 1u);
    EXPECT_EQ(combo->GetItemData(2), 2u);

    std::vector<std::string> excluded;
    for (const SFileAttr& condition : selector.GetExcludeList()) {
        EXPECT_EQ(condition.id, FileAttrId::Status);
        excluded.push_back(condition.text.ToUtf8());
    }
    // The statuses outside the mask, in the order the selector keeps them. That is not numeric
    // order, so changing it breaks this comparison.
    EXPECT_EQ(excluded, (std::vector<std::string>{"16", "4", "32", "64", "8"}));
}

TEST_F(FileSelectorSetupTest, WithoutAMaskEveryStatusIsOffered)
{
    SFileSelectType type = Kind(12);
    CFileSelector selector(type, CStr(), &SampleRecord());
    // The entry for no restriction plus the seven statuses 1, 2, 4, 8, 16, 32 and 64.
    EXPECT_EQ(selector.GetStatusCombo()->GetCount(), 8);
    EXPECT_TRUE(selector.GetExcludeList().empty());
}

TEST_F(FileSelectorSetupTest, TheFirstExplicitFilterReplacesTheDefaultOnes)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, CStr(), &SampleRecord());
    // This first call drops the *.SMP filter that came with kind 3; the second call adds to the
    // list, which gives two.
    selector.AddTypeFilter(FileTypeId::Method);
    selector.AddTypeFilter(FileTypeId::Sample);
    ASSERT_EQ(selector.GetFilterList().GetCount(), 2);
    EXPECT_EQ(selector.GetFilterList().filters[0].pattern, S("*.MTH"));

    CFileSelector combined(type, CStr(), &SampleRecord());
    // Type 99 adds nothing, so the count is 2 single filters plus the combined one in front.
    combined.SetTypeFilters({29, 30, 99}, CStr(1353u));
    ASSERT_EQ(combined.GetFilterList().GetCount(), 3);
    EXPECT_EQ(combined.GetFilterList().filters[0].pattern, S("*.EMF; *.BMP"));

    CFileSelector pictures(type, CStr(), &SampleRecord());
    SetPictureFilters(pictures);
    // Four single picture filters behind the combined one; row 3 is therefore the third single
    // filter.
    ASSERT_EQ(pictures.GetFilterList().GetCount(), 5);
    EXPECT_EQ(pictures.GetFilterList().filters[0].pattern, S("*.EMF; *.BMP; *.SVG; *.PNG"));
    EXPECT_EQ(pictures.GetFilterList().filters[0].caption, CStr(1353u));
    EXPECT_EQ(pictures.GetFilterList().filters[3].caption, S("SVG pictures"));
    EXPECT_EQ(pictures.GetFilterList().filters[4].pattern, S("*.PNG"));

    CFileSelector category(type, CStr(), &SampleRecord());
    // Only the extension of the name counts, and it replaces the default filter just as a type
    // does.
    category.AddCategoryFilter(S("x.stb"));
    ASSERT_EQ(category.GetFilterList().GetCount(), 1);
    EXPECT_EQ(category.GetFilterList().filters[0].pattern, S("*.STB"));
}

TEST_F(FileSelectorSetupTest, IdentityConditions)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, CStr(), &SampleRecord());
    selector.AddIncludeIdentity(S("Other"));
    selector.AddExcludeIdentity(S("Bad"));
    selector.ExcludeIdentitiesOfKind(2);
    // Kind 0 adds no condition: the exclude list holds only Bad and the identity that kind 2
    // brought.
    selector.ExcludeIdentitiesOfKind(0);
    ASSERT_EQ(selector.GetIncludeList().size(), 1u);
    EXPECT_EQ(selector.GetIncludeList()[0].text, S("Other"));
    ASSERT_EQ(selector.GetExcludeList().size(), 2u);
    EXPECT_EQ(selector.GetExcludeList()[0].text, S("Bad"));
    EXPECT_EQ(selector.GetExcludeList()[1].text, kRelatedIdentity);
}

TEST_F(FileSelectorSetupTest, FindFileByAttributeLooksInTheCategorysFolder)
{
    const fs::path data = program / "data";
    MakeDataFile(data / "a.smp", kOwnIdentity, 0, "first");
    MakeDataFile(data / "b.smp", kOwnIdentity, 0, "second");
    // Has the description searched for but is no sample, so it must not be the answer.
    MakeDataFile(data / "c.mth", kOwnIdentity, 0, "second");
    // The search goes by library category and not by type id, so the category is looked up in the
    // type table.
    const int sampleCategory = CFileTypeData().FindTypeById(FileTypeId::Sample).libraryCategory;
    EXPECT_EQ(FindFileByAttribute(sampleCategory, FileAttrId::Description, S("second")).GetFullPath(),
              Text(data / "b.smp"));
    // A search without a match gives an empty file spec.
    EXPECT_TRUE(FindFileByAttribute(sampleCategory, FileAttrId::Description, S("third")).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
