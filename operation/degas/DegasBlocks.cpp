/*
 * Packs degas conditions into two fixed-size byte blocks that start zeroed and gain one port per
 * AddPort call. The set-up block carries a full set of conditions for each port, while the
 * evacuation block takes one set in its constructor and then only port indexes. The count is
 * raised after the port's data is in place, and a full block is left unchanged.
 */
#include "operation/degas/DegasBlocks.h"

#include <cstring>

#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "sample/degas/DegasCond.h"

namespace {

constexpr std::size_t kPortsAt = 8;
constexpr std::size_t kEntriesAt = 24;
constexpr std::size_t kEvacCountAt = 7;
constexpr std::size_t kEvacRateAt = 20;
constexpr std::size_t kEvacUnrestrictedAt = 24;
constexpr std::size_t kEvacSetPointAt = 26;
constexpr double kVacuumLevelScale = 1000.0;

// The argument's type decides how many bytes are written, so callers cast to the exact field type
// first. Copying bytes also avoids any demand on alignment.
template <class T>
void PutValue(std::uint8_t* at, T value)
{
    // Little-endian on every target the program builds for.
    std::memcpy(at, &value, sizeof value);
}

// The value truncated toward zero to a signed 16-bit integer.
void PutWhole(std::uint8_t* at, double value) { PutValue(at, static_cast<std::int16_t>(static_cast<int>(value))); }

// The rate held to the ramp-rate range; a value that compares false both ways (NaN)
// passes unchanged.
double LimitRampRate(double rate)
{
    const TFormatter<double>& formatter = DKTRampRate::StaticFormatter();
    const double lo = formatter.GetMinimum();
    const double hi = formatter.GetMaximum();
    if (lo > rate)
        return lo;
    if (rate > hi)
        return hi;
    return rate;
}

}  // namespace

bool CDegasSetupBlock::AddPort(std::uint8_t port, const CDegasCond& c)
{
    const std::uint8_t k = GetCount();
    // Twelve entries fill the block exactly: 24 + 80 * 12 = 984.
    if (k >= kMaxEntries)
        return false;
    m_bytes[kPortsAt + k] = port;
    std::uint8_t* entry = m_bytes.data() + kEntriesAt + kEntrySize * k;
    PutValue(entry + 0, static_cast<float>(c.rampRate.GetValue()));
    PutValue(entry + 4, static_cast<float>(c.evacRate.GetValue()));
    PutWhole(entry + 8, c.tempTarget.GetValue());
    PutWhole(entry + 10, c.unrestrictedEvac.GetValue());
    // Scaling comes before truncation, so a level of 0.5 is sent as 500 and not as 0.
    PutWhole(entry + 12, c.vacuumLevel.GetValue() * kVacuumLevelScale);
    PutWhole(entry + 14, c.evacTime.GetValue());
    const std::uint16_t steps = c.GetDegasTable().GetCount();
    PutValue(entry + 16, steps);
    PutWhole(entry + 18, c.holdPressure.GetValue());
    entry[20] = c.backfill != 0 ? 1 : 0;
    entry[21] = c.backfillType == 1 ? 1 : 0;
    for (std::uint16_t i = 0; i < steps; ++i) {
        const double entered = c.GetRampRate(i).GetValue();
        const TFormattedNumeric<double> sent(DKTRampRate::StaticFormatter(), LimitRampRate(entered));
        // The comparison is of the displayed text, so a change too small to show gives no notice.
        // The flag belongs to the block, so later steps and later ports stay quiet after the first
        // notice.
        if (!m_noticeGiven && sent.DiffersInText(entered)) {
            m_noticeGiven = true;
            const TFormattedNumeric<double> shown(DKTRampRate::StaticFormatter(), entered);
            CLogMessage().Notice(
                CStr(LoadFormat(kRampRateNoticeId) % shown.FormatWithUnits().ToWide() % sent.FormatWithUnits().ToWide()),
                1);
        }
        // Step 2, for example, has its rate at 32, its soak temperature at 52 and its soak time at
        // 68 within the entry.
        PutValue(entry + 24 + 4 * i, static_cast<float>(sent.GetValue()));
        PutWhole(entry + 48 + 2 * i, c.GetSoakTemp(i).GetValue());
        PutValue(entry + 64 + 2 * i, static_cast<std::uint16_t>(c.GetSoakTime(i).GetValue()));
    }
    m_bytes[0] = static_cast<std::uint8_t>(k + 1);
    return true;
}

// The set point is written as given, without the factor of 1000 that the set-up block applies to
// its vacuum level.
CDegasEvacBlock::CDegasEvacBlock(double evacRate, double unrestrictedEvac, double vacuumSetPoint)
{
    PutValue(m_bytes.data() + kEvacRateAt, static_cast<float>(evacRate));
    PutWhole(m_bytes.data() + kEvacUnrestrictedAt, unrestrictedEvac);
    PutWhole(m_bytes.data() + kEvacSetPointAt, vacuumSetPoint);
}

bool CDegasEvacBlock::AddPort(std::uint8_t port)
{
    const std::uint8_t n = GetCount();
    // The twelfth port index lands at 8 + 11 = 19, the last byte before the rate at 20.
    if (n >= kMaxPorts)
        return false;
    m_bytes[kPortsAt + n] = port;
    m_bytes[kEvacCountAt] = static_cast<std::uint8_t>(n + 1);
    return true;
}
