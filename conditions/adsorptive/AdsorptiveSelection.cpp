// Choosing an adsorptive by name and converting the gas fields of older sample and
// method files. Older files store the gas as an index into one of two fixed tables.
#include <iterator>
#include <span>

#include "conditions/LegacyRecordValue.h"
#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/adsorptive/HighPressureGasSource.h"
#include "isotherm/legacy/LegacyGasTables.h"
#include "core/text/Format.h"

namespace {

// Message 6600 is a format text that takes the missing name, whereas 6597 below is appended as it
// stands.
constexpr unsigned int kNotFoundMessage = 6600;     // formatted with the adsorptive name
constexpr unsigned int kOtherGasMessage = 6597;
constexpr unsigned int kUnknownDescription = 8235;
constexpr unsigned int kPropertiesNotSetDescription = 3202;
constexpr const char16_t* kUnknownName = u"??";

// The "other" row sits at index 1 in the sample table but at index 0 in the method table, so the
// two constants cannot be swapped.
constexpr int kOldSampleOtherGas = 1;
constexpr int kOldMethodOtherGas = 0;

// Byte offsets of the adsorptive's three f32 values in the legacy sample record.
constexpr std::size_t kCsAreaOffset = 8336;
// The record is addressed by raw byte offset because it is a stored layout: three consecutive
// four-byte floats at 8336, 8340 and 8344.
constexpr std::size_t kDensityOffset = 8340;
constexpr std::size_t kNonidealityOffset = 8344;
constexpr double kNonidealityScale = 76000.0;

const CStr& Separator()
{
    static const CStr separator(u"\n");
    return separator;
}

void AppendMessage(CStr& messages, const CStr& text)
{
    messages.AppendWithSeparator(text, Separator());
}

// IgnoreCase goes through CompareNoCase, Collation through the equality operator of CStr. Of the
// callers below, only the old-sample conversion uses Collation.
enum class ENameMatch { IgnoreCase, Collation };

bool NamesMatch(const CStr& a, const CStr& b, ENameMatch match)
{
    return match == ENameMatch::IgnoreCase ? a.CompareNoCase(b) == 0 : a == b;
}

}  // namespace

namespace {

// Copies the first available adsorptive whose name matches; false when none does.
bool CopyFirstMatch(CGasAdsAdsorptiveData& section, const CStr& name, ENameMatch match)
{
    // The sections in this list hold their files open until the loop is left, so the record is
    // copied while its source still exists. With two files of the same name, the one listed first
    // wins.
    for (const auto& entry : GetAvailableAdsorptives(GetLookupHub(section.GetHub()), kAdsorptiveListMode)) {
        if (NamesMatch(entry->GetAdsorptiveName(), name, match)) {
            section.CopyData(*entry);
            return true;
        }
    }
    return false;
}

// Only the two names change here; every other value stays as the caller left it.
void MarkUnknown(CGasAdsAdsorptiveData& section)
{
    section.SetName(CStr(kUnknownDescription));
    section.SetAdsorptiveName(CStr(kUnknownName));
}

void ReportNotFound(CStr& messages, CGasAdsAdsorptiveData& section, const CStr& name)
{
    AppendMessage(messages, CStr(LoadFormat(kNotFoundMessage) % name.ToWide()));
    MarkUnknown(section);
}

// Reset, then the name and description of the table row.
void StartFrom(CGasAdsAdsorptiveData& section, const NLegacyGas::SGasRow& row)
{
    section.SetDefaults();
    section.SetName(CStr(row.description));
    section.SetAdsorptiveName(CStr(row.name));
}

}  // namespace

// The reset and the two names come first, so a failed search cannot leave values of the previous
// gas behind. A match replaces them all through CopyData.
void CGasAdsAdsorptiveData::SelectByName(CStr& messages, const CStr& name)
{
    SetDefaults();
    SetName(name);
    SetAdsorptiveName(name);
    if (!CopyFirstMatch(*this, name, ENameMatch::IgnoreCase))
        ReportNotFound(messages, *this, name);
}

