#include "service/items/ScrRowWindow.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"

namespace {

// Minutes as milliseconds truncated to 32 bits; a time the record cannot mean (negative,
// not a number, beyond 32 bits) is held at the nearest end instead of being converted
// with undefined result.
std::uint32_t Milliseconds(double minutes)
{
    const double ms = minutes * kScrRowMsPerMinute;
    if (!(ms > 0.0))
        return 0;
    if (ms >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(ms);
}

}  // namespace

bool SScrRowWindow::Read(std::istream& in)
{
    return ReadLE(in, step) && ReadLE(in, useStart) && ReadLE(in, startMinutes) && ReadLE(in, useEnd) &&
           ReadLE(in, endMinutes) && ReadLE(in, countMode) && ReadLE(in, firstCount) && ReadLE(in, lastCount);
}

void SScrRowWindow::Write(std::ostream& out) const
{
    WriteLE(out, step);
    WriteLE(out, useStart);
    WriteLE(out, startMinutes);
    WriteLE(out, useEnd);
    WriteLE(out, endMinutes);
    WriteLE(out, countMode);
    WriteLE(out, firstCount);
    WriteLE(out, lastCount);
}

std::uint32_t ScrFirstRowTime(CScrCollTableData& table)
{
    if (table.GetTotalRows() == 0)
        return 0;
    const std::uint8_t* row = table.GetRecord(0);
    return row ? ScrRowTime(row) : 0;
}

SScrRowRange ScrSelectRows(const SScrRowWindow& window, CScrCollTableData& table)
{
    const std::uint32_t rows = table.GetTotalRows();
    const std::uint32_t t0 = window.timesFromFirstRow == 1 ? ScrFirstRowTime(table) : 0;
    SScrRowRange range;
    range.step = window.step == 0 ? 1 : window.step;
    range.end = rows;
    if (window.useStart != 0)
        range.start = table.FindRecordAt(Milliseconds(window.startMinutes) + t0);
    if (window.useEnd != 0)
        range.end = table.FindRecordAt(Milliseconds(window.endMinutes) + t0);
    range.end = std::max(range.end, range.start);
    if (window.countMode == 0) {
        const std::uint64_t limit = std::uint64_t{range.start} + std::uint64_t{range.step} * window.firstCount;
        range.end = static_cast<std::uint32_t>(std::min<std::uint64_t>(range.end, limit));
    } else if (window.countMode == 1) {
        const std::uint64_t span = std::uint64_t{range.step} * window.lastCount;
        if (range.end > span)
            range.start = std::max(range.start, static_cast<std::uint32_t>(range.end - span));
    }
    return range;
}
