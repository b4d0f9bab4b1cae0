/*
 * Writes the editor's settings as plain text and reads them back in the same order: the volumes,
 * the samples with their ticks, then the header, logo, page flags and destination. The text
 * carries no field names, so position alone gives a value its meaning, and a change to the writer
 * needs the same change in the reader. Reading stops at the first value that cannot be read, and
 * what was taken before it stays in the settings.
 */
#include "sample/hoa/HOASettingsFile.h"

#include <charconv>

#include "core/quantities/QuantityTypes.h"
#include "platform/TextCodec.h"
#include "sample/hoa/HOASettings.h"
#include "sample/hoa/HOATextReader.h"

namespace {

constexpr int kSignificantDigits = 12;
constexpr char16_t kDefaultLogo[] = u"orxlogo.emf";

void PutDouble(std::string& out, double value)
{
    char buffer[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. Twelve significant
    // digits with sign and exponent fit the buffer easily; 0.0001 is written as such.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                      kSignificantDigits);
    out.append(buffer, result.ptr);
}

void PutFlag(std::string& out, std::uint16_t flag)
{
    // Flags are written signed, as ReadShort takes them: 65535 goes out as -1 and is cast back on
    // reading.
    out += std::to_string(static_cast<std::int16_t>(flag));
}

void PutText(std::string& out, const CStr& text, std::u16string_view fallback)
{
    // An empty text is replaced by the fallback, so an empty header comes back from the file as
    // the default header.
    out += platform::EncodeUtf8(text.IsEmpty() ? fallback : std::u16string_view(text.Text()));
    out += '\n';
}

// The temperature as the editor's field would take it: a value that shows inside the range
// lands inside it.
double HeldTemperature(double value)
{
    DBathTemp temperature;
    return temperature.SetValue(value);
}

}  // namespace

std::string FormatHOASettings(const SHOASettings& settings, const std::u16string& defaultHeader)
{
    std::string out;
    const std::size_t volumes = settings.volumes.size();
    out += std::to_string(volumes) + '\n';
    for (double volume : settings.volumes) {
        PutDouble(out, volume);
        out += '\n';
    }
    out += std::to_string(settings.samples.size()) + '\n';
    for (const SHOASample& sample : settings.samples) {
        PutText(out, sample.path, u"");
        PutDouble(out, sample.temperature);
        // One tick is written per volume whatever the selection's length, because the reader
        // expects exactly that many. With three volumes the selection "1" gives " 1 0 0".
        for (std::size_t k = 0; k < volumes; ++k)
            out += k < sample.selection.size() && sample.selection[k] == '1' ? " 1" : " 0";
        out += '\n';
    }
    PutFlag(out, settings.headerFlag);
    out += '\n';
    PutText(out, settings.headerText, defaultHeader);
    PutFlag(out, settings.logoFlag);
    out += ' ';
    PutDouble(out, settings.logoWidth);
    out += ' ';
    PutDouble(out, settings.logoHeight);
    out += '\n';
    PutText(out, settings.logoFile, kDefaultLogo);
    for (int i = 0; i < 3; ++i) {
        PutFlag(out, settings.parts[i]);
        out += i < 2 ? ' ' : '\n';
    }
    out += std::to_string(settings.destinationFileType) + ' ' + std::to_string(settings.destinationKind) + '\n';
    out += "0 0 0\n";
    return out;
}

namespace {

bool ReadVolumes(CHOATextReader& in, std::uint32_t count, SHOASettings& settings)
{
    if (count == 0)
        return true;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<double> volume = in.ReadDouble();
        if (!volume)
            return false;
        // Values beyond the limit are still read, only not kept; otherwise the next one would be
        // taken for the sample count.
        if (settings.volumes.size() < SHOASettings::kMaxVolumes)
            settings.volumes.push_back(*volume);
    }
    return true;
}

bool ReadSample(CHOATextReader& in, std::uint32_t volumes, SHOASettings& settings)
{
    std::optional<CStr> path = in.ReadLine(kHOAPathLineLength);
    if (!path)
        return false;
    const std::optional<double> temperature = in.ReadDouble();
    if (!temperature)
        return false;
    SHOASample sample{std::move(*path), HeldTemperature(*temperature), std::string()};
    for (std::uint32_t k = 0; k < volumes; ++k) {
        const std::optional<std::uint32_t> tick = in.ReadUnsigned();
        if (!tick)
            return false;
        // Any number but 0 counts as a tick.
        sample.selection += *tick != 0 ? '1' : '0';
    }
    // The rest of the tick line must go, or the next sample's path would be read from it.
    in.SkipLineEnd();
    // The result is ignored on purpose of the list's rule: a repeated path is dropped, the first
    // one stays and reading goes on. Insertion also sorts samples that the file holds out of
    // order.
    AddHOASample(settings.samples, std::move(sample));
    return true;
}

bool ReadTail(CHOATextReader& in, SHOASettings& settings)
{
    const std::optional<std::int16_t> headerFlag = in.ReadShort();
    if (!headerFlag)
        return false;
    settings.headerFlag = static_cast<std::uint16_t>(*headerFlag);
    in.SkipLineEnd();
    std::optional<CStr> header = in.ReadLine(kHOATextLineLength);
    if (!header)
        return false;
    settings.headerText = std::move(*header);

    const std::optional<std::int16_t> logoFlag = in.ReadShort();
    // Each read runs only if the one before it succeeded, so a height stands for all three values,
    // and none is stored unless all were read.
    const std::optional<double> width = logoFlag ? in.ReadDouble() : std::nullopt;
    const std::optional<double> height = width ? in.ReadDouble() : std::nullopt;
    if (!height)
        return false;
    settings.logoFlag = static_cast<std::uint16_t>(*logoFlag);
    settings.logoWidth = *width;
    settings.logoHeight = *height;
    in.SkipLineEnd();
    std::optional<CStr> logo = in.ReadLine(kHOATextLineLength);
    if (!logo)
        return false;
    settings.logoFile = std::move(*logo);

    // The flags are stored one by one, so a failure at the third leaves the first two changed.
    for (std::uint16_t& part : settings.parts) {
        const std::optional<std::int16_t> flag = in.ReadShort();
        if (!flag)
            return false;
        part = static_cast<std::uint16_t>(*flag);
    }
    const std::optional<std::uint32_t> fileType = in.ReadUnsigned();
    const std::optional<std::uint32_t> kind = fileType ? in.ReadUnsigned() : std::nullopt;
    if (!kind)
        return false;
    settings.destinationFileType = static_cast<std::uint16_t>(*fileType);
    settings.destinationKind = static_cast<std::uint16_t>(*kind);
    // The last line ("0 0 0") carries nothing.
    return true;
}

}  // namespace

