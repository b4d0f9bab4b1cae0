/*
 * Computes the statistics of one recorded column and stores the choice that selects it.
 * Scr1DStatAccumulate walks the rows once and fills the caller's CRunningStats and largest change.
 * Scr1DStatValue then picks a result out of them, apart from the duration, which it takes from the
 * table's first and last row. Scr1DConvertUnits comes last and scales a single value.
 */
#include "service/stats/Scr1DStat.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "isotherm/numeric/RunningStats.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrColumns.h"

void CScr1DComboBoxData::SetDefaults()
{
    column = 0;
    window = 60;
    unit = 0;
}

std::uint16_t CScr1DComboBoxData::ReadBody(std::istream& in)
{
    // Read into a local array first, so a short record leaves the three members as they were.
    std::uint16_t values[3] = {};
    for (std::uint16_t& value : values)
        if (!ReadLE(in, value))
            return 0;
    column = values[0];
    window = values[1];
    unit = values[2];
    return StreamOk(in);
}

std::uint16_t CScr1DComboBoxData::WriteBody(std::ostream& out) const
{
    WriteLE(out, column);
    WriteLE(out, window);
    WriteLE(out, unit);
    return StreamOk(out);
}

void Scr1DStatAccumulate(CRunningStats& stats, std::uint32_t p, CScrCollTableData& table, double& largestChange,
                         std::uint16_t windowMinutes)
{
    // The largest window, 65535 minutes, gives 3932100000 ms and still fits 32 bits.
    const std::uint32_t window = static_cast<std::uint32_t>(windowMinutes) * 60000u;
    const std::uint16_t values = table.GetValuesPerRecord();
    bool open = false;
    std::uint32_t t0 = 0;
    double lo = 0;
    double hi = 0;
    const auto close = [&] {
        if (open && hi - lo > largestChange)
            largestChange = hi - lo;
    };
    for (std::uint32_t r = 0; r < table.GetTotalRows(); ++r) {
        const std::uint8_t* row = table.GetRecord(r);
        const std::optional<float> value = ScrRowValue(row, values, p);
        // A null row yields no value either, so row is not null when its time is read below.
        if (!value)
            continue;
        const double v = *value;
        const std::uint32_t time = ScrRowTime(row);
        stats.Add(v);
        // Windows do not slide: with a 1-minute window and values 1.0 at 0 s, 1.4 at 30 s and 2.0
        // at 60 s, the last row opens a new window and the largest change is 0.4, not 1.0.
        if (open && time - t0 < window) {
            lo = std::min(v, lo);
            hi = std::max(v, hi);
            continue;
        }
        close();
        open = true;
        t0 = time;
        lo = hi = v;
    }
    // The last window has no later row to end it.
    close();
}

std::uint32_t Scr1DStatDurationMinutes(CScrCollTableData& table)
{
    const std::uint32_t total = table.GetTotalRows();
    if (total == 0)
        return 0;
    const std::uint8_t* first = table.GetRecord(0);
    if (!first)
        return 0;
    const std::uint32_t start = ScrRowTime(first);
    const std::uint8_t* last = table.GetRecord(total - 1);
    if (!last)
        return 0;
    // Integer division: 90 s gives 119000 / 60000 = 1, and 91 s gives 2.
    return (ScrRowTime(last) - start + 29000u) / 60000u;
}

double Scr1DStatValue(int i, const CRunningStats& stats, CScrCollTableData& table, double largestChange, bool& ok)
{
    ok = true;
    switch (i) {
    case kScr1DMean:
        return stats.Mean();
    case kScr1DStdDev:
        return stats.StdDev();
    case kScr1DVariation:
        return stats.RelativeStdDev();
    case kScr1DMinimum:
        return stats.GetMin();
    case kScr1DMaximum:
        return stats.GetMax();
    case kScr1DDuration:
        return Scr1DStatDurationMinutes(table);
    case kScr1DLargestChange:
        return largestChange;
    default:
        ok = false;
        return 0;
    }
}

double Scr1DConvertUnits(std::int32_t kind, double value, const CScr1DComboBoxData& choice)
{
    return value * ScrColumnUnitFactor(choice.column, kind, choice.unit);
}
