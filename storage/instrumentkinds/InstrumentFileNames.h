#pragma once
// One record per instrument kind (0 the analyser, 1 the networked degassing station)
// holding what that kind's scripts need to name and show things: the patterns and
// document type of its service-test files, its table of number formats, the captions
// of its script step groups, and its script library with the library's step
// prototypes. Both records are program-wide, made on first use, and live until exit;
// the application frees the libraries when it closes (FreeInstrumentLibraries).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CScriptLibraryObject;

inline constexpr std::int32_t kAnalyserKind = 0;
inline constexpr std::int32_t kDegasStationKind = 1;

// How one library value is shown: its field width and decimals, fixed or in exponent
// notation. The value id names the value: its low 16 bits are the string id of the
// value's name, its high 16 bits that of its native unit (0: none). The formatting goes
// by the entry's position.
struct SValueFormatEntry {
    std::uint16_t GetNameId() const { return static_cast<std::uint16_t>(valueId & 0xFFFF); }
    std::uint16_t GetUnitId() const { return static_cast<std::uint16_t>((valueId >> 16) & 0xFFFF); }

    std::int32_t valueId = 0;
    std::uint16_t width = 0;
    std::uint16_t precision = 0;
    std::int32_t exponential = 0;  // non-zero for exponent notation
};

struct SInstrumentFileNames {
    explicit SInstrumentFileNames(std::int32_t kind);
    ~SInstrumentFileNames();
    SInstrumentFileNames(const SInstrumentFileNames&) = delete;
    SInstrumentFileNames& operator=(const SInstrumentFileNames&) = delete;

    std::int32_t GetKind() const { return m_kind; }

    // Service-test files of the kind: "*.SVT-Q38", "*.SAC-Q38", "*.SRO-Q38" and the
    // document type 1620 for the degassing station; "*.SVT", "*.SAC", "*.SRO" and 1050
    // for the analyser.
    const char16_t* GetSvtWildcard() const;
    const char16_t* GetSacWildcard() const;
    const char16_t* GetSroWildcard() const;
    std::uint16_t GetServiceTestTypeId() const;

    // The table is the caller's and must outlive its use here; the further table is
    // kept for the script subsystem and not read here.
    void SetFormatTable(std::uint16_t count, const SValueFormatEntry* table, const void* furtherTable);
    std::uint16_t GetFormatCount() const { return m_formatCount; }
    const SValueFormatEntry* GetFormatTable() const { return m_formatTable; }
    const void* GetFurtherTable() const { return m_furtherTable; }
    // The value in the format at the index ("%7.2f" for width 7 and precision 2, "%7.2e"
    // in exponent notation); empty when the index lies outside the table.
    CStr FormatValue(int formatIndex, double value) const;

    // Registers the kind's service-test documents first, then keeps the library and
    // takes over its objects; a library set before is deleted. At most 65535 objects
    // are kept (the count is 16-bit); the others are deleted at once.
    void SetScriptLibrary(const CStr& name, std::uint16_t version,
                          std::vector<std::unique_ptr<CScriptLibraryObject>> objects);
    const CStr& GetLibraryName() const { return m_libraryName; }
    std::uint16_t GetLibraryVersion() const { return m_libraryVersion; }
    std::uint16_t GetObjectCount() const { return static_cast<std::uint16_t>(m_objects.size()); }
    // Null outside the library or for a null slot.
    CScriptLibraryObject* GetObject(std::uint16_t index) const;
    // The first object, in library order, that is present and answers that it is
    // active; null when none does.
    CScriptLibraryObject* FindActiveObject() const;
    // Deletes the objects; name and version stay.
    void FreeLibrary();

    // A key already present keeps its string id.
    void AddStepCaption(std::int32_t key, std::int32_t stringId);
    // The caption texts, loaded from their string ids, in key order.
    std::vector<CStr> GetStepCaptions() const;
    // The caption at that position of GetStepCaptions; empty outside it.
    CStr GetStepCaption(int position) const;

private:
    std::int32_t m_kind;
    std::uint16_t m_formatCount = 0;
    const SValueFormatEntry* m_formatTable = nullptr;
    const void* m_furtherTable = nullptr;
    std::map<std::int32_t, std::int32_t> m_stepCaptions;  // key -> string id
    CStr m_libraryName;
    std::uint16_t m_libraryVersion = 0;
    std::vector<std::unique_ptr<CScriptLibraryObject>> m_objects;
};

// The degassing station's record for kind 1; the analyser's for any other value.
SInstrumentFileNames& GetInstrumentFileNames(std::int32_t kind);

// Deletes the library objects of both kinds (when the application closes).
void FreeInstrumentLibraries();

// The value in the kind's format at the index; empty when the index is not below the
// kind's format count.
CStr FormatLibraryValue(int formatIndex, std::int32_t kind, double value);
