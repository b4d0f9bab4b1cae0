/*
 * Holds one dosing row: a relative pressure and a dose, given as an amount or as a percentage.
 * Both dose values are stored whatever the type, so switching the type does not lose the other
 * one.
 */
#include "conditions/dosing/GasAdsDoseOptEntry.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "core/text/Str.h"

CGasAdsDoseOptEntry::CGasAdsDoseOptEntry()
{
    Reset();
}

void CGasAdsDoseOptEntry::Reset()
{
    // Fresh quantities are assigned because SetRawValue alone would keep the formatters the row
    // had before.
    Pressure = DPressureRel();
    Pressure.SetRawValue(0.1);
    DoseAmount = DDoseIncrement();
    DosePercent = 10.0;
    DoseType = FixedAmount;
}

std::uint16_t CGasAdsDoseOptEntry::ReadBody(std::istream& in)
{
    double pressure = 0;
    std::uint16_t type = 0;
    double amount = 0;
    double percent = 0;
    // All four fields go into locals first, so a record cut short leaves the row's values
    // unchanged.
    if (!ReadLE(in, pressure) || !ReadLE(in, type) || !ReadLE(in, amount) || !ReadLE(in, percent))
        return 0;
    // Version-1 rows were written before the quantities kept their own formatters.
    if (GetVersionMember() == 1) {
        Pressure = DPressureRel();
        DoseAmount = DDoseIncrement();
    }
    Pressure.SetRawValue(pressure);
    DoseType = static_cast<EnumDoseType>(type);
    DoseAmount.SetRawValue(amount);
    DosePercent = percent;
    return StreamOk(in);
}

std::uint16_t CGasAdsDoseOptEntry::WriteBody(std::ostream& out) const
{
    WriteLE(out, Pressure.GetValue());
    WriteLE(out, static_cast<std::uint16_t>(DoseType));
    WriteLE(out, DoseAmount.GetValue());
    WriteLE(out, DosePercent);
    return StreamOk(out);
}

CStr CGasAdsDoseOptEntry::GetListText(bool absolutePressure) const
{
    CStr pressure;
    if (absolutePressure) {
        DPressureAbs shown;
        // The relative value is scaled by a fixed 1000 for display only: 0.1 becomes a raw
        // absolute pressure of 100.
        shown.SetRawValue(Pressure.GetValue() * 1000.0);
        pressure = shown.FormatWithUnits();
    } else {
        pressure = Pressure.FormatWithUnits();
    }
    // Any type other than 0 doses by percentage.
    const CStr dose = IsFixedAmount() ? DoseAmount.FormatWithUnits() : CStr(MakeFormat(CStr(u"%.2f %%")) % DosePercent);
    // The tab separates the pressure from the dose.
    return pressure + u"\t" + dose;
}
