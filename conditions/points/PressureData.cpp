#include "conditions/points/PressureData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <istream>
#include <ostream>

#include "conditions/points/ReportNumberList.h"
#include "core/io/BinaryIO.h"

// Stored forms, oldest first. Every form starts with columns 0 to 2 (three doubles)
// and the elapsed time (u16) after its header:
//   headerless  -                   count (1 byte), ignored byte, numbers
//   1           0xE0, u16 1          ignored byte, count (u16), numbers, excluded
//   2           0xE0, NaN, u16 2     ignored byte, count (u16), numbers, excluded
//   3           0xE0, NaN, u16 3     as 2, then increment, dose increment, equilibration
//   4           0xE0, NaN, u16 4     count (u16), numbers, excluded, increment, dose, equilibration
//   5 (written) 0xE0, NaN, u16 5     count (u16), numbers, excluded, start pressure, increment,
//                                    dose increment, equilibration interval
// A newer version is read as version 5. Columns 3 to 10 and the mask are never
// stored: the collected data recalculates the columns, the table rebuilds the mask.

namespace {

constexpr std::uint8_t kMarker = 0xE0;
constexpr std::uint16_t kCurrentVersion = 5;
// The quiet NaN that marks version 2 and later (bytes 00 00 00 00 00 00 F8 7F).
constexpr std::uint64_t kNaNBits = 0x7FF8000000000000ull;

// A version-1 header is only taken when the columns after it look like numbers: a
// headerless record whose first double begins with the byte 0xE0 fails this.
bool IsPlausibleColumn(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude < 1e10 && (value == 0.0 || magnitude > 1e-20);
}

// Back to a remembered position, also after a read that failed short of it.
bool Rewind(std::istream& in, std::streampos position)
{
    in.clear();
    in.seekg(position);
    return !in.fail();
}

bool SkipByte(std::istream& in)
{
    std::uint8_t ignored = 0;
    return ReadLE(in, ignored);
}

}  // namespace

CPressureData::CPressureData(double measuredPressure, double relativePressure, double volumeAdsorbed,
                             double quantityDosed, std::uint16_t elapsed, const double* extraColumns)
{
    Reset();
    columns.values[NPressureData::measuredPressure] = measuredPressure;
    columns.values[NPressureData::correctedPressure] = measuredPressure;
    columns.values[NPressureData::relativePressure] = relativePressure;
    columns.values[NPressureData::volumeAdsorbed] = volumeAdsorbed;
    columns.values[NPressureData::quantityDosed] = quantityDosed;
    elapsedTime[0] = elapsed;
    if (extraColumns != nullptr)
        std::copy_n(extraColumns, 5, columns.values.begin() + NPressureData::componentPercent1);
}

CPressureData::~CPressureData() = default;

void CPressureData::SetDefaults()
{
    elapsedTime[0] = 0;
    excluded = 0;
    reportCount = 0;
    columns.values.fill(0.0);
    reportNumbers.fill(0);
    exclusionMask = 0;
    startPressure = 0.0;
    // Fresh quantities rebind the formatters; the two values are 0, not the defaults.
    pressureIncrement = DPressureRel();
    pressureIncrement.SetRawValue(0.0);
    doseIncrement = DDoseIncrement();
    doseIncrement.SetRawValue(0.0);
    equilibrationInterval = UIEquilibrationInterval();
}

std::size_t CPressureData::GetStoredSize() const
{
    return kFixedStoredSize + 2u * std::min<std::size_t>(reportCount, kMaxReports);
}

bool CPressureData::ReadColumnsAndTime(std::istream& in)
{
    for (int column = NPressureData::measuredPressure; column <= NPressureData::quantityDosed; ++column) {
        if (!ReadLE(in, columns.values[static_cast<std::size_t>(column)]))
            return false;
    }
    return ReadLE(in, elapsedTime[0]);
}

// The record has room for 31 numbers; a larger count can only come from a damaged
// record, so it is refused (the stream fails) rather than cut short.
bool CPressureData::ReadReportNumbers(std::istream& in, std::uint16_t count)
{
    if (count > kMaxReports) {
        in.setstate(std::ios::failbit);
        return false;
    }
    for (std::uint16_t index = 0; index < count; ++index) {
        if (!ReadLE(in, reportNumbers[index]))
            return false;
    }
    reportCount = count;
    return true;
}

bool CPressureData::ReadHeaderless(std::istream& in)
{
    std::uint8_t count = 0;
    return ReadColumnsAndTime(in) && ReadLE(in, count) && SkipByte(in) && ReadReportNumbers(in, count);
}

bool CPressureData::ReadVersion1(std::istream& in)
{
    std::uint16_t count = 0;
    return SkipByte(in) && ReadLE(in, count) && ReadReportNumbers(in, count) && ReadLE(in, excluded);
}

bool CPressureData::ReadVersioned(std::istream& in, std::uint16_t version)
{
    if (!ReadColumnsAndTime(in))
        return false;
    if (version < 4 && !SkipByte(in))
        return false;
    std::uint16_t count = 0;
    if (!ReadLE(in, count) || !ReadReportNumbers(in, count) || !ReadLE(in, excluded))
        return false;
    if (version >= 5 && !ReadLE(in, startPressure))
        return false;
    if (version >= 3) {
        double increment = 0.0;
        double dose = 0.0;
        std::uint16_t interval = 0;
        if (!ReadLE(in, increment) || !ReadLE(in, dose) || !ReadLE(in, interval))
            return false;
        pressureIncrement.SetRawValue(increment);
        doseIncrement.SetRawValue(dose);
        equilibrationInterval.SetRawValue(interval);
    }
    return true;
}

