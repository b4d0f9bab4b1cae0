#include "storage/files/FileTypeData.h"

#include "core/files/FileSpec.h"

namespace {

struct Row {
    std::int32_t typeId;
    const wchar_t* wildcard;
    std::int32_t caption;
    std::int32_t category;
};

constexpr std::int32_t kNone = NoLibraryCategory;

// The order matters: lookups answer the first matching row, so "*.TXT" and
// "*.XLS" find types 25 and 27, and 52 and 55 are reached by id only.
constexpr Row kRows[] = {
    {0, L"", -1, kNone},
    {1, L"*.SMP", 1331, 5},
    {2, L"*.MTH", 1349, 3},
    {3, L"*.DMT", 1348, kNone},
    {5, L"*.ADP", 1332, 0},
    {4, L"*.ANC", 1333, 1},
    {6, L"*.RPO", 1334, 4},
    {7, L"*.STB", 1335, 8},
    {8, L"*.DEG", 1336, 2},
    {41, L"*.PEN", 1364, 6},
    {11, L"*.MTP", 1339, 7},
    {9, L"*.ALS", 1337, kNone},
    {10, L"*.THK", 1338, kNone},
    {12, L"*.FPI", 1340, kNone},
    {13, L"*.RPT", 1341, kNone},
    {14, L"LIST.LST", 1342, kNone},
    {15, L"*.SVT", 1343, kNone},
    {16, L"*.SAC", 1344, kNone},
    {17, L"*.SRO", 1347, kNone},
    {18, L"*.OB", 1359, kNone},
    {20, L"*.SVT-Q38", 1343, kNone},
    {21, L"*.SAC-Q38", 1344, kNone},
    {22, L"*.SRO-Q38", 1347, kNone},
    {23, L"*.HTM", 1345, kNone},
    {24, L"*.PDF", 1346, kNone},
    {25, L"*.TXT", 1350, kNone},
    {26, L"*.REP", 1341, kNone},
    {27, L"*.XLS", 1351, kNone},
    {28, L"*.XML", 3335, kNone},
    {29, L"*.EMF", 1352, kNone},
    {30, L"*.BMP", 1353, kNone},
    {31, L"*.PY", 1354, kNone},
    {32, L"*.PYW", 1355, kNone},
    {33, L"*.PYRPT", 1384, kNone},
    {34, L"*.zip", 1356, kNone},
    {35, L"*.DB3", 1357, kNone},
    {36, L"*.CAL", 1361, kNone},
    {37, L"*.VCL", 1385, kNone},
    {38, L"*.TPL", 1360, kNone},
    {39, L"*.DTA", 1362, kNone},
    {40, L"*.HOA", 1363, kNone},
    {42, L"*.QNT", 1365, kNone},
    {43, L"*.MGD", 1366, kNone},
    {44, L"*.DAT", 1382, kNone},
    {45, L"*.HIsh", 1381, kNone},
    {46, L"*.SEQ", 1367, kNone},
    {47, L"*.REF", 1368, kNone},
    {48, L"*.DF2", 1369, kNone},
    {49, L"*.DF3", 1370, kNone},
    {50, L"*.LOG", 1371, kNone},
    {51, L"*.CSV", 1372, kNone},
    {52, L"*.TXT", 1373, kNone},
    {53, L"*.ASC", 1374, kNone},
    {54, L"*.MDC", 1375, kNone},
    {55, L"*.XLS", 1376, kNone},
    {56, L"*.PKE", 1377, kNone},
    {57, L"*.*", 1378, kNone},
    {58, L"", -1, kNone},
    // The closing all-zero entry; rows 0 and 4 match its id and category first.
    {0, L"", 0, 0},
};

struct FileTypeTable {
    std::vector<SFileTypeEntry> entries;
    std::vector<CStr> extensions;  // of each wildcard, as a file specification parses it
};

const FileTypeTable& BuiltFileTypeTable()
{
    static const FileTypeTable table = [] {
        FileTypeTable built;
        for (const Row& row : kRows) {
            built.entries.push_back({row.typeId, CStr(row.wildcard), row.caption, row.category});
            built.extensions.push_back(CFileSpec(CStr(row.wildcard)).GetExtension());
        }
        return built;
    }();
    return table;
}

}  // namespace

CFileTypeData::~CFileTypeData() = default;

const SFileTypeEntry& CFileTypeData::FindType(const CStr& patternOrPath) const
{
    const FileTypeTable& table = BuiltFileTypeTable();
    const CStr extension = CFileSpec(patternOrPath).GetExtension();
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        if (extension.CompareNoCase(table.extensions[i]) == 0)
            return table.entries[i];
    }
    return table.entries.front();
}

const SFileTypeEntry& CFileTypeData::FindTypeById(std::int32_t typeId) const
{
    for (const SFileTypeEntry& entry : BuiltFileTypeTable().entries) {
        if (entry.typeId == typeId)
            return entry;
    }
    return BuiltFileTypeTable().entries.front();
}

const SFileTypeEntry& CFileTypeData::FindByCategory(std::int32_t category) const
{
    for (const SFileTypeEntry& entry : BuiltFileTypeTable().entries) {
        if (entry.libraryCategory == category)
            return entry;
    }
    return BuiltFileTypeTable().entries.front();
}

const std::vector<SFileTypeEntry>& CFileTypeData::GetTable()
{
    return BuiltFileTypeTable().entries;
}

void BuildFileTypeTable()
{
    BuiltFileTypeTable();
}
