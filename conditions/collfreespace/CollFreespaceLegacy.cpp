// The collected free space of files written by older program families: the values
// sit at fixed byte offsets of each family's record.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <span>

#include "conditions/LegacyRecordValue.h"
#include "isotherm/models/GasLaw.h"

namespace {

using LegacyRecord = std::span<const std::uint8_t>;

// The end is inclusive: a four-byte value at offset 197 needs at least 201 bytes. The offsets
// passed in are small constants, so the sum cannot overflow.
bool Holds(LegacyRecord record, std::size_t offset, std::size_t width)
{
    return record.size() >= offset + width;
}

// The later families stored free spaces divided by the reference temperature.
double ReducedFreeSpace(LegacyRecord record, std::size_t offset)
{
    // The stored float is widened before the multiplication, so the product is formed in double
    // precision.
    return static_cast<double>(LegacyRecordValue<float>(record, offset)) * gas_law::kReferenceTemperature;
}

// The byte that marks an entered-values record of the second and fourth families.
constexpr std::uint8_t kEnteredRecord = 4;

// These are byte offsets into the records. Each converter checks the value that ends last among
// those it reads, which covers the others as well; a new offset beyond that one needs the check
// moved.
constexpr std::size_t kFirstColdFlag = 260;
constexpr std::size_t kFirstBlankCold = 8406;
constexpr std::size_t kFirstCold = 8596;
constexpr std::size_t kListsWarm = 416;
constexpr std::size_t kListsCold = 424;
constexpr std::size_t kFamilyCold = 197;
constexpr std::size_t kFourthMeasured = 685;
constexpr std::size_t kFourthWarm = 1729;

}  // namespace

// The quasi-equilibrium points are removed here, whereas Reset keeps them at their defaults. The
// port volume becomes 0, so the converters store free spaces without subtracting a port.
void CGasCollFreespace::ClearForLegacySetUp()
{
    QuasiTable.Clear();
    SpareWord = 0;
    PortVolume.SetRawValue(0.0);
}

bool CGasCollFreespace::SetFromFirstFamilyRecord(LegacyRecord record)
{
    // The test comes before the first assignment, so a short record returns false and leaves the
    // block as it was. The last value read ends at byte 8600.
    if (!Holds(record, kFirstCold, 4))
        return false;
    ClearForLegacySetUp();
    WarmMeasuredState = 1;
    ColdMeasuredState = 1;
    MeasuredWarmFreeSpace.SetRawValue(0.0);
    WarmTag = 0;
    ColdTag = 0;
    // That family stored the cold free space divided by the standard pressure.
    const double cold = static_cast<double>(LegacyRecordValue<float>(record, kFirstCold)) * gas_law::kStandardPressure;
    // When the flag byte is 0 the cold value is stored as 0, yet both states stay 1. This
    // converter leaves FreeSpaceType as the caller had it.
    MeasuredColdFreeSpace.SetRawValue(record[kFirstColdFlag] != 0 ? cold : 0.0);
    BlankColdFreeSpace = static_cast<double>(LegacyRecordValue<float>(record, kFirstBlankCold));
    return true;
}

bool CGasCollFreespace::SetFromPressureVolumeLists(LegacyRecord record)
{
    // The cold value ends at byte 432 and the warm one at 424, so one check serves both. Both are
    // doubles and are taken unscaled.
    if (!Holds(record, kListsCold, 8))
        return false;
    ClearForLegacySetUp();
    FreeSpaceType = EnumFreeSpaceType::Measured;
    WarmMeasuredState = 1;
    ColdMeasuredState = 1;
    MeasuredColdFreeSpace.SetRawValue(LegacyRecordValue<double>(record, kListsCold));
    MeasuredWarmFreeSpace.SetRawValue(LegacyRecordValue<double>(record, kListsWarm));
    WarmTag = 0;
    ColdTag = 0;
    NonidealitySwitch = 0;
    BlankColdFreeSpace = 0.0;
    return true;
}

bool CGasCollFreespace::SetFromSecondFamilyRecord(LegacyRecord record)
{
    // An entered-values record is recognised by its first byte alone, so it needs no more than
    // that byte; other records must reach the cold value at 197.
    const bool entered = !record.empty() && record[0] == kEnteredRecord;
    if (record.empty() || (!entered && !Holds(record, kFamilyCold, 4)))
        return false;
    ClearForLegacySetUp();
    FreeSpaceType = EnumFreeSpaceType::Measured;
    if (entered) {
        // The type stays Measured while both states are 0, so LacksRunMeasurement answers true.
        // The measured values and tags are not touched.
        WarmMeasuredState = 0;
        ColdMeasuredState = 0;
    } else {
        WarmMeasuredState = 1;
        ColdMeasuredState = 1;
        MeasuredColdFreeSpace.SetRawValue(ReducedFreeSpace(record, kFamilyCold));
        MeasuredWarmFreeSpace.SetRawValue(0.0);
        WarmTag = 0;
        ColdTag = 0;
    }
    BlankColdFreeSpace = 0.0;
    return true;
}

bool CGasCollFreespace::SetFromThirdFamilyRecord(LegacyRecord record)
{
    // The cold value has the same place and scaling as in the second family, but no marker byte is
    // consulted here.
    if (!Holds(record, kFamilyCold, 4))
        return false;
    ClearForLegacySetUp();
    FreeSpaceType = EnumFreeSpaceType::Measured;
    WarmMeasuredState = 1;
    ColdMeasuredState = 1;
    MeasuredColdFreeSpace.SetRawValue(ReducedFreeSpace(record, kFamilyCold));
    MeasuredWarmFreeSpace.SetRawValue(0.0);
    WarmTag = 0;
    ColdTag = 0;
    BlankColdFreeSpace = 0.0;
    return true;
}

bool CGasCollFreespace::SetFromFourthFamilyRecord(LegacyRecord record)
{
    if (!Holds(record, kFourthWarm, 4))
        return false;
    ClearForLegacySetUp();
    // Both conditions must hold: with a first byte of 4, a nonzero byte at 685 still gives 0. The
    // one result sets both states, so this family is never half measured.
    const std::uint16_t measured = record[0] != kEnteredRecord && record[kFourthMeasured] != 0 ? 1 : 0;
    WarmMeasuredState = measured;
    ColdMeasuredState = measured;
    if (measured != 0) {
        FreeSpaceType = EnumFreeSpaceType::Measured;
        MeasuredColdFreeSpace.SetRawValue(ReducedFreeSpace(record, kFamilyCold));
        MeasuredWarmFreeSpace.SetRawValue(ReducedFreeSpace(record, kFourthWarm));
        WarmTag = 0;
        ColdTag = 0;
    } else {
        // The type alone changes here; the entered and measured volumes keep the values they had
        // before the call.
        FreeSpaceType = EnumFreeSpaceType::Entered;
    }
    BlankColdFreeSpace = 0.0;
    return true;
}
