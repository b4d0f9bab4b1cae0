/*
 * Builds stored pressure points and tables byte by byte, as starting inputs for the two pressure
 * fuzz targets. Small builders write one point layout each, and the table builders join such
 * points into rows between a header and a mode word. Counts and version bytes can be set apart
 * from the data that follows, which is how the damaged seeds are made. Table seeds begin with a
 * form byte, while point seeds are the bare record.
 */
#include "tests/fuzz/PressureSeeds.h"

#include <cstdint>
#include <limits>

#include "tests/conditions/points/PointBytes.h"

namespace {

// Columns 0 to 2 and the elapsed time, as every form begins after its header.
CPointBytes& Measured(CPointBytes& b)
{
    return b.F64(100.5).F64(0.125).F64(3.25).U16(42);
}

// Report numbers alternate between 103 and 106, so the default count of 2 stores one of each. The
// count is written as given, which allows more numbers than the 31 a point can hold.
std::string Version5(std::uint16_t count = 2)
{
    CPointBytes b;
    b.NaNHeader(5);
    Measured(b).U16(count);
    for (std::uint16_t i = 0; i < count; ++i)
        b.U16(static_cast<std::uint16_t>(103 + 3 * (i % 2)));
    return b.Byte(1).F64(0.05).F64(0.1).F64(2.5).U16(20).Str();
}

// The layout grows with the version: below 4 there is an extra byte before the count, from 3 on
// two doubles and a word close the record, and from 5 on another double precedes them. Version 2
// therefore ends after the byte that follows the report number, and 6 is laid out like 5.
std::string Version(std::uint16_t version)
{
    CPointBytes b;
    b.NaNHeader(version);
    Measured(b);
    if (version < 4)
        b.Byte(0xAA);
    b.U16(1).U16(106).Byte(0);
    if (version >= 5)
        b.F64(0.2);
    if (version >= 3)
        b.F64(0.05).F64(1.0).U16(30);
    return b.Str();
}

std::string Version1(double column1)
{
    CPointBytes b;
    // This form opens with a plain byte and a version word in place of the NaN header. The second
    // column is a parameter so that a seed can put an extreme value there.
    b.Byte(0xE0).U16(1).F64(1.0).F64(column1).F64(3.0).U16(7).Byte(0).U16(1).U16(103).Byte(1);
    return b.Str();
}

// The count is a single byte here, so 255 is the most it can state; the numbers then run from 100
// to 354.
std::string Headerless(std::uint8_t count)
{
    CPointBytes b;
    Measured(b).Byte(count).Byte(0x55);
    for (std::uint8_t i = 0; i < count; ++i)
        b.U16(static_cast<std::uint16_t>(100 + i));
    return b.Str();
}

std::string NaNColumns()
{
    CPointBytes b;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    b.NaNHeader(5).F64(nan).F64(nan).F64(std::numeric_limits<double>::infinity()).U16(1).U16(0);
    return b.Byte(0).F64(nan).F64(nan).F64(-1.0).U16(0).Str();
}

// A current-form table record: version byte, count, reserved word, default row,
// rows, pressure mode.
std::string CurrentTable(std::uint16_t count, const std::vector<std::string>& rows, std::uint16_t mode)
{
    CPointBytes b;
    b.Byte(1).U16(count).U16(0);
    std::string bytes = b.Str() + Version5(0);
    for (const std::string& row : rows)
        bytes += row;
    return bytes + CPointBytes().U16(mode).Str();
}

// The old body: count, ignored word, default row, ignored byte, rows each with a
// trailing excluded byte, mode.
std::string OldTable(const std::vector<std::string>& rows)
{
    std::string bytes = CPointBytes().U16(static_cast<std::uint16_t>(rows.size())).U16(0xABCD).Str();
    bytes += Version5(0) + std::string(1, '\x55');
    for (const std::string& row : rows)
        bytes += row + std::string(1, '\x01');
    return bytes + CPointBytes().U16(0).Str();
}

std::string WithForm(char form, const std::string& bytes)
{
    return std::string(1, form) + bytes;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakePressurePointSeeds()
{
    std::string truncated = Version5();
    // Half the length cuts the record off before all its fields are present.
    truncated.resize(truncated.size() / 2);
    return {
        {"seed-version-5", Version5()},
        {"seed-version-6", Version(6)},
        {"seed-version-4", Version(4)},
        {"seed-version-3", Version(3)},
        {"seed-version-2", Version(2)},
        {"seed-version-1", Version1(0.5)},
        {"seed-version-1-out-of-range", Version1(1e-30)},
        {"seed-headerless", Headerless(2)},
        {"seed-headerless-255-reports", Headerless(255)},
        {"seed-nan-columns", NaNColumns()},
        {"mutant-32-reports", Version5(32)},
        {"mutant-65535-reports", Version5(0xFFFF).substr(0, 80)},
        {"mutant-truncated", truncated},
    };
}

std::vector<std::pair<std::string, std::string>> MakePressureTableSeeds()
{
    // The rows use three different point layouts, so the reader has to recognise the form row by
    // row.
    const std::vector<std::string> rows{Version5(), Version(4), Headerless(1)};
    CPointBytes step;
    // Column 1 rises from 0.125 in the row before to 0.9 here with an increment of 1e-300. That
    // asks for about 7.75e299 steps and so tests the bound on the target list.
    step.NaNHeader(5).F64(0).F64(0.9).F64(0).U16(0).U16(0).Byte(0).F64(0.0).F64(1e-300).F64(0).U16(5);
    const std::vector<std::string> oldRows{Version(4), Version(3)};
    // The substr(1) calls drop the version byte: once to leave a bare body for form 1, and once to
    // put a 9 in its place.
    return {
        {"seed-current", WithForm('\0', CurrentTable(3, rows, 0))},
        {"seed-current-body", WithForm('\1', CurrentTable(3, rows, 1).substr(1))},
        {"seed-old-body", WithForm('\2', OldTable(oldRows))},
        {"seed-empty", WithForm('\0', CurrentTable(0, {}, 1))},
        {"seed-nan-columns", WithForm('\0', CurrentTable(2, {NaNColumns(), NaNColumns()}, 0))},
        {"seed-tiny-increment", WithForm('\0', CurrentTable(2, {Version5(), step.Str()}, 0))},
        {"mutant-count-65535", WithForm('\0', CurrentTable(0xFFFF, rows, 0))},
        {"mutant-row-with-32-reports", WithForm('\0', CurrentTable(2, {Version5(), Version5(32)}, 0))},
        {"mutant-newer-version", WithForm('\0', std::string(1, '\x09') + CurrentTable(1, {Version5()}, 0).substr(1))},
        {"mutant-old-truncated", WithForm('\2', OldTable(oldRows).substr(0, 90))},
    };
}
