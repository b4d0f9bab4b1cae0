/*
 * Supplies the report types, table rows and stored point images that pressure-table tests build
 * on. A test fills an SPointRecord through its chained setters and passes it to AppendPoint or
 * AppendOldPoint, which add its bytes to a CPointBytes. The two stored forms take the same record
 * but differ in header version, in whether the start pressure is stored, and in a closing byte.
 */
#pragma once
// Report types, rows and stored point records for the pressure-table tests.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/tables/PressureTableBase.h"
#include "tests/conditions/points/PointBytes.h"

class CFakeReportType : public CPointReportType {
public:
    CFakeReportType(ReportID number, bool takesExclusions) : m_number(number), m_takes(takesExclusions) {}
    ReportID GetReportNumber() const override { return m_number; }
    bool TakesPointExclusions() const override { return m_takes; }

private:
    ReportID m_number;
    bool m_takes;
};

// BET, isotherm (no exclusions), t-plot: the table keeps BET (bit 0) and t-plot
// (bit 1).
struct SSampleReports {
    // List() passes on the addresses of these members, so keep the struct alive while a list made
    // from it is in use.
    CFakeReportType bet{103, true};
    CFakeReportType isotherm{100, false};
    CFakeReportType tplot{106, true};
    CTableReportList List() const { return CTableReportList({&bet, &isotherm, &tplot}); }
};

// A table row with a target, a volume adsorbed and its segment settings.
inline CPressureData Row(double target, double volume = 0.0, double start = 0.0)
{
    CPressureData row(0.0, target, volume, 0.0, 0);
    row.SetStartPressure(start);
    return row;
}

// The current stored form of a point (version 5), filled field by field.
struct SPointRecord {
    double columns[3] = {0.0, 0.0, 0.0};
    std::uint16_t elapsed = 0;
    std::vector<std::uint16_t> reports;
    std::uint8_t excluded = 0;
    double start = 0.0;
    double increment = 0.0;
    double dose = 0.0;
    // The one field whose default is not zero or empty.
    std::uint16_t interval = 5;

    // The setters return the record itself, so a point can be filled and passed on in one
    // expression.
    SPointRecord& Columns(double c0, double c1, double c2)
    {
        columns[0] = c0;
        columns[1] = c1;
        columns[2] = c2;
        return *this;
    }
    SPointRecord& Elapsed(std::uint16_t v)
    {
        elapsed = v;
        return *this;
    }
    SPointRecord& Reports(std::vector<std::uint16_t> v)
    {
        reports = std::move(v);
        return *this;
    }
    SPointRecord& Excluded(std::uint8_t v)
    {
        excluded = v;
        return *this;
    }
    SPointRecord& Start(double v)
    {
        start = v;
        return *this;
    }
    SPointRecord& Increment(double v)
    {
        increment = v;
        return *this;
    }
    SPointRecord& Dose(double v)
    {
        dose = v;
        return *this;
    }
    SPointRecord& Interval(std::uint16_t v)
    {
        interval = v;
        return *this;
    }
};

inline CPointBytes& AppendPoint(CPointBytes& bytes, const SPointRecord& point)
{
    bytes.NaNHeader(5);
    for (const double value : point.columns)
        bytes.F64(value);
    // The number of reports goes before the numbers: reports {103, 106} give 2, 103, 106. The
    // count is 16 bits wide, so the list must stay within 65535 entries.
    bytes.U16(point.elapsed).U16(static_cast<std::uint16_t>(point.reports.size()));
    for (const std::uint16_t number : point.reports)
        bytes.U16(number);
    return bytes.Byte(point.excluded).F64(point.start).F64(point.increment).F64(point.dose).U16(point.interval);
}

// The older table form's point: version 4 and the trailing excluded byte.
inline CPointBytes& AppendOldPoint(CPointBytes& bytes, const SPointRecord& point, std::uint8_t trailingExcluded)
{
    bytes.NaNHeader(4);
    for (const double value : point.columns)
        bytes.F64(value);
    bytes.U16(point.elapsed).U16(static_cast<std::uint16_t>(point.reports.size()));
    for (const std::uint16_t number : point.reports)
        bytes.U16(number);
    // Version 4 has no place for the start pressure, so point.start is ignored here. The excluded
    // byte keeps its place after the reports, and trailingExcluded closes the record as a separate
    // value.
    return bytes.Byte(point.excluded).F64(point.increment).F64(point.dose).U16(point.interval).Byte(trailingExcluded);
}
