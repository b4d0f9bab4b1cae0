#include "reports/micropore/IsothermTableRows.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace NIsothermTable {

namespace {

constexpr double kMolarVolume = 22414.0;  // cm3 STP per mole
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Minutes since the previous row; a clock that went back shows its negative count.
CStr Increment(std::uint32_t minute, std::uint32_t previous)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld",
                  static_cast<long long>(minute) - static_cast<long long>(previous));
    return CStr::FromUtf8(text);
}

}  // namespace

// A point taken in the run's first minute shows 00:00: a time like any other.
CStr FormatElapsedTime(std::uint32_t minutes)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02u:%02u", static_cast<unsigned>(minutes / 60),
                  static_cast<unsigned>(minutes % 60));
    return CStr::FromUtf8(text);
}

double WeightPercent(double quantity, double molWeight)
{
    return quantity / kMolarVolume * molWeight * 100.0;
}

std::vector<SIsothermTableRow> BuildRows(const std::vector<SIsothermTablePoint>& points,
                                         const std::vector<SIsothermReading>& readings, std::uint16_t dataMode,
                                         double factor, double molWeight)
{
    std::vector<SIsothermTableRow> rows;
    std::size_t next = 0;
    std::uint32_t previous = 0;
    const auto readingRow = [&] {
        const SIsothermReading& reading = readings[next++];
        rows.push_back({kNone, kNone, kNone, kNone, FormatElapsedTime(reading.minute),
                        previous != 0 ? Increment(reading.minute, previous) : CStr(), reading.value});
        previous = reading.minute;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SIsothermTablePoint& point = points[i];
        while (next < readings.size() && (dataMode == 1 || readings[next].minute < point.minute))
            readingRow();
        // The readings of a minute go with its points, one each, the last readings with
        // them: a reading more than the minute has points (the one taken before the run's
        // first point, in the same minute) is a row of its own before them, as it is when
        // its minute is earlier. Every point counts here, excluded or not.
        std::size_t minuteReadings = 0;
        while (next + minuteReadings < readings.size() && readings[next + minuteReadings].minute == point.minute)
            ++minuteReadings;
        std::size_t minutePoints = 1;
        while (i + minutePoints < points.size() && points[i + minutePoints].minute == point.minute)
            ++minutePoints;
        for (; minuteReadings > minutePoints; --minuteReadings)
            readingRow();
        double saturation = point.po;
        if (next < readings.size() && readings[next].minute == point.minute) {
            const double reading = readings[next++].value;
            if (std::isnan(saturation))
                saturation = reading;
        }
        // An excluded point takes its reading along and leaves no row.
        if (point.excluded)
            continue;
        const double quantity = point.quantity * factor;
        rows.push_back({point.relativePressure, point.pressure, quantity, WeightPercent(quantity, molWeight),
                        FormatElapsedTime(point.minute), Increment(point.minute, previous), saturation});
        previous = point.minute;
    }
    return rows;
}

}  // namespace NIsothermTable
