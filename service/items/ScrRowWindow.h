#pragma once
// Which rows of a recording table a graph or table item shows: a time window, a step
// and a limit of the first or the last so many steps. The graph plots whole steps only;
// the table also lists the row of a last partial step.

#include <cstdint>
#include <iosfwd>

class CScrCollTableData;

struct SScrRowWindow {
    std::uint16_t step = 1;  // 0 counts as 1
    std::uint16_t useStart = 0;
    std::uint16_t useEnd = 0;
    double startMinutes = 0.0;
    double endMinutes = 10000.0;
    std::uint16_t countMode = 1;  // 0 at most firstCount steps from the start, 1 lastCount before the end
    std::uint16_t firstCount = 2000;
    std::uint16_t lastCount = 2000;
    // 1: the start and end times count from the first row's time; 0: recorded times.
    std::uint16_t timesFromFirstRow = 1;

    // step, useStart, startMinutes, useEnd, endMinutes, countMode, firstCount, lastCount:
    // 28 bytes of both records.
    static constexpr std::size_t kStoredBytes = 28;
    bool Read(std::istream& in);
    void Write(std::ostream& out) const;
};

struct SScrRowRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;  // one past the last row that may be shown
    std::uint32_t step = 1;

    // Whole steps: the rows start + k step for k below this.
    std::uint32_t WholeSteps() const { return end > start ? (end - start) / step : 0; }
};

// The rows of the table the window selects.
SScrRowRange ScrSelectRows(const SScrRowWindow& window, CScrCollTableData& table);
// The time of the table's first row in milliseconds; 0 when it has none or that row
// cannot be read.
std::uint32_t ScrFirstRowTime(CScrCollTableData& table);
