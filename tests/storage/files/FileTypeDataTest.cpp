/*
 * Checks the static file type table and the three lookups over it: by type id, by the extension of
 * a name and by library category. The first row doubles as the "not found" answer, so a failed
 * lookup yields a usable entry instead of a null. The last row is a closing mark with zeros and an
 * empty wildcard, and the checks of ids and categories leave it out.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "storage/files/FileTypeData.h"

namespace VESTRA_TEST_FILE {

TEST(FileTypeDataTest, TableShape)
{
    // This test makes no CFileTypeData object, so it builds the table itself before taking the
    // reference.
    BuildFileTypeTable();
    const std::vector<SFileTypeEntry>& table = CFileTypeData::GetTable();
    ASSERT_EQ(table.size(), 59u);
    const SFileTypeEntry& closing = table.back();
    EXPECT_EQ(closing.typeId, 0);
    EXPECT_TRUE(closing.wildcard.IsEmpty());
    EXPECT_EQ(closing.caption, 0);
    EXPECT_EQ(closing.libraryCategory, 0);

    std::map<int, int> ids;
    std::map<int, CStr> categories;
    // Stops before row 58, the closing row, whose type id 0 would otherwise count id 0 twice and
    // whose category 0 would pass for a real one.
    for (std::size_t row = 0; row < 58; ++row) {
        ++ids[table[row].typeId];
        if (table[row].libraryCategory != NoLibraryCategory)
            categories.emplace(table[row].libraryCategory, table[row].wildcard);
    }
    // Ids 0 to 58 without 19 make 58 ids for the 58 rows, so none is missing or doubled.
    for (int id = 0; id <= 58; ++id)
        EXPECT_EQ(ids[id], id == 19 ? 0 : 1) << id;
    EXPECT_TRUE(table.front().wildcard.IsEmpty());
    EXPECT_EQ(table[57].typeId, 58);
    EXPECT_TRUE(table[57].wildcard.IsEmpty());

    const std::map<int, CStr> expected = {{0, CStr(u"*.ADP")}, {1, CStr(u"*.ANC")}, {2, CStr(u"*.DEG")},
                                          {3, CStr(u"*.MTH")}, {4, CStr(u"*.RPO")}, {5, CStr(u"*.SMP")},
                                          {6, CStr(u"*.PEN")}, {7, CStr(u"*.MTP")}, {8, CStr(u"*.STB")}};
    ASSERT_EQ(categories.size(), expected.size());
    // The first row of a category gives its wildcard here, since emplace keeps an existing entry.
    for (const auto& [category, wildcard] : expected)
        EXPECT_EQ(categories[category].Text(), wildcard.Text()) << category;
}

TEST(FileTypeDataTest, LookupById)
{
    const CFileTypeData types;
    struct Case {
        int id;
        const char16_t* wildcard;
        int caption;
        int category;
    };
    // Ids 19 and -5 have no row and get the first row's values: empty wildcard, caption -1,
    // category 9.
    const Case cases[] = {
        {19, u"", -1, 9},          {-5, u"", -1, 9},         {5, u"*.ADP", 1332, 0},
        {4, u"*.ANC", 1333, 1},    {41, u"*.PEN", 1364, 6},  {52, u"*.TXT", 1373, 9},
        {55, u"*.XLS", 1376, 9},   {34, u"*.zip", 1356, 9},  {45, u"*.HIsh", 1381, 9},
        {14, u"LIST.LST", 1342, 9}, {28, u"*.XML", 3335, 9}, {58, u"", -1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SFileTypeEntry& entry = types.FindTypeById(c.id);
        EXPECT_EQ(entry.wildcard.Text(), std::u16string(c.wildcard));
        EXPECT_EQ(entry.caption, c.caption);
        EXPECT_EQ(entry.libraryCategory, c.category);
    }
    // Compares addresses, so an equal copy of the first row would not pass.
    EXPECT_EQ(&types.FindTypeById(19), &CFileTypeData::GetTable().front());
}

TEST(FileTypeDataTest, LookupByExtensionIgnoresCase)
{
    const CFileTypeData types;
    struct Case {
        const char16_t* text;
        int typeId;
    };
    // A wildcard can belong to several ids: id 52 is also *.TXT, yet the lookup by extension gives
    // 25. The extension must match whole, so *.SVT-Q38 gives 20 and not the 15 of *.SVT.
    const Case cases[] = {
        {u"*.TXT", 25},          {u"/data/report.txt", 25}, {u"/data/book.xls", 27},
        {u"*.SVT-Q38", 20},      {u"*.SVT", 15},            {u"*.*", 57},
        {u"/data/noextension", 0}, {u"", 0},                {u"x.smp", 1},
        {u"/data/Run 1.Smp", 1}, {u"archive.ZIP", 34},      {u"a.hish", 45},
        {u"/data/x.unknown", 0}, {u"list.lst", 14},         {u"ORXDIR.DB3", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStr(c.text).ToUtf8());
        EXPECT_EQ(types.FindType(CStr(c.text)).typeId, c.typeId);
    }
}

TEST(FileTypeDataTest, LookupByCategory)
{
    const CFileTypeData types;
    EXPECT_EQ(types.FindByCategory(0).wildcard.Text(), u"*.ADP");
    EXPECT_EQ(types.FindByCategory(5).typeId, 1);
    EXPECT_EQ(types.FindByCategory(8).typeId, 7);
    // Category 9 marks rows without a library category, so asking for it finds nothing, just as 42
    // does.
    EXPECT_EQ(&types.FindByCategory(9), &CFileTypeData::GetTable().front());
    EXPECT_EQ(&types.FindByCategory(42), &CFileTypeData::GetTable().front());
}

}  // namespace VESTRA_TEST_FILE
