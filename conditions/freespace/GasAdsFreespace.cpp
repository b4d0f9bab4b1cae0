/*
 * Holds the free-space conditions and moves them to and from their stored form. Read works on a
 * copy through the base class, and ReadBody picks one of two layouts by the version member, so
 * that member must be right before a body is read. Old layouts are converted to the current
 * members there, while WriteBody knows only the current one. The two volume getters choose between
 * preset and plain values by type.
 */
#include "conditions/freespace/GasAdsFreespace.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"

namespace {

// Whether the value lies outside its quantity's range as a person sees both: rounded to
// the field format in the active unit.
template <class Q>
bool ShownOutOfRange(const Q& quantity)
{
    // The limits are rounded like the value, so a value past a limit only in digits that are not
    // displayed counts as inside.
    const auto& format = quantity.GetFormatter();
    const double shown = format.GetDisplayedValue(quantity.GetValue());
    return shown < format.GetDisplayedValue(format.GetMinimum()) ||
           shown > format.GetDisplayedValue(format.GetMaximum());
}

template <class Q>
void ReplaceIfOutOfRange(Q& quantity, double replacement)
{
    if (ShownOutOfRange(quantity))
        quantity.SetRawValue(replacement);
}

}  // namespace

CGasAdsFreespace::CGasAdsFreespace(CCoordSubset* owner) : CLinkSubsetOptions(owner)
{
    // A body read on its own is taken as the current layout.
    SetVersionMember(kVersion);
    Reset();
}

CGasAdsFreespace::~CGasAdsFreespace() = default;

void CGasAdsFreespace::Reset()
{
    FreeSpaceType = EnumFreeSpaceType::Measured;
    MeasureSwitch = 1;
    EvacuationTime = DEvacuationTime();
    OutgasSwitch = 0;
    OutgasDuration = DOutgasDuration();
    WarmFreeSpace.SetRawValue(kDefaultWarm);
    ColdFreeSpace.SetRawValue(kDefaultCold);
    PresetEvacuationTime = DEvacuationTime();
    PresetWarmFreeSpace.SetRawValue(kDefaultWarm);
    PresetColdFreeSpace.SetRawValue(kDefaultCold);
}

std::uint16_t CGasAdsFreespace::Read(std::istream& in)
{
    // The base Read is named with its class because a plain call would be virtual and come back to
    // this override without end.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasAdsFreespace& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

std::uint16_t CGasAdsFreespace::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version <= 3) {
        if (!ReadOldBody(in))
            return 0;
    } else {
        std::uint16_t type = 0;
        if (!ReadLE(in, type) || !ReadLE(in, MeasureSwitch) || !ReadQuantity(in, EvacuationTime) ||
            !ReadLE(in, OutgasSwitch) || !ReadQuantity(in, OutgasDuration) || !ReadQuantity(in, WarmFreeSpace) ||
            !ReadQuantity(in, ColdFreeSpace) || !ReadQuantity(in, PresetEvacuationTime) ||
            !ReadQuantity(in, PresetWarmFreeSpace) || !ReadQuantity(in, PresetColdFreeSpace))
            return 0;
        FreeSpaceType = static_cast<EnumFreeSpaceType>(type);
    }
    // Version 3 has the old body and version 4 the new one, yet both end with this word; it must
    // be consumed or the next record would start two bytes early.
    std::uint16_t unused = 0;
    if ((version == 3 || version == 4) && !ReadLE(in, unused))
        return 0;
    if (version <= 1)
        ReplaceOutOfRangeValues();
    return StreamOk(in);
}

bool CGasAdsFreespace::ReadOldBody(std::istream& in)
{
    std::uint16_t type = 0;
    std::uint16_t outgasSeconds = 0;
    if (!ReadLE(in, type) || !ReadLE(in, MeasureSwitch) || !ReadQuantity(in, EvacuationTime) ||
        !ReadQuantity(in, WarmFreeSpace) || !ReadQuantity(in, ColdFreeSpace) || !ReadLE(in, OutgasSwitch) ||
        !ReadLE(in, outgasSeconds))
        return false;
    // The old numbering had no preset type: every later value moved up by one.
    FreeSpaceType = static_cast<EnumFreeSpaceType>(type == 0 ? 0 : type + 1);
    // The old layout holds whole seconds in 16 bits, where the newer one has an f64.
    OutgasDuration.SetRawValue(outgasSeconds);
    // Old bodies carry no preset values, so these are set here rather than left from what the
    // block held before.
    PresetEvacuationTime = DEvacuationTime();
    PresetWarmFreeSpace.SetRawValue(kDefaultWarm);
    PresetColdFreeSpace.SetRawValue(kDefaultCold);
    return true;
}

void CGasAdsFreespace::ReplaceOutOfRangeValues()
{
    // The preset values need no test: versions 0 and 1 come through ReadOldBody, which has just
    // set them to their defaults.
    ReplaceIfOutOfRange(EvacuationTime, DEvacuationTime().GetValue());
    ReplaceIfOutOfRange(OutgasDuration, DOutgasDuration().GetValue());
    ReplaceIfOutOfRange(WarmFreeSpace, kDefaultWarm);
    ReplaceIfOutOfRange(ColdFreeSpace, kDefaultCold);
}

std::uint16_t CGasAdsFreespace::WriteBody(std::ostream& out) const
{
    // Order and widths must match the newer branch of ReadBody: three 16-bit values and seven f64
    // make 62 bytes, and the version byte makes 63.
    WriteLE(out, static_cast<std::uint16_t>(FreeSpaceType));
    WriteLE(out, MeasureSwitch);
    WriteQuantity(out, EvacuationTime);
    WriteLE(out, OutgasSwitch);
    WriteQuantity(out, OutgasDuration);
    WriteQuantity(out, WarmFreeSpace);
    WriteQuantity(out, ColdFreeSpace);
    WriteQuantity(out, PresetEvacuationTime);
    WriteQuantity(out, PresetWarmFreeSpace);
    WriteQuantity(out, PresetColdFreeSpace);
    return StreamOk(out);
}

const DFreespaceVolume& CGasAdsFreespace::GetWarmFreeSpace() const
{
    return FreeSpaceType == EnumFreeSpaceType::MeasuredPreset ? PresetWarmFreeSpace : WarmFreeSpace;
}

const DFreespaceVolume& CGasAdsFreespace::GetColdFreeSpace() const
{
    return FreeSpaceType == EnumFreeSpaceType::MeasuredPreset ? PresetColdFreeSpace : ColdFreeSpace;
}
