/*
 * Holds the evacuation, backfill and heating settings of one analysis and moves them between
 * defaults, copies and the stored record. WriteBody emits just the newest layout, while ReadBody
 * also takes older ones and picks the fields by version number. ResetPreparationFields serves both
 * Reset and ReadBody, so a new block and an old record get the same values. A stored setting added
 * to the class has to enter operator=, the defaults, ReadBody, WriteBody and the stored size
 * together.
 */
#include "conditions/prep/GasAdsAnalysisPrep.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "storage/sections/LinkedOptions.h"

CGasAdsAnalysisPrep::CGasAdsAnalysisPrep(CCoordSubset* owner, CPrepBackfillAdsorptiveData* backfillAdsorptive)
    : CLinkSubsetOptions(owner), BackfillAdsorptive(backfillAdsorptive)
{
    Reset();
}

CGasAdsAnalysisPrep::~CGasAdsAnalysisPrep() = default;

// Written out by hand because a memberwise assignment would also overwrite BackfillAdsorptive,
// which has to keep pointing at this block's own gas. The quantity members hand over their number
// through SetRawValue.
CGasAdsAnalysisPrep& CGasAdsAnalysisPrep::operator=(const CGasAdsAnalysisPrep& other)
{
    if (this == &other)
        return *this;
    CDataContainer::operator=(other);
    CLinkSubsetOptions::operator=(other);
    EvacRateOff = other.EvacRateOff;
    EvacRate = other.EvacRate;
    EvacPress = other.EvacPress;
    EvacTime = other.EvacTime;
    TimedStepOn = other.TimedStepOn;
    TimedStepTime = other.TimedStepTime;
    VacuumSetpoint.SetRawValue(other.VacuumSetpoint.GetValue());
    VacuumLevel.SetRawValue(other.VacuumLevel.GetValue());
    ExtraSwitch = other.ExtraSwitch;
    EvacRateMin = other.EvacRateMin;
    PrepBackfill = other.PrepBackfill;
    HeatingMantleOn = other.HeatingMantleOn;
    TempTarget.SetRawValue(other.TempTarget.GetValue());
    HeatingRampRate.SetRawValue(other.HeatingRampRate.GetValue());
    HoldPress.SetRawValue(other.HoldPress.GetValue());
    HeatingTable.CopyFrom(other.HeatingTable);
    ElevatorOperation = other.ElevatorOperation;
    return *this;
}

void CGasAdsAnalysisPrep::Reset()
{
    EvacRateOff = 0;
    EvacRate = 5.0;
    EvacPress = 5.0;
    EvacTime = 0.1;
    TimedStepOn = 0;
    TimedStepTime = 120;
    VacuumSetpoint = DVacSet();
    ExtraSwitch = 0;
    EvacRateMin = 300.0;
    ResetPreparationFields();
    // Added by version 6, so it stays out of ResetPreparationFields, which covers the version 5
    // fields.
    VacuumLevel = DVacuumLevel();
}

void CGasAdsAnalysisPrep::ResetPreparationFields()
{
    PrepBackfill = 1;
    HeatingMantleOn = 0;
    TempTarget = DKTTempTarget();
    HeatingRampRate = DHeatingMantleRampRate();
    HoldPress = DKTHoldPress();
    HeatingTable.Reset();
    // Set again after the table's reset, so the block holds a heating-mantle table whatever type
    // the reset leaves.
    HeatingTable.SetDegasType(eDegasHeatingMantle);
    ElevatorOperation = eElevatorOperation0;
}

