// The stored record of the collected Po and temperature block and the conversions of
// its older versions.

#include <istream>
#include <ostream>

#include "conditions/collpot/GasCollPoAndT.h"
#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

namespace {

bool ReadValue(std::istream& in, TFormattedNumeric<double>& quantity)
{
    double value = 0.0;
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}

bool ReadTable(std::istream& in, PoTable& table)
{
    return table.Read(in) != 0 && !in.fail();
}

}  // namespace

std::size_t CGasCollPoAndT::GetStoredSize() const
{
    return kFixedStoredSize + measureIntervalTable.GetStoredSize() + measurePort3Table.GetStoredSize() +
           psatTable.GetStoredSize() + measureEachTable.GetStoredSize() + psatGasPsatVsT.GetStoredSize() +
           measureOverSourceTable.GetStoredSize();
}

std::uint16_t CGasCollPoAndT::Read(std::istream& in)
{
    // Read into a copy, so that a record that breaks off leaves the defaults rather
    // than half of its fields.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(
        *this, in, [](CGasCollPoAndT& copy, std::istream& s) { return copy.CDataContainer::Read(s); });
}

std::uint16_t CGasCollPoAndT::ReadBody(std::istream& in)
{
    return ReadFields(in, GetVersionMember()) ? 1 : 0;
}

bool CGasCollPoAndT::ReadFields(std::istream& in, std::uint8_t version)
{
    if (!ReadValue(in, enteredPo) || !ReadValue(in, poOverSample) || !ReadValue(in, enteredTemperature))
        return false;
    if (!ReadTable(in, measureIntervalTable) || !ReadTable(in, measurePort3Table) || !ReadTable(in, psatTable))
        return false;
    if (version >= 3 && !ReadTable(in, measureEachTable))
        return false;

    if (!ReadLE(in, PoType) || !ReadLE(in, havePoOverSample))
        return false;
    if (version >= 2) {
        if (!ReadLE(in, poOverSampleTime))
            return false;
    } else {
        poOverSampleTime = 0;
    }
    if (!ReadLE(in, temperatureType))
        return false;

    const double lowestTemperature = DBathTemp::StaticFormatter().GetMinimum();
    if (enteredTemperature.GetValue() < lowestTemperature)
        enteredTemperature.SetRawValue(lowestTemperature);

    if (version >= 4) {
        if (!ReadValue(in, ambientTemperature))
            return false;
    } else {
        ambientTemperature = DAmbientTemperature();
    }

    // Older files kept "Psat gas with an entered temperature" as what is now the
    // calculate-from-temperature option.
    if (version < 5 && PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat) &&
        temperatureType == static_cast<std::uint16_t>(TempEnum::Entered))
        PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);

    if (version >= 6) {
        psatGasPsatVsT.Read(in);
        if (in.fail())
            return false;
    }

    if (version >= 7) {
        measureOverSourceTable.SetDefaults();
        if (!ReadTable(in, measureOverSourceTable))
            return false;
    } else {
        // Before its own table, the readings over the gas source were kept as Psat readings.
        measureOverSourceTable = psatTable;
    }
    return !in.fail();
}

std::uint16_t CGasCollPoAndT::WriteBody(std::ostream& out) const
{
    WriteLE(out, enteredPo.GetValue());
    WriteLE(out, poOverSample.GetValue());
    WriteLE(out, enteredTemperature.GetValue());
    for (const PoTable* table : {&measureIntervalTable, &measurePort3Table, &psatTable, &measureEachTable}) {
        if (!table->Write(out))
            return 0;
    }
    WriteLE(out, PoType);
    WriteLE(out, havePoOverSample);
    WriteLE(out, poOverSampleTime);
    WriteLE(out, temperatureType);
    WriteLE(out, ambientTemperature.GetValue());
    if (!psatGasPsatVsT.Write(out) || !measureOverSourceTable.Write(out))
        return 0;
    return StreamOk(out);
}
