// CSampleInformationBase: what older programs' sample records and the high-pressure
// data files say about the sample.
#include <cmath>
#include <string>

#include "sample/highpressure/KelvraSample.h"
#include "sample/info/SampleInformationBase.h"

namespace {

// Only this record kind counts as measured data in ImportDefaultRecord.
constexpr std::uint16_t kMeasuredRecordKind = 4;
constexpr std::size_t kFirstTextOffset = 0;
// The block holds description 3 ahead of description 2, so the offsets do not follow the
// description numbers.
constexpr std::size_t kThirdTextOffset = 41;
constexpr std::size_t kSecondTextOffset = 82;

// The NUL-ended ANSI text at the offset, cut at the block's end; empty beyond it.
CStr AnsiTextAt(std::span<const std::uint8_t> block, std::size_t offset)
{
    std::string text;
    for (std::size_t i = offset; i < block.size() && block[i] != 0; ++i)
        text.push_back(static_cast<char>(block[i]));
    CStr result;
    result = text;  // from the ANSI code page
    return result;
}

}  // namespace

// Sets the sample mass but leaves tare, gross and density alone. Gross therefore does not follow
// the new mass here; opening the mass editor recomputes it.
void CSampleInformationBase::ImportLegacyRecord(const SLegacyRecord& record)
{
    m_description[0] = record.first;
    m_description[1] = record.second;
    m_description[2] = record.third;
    // Done on the section's own text after the copy, so the record keeps its backslashes: a\b is
    // stored here as a/b.
    m_description[2].ReplaceAll(u'\\', u'/');
    m_collectedDataType = 0;
    m_mass.m_massType = CSampleMass::eEntered;
    // Only the magnitude is kept: -0.25 becomes 0.25.
    m_mass.m_sampleMass.SetRawValue(std::fabs(static_cast<double>(record.mass)));
}

void CSampleInformationBase::ImportHIsh(const CKelvraSample& source)
{
    const CKelvraSample::SEntry& entry = source.GetEntries()[0];
    m_description[0] = entry.text1;
    m_description[1] = source.GetHeader().text2;
    m_comment = entry.text2;
    m_collectedDataType = 1;
    m_mass.m_massType = CSampleMass::eEntered;
    // The sign is kept here, unlike in ImportLegacyRecord.
    m_mass.m_sampleMass.SetRawValue(entry.value);
}

void CSampleInformationBase::ImportDefaultRecord(const SDefaultRecord& record)
{
    // Has to come first, since a later reset would wipe the texts and the mass set below.
    if (record.resetFirst)
        SetDefaults();
    m_description[0] = AnsiTextAt(record.textBlock, kFirstTextOffset);
    m_description[1] = AnsiTextAt(record.textBlock, kSecondTextOffset);
    m_description[2] = AnsiTextAt(record.textBlock, kThirdTextOffset);
    m_collectedDataType = record.recordKind == kMeasuredRecordKind ? 1 : 0;
    m_mass.m_massType = CSampleMass::eEntered;
    const double mass = static_cast<double>(record.mass);
    // A record mass of -0.5 gives 0.5 with absoluteMass set and stays -0.5 without it.
    m_mass.m_sampleMass.SetRawValue(record.absoluteMass ? std::fabs(mass) : mass);
}
