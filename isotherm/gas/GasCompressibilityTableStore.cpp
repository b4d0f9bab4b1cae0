// The table's binary stored form and its copy into the analyser's set-up image.
#include "isotherm/gas/GasCompressibilityTable.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

namespace {

// Layout of the set-up image (byte offsets).
constexpr std::size_t SetupPressures = 8;
// Each start is the previous one plus its slots at 4 bytes: 8 + 250 * 4 = 1008, then 600 for each
// vector of 150 temperature slots, up to 3408 + 600 = 4008. Changing a slot count moves the later
// offsets and SetupImageSize with them.
constexpr std::size_t SetupTemperatures = 1008;
constexpr std::size_t SetupPsat = 1608;
constexpr std::size_t SetupPsub = 2208;
constexpr std::size_t SetupGamma = 2808;
constexpr std::size_t SetupVliquid = 3408;
constexpr std::size_t SetupGrid = 4008;
// A row is 150 floats of 4 bytes, so 250 rows end at 4008 + 250 * 600 = 154,008, which is
// SetupImageSize.
constexpr std::size_t SetupGridRow = 600;

// Shifts the value out lowest byte first, so the image is little-endian on any host: 250 becomes
// FA 00 00 00. The range is not checked here; FillSetupImage compares the image size before the
// first call.
void PutU32(std::span<std::uint8_t> image, std::size_t offset, std::uint32_t value)
{
    for (std::size_t k = 0; k < 4; ++k)
        image[offset + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

void PutFloat(std::span<std::uint8_t> image, std::size_t offset, double value)
{
    // Narrowing keeps about seven significant digits, so a table that went through an image can
    // differ slightly from its source.
    const float single = static_cast<float>(value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    PutU32(image, offset, bits);
}

void PutVector(std::span<std::uint8_t> image, std::size_t offset, const CNumVector<double>& v, unsigned slots)
{
    // The cap keeps a long vector from running into the next block. Slots past n keep the bytes
    // the image already had; the two counts at the front tell a reader how many to use.
    const unsigned n = std::min(v.GetCount(), slots);
    for (unsigned i = 0; i < n; ++i)
        PutFloat(image, offset + 4 * std::size_t{i}, v[i]);
}

std::uint32_t GetU32(std::span<const std::uint8_t> image, std::size_t offset)
{
    std::uint32_t value = 0;
    // The cast must come before the shift: a bare byte is promoted to int, where 0x80 shifted by
    // 24 does not fit.
    for (std::size_t k = 0; k < 4; ++k)
        value |= static_cast<std::uint32_t>(image[offset + k]) << (8 * k);
    return value;
}

// Sizes v to n and widens each stored float to double. The caller must have checked n against the
// slots of the block, or the read would run on into the next one.
void GetVector(std::span<const std::uint8_t> image, std::size_t offset, CNumVector<double>& v, unsigned n)
{
    v.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        const std::uint32_t bits = GetU32(image, offset + 4 * std::size_t{i});
        float single = 0;
        std::memcpy(&single, &bits, sizeof single);
        v[i] = single;
    }
}

}  // namespace

std::size_t CGasCompressibilityTable::GetStoredSize() const
{
    const SGasPropertyData& d = m_data;
    const std::size_t values = std::size_t{d.z.GetRows()} * d.z.GetColumns() + d.pressures.GetCount() +
                               d.temperatures.GetCount() + d.psat.GetCount() + d.psub.GetCount() +
                               d.gamma.GetCount() + d.vliquid.GetCount();
    // The fixed part is the version byte, two 32-bit integers and nine doubles, 1 + 8 + 72 = 81
    // bytes, plus 32 for what the six vectors and the grid store besides their values. A new
    // constant in WriteBinary must be added here too.
    return 113 + 8 * values;
}

bool CGasCompressibilityTable::WriteBinary(std::ostream& out) const
{
    // The order here is the format: ReadBinary takes the fields back in the same sequence, with
    // nothing in the stream to name them. Integers are cast to 32 bits so that their stored width
    // does not depend on the platform's int.
    const SGasPropertyData& d = m_data;
    WriteLE(out, StoredVersion);
    WriteLE(out, static_cast<std::int32_t>(d.numberOfAtoms));
    WriteLE(out, d.molecularWeight);
    WriteLE(out, d.mfcFactor);
    WriteLE(out, static_cast<std::int32_t>(d.kalrez));
    for (double value : {d.hardSphereDiameter, d.thermalConductivity, d.specificHeatCapacity,
                         d.criticalTemperature, d.criticalPressure, d.triplePointTemperature,
                         d.triplePointPressure})
        WriteLE(out, value);
    d.pressures.Write(out);
    d.temperatures.Write(out);
    d.z.Write(out);
    d.psat.Write(out);
    d.psub.Write(out);
    d.gamma.Write(out);
    d.vliquid.Write(out);
    return !out.fail();
}

bool CGasCompressibilityTable::ReadBinary(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    // A newer layout may have members anywhere: reading it as ours would take them
    // for the grid.
    if (version > StoredVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // Older layouts lack the later members: those keep their defaults.
    SGasPropertyData d;
    // Integers pass through this variable and are assigned only after a successful read, so a
    // short stream leaves the default in place.
    std::int32_t integer = 0;
    if (version >= 7 && ReadLE(in, integer))
        d.numberOfAtoms = integer;
    // Later constants were inserted between earlier ones, not appended, so each test must stay at
    // its place in the sequence. A version 3 record, for example, goes from molecularWeight
    // straight to hardSphereDiameter and then to criticalTemperature.
    if (version >= 3) {
        ReadLE(in, d.molecularWeight);
        if (version >= 4)
            ReadLE(in, d.mfcFactor);
        if (version >= 5 && ReadLE(in, integer))
            d.kalrez = integer;
        ReadLE(in, d.hardSphereDiameter);
        if (version >= 6)
            ReadLE(in, d.thermalConductivity);
        if (version >= 7)
            ReadLE(in, d.specificHeatCapacity);
        ReadLE(in, d.criticalTemperature);
        ReadLE(in, d.criticalPressure);
        ReadLE(in, d.triplePointTemperature);
        ReadLE(in, d.triplePointPressure);
    }
    // A read on a failed stream fails at once, so the reads need no checks between them.
    d.pressures.Read(in);
    d.temperatures.Read(in);
    d.z.Read(in);
    if (version == 2) {
        CStr dropped;  // a name the second layout kept and nothing uses
        dropped.Read(in);
    }
    // Version 2 has psat, gamma and vliquid but no psub; anything lower ends with the grid and
    // leaves all four vectors empty.
    if (version >= 2) {
        d.psat.Read(in);
        if (version >= 3)
            d.psub.Read(in);
        d.gamma.Read(in);
        d.vliquid.Read(in);
    }
    // This one test covers every read above, since a failure stays set on the stream. Up to here
    // only the local copy has changed.
    if (in.fail())
        return false;
    SetData(std::move(d));
    return true;
}

bool CGasCompressibilityTable::FillSetupImage(std::span<std::uint8_t> image) const
{
    const SGasPropertyData& d = m_data;
    const unsigned pressures = d.pressures.GetCount();
    const unsigned temperatures = d.temperatures.GetCount();
    // All limits are tested before the first byte is written, so a refusal leaves the image as it
    // was.
    if (image.size() < SetupImageSize || pressures > SetupMaxPressures || temperatures > SetupMaxTemperatures)
        return false;
    PutU32(image, 0, pressures);
    PutU32(image, 4, temperatures);
    PutVector(image, SetupPressures, d.pressures, SetupMaxPressures);
    PutVector(image, SetupTemperatures, d.temperatures, SetupMaxTemperatures);
    PutVector(image, SetupPsat, d.psat, SetupMaxTemperatures);
    PutVector(image, SetupPsub, d.psub, SetupMaxTemperatures);
    PutVector(image, SetupGamma, d.gamma, SetupMaxTemperatures);
    PutVector(image, SetupVliquid, d.vliquid, SetupMaxTemperatures);
    // The grid's row count is held separately from the pressure count, so it is capped on its own.
    // The last possible row, 249, starts at 4008 + 249 * 600 = 153,408 and ends exactly at the
    // image's end.
    const unsigned rows = std::min(d.z.GetRows(), SetupMaxPressures);
    for (unsigned r = 0; r < rows; ++r)
        PutVector(image, SetupGrid + SetupGridRow * r, d.z[r], SetupMaxTemperatures);
    return true;
}

bool CGasCompressibilityTable::ReadSetupImage(std::span<const std::uint8_t> image)
{
    if (image.size() < SetupImageSize)
        return false;
    const std::uint32_t pressures = GetU32(image, 0);
    const std::uint32_t temperatures = GetU32(image, 4);
    // The counts come from the image itself and set how far the reads below go, so they must be
    // bounded before use.
    if (pressures > SetupMaxPressures || temperatures > SetupMaxTemperatures)
        return false;
    // Filled from fresh defaults, which is why the constants end up at their defaults, and handed
    // over by SetData once complete.
    SGasPropertyData d;
    GetVector(image, SetupPressures, d.pressures, pressures);
    GetVector(image, SetupTemperatures, d.temperatures, temperatures);
    GetVector(image, SetupPsat, d.psat, temperatures);
    GetVector(image, SetupPsub, d.psub, temperatures);
    GetVector(image, SetupGamma, d.gamma, temperatures);
    GetVector(image, SetupVliquid, d.vliquid, temperatures);
    // The grid needs its rows before the loop can fill them; each row then receives one value per
    // temperature.
    d.z.Resize(pressures, temperatures, false);
    for (unsigned r = 0; r < pressures; ++r)
        GetVector(image, SetupGrid + SetupGridRow * r, d.z[r], temperatures);
    SetData(std::move(d));
    return true;
}
