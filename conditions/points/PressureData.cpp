#include "conditions/points/PressureData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>
#include <type_traits>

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

// A record is read and written a few blocks at a time rather than field by
// field: tables of ten thousand points are read and written whole at every save.
// The block holds little-endian values back to back.
class CByteBlock {
public:
    // Reads the next `size` bytes of the stream; false (stream failed) when
    // fewer are there. The stream buffer is read directly: a table reads two or
    // three blocks a row, and the stream's own read checks its state each time.
    bool Read(std::istream& in, std::size_t size)
    {
        m_used = 0;
        m_size = size;
        m_read = 0;
        if (!in.good()) {
            in.setstate(std::ios::failbit);
            return false;
        }
        m_read = static_cast<std::size_t>(
            in.rdbuf()->sgetn(reinterpret_cast<char*>(m_bytes.data()), static_cast<std::streamsize>(size)));
        if (m_read == size)
            return true;
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    // Bytes the last Read took from the stream, also when it failed.
    std::size_t GetReadCount() const { return m_read; }
    template <class T>
    T Take()
    {
        T value;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, m_bytes.data() + m_used, sizeof(T));
        } else {
            std::uint64_t bits = 0;
            for (std::size_t index = 0; index < sizeof(T); ++index)
                bits |= static_cast<std::uint64_t>(m_bytes[m_used + index]) << (8 * index);
            if constexpr (sizeof(T) == 8) {
                value = std::bit_cast<T>(bits);
            } else {
                using U = std::conditional_t<sizeof(T) == 1, std::uint8_t, std::uint16_t>;
                value = std::bit_cast<T>(static_cast<U>(bits));
            }
        }
        m_used += sizeof(T);
        return value;
    }
    void Skip(std::size_t count) { m_used += count; }

    template <class T>
    void Put(T value)
    {
        std::uint64_t bits = 0;
        if constexpr (sizeof(T) == 8) {
            bits = std::bit_cast<std::uint64_t>(value);
        } else {
            using U = std::conditional_t<sizeof(T) == 1, std::uint8_t, std::uint16_t>;
            bits = std::bit_cast<U>(value);
        }
        for (std::size_t index = 0; index < sizeof(T); ++index)
            m_bytes[m_size + index] = static_cast<unsigned char>(bits >> (8 * index));
        m_size += sizeof(T);
    }
    void Write(std::ostream& out) const { WriteBytes(out, m_bytes.data(), m_size); }

private:
    // The largest block: a whole version-5 record with 31 report numbers.
    std::array<unsigned char, 66 + 2 * CPressureData::kMaxReports> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_used = 0;
    std::size_t m_read = 0;
};

// Columns 0 to 2 and the elapsed time.
constexpr std::size_t kColumnsAndTimeSize = 3 * 8 + 2;

// The record has room for 31 numbers; a larger count can only come from a damaged
// record, so it is refused (the stream fails) rather than cut short, before
// anything further is read. The bytes that follow the numbers (`after` of them)
// are read with them and left in the block.
bool ReadReportNumbers(std::istream& in, std::uint16_t count, std::size_t after, CByteBlock& block,
                       std::array<ReportID, CPressureData::kMaxReports>& numbers, std::uint16_t& reportCount)
{
    if (count > CPressureData::kMaxReports) {
        in.setstate(std::ios::failbit);
        return false;
    }
    if (!block.Read(in, 2u * count + after))
        return false;
    for (std::uint16_t index = 0; index < count; ++index)
        numbers[index] = block.Take<ReportID>();
    reportCount = count;
    return true;
}

// A quantity bound to another formatter (an edit field's) takes its type's again. Every
// row of a read table passes here twice, so a quantity already bound is not rebuilt.
template <class Quantity>
void ResetQuantity(Quantity& quantity, typename Quantity::value_type value)
{
    if (&quantity.GetFormatter() != &Quantity::StaticFormatter())
        quantity = Quantity();
    quantity.SetRawValue(value);
}

// Record header of version 2 and later: marker, NaN, version.
constexpr std::size_t kHeaderSize = 11;

// Columns 0 to 2 and the elapsed time, as every form stores them.
void TakeColumnsAndTime(CByteBlock& block, NPressureData::SData& columns, std::uint16_t& elapsed)
{
    for (int column = NPressureData::measuredPressure; column <= NPressureData::quantityDosed; ++column)
        columns.values[static_cast<std::size_t>(column)] = block.Take<double>();
    elapsed = block.Take<std::uint16_t>();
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
    // The two increments are 0, not their types' defaults.
    ResetQuantity(pressureIncrement, 0.0);
    ResetQuantity(doseIncrement, 0.0);
    ResetQuantity(equilibrationInterval, UIEquilibrationInterval::StaticFormatter().GetDefault());
}

std::size_t CPressureData::GetStoredSize() const
{
    return kFixedStoredSize + 2u * std::min<std::size_t>(reportCount, kMaxReports);
}

bool CPressureData::ReadColumnsAndTime(std::istream& in)
{
    CByteBlock block;
    if (!block.Read(in, kColumnsAndTimeSize))
        return false;
    TakeColumnsAndTime(block, columns, elapsedTime[0]);
    return true;
}