std::uint16_t CGasAdsAnalysisPrep::Read(std::istream& in)
{
    // The qualified call is needed: Read is virtual, so a plain copy.Read(s) would come back to
    // this override and never end.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasAdsAnalysisPrep& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

std::size_t CGasAdsAnalysisPrep::GetStoredSize() const
{
    // The fixed part is the version byte, nine f64, six 16-bit fields and one i32: 1 + 72 + 12 + 4
    // = 89. The heating table's size varies, so it is asked each time.
    return kFixedStoredSize + HeatingTable.GetStoredSize();
}

// Fields change as they are read, so a 0 from here can leave the object half filled; Read is the
// entry that turns this into defaults.
std::uint16_t CGasAdsAnalysisPrep::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (!ReadLE(in, EvacRateOff) || !ReadLE(in, EvacRate) || !ReadLE(in, EvacPress) || !ReadLE(in, EvacTime) ||
        !ReadLE(in, TimedStepOn) || !ReadLE(in, TimedStepTime))
        return 0;
    // Fields the record lacks are set to their defaults first, so values held before the read
    // don't survive in them. A version 3 record, for example, brings ExtraSwitch and
    // VacuumSetpoint but leaves VacuumLevel at its default.
    ExtraSwitch = 0;
    if (version >= 3 && !ReadLE(in, ExtraSwitch))
        return 0;
    VacuumSetpoint = DVacSet();
    if (version >= 2 && !ReadQuantity(in, VacuumSetpoint))
        return 0;
    VacuumLevel = DVacuumLevel();
    if (version >= 6 && !ReadQuantity(in, VacuumLevel))
        return 0;
    // Before version 4 the per-minute rate was not stored: the value held stays (the
    // analysis conditions' readers of old files set it themselves).
    if (version >= 4 && !ReadLE(in, EvacRateMin))
        return 0;
    // Records below version 5 end here, so reading on would eat the bytes of whatever follows in
    // the stream.
    if (version < 5) {
        ResetPreparationFields();
        return StreamOk(in);
    }
    if (!ReadLE(in, PrepBackfill) || !ReadLE(in, HeatingMantleOn) || !ReadQuantity(in, TempTarget) ||
        !ReadQuantity(in, HeatingRampRate) || !ReadQuantity(in, HoldPress))
        return 0;
    // A table that the table itself refuses (too many steps) counts as damage here
    // too, even where its bytes arrived.
    if (!HeatingTable.Read(in)) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    // The heating mantle's table, whatever kind it was stored with.
    HeatingTable.SetDegasType(eDegasHeatingMantle);
    std::int32_t elevator = 0;
    if (!ReadLE(in, elevator))
        return 0;
    // The number is kept even when it is none of the three enumerators; EnumDisplayText has a
    // placeholder for such values.
    ElevatorOperation = static_cast<EElevatorOperation>(elevator);
    return StreamOk(in);
}

// The order must match ReadBody and isn't the order in which versions added the fields:
// VacuumLevel from version 6 stands before EvacRateMin from version 4.
std::uint16_t CGasAdsAnalysisPrep::WriteBody(std::ostream& out) const
{
    WriteLE(out, EvacRateOff);
    WriteLE(out, EvacRate);
    WriteLE(out, EvacPress);
    WriteLE(out, EvacTime);
    WriteLE(out, TimedStepOn);
    WriteLE(out, TimedStepTime);
    WriteLE(out, ExtraSwitch);
    WriteLE(out, VacuumSetpoint.GetValue());
    WriteLE(out, VacuumLevel.GetValue());
    WriteLE(out, EvacRateMin);
    WriteLE(out, PrepBackfill);
    WriteLE(out, HeatingMantleOn);
    WriteLE(out, TempTarget.GetValue());
    WriteLE(out, HeatingRampRate.GetValue());
    WriteLE(out, HoldPress.GetValue());
    HeatingTable.Write(out);
    WriteLE(out, static_cast<std::int32_t>(ElevatorOperation));
    return StreamOk(out);
}

bool CGasAdsAnalysisPrep::HasCapability(std::int32_t flagId) const
{
    return GetLinkedFlag(*this, flagId);
}

unsigned int CGasAdsAnalysisPrep::EvacTimeUnitTextId() const
{
    return EvacTimeUnitTextId(HasCapability(kFlagEvacRatePerMinute));
}

// Static, so a caller that goes by other capability flags than the owner's can ask too.
unsigned int CGasAdsAnalysisPrep::EvacTimeUnitTextId(bool perMinute)
{
    constexpr unsigned int kMinutes = 1452;
    constexpr unsigned int kHours = 38465;
    return perMinute ? kMinutes : kHours;
}
