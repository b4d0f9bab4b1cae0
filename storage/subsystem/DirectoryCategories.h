#pragma once
// The directory categories of the file subsystem: each kind of data file lives in the
// directory of one category, remembered in the settings file under the category's
// section. The built-in table gives each category its missing-directory message,
// file name pattern, default sub-directory (below the data root) and section; file
// types map onto categories.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

struct SDirectoryCategory {
    std::int32_t id = 0;
    std::int32_t message = 0;       // string id shown when the directory is missing
    std::uint32_t statusFilter = 0;
    CStr pattern;                   // "*.SMP"
    CStr subDirectory;              // "data"; empty: the data root itself
    CStr section;                   // "SampleDirectoryInfo"
};

namespace DirectoryCategory {
constexpr std::int32_t None = 0;
constexpr std::int32_t Sample = 1;
constexpr std::int32_t Method = 2;
constexpr std::int32_t Script = 3;
constexpr std::int32_t ScriptUserDiag = 4;
constexpr std::int32_t ScriptTemplate = 5;
constexpr std::int32_t Template = 6;
constexpr std::int32_t Param = 7;
constexpr std::int32_t ZTable = 8;
constexpr std::int32_t Library = 9;
constexpr std::int32_t Start = 10;
constexpr std::int32_t Reference = 11;
constexpr std::int32_t Developer = 12;
constexpr std::int32_t Import = 13;
constexpr std::int32_t Export = 14;
constexpr std::int32_t Convert = 15;
constexpr std::int32_t UserPythonScript = 16;
constexpr std::int32_t ProbDiag = 17;
constexpr std::int32_t MassSpec = 18;
constexpr std::int32_t Repository = 19;
constexpr std::int32_t BasicModeExport = 20;
constexpr std::int32_t Count = 20;  // ids 1 to 20
}  // namespace DirectoryCategory

// The 20 categories in id order.
const std::vector<SDirectoryCategory>& GetDirectoryCategoryTable();

// The category whose directory holds files of the type; None for a type without one.
std::int32_t GetDirectoryCategoryOfFileType(std::int32_t fileTypeId);
