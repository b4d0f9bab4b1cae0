/*
 * Holds one heating step and reads it from any of four stored layouts, while writing only the
 * newest. ReadBody branches on the version, converts the 16-bit values of older layouts and fills
 * in the mantle rate where a layout lacks it. Each stored soak temperature goes through
 * TakeStoredSoakTemp, which brings it into range, whereas rates and times are set raw.
 * FindRampRate maps a device kind to one of the three rates, and the table relies on it for
 * reading, setting and reporting.
 */
#include "sample/degas/DegasTableEntry.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <utility>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"

namespace {

constexpr unsigned int kSoakTempName = 8666;
constexpr unsigned int kRampRateName = 8665;
constexpr unsigned int kSoakTimeName = 8673;

// A 16-bit ramp rate of the second layout, taken as a whole number of the rate's
// display unit; the value held stays in base units.
double WholeDisplayRampRate(std::uint16_t stored)
{
    const TFormatter<unsigned short>& storedType = UIRampRate::StaticFormatter();
    const TFormatter<double>& heldType = DOBRampRate::StaticFormatter();
    // The fraction is cut off, not rounded: a rate that displays as 18.7 becomes the base value
    // that displays as 18.
    return heldType.FromDisplay(std::trunc(storedType.ToDisplay(stored)));
}

}  // namespace

void CDegasTableEntry::Reset()
{
    m_soakTemp = DSoakTemp();
    m_prepStationRampRate = DOBRampRate();
    m_vacuumStationRampRate = DKTRampRate();
    m_heatingMantleRampRate = DHeatingMantleRampRate();
    m_soakTime = UISoakTime();
}

void CDegasTableEntry::TakeStoredSoakTemp(double celsius)
{
    const TFormatter<double>& type = m_soakTemp.GetFormatter();
    // Has to come first: comparisons with a NaN are false, so both range tests below would let it
    // through.
    if (std::isnan(celsius)) {
        m_soakTemp.SetRawValue(type.GetDefault());
        return;
    }
    // Compares the values as displayed. One that lies slightly past a limit but is shown the same
    // as the limit is kept unchanged.
    const double shown = type.GetDisplayedValue(celsius);
    if (shown < type.GetDisplayedValue(type.GetMinimum()))
        celsius = type.GetMinimum();
    else if (shown > type.GetDisplayedValue(type.GetMaximum()))
        celsius = type.GetMaximum();
    m_soakTemp.SetRawValue(celsius);
}

// Returns zero on failure. With the version byte, layouts 1 to 4 take 7, 13, 27 and 35 bytes, so
// each branch must read exactly its own fields or the next step starts at the wrong place.
std::uint16_t CDegasTableEntry::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version == 1) {
        // Whole degrees and a whole ramp rate; the other devices' rates stay.
        std::uint16_t soakTemp = 0;
        std::uint16_t rampRate = 0;
        std::uint16_t soakTime = 0;
        // All three values are read before any is taken, so a short record of this layout leaves
        // the step unchanged. The later layouts take values as they go.
        if (!ReadLE(in, soakTemp) || !ReadLE(in, rampRate) || !ReadLE(in, soakTime))
            return 0;
        TakeStoredSoakTemp(soakTemp);
        m_prepStationRampRate.SetRawValue(rampRate);
        m_soakTime.SetRawValue(soakTime);
        return StreamOk(in);
    }

    double soakTemp = 0.0;
    if (!ReadLE(in, soakTemp))
        return 0;
    TakeStoredSoakTemp(soakTemp);

    // The second layout has a single 16-bit rate, which goes to the prep station; the
    // vacuum-station rate keeps its present value.
    if (version == 2) {
        std::uint16_t rampRate = 0;
        if (!ReadLE(in, rampRate))
            return 0;
        m_prepStationRampRate.SetRawValue(WholeDisplayRampRate(rampRate));
    } else {
        double prepRate = 0.0;
        double vacuumRate = 0.0;
        if (!ReadLE(in, prepRate) || !ReadLE(in, vacuumRate))
            return 0;
        m_prepStationRampRate.SetRawValue(prepRate);
        m_vacuumStationRampRate.SetRawValue(vacuumRate);
    }

    if (version >= 4) {
        double mantleRate = 0.0;
        if (!ReadLE(in, mantleRate))
            return 0;
        m_heatingMantleRampRate.SetRawValue(mantleRate);
    } else {
        // The heating mantle came with the fourth layout and started from the prep-station rate.
        m_heatingMantleRampRate.SetRawValue(m_prepStationRampRate.GetValue());
    }

    // The soak time closes every layout, so it can only be read once the rates of that version are
    // through.
    std::uint16_t soakTime = 0;
    if (!ReadLE(in, soakTime))
        return 0;
    m_soakTime.SetRawValue(soakTime);
    return StreamOk(in);
}

std::uint16_t CDegasTableEntry::WriteBody(std::ostream& out) const
{
    // The member types fix the widths: four doubles and one 16-bit value make 34 bytes, 35 with
    // the version byte. A change here must go along with kStoredSize, kVersion and a new branch in
    // ReadBody.
    WriteLE(out, m_soakTemp.GetValue());
    WriteLE(out, m_prepStationRampRate.GetValue());
    WriteLE(out, m_vacuumStationRampRate.GetValue());
    WriteLE(out, m_heatingMantleRampRate.GetValue());
    WriteLE(out, m_soakTime.GetValue());
    return StreamOk(out);
}

const TFormattedNumeric<double>* CDegasTableEntry::FindRampRate(EDegasType kind) const
{
    switch (kind) {
    case eDegasPrepStation:
        return &m_prepStationRampRate;
    case eDegasVacuumStation:
    case eDegasVacuumStationII:
        return &m_vacuumStationRampRate;
    case eDegasHeatingMantle:
        return &m_heatingMantleRampRate;
    }
    // Reached by values outside the enumeration, which a stored table can contain, so callers have
    // to test for null.
    return nullptr;
}

TFormattedNumeric<double>* CDegasTableEntry::FindRampRate(EDegasType kind)
{
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<TFormattedNumeric<double>*>(std::as_const(*this).FindRampRate(kind));
}

void CDegasTableEntry::RegisterType()
{
    // A default step to measure offsets on. The three ramp rates share one label, so only their
    // order and types tell them apart.
    const CDegasTableEntry entry;
    RegisterTypeDescription<CDegasTableEntry>(
        {}, {NMeta::MemberQuantity<DSoakTemp>(MemberOffset(entry, entry.m_soakTemp), NMeta::TextOfId(kSoakTempName)),
             NMeta::MemberQuantity<DOBRampRate>(MemberOffset(entry, entry.m_prepStationRampRate),
                                                NMeta::TextOfId(kRampRateName)),
             NMeta::MemberQuantity<DKTRampRate>(MemberOffset(entry, entry.m_vacuumStationRampRate),
                                                NMeta::TextOfId(kRampRateName)),
             NMeta::MemberQuantity<DHeatingMantleRampRate>(MemberOffset(entry, entry.m_heatingMantleRampRate),
                                                           NMeta::TextOfId(kRampRateName)),
             NMeta::MemberQuantity<UISoakTime>(MemberOffset(entry, entry.m_soakTime), NMeta::TextOfId(kSoakTimeName))});
}
