/*
 * Holds the data of two instrument kinds: document wildcards, value formats, script library
 * objects and step captions. GetInstrumentFileNames hands out one shared object per kind, so what
 * one caller sets is seen by the others. Wildcards are looked up by kind, while formats, library
 * objects and captions must be supplied before their readers return anything useful.
 * FreeInstrumentLibraries drops the library objects of both kinds.
 */
#include "storage/instrumentkinds/InstrumentFileNames.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "core/text/Format.h"
#include "storage/scriptservices/ScriptLibraryObject.h"
#include "storage/scriptservices/ServiceTestFileTypes.h"

SInstrumentFileNames::SInstrumentFileNames(std::int32_t kind) : m_kind(kind) {}

SInstrumentFileNames::~SInstrumentFileNames() = default;

const char16_t* SInstrumentFileNames::GetSvtWildcard() const
{
    return GetServiceTestDocumentTypes(m_kind)[0].wildcard;
}

const char16_t* SInstrumentFileNames::GetSacWildcard() const
{
    return GetServiceTestDocumentTypes(m_kind)[1].wildcard;
}

const char16_t* SInstrumentFileNames::GetSroWildcard() const
{
    return GetServiceTestDocumentTypes(m_kind)[2].wildcard;
}

std::uint16_t SInstrumentFileNames::GetServiceTestTypeId() const
{
    return GetServiceTestDocumentTypes(m_kind)[0].typeId;
}

void SInstrumentFileNames::SetFormatTable(std::uint16_t count, const SValueFormatEntry* table,
                                          const void* furtherTable)
{
    // The tables are kept by pointer and not copied, so the format table must stay alive as long
    // as values are formatted.
    m_formatCount = count;
    m_formatTable = table;
    m_furtherTable = furtherTable;
}

CStr SInstrumentFileNames::FormatValue(int formatIndex, double value) const
{
    // A count given without its table formats nothing rather than reading through null.
    if (formatIndex < 0 || formatIndex >= m_formatCount || m_formatTable == nullptr)
        return CStr();
    const SValueFormatEntry& entry = m_formatTable[formatIndex];
    // Builds a printf-style pattern: width 8, precision 3 and exponential 0 give "%8.3f", and any
    // other exponential value gives "%8.3e".
    const std::wstring format = L"%" + std::to_wstring(entry.width) + L"." + std::to_wstring(entry.precision) +
                                (entry.exponential != 0 ? L"e" : L"f");
    return CStr(MakeFormat(CStr(format.c_str())) % value);
}

void SInstrumentFileNames::SetScriptLibrary(const CStr& name, std::uint16_t version,
                                            std::vector<std::unique_ptr<CScriptLibraryObject>> objects)
{
    constexpr std::size_t kMaxObjects = std::numeric_limits<std::uint16_t>::max();
    // GetObject takes a 16-bit index, so at most 65535 objects are kept; resizing destroys the
    // surplus at the end.
    if (objects.size() > kMaxObjects)
        objects.resize(kMaxObjects);
    m_libraryName = name;
    m_libraryVersion = version;
    m_objects = std::move(objects);
}

// The library keeps ownership. The pointer becomes invalid once SetScriptLibrary replaces the
// objects or FreeLibrary destroys them, and an index past the end gives null.
CScriptLibraryObject* SInstrumentFileNames::GetObject(std::uint16_t index) const
{
    return index < m_objects.size() ? m_objects[index].get() : nullptr;
}

CScriptLibraryObject* SInstrumentFileNames::FindActiveObject() const
{
    const auto found = std::find_if(m_objects.begin(), m_objects.end(),
                                    [](const auto& object) { return object && object->IsActive(); });
    return found != m_objects.end() ? found->get() : nullptr;
}

void SInstrumentFileNames::FreeLibrary()
{
    // Only the objects go; the library's name and version stay set.
    m_objects.clear();
}

void SInstrumentFileNames::AddStepCaption(std::int32_t key, std::int32_t stringId)
{
    m_stepCaptions.emplace(key, stringId);
}

std::vector<CStr> SInstrumentFileNames::GetStepCaptions() const
{
    std::vector<CStr> captions;
    captions.reserve(m_stepCaptions.size());
    for (const auto& [key, stringId] : m_stepCaptions)
        captions.emplace_back(static_cast<unsigned int>(stringId));
    return captions;
}

CStr SInstrumentFileNames::GetStepCaption(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_stepCaptions.size())
        return CStr();
    // The position counts captions in the same order as GetStepCaptions and is not a key: position
    // 2 is the third caption, whatever its key.
    return CStr(static_cast<unsigned int>(std::next(m_stepCaptions.begin(), position)->second));
}

SInstrumentFileNames& GetInstrumentFileNames(std::int32_t kind)
{
    // Every kind other than kDegasStationKind gets the analyser's object, so an unknown kind
    // shares its data instead of failing. Each object is built on the first call that needs it and
    // lasts until the program ends, so the returned reference may be kept.
    if (kind == kDegasStationKind) {
        static SInstrumentFileNames degasStation(kDegasStationKind);
        return degasStation;
    }
    static SInstrumentFileNames analyser(kAnalyserKind);
    return analyser;
}

void FreeInstrumentLibraries()
{
    GetInstrumentFileNames(kAnalyserKind).FreeLibrary();
    GetInstrumentFileNames(kDegasStationKind).FreeLibrary();
}

CStr FormatLibraryValue(int formatIndex, std::int32_t kind, double value)
{
    return GetInstrumentFileNames(kind).FormatValue(formatIndex, value);
}