bool CPressureData::ReadHeaderless(std::istream& in)
{
    CByteBlock block;
    if (!ReadColumnsAndTime(in) || !block.Read(in, 2))
        return false;
    const std::uint8_t count = block.Take<std::uint8_t>();
    return ReadReportNumbers(in, count, 0, block, reportNumbers, reportCount);
}

bool CPressureData::ReadVersion1(std::istream& in)
{
    CByteBlock block;
    if (!block.Read(in, 3))
        return false;
    block.Skip(1);
    if (!ReadReportNumbers(in, block.Take<std::uint16_t>(), 1, block, reportNumbers, reportCount))
        return false;
    excluded = block.Take<std::uint8_t>();
    return true;
}

bool CPressureData::ReadVersioned(std::istream& in, std::uint16_t version)
{
    CByteBlock block;
    const std::size_t ignored = version < 4 ? 1 : 0;
    if (!block.Read(in, kColumnsAndTimeSize + ignored + 2))
        return false;
    TakeColumnsAndTime(block, columns, elapsedTime[0]);
    block.Skip(ignored);
    return ReadVersionedTail(in, version, block.Take<std::uint16_t>());
}

bool CPressureData::ReadVersionedTail(std::istream& in, std::uint16_t version, std::uint16_t count)
{
    CByteBlock block;
    const std::size_t after = 1 + (version >= 5 ? 8 : 0) + (version >= 3 ? 8 + 8 + 2 : 0);
    if (!ReadReportNumbers(in, count, after, block, reportNumbers, reportCount))
        return false;
    excluded = block.Take<std::uint8_t>();
    if (version >= 5)
        startPressure = block.Take<double>();
    if (version >= 3) {
        pressureIncrement.SetRawValue(block.Take<double>());
        doseIncrement.SetRawValue(block.Take<double>());
        equilibrationInterval.SetRawValue(block.Take<std::uint16_t>());
    }
    return true;
}

std::uint16_t CPressureData::ReadBody(std::istream& in)
{
    Reset();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    // Nearly every record has the form of version 4 or 5: its header, columns, time and
    // count are taken in one piece. Any other record is told apart from its start again.
    CByteBlock block;
    if (block.Read(in, kHeaderSize + kColumnsAndTimeSize + 2)) {
        const auto marker = block.Take<std::uint8_t>();
        const double nan = block.Take<double>();
        const auto version = block.Take<std::uint16_t>();
        if (marker == kMarker && std::isnan(nan) && version >= 4) {
            TakeColumnsAndTime(block, columns, elapsedTime[0]);
            ReadVersionedTail(in, version, block.Take<std::uint16_t>());
            return StreamOk(in);
        }
    }
    const auto taken = static_cast<std::streamoff>(block.GetReadCount());
    in.clear();
    if (!in.seekg(-taken, std::ios::cur)) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    return ReadOtherForms(in);
}

std::uint16_t CPressureData::ReadOtherForms(std::istream& in)
{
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
    CByteBlock header;
    if (header.Read(in, kHeaderSize)) {
        header.Skip(1);
        const double nan = header.Take<double>();
        const auto version = header.Take<std::uint16_t>();
        if (std::isnan(nan) && version >= 2) {
            ReadVersioned(in, version);
            return StreamOk(in);
        }
    }
    if (!Rewind(in, start))
        return 0;
    std::uint8_t marker = 0;
    std::uint16_t version = 0;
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
    CByteBlock block;
    block.Put(kMarker);
    block.Put(kNaNBits);
    block.Put(kCurrentVersion);
    for (int column = NPressureData::measuredPressure; column <= NPressureData::quantityDosed; ++column)
        block.Put(columns.values[static_cast<std::size_t>(column)]);
    block.Put(elapsedTime[0]);
    const std::uint16_t count = std::min<std::uint16_t>(reportCount, kMaxReports);
    block.Put(count);
    for (std::uint16_t index = 0; index < count; ++index)
        block.Put(reportNumbers[index]);
    block.Put(excluded);
    block.Put(startPressure);
    block.Put(pressureIncrement.GetValue());
    block.Put(doseIncrement.GetValue());
    block.Put(equilibrationInterval.GetValue());
    block.Write(out);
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

void CPressureData::StoreExclusions(const CReportNumberList& reports) const
{
    const int count = reports.GetCount();
    // Most points are excluded from nothing: then there is nothing to store.
    const std::uint32_t listed = count >= kMaxReports ? 0x7FFFFFFFu : (1u << count) - 1u;
    if (reportCount == 0 && (exclusionMask & listed) == 0)
        return;
    for (int index = 0; index < count; ++index) {
        const bool on = index < kMaxReports && (exclusionMask & (1u << index)) != 0;
        ListReport(reports.GetReportNumber(index), on);
    }
}

void CPressureData::SetReportListed(ReportID number, bool on)
{
    ListReport(number, on);
}

void CPressureData::ListReport(ReportID number, bool on) const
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
