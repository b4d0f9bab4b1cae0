// The stored record of the Po and temperature block and the conversions of its older
// versions.

#include <istream>
#include <ostream>

#include "conditions/pot/PoAndTDC.h"
#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

namespace {

// Field sizes of the fixed-length ANSI texts of older versions.
constexpr int kOldNameBytes = 4;
constexpr int kVersion5NameBytes = 6;
constexpr int kOldDescriptionBytes = 41;
constexpr const char16_t* kVersion1Description = u"Old Sample File";
constexpr double kMinManifoldPressure = 1.0;
constexpr double kMinTemperature = 1.0;

// Sets the quantity only after the whole number was read; on failure it keeps its former value.
bool ReadDouble(std::istream& in, TFormattedNumeric<double>& quantity)
{
    double value = 0;
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}

}  // namespace

std::size_t PoAndTDC::GetStoredSize() const
{
    // Has to agree with the fields WriteBody writes, plus the version byte, which WriteBody does
    // not write itself. The sum is 1 + 4 + 40 + 8 + 8 = 61 bytes; the last two terms are the
    // manifold pressure and the calculated Po.
    constexpr std::size_t kFixed = 1 + 2 * 2 + 5 * 8 + 8 + 8;  // version byte, options, values
    return kFixed + static_cast<std::size_t>(psatGasName.GetStreamSize()) +
           static_cast<std::size_t>(psatGasDescription.GetStreamSize()) +
           psatGasPsatVsT.GetStoredSize();
}

std::uint16_t PoAndTDC::Read(std::istream& in)
{
    // Read into a copy so that a record that cannot be read loses nothing.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(
        *this, in, [](PoAndTDC& copy, std::istream& s) { return copy.CDataContainer::Read(s); });
}

std::uint16_t PoAndTDC::ReadBody(std::istream& in)
{
    // The version member selects the layout, so it must hold the record's version by now.
    return ReadFields(in, GetVersionMember()) ? 1 : 0;
}

// Reads the fields in stream order. Each version branch has to consume exactly the bytes its
// version stored, or every later field is read from the wrong place. Members may already have
// changed when this returns false, which is why Read works on a copy.
bool PoAndTDC::ReadFields(std::istream& in, std::uint8_t version)
{
    if (!ReadLE(in, PoType) || !ReadLE(in, temperatureType))
        return false;

    if (version >= 7) {
        if (!ReadDouble(in, measurementInterval) || !ReadDouble(in, enteredPo) ||
            !ReadDouble(in, enteredTemperature) || !ReadDouble(in, measureSamplePo) ||
            !ReadDouble(in, ambientTemperature))
            return false;
    } else {
        // Versions 1 to 6 kept the interval as a 16-bit whole number, so 120 becomes 120.0, and
        // had no sample Po.
        std::uint16_t wholeMinutes = 0;
        if (!ReadLE(in, wholeMinutes) || !ReadDouble(in, enteredPo) || !ReadDouble(in, enteredTemperature))
            return false;
        measurementInterval.SetRawValue(static_cast<double>(wholeMinutes));
        measureSamplePo = DPoPress();
    }

    if (version <= 4) {
        psatGasName.ReadAnsi(in, kOldNameBytes);
    } else if (version == 5) {
        psatGasName.ReadAnsi(in, kVersion5NameBytes);
        psatGasDescription.ReadAnsi(in, kOldDescriptionBytes);
    } else {
        psatGasName.Read(in);
    }
    // Version 1 stored no description, so nothing is consumed for it. Version 5 matches no branch
    // here because its description was read together with the name above.
    if (version == 1)
        psatGasDescription = CStr(kVersion1Description);
    else if (version <= 4)
        psatGasDescription.ReadAnsi(in, kOldDescriptionBytes);
    else if (version >= 6)
        psatGasDescription.Read(in);
    // The text reads are not checked one by one; the stream state answers for all of them.
    if (in.fail())
        return false;

    if (!psatGasPsatVsT.Read(in) || in.fail())
        return false;

    if (version <= 2)
        psatGasManifoldPressure = kDefaultManifoldPressure;
    else if (!ReadLE(in, psatGasManifoldPressure))
        return false;

    // Versions 4 to 6 keep the ambient temperature here, behind the manifold pressure. From
    // version 7 on it was read with the other quantities above, so neither branch may touch it.
    if (version >= 4 && version <= 6) {
        if (!ReadDouble(in, ambientTemperature))
            return false;
    } else if (version <= 3) {
        ambientTemperature = DAmbientTemperature();
    }

    // Older files kept "Psat gas with an entered temperature" as what is now the
    // calculate-from-temperature option.
    if (version <= 7 && PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat) &&
        temperatureType == static_cast<std::uint16_t>(TempEnum::Entered))
        PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);

    // These two limits apply to every version but act differently: a pressure of 0.5 becomes the
    // default 900, while a temperature of 0.5 is raised only to 1.
    if (psatGasManifoldPressure < kMinManifoldPressure)
        psatGasManifoldPressure = kDefaultManifoldPressure;
    if (enteredTemperature.GetValue() < kMinTemperature)
        enteredTemperature.SetRawValue(kMinTemperature);

    if (version >= 9) {
        if (!ReadDouble(in, calculatedTemperaturePo))
            return false;
    } else {
        calculatedTemperaturePo = DPoPress();
    }
    return !in.fail();
}

// The order is the version 9 layout that ReadFields expects. Changing it calls for a new
// CurrentVersion, a branch in ReadFields for the old layout and a matching GetStoredSize.
std::uint16_t PoAndTDC::WriteBody(std::ostream& out) const
{
    WriteLE(out, PoType);
    WriteLE(out, temperatureType);
    WriteLE(out, measurementInterval.GetValue());
    WriteLE(out, enteredPo.GetValue());
    WriteLE(out, enteredTemperature.GetValue());
    WriteLE(out, measureSamplePo.GetValue());
    WriteLE(out, ambientTemperature.GetValue());
    psatGasName.Write(out);
    psatGasDescription.Write(out);
    psatGasPsatVsT.Write(out);
    WriteLE(out, psatGasManifoldPressure);
    WriteLE(out, calculatedTemperaturePo.GetValue());
    return StreamOk(out);
}
