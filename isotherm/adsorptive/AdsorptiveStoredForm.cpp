// The stored form of the adsorptive record: version 15 and every older version. Older
// versions held fewer fields (those keep their values), kept the names as fixed ANSI
// fields, numbered the dosing modes differently and, in one release, wrote version 7
// without its correction field; the per-file flags of the holding document decide the
// conversions.
#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "storage/options/SubsetOptions.h"

namespace {

using namespace NAdsorptiveFlags;

// The version byte and the fixed fields of version 15.
constexpr std::size_t kFixedStoredSize = 141;
constexpr unsigned kMassSpecValueCount = 5;
// Bytes from a version-6 short name (read as 6 bytes) to the Psat record: the name,
// the mode, the pressure, the flag, three doubles and the area.
constexpr std::streamoff kVersion6ProbeOffset = 50;

template <class E>
bool ReadEnum(std::istream& in, E& value)
{
    std::uint16_t raw = 0;
    if (!ReadLE(in, raw))
        return false;
    value = static_cast<E>(raw);
    return true;
}

// A text in either stored form; anything else is a damaged record.
void ReadSubsetText(std::istream& in, CStr& text)
{
    if (!in.good() || (!CStr::IsStreamString(in) && !CStr::IsLegacyStreamString(in))) {
        in.setstate(std::ios::failbit);
        return;
    }
    text.Read(in);
}

// Whether the stream holds the legacy text marker `offset` bytes on; the position and
// state stay as they were.
bool LegacyTextAt(std::istream& in, std::streamoff offset)
{
    if (!in.good())
        return false;
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return false;
    in.seekg(offset, std::ios::cur);
    const bool found = in.good() && CStr::IsLegacyStreamString(in);
    in.clear();
    in.seekg(start);
    return found;
}

void FiveZeros(CNumVector<double>& values)
{
    values.SetSize(kMassSpecValueCount);
    std::fill(values.begin(), values.end(), 0.0);
}

// Exactly five values, the first ones kept and new ones zero.
void KeepFive(CNumVector<double>& values)
{
    const unsigned kept = std::min(values.GetCount(), kMassSpecValueCount);
    values.Resize(kMassSpecValueCount);
    std::fill(values.begin() + kept, values.end(), 0.0);
}

}  // namespace

std::size_t CAdsorptiveDataSubset::GetStoredSize() const
{
    const SData& d = *m_data;
    std::size_t size = kFixedStoredSize;
    for (const CStr* text : {&d.longName, &d.shortName, &d.propertyFileName, &d.balanceGasFile, &d.activeGasFile})
        size += static_cast<std::size_t>(text->GetStreamSize());
    size += d.psatVsT.GetStoredSize() + d.massSpecList.GetStoredSize() + d.compressibility.GetStoredSize();
    return size + 8 * std::size_t{d.massSpecValues.GetCount()};
}

std::uint16_t CAdsorptiveDataSubset::Read(std::istream& in)
{
    // The reset keeps the spectrometer list and the compressibility data, so a failed
    // read must not leave them as far as the damaged record got.
    const CMassSpecList massSpecList = m_data->massSpecList;
    const CCompressibilityDataContainer compressibility = m_data->compressibility;
    m_recordRead = CDataContainer::Read(in) != 0;
    if (m_recordRead)
        return 1;
    m_data->massSpecList = massSpecList;
    m_data->compressibility = compressibility;
    return 0;
}

std::uint16_t CAdsorptiveDataSubset::WriteBody(std::ostream& out) const
{
    const SData& d = *m_data;
    d.longName.Write(out);
    d.shortName.Write(out);
    WriteLE(out, static_cast<std::uint16_t>(d.dosingMode));
    WriteQuantity(out, d.maxManifoldPressure);
    WriteLE(out, d.nonCondensing);
    WriteLE(out, d.nonidealityFactor);
    WriteLE(out, d.densityConversionFactor);
    WriteLE(out, d.hardSphereDiameter);
    WriteQuantity(out, d.crossSectionalArea);
    WriteQuantity(out, d.molecularWeight);
    WriteQuantity(out, d.mfcGasConstant);
    d.psatVsT.Write(out);
    d.propertyFileName.Write(out);
    WriteLE(out, static_cast<std::uint16_t>(d.compressibilityCorrection));
    WriteLE(out, static_cast<std::uint16_t>(d.vaporPressureRelation));
    WriteQuantity(out, d.vaporParamA);
    WriteQuantity(out, d.vaporParamB);
    WriteQuantity(out, d.vaporParamC);
    WriteQuantity(out, d.vaporMinTemperature);
    WriteQuantity(out, d.vaporMaxTemperature);
    d.massSpecList.Write(out);
    d.massSpecValues.Write(out);
    d.compressibility.Write(out);
    WriteLE(out, d.dosingOptionA);
    WriteLE(out, d.dosingOptionB);
    WriteLE(out, d.vaporOption);
    WriteQuantity(out, d.vaporTemperature);
    WriteQuantity(out, d.thermalConductivity);
    WriteLE(out, d.gasMixture);
    WriteQuantity(out, d.activeGasPercent);
    d.balanceGasFile.Write(out);
    d.activeGasFile.Write(out);
    return StreamOk(out);
}