// Index 1 ends early with message 6597 and no library search. An index without a table row is
// still searched for, under an empty name.
void CGasAdsAdsorptiveData::ImportOldSampleGas(CStr& messages, int gasIndex)
{
    const NLegacyGas::SGasRow row = NLegacyGas::OldSampleGas(gasIndex);
    StartFrom(*this, row);
    if (gasIndex == kOldSampleOtherGas) {
        MarkUnknown(*this);
        AppendMessage(messages, CStr(kOtherGasMessage));
        return;
    }
    if (!CopyFirstMatch(*this, CStr(row.name), ENameMatch::Collation))
        ReportNotFound(messages, *this, CStr(row.name));
}

void CGasAdsAdsorptiveData::ImportOldMethodGas(CStr& messages, int gasIndex, double hardSphereDiameter)
{
    const NLegacyGas::SGasRow row = NLegacyGas::OldMethodGas(gasIndex);
    StartFrom(*this, row);
    if (gasIndex == kOldMethodOtherGas) {
        MarkUnknown(*this);
        GetData().hardSphereDiameter = hardSphereDiameter;
        AppendMessage(messages, CStr(kOtherGasMessage));
    }
    // The "other" gas is looked for too (under its table name), but never reported missing.
    if (!CopyFirstMatch(*this, CStr(row.name), ENameMatch::IgnoreCase) && gasIndex != kOldMethodOtherGas)
        ReportNotFound(messages, *this, CStr(row.name));
    // Set last because a match overwrites the whole record; the diameter from the method file must
    // win over the library's value.
    GetData().hardSphereDiameter = hardSphereDiameter;
}

bool CGasAdsAdsorptiveData::ImportOldSampleProperties(const std::uint8_t* legacyRecord, std::size_t size)
{
    // The nonideality factor has the highest offset, so this one test covers all three reads: at
    // least 8344 + 4 = 8348 bytes are needed. It precedes the reset, which keeps the record
    // unchanged on failure.
    if (!legacyRecord || size < kNonidealityOffset + 4)
        return false;
    SetDefaults();
    const std::span<const std::uint8_t> bytes(legacyRecord, size);
    SData& record = GetData();
    // The stored number is larger than the record's by the scale: a stored 5.0 becomes 5 / 76000,
    // about 0.0000658.
    record.nonidealityFactor =
        static_cast<double>(LegacyRecordValue<float>(bytes, kNonidealityOffset)) / kNonidealityScale;
    record.crossSectionalArea.SetRawValue(static_cast<double>(LegacyRecordValue<float>(bytes, kCsAreaOffset)));
    record.densityConversionFactor = static_cast<double>(LegacyRecordValue<float>(bytes, kDensityOffset));
    return true;
}

// The messages argument is unnamed because this conversion reports nothing; a gas without library
// properties is filled from the importer instead.
void CGasAdsAdsorptiveData::ImportHIshGas(CStr&, const CHighPressureGasSource& importer)
{
    SetDefaults();
    SetAdsorptiveName(importer.GetAdsorptiveName());
    LoadFromLibrary(importer.GetAdsorptiveName());
    SData& record = GetData();
    // Text 3202 as the description marks a record whose properties were not set, and only then do
    // the importer's values go in. Otherwise the loaded values stay.
    if (record.longName.CompareNoCase(CStr(kPropertiesNotSetDescription)) == 0) {
        record.shortName = importer.GetAdsorptiveName();
        record.longName = importer.GetAdsorptiveName();
        record.molecularWeight.SetRawValue(importer.GetMolecularWeight());
        // The flag is inverted: a real-gas flag of 0 gives 1, any other value gives 0.
        record.nonCondensing = importer.GetRealGasFlag() == 0 ? 1 : 0;
    }
    // These settings apply on both paths, whether the gas came from the library or from the
    // importer.
    ClearGasTable();
    record.compressibilityCorrection = eCorrectionFromCompressibility;
    record.compressibility.useFSCorrection = 1;
}
