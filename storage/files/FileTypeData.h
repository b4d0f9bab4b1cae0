#pragma once
// The program's file types: a fixed table of {type id, wildcard, caption string
// id, library category}, built once (on first use, or when the application calls
// BuildFileTypeTable at start-up) and never changed. The wildcard is both the
// file dialog's filter and the type's default extension. CFileTypeData is the
// reader: make one wherever the table is consulted.
//
// Every lookup answers a row of the table; a failed lookup answers row 0 (type
// 0, no wildcard, caption -1, no library category).

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

struct SFileTypeEntry {
    std::int32_t typeId = 0;
    CStr wildcard;                // "*.SMP"; empty for the first and the last row
    std::int32_t caption = 0;     // string id of the filter description; -1 for none
    std::int32_t libraryCategory = 0;  // 0 to 8 for the library file types, 9 for none
};

namespace FileTypeId {
constexpr std::int32_t None = 0;
constexpr std::int32_t Sample = 1;
constexpr std::int32_t Method = 2;
constexpr std::int32_t DefaultMethod = 3;
constexpr std::int32_t AnalysisConditions = 4;
constexpr std::int32_t AdsorptiveProperties = 5;
constexpr std::int32_t ReportOptions = 6;
constexpr std::int32_t SampleTube = 7;
constexpr std::int32_t Degas = 8;
constexpr std::int32_t ServiceTest = 15;
constexpr std::int32_t DegasStationServiceTest = 20;
constexpr std::int32_t FirstOffered = 1;   // the file dialog offers types 1 to 57
constexpr std::int32_t LastOffered = 57;
constexpr std::int32_t Last = 58;
}  // namespace FileTypeId

constexpr std::int32_t NoLibraryCategory = 9;

class CFileTypeData {
public:
    CFileTypeData() = default;
    virtual ~CFileTypeData();

    // The first row whose wildcard has the same extension as the text (a
    // pattern or a file path), ignoring case; row 0 when none has. A text
    // without an extension matches row 0 itself.
    const SFileTypeEntry& FindType(const CStr& patternOrPath) const;
    // The first row with the type id; row 0 when none has.
    const SFileTypeEntry& FindTypeById(std::int32_t typeId) const;
    // The first row with the library category; row 0 when none has (category
    // 9 matches row 0 itself).
    const SFileTypeEntry& FindByCategory(std::int32_t category) const;

    // The whole table in its order: 58 rows and the all-zero closing entry.
    static const std::vector<SFileTypeEntry>& GetTable();
};

// Builds the table now (start-up calls it in registration order); later calls
// and the lookups themselves find it built.
void BuildFileTypeTable();