std::uint16_t CAdsorptiveDataSubset::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    const CSubsetOptions& flags = GetFlags();
    SData& d = *m_data;

    if (v <= 1)
        d.longName.ReadAnsi(in, 40);
    else if (v <= 7)
        d.longName.ReadAnsi(in, 41);
    else
        ReadSubsetText(in, d.longName);

    if (v >= 8)
        ReadSubsetText(in, d.shortName);
    else if (v == 7)
        d.shortName.ReadAnsi(in, 6);
    else if (v == 6)
        d.shortName.ReadAnsi(in, LegacyTextAt(in, kVersion6ProbeOffset + static_cast<std::streamoff>(
                                                          d.psatVsT.GetStoredSize()))
                                      ? 6
                                      : 4);
    else
        d.shortName.ReadAnsi(in, 4);

    std::uint16_t mode = 0;
    ReadLE(in, mode);
    if (v <= 2) {
        mode = mode != 0 ? 1 : 0;
    } else {
        if (v <= 9 && mode >= 2)
            ++mode;
        if (mode == 1 && !flags.GetFlag(kFlagDosingMode1) && !flags.GetFlag(kFlagDosingMode2))
            mode = 0;
        if (mode == 2 && !flags.GetFlag(kFlagDosingMode2))
            mode = 0;
    }
    d.dosingMode = static_cast<EDosingMode>(mode);

    ReadQuantity(in, d.maxManifoldPressure);
    if (v <= 3)
        d.nonCondensing = 0;
    else
        ReadLE(in, d.nonCondensing);
    ReadLE(in, d.nonidealityFactor);
    ReadLE(in, d.densityConversionFactor);
    ReadLE(in, d.hardSphereDiameter);
    ReadQuantity(in, d.crossSectionalArea);
    if (v >= 11)
        ReadQuantity(in, d.molecularWeight);
    if (v >= 13)
        ReadQuantity(in, d.mfcGasConstant);
    else
        d.mfcGasConstant = DMFCGasConstant();
    if (in.fail() || !d.psatVsT.Read(in))
        return 0;
    if (v >= 5)
        ReadSubsetText(in, d.propertyFileName);
    else
        d.propertyFileName.Empty();

    const bool enteredNonideality = flags.GetFlag(kFlagEnteredNonideality);
    if (v <= 5) {
        d.compressibilityCorrection = enteredNonideality ? eCorrectionByNonidealityFactor
                                                         : eCorrectionFromCompressibility;
        if (enteredNonideality)
            d.compressibility.SetDefaults();
    } else {
        ReadEnum(in, d.compressibilityCorrection);
        if (!enteredNonideality)
            d.compressibilityCorrection = eCorrectionFromCompressibility;
        // Some version-7 records lack the field: the bytes read were the start of the
        // spectrometer list, whose 16-bit count then ends in a zero byte.
        if (v == 7 && in.good() && in.peek() == 0) {
            in.seekg(-2, std::ios::cur);
            d.compressibilityCorrection = eCorrectionByNonidealityFactor;
        }
    }

    if (v >= 15) {
        ReadEnum(in, d.vaporPressureRelation);
        ReadQuantity(in, d.vaporParamA);
        ReadQuantity(in, d.vaporParamB);
        ReadQuantity(in, d.vaporParamC);
        ReadQuantity(in, d.vaporMinTemperature);
        ReadQuantity(in, d.vaporMaxTemperature);
    }

    if (v <= 6) {
        d.massSpecList.Clear();
        FiveZeros(d.massSpecValues);
    } else {
        if (in.fail())
            return 0;
        if (d.massSpecList.Read(in))
            d.massSpecValues.Read(in);
        else
            FiveZeros(d.massSpecValues);
        KeepFive(d.massSpecValues);
    }

    if (v >= 9 && (in.fail() || !d.compressibility.Read(in)))
        return 0;

    if (v == 10 || v >= 12) {
        ReadLE(in, d.dosingOptionA);
        ReadLE(in, d.dosingOptionB);
        ReadLE(in, d.vaporOption);
        if (!flags.GetFlag(kFlagKeepVaporOption))
            d.vaporOption = 0;
        ReadQuantity(in, d.vaporTemperature);
    }

    if (v >= 14) {
        ReadQuantity(in, d.thermalConductivity);
        ReadLE(in, d.gasMixture);
        ReadQuantity(in, d.activeGasPercent);
        ReadSubsetText(in, d.balanceGasFile);
        ReadSubsetText(in, d.activeGasFile);
    }
    return StreamOk(in);
}
