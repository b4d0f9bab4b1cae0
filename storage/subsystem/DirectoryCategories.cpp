/*
 * Holds the fixed table of directory categories and maps numeric file types onto category ids. The
 * table is built on the first call and shared by const reference afterwards. The mapping never
 * consults the table; it answers with the constants of the header, so row ids and constants have
 * to agree.
 */
#include "storage/subsystem/DirectoryCategories.h"

const std::vector<SDirectoryCategory>& GetDirectoryCategoryTable()
{
    // Values follow the member order of SDirectoryCategory. Id n sits at index n - 1, so Method,
    // id 2, is at index 1. Sections are unique, while patterns and sub-directories repeat: ids 5
    // and 6 share "service/template".
    static const std::vector<SDirectoryCategory> table = {
        {1, 1944, 0, u"*.SMP", u"data", u"SampleDirectoryInfo"},
        {2, 1944, 0, u"*.MTH", u"param", u"MethodDirectoryInfo"},
        {3, 2063, 0, u"*.SVT", u"service", u"ScriptDirectoryInfo"},
        {4, 2063, 0, u"*.SVT", u"service/userdiag", u"ScriptUserDiagDirectoryInfo"},
        {5, 2063, 0, u"*.SVT", u"service/template", u"ScriptTemplateDirectoryInfo"},
        {6, 1944, 0, u"*.*", u"service/template", u"TemplateDirectoryInfo"},
        {7, 1945, 0, u"*.*", u"param", u"ParamDirectoryInfo"},
        {8, 1951, 0, u"*.*", u"", u"ZTableDirectoryInfo"},
        {9, 1943, 0, u"*.*", u"Libraries", u"LibraryDirectoryInfo"},
        {10, 1947, 0, u"*.REP", u"data", u"StartDirectoryInfo"},
        {11, 1949, 0, u"*.REF", u"referenc", u"ReferenceDirectoryInfo"},
        {12, 1945, 0, u"*.*", u"param", u"DeveloperDirectoryInfo"},
        {13, 1945, 0, u"*.*", u"data", u"ImportDirectoryInfo"},
        {14, 1945, 0, u"*.*", u"data", u"ExportDirectoryInfo"},
        {15, 1952, 0, u"*.MGD", u"data", u"ConvertDirectoryInfo"},
        {16, 1941, 0, u"*.PY", u"scripts", u"UserPythonScriptDirectoryInfo"},
        {17, 1940, 0, u"*.zip", u"", u"ProbDiagDirectoryInfo"},
        {18, 3317, 0, u"", u"", u"MassSpecDirectoryInfo"},
        {19, 1945, 0, u"*.*", u"", u"RepositoryDirectoryInfo"},
        {20, 1950, 0, u"*.*", u"", u"BasicModeExportDataDirInfo"},
    };
    return table;
}

std::int32_t GetDirectoryCategoryOfFileType(std::int32_t fileTypeId)
{
    // File type ids are a numbering apart from category ids: type 4 gives Param, which is 7.
    // Unlisted types, such as 3 or 14, give None, an id no table row has.
    switch (fileTypeId) {
    case 1:
        return DirectoryCategory::Sample;
    case 2:
        return DirectoryCategory::Method;
    case 4: case 5: case 6: case 7: case 8: case 11: case 12: case 41:
        return DirectoryCategory::Param;
    case 13: case 24: case 25: case 26: case 27: case 28:
        return DirectoryCategory::Start;
    case 15: case 16: case 17: case 20: case 21: case 22:
        return DirectoryCategory::Script;
    case 31: case 32:
        return DirectoryCategory::UserPythonScript;
    case 47:
        return DirectoryCategory::Reference;
    case 51: case 52: case 53: case 54: case 55:
        return DirectoryCategory::MassSpec;
    default:
        return DirectoryCategory::None;
    }
}
