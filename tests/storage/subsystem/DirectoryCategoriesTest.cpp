/*
 * Pins down the fixed table of directory categories and the way a file reaches its category. The
 * first test compares the table row by row, the second maps file type numbers to category ids, and
 * the third goes the whole way from a path through its type to the category. An id of 0 stands for
 * no category throughout.
 */
#include <gtest/gtest.h>

#include <set>

#include "storage/files/FileTypeData.h"
#include "storage/subsystem/DirectoryCategories.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(DirectoryCategoriesTest, TableRows)
{
    struct Row {
        int id;
        int message;
        const char16_t* pattern;
        const char16_t* subDirectory;
        const char16_t* section;
    };
    // The order counts too, since rows are compared by position. Categories may share a pattern, a
    // folder or a message, as 3, 4 and 5 do with "*.SVT", so only the id and the section tell
    // every row apart.
    const Row expected[] = {
        {1, 1944, u"*.SMP", u"data", u"SampleDirectoryInfo"},
        {2, 1944, u"*.MTH", u"param", u"MethodDirectoryInfo"},
        {3, 2063, u"*.SVT", u"service", u"ScriptDirectoryInfo"},
        {4, 2063, u"*.SVT", u"service/userdiag", u"ScriptUserDiagDirectoryInfo"},
        {5, 2063, u"*.SVT", u"service/template", u"ScriptTemplateDirectoryInfo"},
        {6, 1944, u"*.*", u"service/template", u"TemplateDirectoryInfo"},
        {7, 1945, u"*.*", u"param", u"ParamDirectoryInfo"},
        {8, 1951, u"*.*", u"", u"ZTableDirectoryInfo"},
        {9, 1943, u"*.*", u"Libraries", u"LibraryDirectoryInfo"},
        {10, 1947, u"*.REP", u"data", u"StartDirectoryInfo"},
        {11, 1949, u"*.REF", u"referenc", u"ReferenceDirectoryInfo"},
        {12, 1945, u"*.*", u"param", u"DeveloperDirectoryInfo"},
        {13, 1945, u"*.*", u"data", u"ImportDirectoryInfo"},
        {14, 1945, u"*.*", u"data", u"ExportDirectoryInfo"},
        {15, 1952, u"*.MGD", u"data", u"ConvertDirectoryInfo"},
        {16, 1941, u"*.PY", u"scripts", u"UserPythonScriptDirectoryInfo"},
        {17, 1940, u"*.zip", u"", u"ProbDiagDirectoryInfo"},
        {18, 3317, u"", u"", u"MassSpecDirectoryInfo"},
        {19, 1945, u"*.*", u"", u"RepositoryDirectoryInfo"},
        {20, 1950, u"*.*", u"", u"BasicModeExportDataDirInfo"},
    };
    const std::vector<SDirectoryCategory>& table = GetDirectoryCategoryTable();
    // Must stop the test on a mismatch, because the loop uses the table's size to index the
    // expected rows.
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t index = 0; index < table.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(table[index].id, expected[index].id);
        EXPECT_EQ(table[index].message, expected[index].message);
        EXPECT_EQ(table[index].statusFilter, 0u);
        EXPECT_EQ(table[index].pattern.Text(), std::u16string(expected[index].pattern));
        EXPECT_EQ(table[index].subDirectory.Text(), std::u16string(expected[index].subDirectory));
        EXPECT_EQ(table[index].section.Text(), std::u16string(expected[index].section));
    }
}

TEST(DirectoryCategoriesTest, FileTypesMapOntoCategories)
{
    // Lists only the eight categories that file types lead to. The others, such as 4 or 17, are
    // not reached from a type.
    const std::map<int, std::set<int>> categories = {
        {1, {1}},
        {2, {2}},
        {7, {4, 5, 6, 7, 8, 11, 12, 41}},
        {10, {13, 24, 25, 26, 27, 28}},
        {3, {15, 16, 17, 20, 21, 22}},
        {16, {31, 32}},
        {11, {47}},
        {18, {51, 52, 53, 54, 55}},
    };
    // Goes past both ends of the known types. Of the 62 numbers tried, 30 belong to a category;
    // the rest, such as -1, 14 and 60, must give 0.
    for (int type = -1; type <= 60; ++type) {
        int expected = 0;
        // No break is needed: the sets have no type in common, so at most one of them matches.
        for (const auto& [category, types] : categories)
            if (types.count(type) != 0)
                expected = category;
        EXPECT_EQ(GetDirectoryCategoryOfFileType(type), expected) << type;
    }
}

// A data file's extension, in any case, leads through its type to its category.
TEST(DirectoryCategoriesTest, ExtensionsFindTheirCategoryInAnyCase)
{
    const CFileTypeData types;
    // ".svt-q38" must count as ".svt". A zip file gives 0 although category 17 has the pattern
    // "*.zip", because the lookup goes by file type and not by pattern. A path without an
    // extension gives 0 as well.
    const std::pair<const char16_t*, int> cases[] = {
        {u"/data/x.smp", 1},  {u"/data/X.SMP", 1},  {u"/p/a.Mth", 2},    {u"/p/b.adp", 7},  {u"/p/c.pen", 7},
        {u"/s/t.svt", 3},     {u"/s/t.svt-q38", 3}, {u"/r/out.rep", 10}, {u"/r/x.py", 16}, {u"/r/y.ref", 11},
        {u"/m/z.csv", 18},    {u"/z/a.zip", 0},     {u"/z/noext", 0},    {u"/z/a.dmt", 0},
    };
    // FindType turns the path into a type number, which the mapping of the previous test then
    // turns into the category. The path is printed on failure, since the loop alone would not show
    // which case failed.
    for (const auto& [path, category] : cases)
        EXPECT_EQ(GetDirectoryCategoryOfFileType(types.FindType(CStr(path)).typeId), category)
            << CStr(path).ToUtf8();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