EHOASettingsRead ReadHOASettings(std::string_view text, SHOASettings& settings)
{
    CHOATextReader in(text);
    // Both lists are emptied even when the text proves unreadable; the other fields keep the
    // caller's values until the tail replaces them.
    settings.volumes.clear();
    settings.samples.clear();
    // Damaged holds unless the volume count itself is missing or everything up to the destination
    // was read.
    EHOASettingsRead result = EHOASettingsRead::Damaged;
    const std::optional<std::uint32_t> volumes = in.ReadUnsigned();
    if (!volumes) {
        result = EHOASettingsRead::Unreadable;
    } else if (ReadVolumes(in, *volumes, settings)) {
        const std::optional<std::uint32_t> samples = in.ReadUnsigned();
        bool whole = samples.has_value();
        if (whole)
            in.SkipLineEnd();
        // The count from the file is passed on, not the size of the kept list: with 1200 volumes
        // each sample has 1200 ticks to read, though only 1000 volumes are held.
        for (std::uint32_t i = 0; whole && i < *samples; ++i)
            whole = ReadSample(in, *volumes, settings);
        if (whole && ReadTail(in, settings))
            result = EHOASettingsRead::Complete;
    }
    // Whatever the outcome, the caller gets at least one volume.
    if (settings.volumes.empty())
        settings.volumes.push_back(SHOASettings::kDefaultVolume);
    return result;
}
