// The type filters of a selection: adding, combining, the current index and the
// extension tests the file dialog uses.
#include <gtest/gtest.h>

#include "storage/files/FileTypeData.h"
#include "storage/gui/selector/FileFilterList.h"
#include "storage/selection/FileSelectType.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the filter list that a file dialog offers, without opening a dialog. The tests that need
// a list build a selection type from a kind number, hand its address to the list and read texts,
// patterns and counts back by index. Where filters are added, the list is cleared first, so that
// the filter the kind brings along is not counted. Rows are counted from 0, but the current index
// from 1.
CStr S(const char* text) { return CStr::FromUtf8(text); }

// The lists take the type by address, so each test keeps the result in a local declared before its
// list.
SFileSelectType Kind(int kind)
{
    SFileSelectType type;
    GetFileSelectType(type, kind);
    return type;
}

TEST(FileFilterListTest, StartsWithTheKindsPatternAndNoCurrentPattern)
{
    const SFileSelectType type = Kind(3);
    const SFileFilterList list(&type);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetText(0, SFileFilterList::kCaption), CStr());
    EXPECT_EQ(list.GetPattern(0), S("*.SMP"));
    EXPECT_EQ(list.currentPattern, CStr());
    // Row 0 is the only one; the indexes just outside it on both sides give empty text.
    EXPECT_EQ(list.GetPattern(1), CStr());
    EXPECT_EQ(list.GetPattern(-1), CStr());
}

TEST(FileFilterListTest, AddsEachFilterOnceIgnoringCase)
{
    const SFileSelectType type = Kind(3);
    SFileFilterList list(&type);
    list.Clear();
    list.AddType(FileTypeId::Sample);
    // Differs from the filter already there only by case, so the count stays 1 and the upper-case
    // spelling is kept.
    list.Add(CStr(1331u), S("*.smp"));
    list.AddType(FileTypeId::Sample);
    // Neither 0 nor 58 adds a filter here.
    list.AddType(0);
    list.AddType(58);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetText(0, SFileFilterList::kCaptionAndPattern), CStr(1331u) + L" (*.SMP)");
    list.AddAllFilesFilter();
    EXPECT_EQ(list.GetText(1, SFileFilterList::kCaption), CStr(1378u));
    EXPECT_EQ(list.GetPattern(1), S("*.*"));
}

TEST(FileFilterListTest, ACombinedFilterNeedsTwoFiltersAndIsAddedOnce)
{
    const SFileSelectType type = Kind(1);
    SFileFilterList list(&type);
    list.Clear();
    list.AddType(29);
    list.AddCombinedFilter(S("Pictures"));
    EXPECT_EQ(list.GetCount(), 1);

    list.AddType(30);
    list.AddCombinedFilter(S("Pictures"));
    // Two single filters plus the combined one, which goes to the front and moves the others to
    // rows 1 and 2.
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(0, SFileFilterList::kCaption), S("Pictures"));
    EXPECT_EQ(list.GetPattern(0), S("*.EMF; *.BMP"));
    list.AddCombinedFilter(S("Pictures"));
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(FileFilterListTest, CurrentIndexIsTheFirstFilterWithTheCurrentExtension)
{
    const SFileSelectType type = Kind(3);
    SFileFilterList list(&type);
    list.Clear();
    EXPECT_EQ(list.GetCurrentIndex(), 1);  // even without filters

    list.AddType(FileTypeId::Sample);
    list.AddType(FileTypeId::Method);
    list.currentPattern = S("*.mth");
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.currentPattern = S("*.XYZ");
    // A pattern that no filter has falls back to 1, the same answer as for an empty list.
    EXPECT_EQ(list.GetCurrentIndex(), 1);
}

TEST(FileFilterListTest, MatchesAndCaptionsGoByExtension)
{
    const SFileSelectType type = Kind(3);
    SFileFilterList list(&type);
    list.Clear();
    list.AddType(FileTypeId::Sample);
    list.AddType(FileTypeId::Method);
    list.AddCombinedFilter(S("Data"));

    EXPECT_TRUE(list.MatchesAny(CFileSpec(S("/d/run.smp"))));
    EXPECT_TRUE(list.MatchesAny(CFileSpec(S("/d/m.MTH"))));
    EXPECT_FALSE(list.MatchesAny(CFileSpec(S("/d/notes.txt"))));
    EXPECT_FALSE(list.MatchesAny(CFileSpec(S("/d/noextension"))));
    // The combined filter is never a file's caption.
    EXPECT_EQ(list.GetCaptionFor(CFileSpec(S("/d/m.mth"))), CStr(1349u));
    EXPECT_EQ(list.GetCaptionFor(CFileSpec(S("/d/notes.txt"))), CStr());

    // With *.* in the list, the text file refused above now matches.
    list.AddAllFilesFilter();
    EXPECT_TRUE(list.MatchesAny(CFileSpec(S("/d/notes.txt"))));
}

TEST(FileFilterListTest, SplitsCombinedPatterns)
{
    // Semicolons separate the parts, with or without a space after them.
    const std::vector<CStr> parts = SFileFilterList::SplitPattern(S("*.EMF; *.BMP;*.PNG"));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], S("*.EMF"));
    EXPECT_EQ(parts[1], S("*.BMP"));
    EXPECT_EQ(parts[2], S("*.PNG"));
    EXPECT_TRUE(SFileFilterList::SplitPattern(CStr()).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