std::uint16_t CPressureData::ReadBody(std::istream& in)
{
    Reset();
    // peek() at the end of the stream gives EOF, which is not the marker: the
    // headerless read then fails for want of data.
    if (in.peek() != kMarker) {
        ReadHeaderless(in);
        return StreamOk(in);
    }
    const std::streampos start = in.tellg();
    if (start == std::streampos(-1)) {
        // Without a position to return to, the forms cannot be told apart.
        in.setstate(std::ios::failbit);
        return 0;
    }
    std::uint8_t marker = 0;
    double nan = 0.0;
    std::uint16_t version = 0;
    ReadLE(in, marker);
    ReadLE(in, nan);
    ReadLE(in, version);
    if (!in.fail() && std::isnan(nan) && version >= 2) {
        ReadVersioned(in, version);
        return StreamOk(in);
    }
    if (!Rewind(in, start))
        return 0;
    if (ReadLE(in, marker) && ReadLE(in, version) && marker == kMarker && version == 1) {
        if (ReadColumnsAndTime(in)) {
            const bool plausible = IsPlausibleColumn(columns.values[0]) && IsPlausibleColumn(columns.values[1]) &&
                                   IsPlausibleColumn(columns.values[2]);
            if (plausible) {
                ReadVersion1(in);
                return StreamOk(in);
            }
        }
    }
    // The first double of a headerless record began with the marker byte.
    if (!Rewind(in, start))
        return 0;
    Reset();
    ReadHeaderless(in);
    return StreamOk(in);
}

std::uint16_t CPressureData::ReadBodyWithExcludedFlag(std::istream& in)
{
    if (ReadBody(in))
        ReadLE(in, excluded);
    return StreamOk(in);
}

std::uint16_t CPressureData::WriteBody(std::ostream& out) const
{
    WriteLE(out, kMarker);
    WriteLE(out, std::bit_cast<double>(kNaNBits));
    WriteLE(out, kCurrentVersion);
    for (int column = NPressureData::measuredPressure; column <= NPressureData::quantityDosed; ++column)
        WriteLE(out, columns.values[static_cast<std::size_t>(column)]);
    WriteLE(out, elapsedTime[0]);
    const std::uint16_t count = std::min<std::uint16_t>(reportCount, kMaxReports);
    WriteLE(out, count);
    for (std::uint16_t index = 0; index < count; ++index)
        WriteLE(out, reportNumbers[index]);
    WriteLE(out, excluded);
    WriteLE(out, startPressure);
    WriteLE(out, pressureIncrement.GetValue());
    WriteLE(out, doseIncrement.GetValue());
    WriteLE(out, equilibrationInterval.GetValue());
    return StreamOk(out);
}

bool CPressureData::IsAssigned() const
{
    return currentReportIndex < kMaxReports && (exclusionMask & (1u << currentReportIndex)) != 0;
}

double* CPressureData::GetColumn(std::uint16_t index)
{
    return &columns.values[std::min<std::uint16_t>(index, NPressureData::fitMisfit)];
}

const double* CPressureData::GetColumn(std::uint16_t index) const
{
    return &columns.values[std::min<std::uint16_t>(index, NPressureData::fitMisfit)];
}

bool CPressureData::IsExcluded(std::uint16_t bit) const
{
    return bit < kMaxReports && (exclusionMask & (1u << bit)) != 0;
}

void CPressureData::SetExcluded(std::uint16_t bit, bool on)
{
    if (bit >= kMaxReports)
        return;
    if (on)
        exclusionMask |= 1u << bit;
    else
        exclusionMask &= ~(1u << bit);
}

void CPressureData::SetExcludedFromAll(bool on)
{
    exclusionMask = on ? 0xFFFFFFFFu : 0u;
}

void CPressureData::RebuildExclusionMask(const CReportNumberList& reports)
{
    exclusionMask = 0;
    for (std::uint16_t position = 0; position < reportCount && position < kMaxReports; ++position) {
        const int index = reports.IndexOfId(reportNumbers[position]);
        if (index >= 0 && index < kMaxReports)
            exclusionMask |= 1u << index;
    }
}

void CPressureData::StoreExclusions(const CReportNumberList& reports)
{
    const int count = reports.GetCount();
    for (int index = 0; index < count; ++index) {
        const bool on = index < kMaxReports && (exclusionMask & (1u << index)) != 0;
        SetReportListed(reports.GetReportNumber(index), on);
    }
}

void CPressureData::SetReportListed(ReportID number, bool on)
{
    const auto begin = reportNumbers.begin();
    const auto end = begin + std::min<std::uint16_t>(reportCount, kMaxReports);
    const auto found = std::find(begin, end, number);
    if (on) {
        if (found == end && reportCount < kMaxReports)
            reportNumbers[reportCount++] = number;
        return;
    }
    if (found == end)
        return;
    std::copy(found + 1, end, found);
    --reportCount;
    reportNumbers[reportCount] = 0;
}
