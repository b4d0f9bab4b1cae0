/*
 * Sets, loads and saves the pressure-dosing options. Reading is versioned: ReadBody takes just the
 * fields that a record's version has, and gives the others either their defaults or the values
 * already held. Writing knows one layout, the current one, so an old record is saved again in the
 * newest form. ReadBody and WriteBody must go through the fields in the same order.
 */
#include "conditions/dosing/GasAdsPressureOpt.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"

CGasAdsPressureOpt::CGasAdsPressureOpt(CCoordSubset* owner) : CLinkSubsetOptions(owner)
{
    Reset();
}

CGasAdsPressureOpt::~CGasAdsPressureOpt() = default;

void CGasAdsPressureOpt::Reset()
{
    SecondDoseOn = 0;
    SecondDose = kSmallestDose;
    SecondLowerLimit = 0.0;
    SecondUpperLimit = 999.0;
    LowPressureDoseOn = 0;
    LowPressureDose = kSmallestDose;
    MaxIncrementOn = 0;
    MaxVolumeIncrement = 25.0;
    AbsPressureTolerance = 5.0;
    RelPressureTolerance = 5.0;
    MaxDecants = DMaxDecants();
    HighPressureEquilDelay = DHighPressureEquilDelay();
}

std::uint16_t CGasAdsPressureOpt::Read(std::istream& in)
{
    // The inherited Read is named with its class because a plain copy.Read would enter this
    // override again and recurse without end.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasAdsPressureOpt& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

std::uint16_t CGasAdsPressureOpt::ReadBody(std::istream& in)
{
    // A body read on its own (no version byte read yet) is taken as the current layout.
    const std::uint8_t stored = GetVersionMember();
    const std::uint8_t version = stored == 0 ? kVersion : stored;
    if (!ReadLE(in, SecondDoseOn) || !ReadLE(in, SecondDose) || !ReadLE(in, SecondLowerLimit) ||
        !ReadLE(in, SecondUpperLimit))
        return 0;
    if (version >= 2) {
        if (!ReadLE(in, LowPressureDoseOn) || !ReadLE(in, LowPressureDose))
            return 0;
        // A dose of nothing would never reach a pressure.
        if (LowPressureDose == 0.0)
            LowPressureDose = kSmallestDose;
    } else {
        // Set explicitly, since a version 1 record would otherwise keep the low-pressure dose that
        // the block held before.
        LowPressureDoseOn = 0;
        LowPressureDose = kSmallestDose;
    }
    // Before version 3 the increment and tolerances were kept elsewhere: the values held stay.
    if (version >= 3 && (!ReadLE(in, MaxIncrementOn) || !ReadLE(in, MaxVolumeIncrement) ||
                         !ReadLE(in, AbsPressureTolerance) || !ReadLE(in, RelPressureTolerance)))
        return 0;
    // The defaults go in before the version test, so an older record does not keep previous
    // values. The decants come before the delay although they were added later: a version 4 record
    // goes from the relative tolerance straight to the delay.
    MaxDecants = DMaxDecants();
    if (version >= 5 && !ReadQuantity(in, MaxDecants))
        return 0;
    HighPressureEquilDelay = DHighPressureEquilDelay();
    if (version >= 4 && !ReadQuantity(in, HighPressureEquilDelay))
        return 0;
    return StreamOk(in);
}

std::uint16_t CGasAdsPressureOpt::WriteBody(std::ostream& out) const
{
    WriteLE(out, SecondDoseOn);
    WriteLE(out, SecondDose);
    WriteLE(out, SecondLowerLimit);
    WriteLE(out, SecondUpperLimit);
    WriteLE(out, LowPressureDoseOn);
    WriteLE(out, LowPressureDose);
    WriteLE(out, MaxIncrementOn);
    WriteLE(out, MaxVolumeIncrement);
    WriteLE(out, AbsPressureTolerance);
    WriteLE(out, RelPressureTolerance);
    WriteQuantity(out, MaxDecants);
    WriteQuantity(out, HighPressureEquilDelay);
    return StreamOk(out);
}
