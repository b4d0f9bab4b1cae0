#include "conditions/tables/PressureTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace {

// The seed row of a reset: a target and a corrected pressure just above 0, so
// that a fresh row never divides by or takes the logarithm of 0.
constexpr double kSeedTarget = 1e-9;
constexpr double kSeedCorrectedPressure = 1e-5;

// Blocks of settings that older records kept after the rows and that now live
// elsewhere (or nowhere): read and dropped.
constexpr std::size_t kObsoleteBlockOfVersions2To5 = 20;  // u16, two f64, u16
constexpr std::size_t kObsoleteWordOfVersions3To5 = 2;
constexpr std::size_t kObsoleteBlockOfVersions3To6 = 36;  // byte, two f64, two u16, byte, seven u16

bool Skip(std::istream& in, std::size_t count)
{
    std::array<char, kObsoleteBlockOfVersions3To6> scratch{};
    return ReadBytes(in, scratch.data(), count);
}

// The reports that one bit of an old flag byte selects; a pair is taken only
// when both reports are listed. Report numbers start at 100, so 0 is no report.
constexpr ReportID kNoReport = 0;
struct SBitReports {
    ReportID first;
    ReportID second = kNoReport;
};
using FlagBitTable = std::array<SBitReports, 5>;

constexpr FlagBitTable kSampleFlagBits{{{103, 104}, {105}, {106}, {107}, {100}}};
constexpr FlagBitTable kMicroporeFlagBits{{{103, 104}, {105}, {108}, {109}, {110}}};
// Files whose points carried only the first two bits.
constexpr std::uint8_t kAllFlagBits = 0x1F;
constexpr std::uint8_t kFirstTwoFlagBits = 0x03;

constexpr ReportID kSummaryReport = 100;
constexpr ReportID kAdsorptionReport = 106;
constexpr ReportID kDesorptionReport = 107;

void Select(CPressureTable& table, std::uint16_t row, SBitReports reports)
{
    const CTableReportList& list = table.GetReportList();
    const int first = list.IndexOfId(reports.first);
    const int second = reports.second == kNoReport ? first : list.IndexOfId(reports.second);
    if (first < 0 || second < 0)
        return;
    table.GetRow(row).SetExcluded(static_cast<std::uint16_t>(first), true);
    table.GetRow(row).SetExcluded(static_cast<std::uint16_t>(second), true);
}

void SelectFromFlags(CPressureTable& table, const std::vector<std::uint8_t>& flags, std::uint8_t usedBits,
                     const FlagBitTable& bitReports)
{
    table.SetAllRowsExcluded(false);
    const std::size_t rows = std::min<std::size_t>(flags.size(), table.GetCount());
    for (std::size_t row = 0; row < rows; ++row) {
        const unsigned int bits = flags[row] & usedBits;
        for (std::size_t bit = 0; bit < bitReports.size(); ++bit) {
            if ((bits & (1u << bit)) != 0)
                Select(table, static_cast<std::uint16_t>(row), bitReports[bit]);
        }
    }
}

double MeasuredPressure(const CPressureTable& table, std::uint16_t row)
{
    return *table.GetRow(row).GetColumn(NPressureData::measuredPressure);
}

}  // namespace

CPressureTable::CPressureTable(const CTableReportList& reports) : CPressureTableBase(reports) {}

void CPressureTable::Reset()
{
    CPressureTableBase::Reset();
    for (std::uint16_t index = 0; index < GetCount(); ++index) {
        CPressureData& row = GetRow(index);
        *row.GetColumn(NPressureData::relativePressure) = kSeedTarget;
        *row.GetColumn(NPressureData::correctedPressure) = kSeedCorrectedPressure;
    }
    m_absoluteOnly = 0;
}

std::size_t CPressureTable::GetStoredSize() const
{
    return CPressureTableBase::GetStoredSize() + sizeof(m_absoluteOnly);
}

std::uint16_t CPressureTable::WriteBody(std::ostream& out) const
{
    if (!CPressureTableBase::WriteBody(out))
        return 0;
    WriteLE(out, m_absoluteOnly);
    return StreamOk(out);
}

// Versions 3 and 4 stored every row with a trailing excluded byte (the base's
// older form); the others the current form. A body read on its own, outside
// Read, counts as the current version. A body that ends early answers 0, and
// Read then leaves the defaults.
std::uint16_t CPressureTable::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember() == 0 ? kVersion : GetVersionMember();
    const bool oldRows = version == 3 || version == 4;
    if (!(oldRows ? ReadOldBody(in) : CPressureTableBase::ReadBody(in)))
        return 0;
    if (version >= 2 && version <= 5 && !Skip(in, kObsoleteBlockOfVersions2To5))
        return 0;
    if (version >= 3 && version <= 5 && !Skip(in, kObsoleteWordOfVersions3To5))
        return 0;
    if (version >= 3 && version <= 6 && !Skip(in, kObsoleteBlockOfVersions3To6))
        return 0;
    std::uint16_t absoluteOnly = 0;
    if (version >= 4 && !ReadLE(in, absoluteOnly))
        return 0;
    m_absoluteOnly = absoluteOnly;
    return StreamOk(in);
}

void CPressureTable::AssignFrom(const CPressureTableBase& other)
{
    m_absoluteOnly = 0;
    CPressureTableBase::AssignFrom(other);
}

void CPressureTable::AssignAll(const CPressureTable& other)
{
    m_absoluteOnly = other.m_absoluteOnly;
    CPressureTableBase::AssignFrom(other);
}

bool CPressureTable::MarkOldAsAbsolute()
{
    if (GetVersionMember() > 1)
        return false;
    SetPressureModeDirect(kRelativeMode);
    return true;
}

void CPressureTable::SetSelectionsFromOldFlags(const std::vector<std::uint8_t>& flags)
{
    SelectFromFlags(*this, flags, kAllFlagBits, kSampleFlagBits);
}

void CPressureTable::SetSelectionsFromOldFlagsMicropore(const std::vector<std::uint8_t>& flags)
{
    SelectFromFlags(*this, flags, kAllFlagBits, kMicroporeFlagBits);
}

void CPressureTable::SetSelectionsFromOldPoints(const std::vector<std::uint8_t>& flags, double saturationPressure,
                                                std::uint8_t mode)
{
    SelectFromFlags(*this, flags, kFirstTwoFlagBits, kSampleFlagBits);
    const std::uint16_t count = GetCount();
    // Without a saturation pressure there are no relative pressures to judge by.
    if (count == 0 || !std::isfinite(saturationPressure) || !(saturationPressure > 0.0))
        return;

    // Adsorption rows until the relative pressure first falls, desorption rows
    // from the row where it falls; rows at or above saturation in neither.
    bool fallen = false;
    for (std::uint16_t row = 0; row < count; ++row) {
        const double relative = MeasuredPressure(*this, row) / saturationPressure;
        if (row > 0 && relative < MeasuredPressure(*this, row - 1) / saturationPressure)
            fallen = true;
        if (relative < 1.0)
            Select(*this, row, {fallen ? kDesorptionReport : kAdsorptionReport});
    }

    // The summary's point: the first row below saturation, searched from the
    // first highest pressure back towards the start (mode 1) or from the row
    // after it towards the end (mode 2).
    std::uint16_t top = 0;
    for (std::uint16_t row = 1; row < count; ++row) {
        if (MeasuredPressure(*this, row) > MeasuredPressure(*this, top))
            top = row;
    }
    int marked = -1;
    if (mode == 1) {
        for (int row = top; row >= 0 && marked < 0; --row) {
            if (MeasuredPressure(*this, static_cast<std::uint16_t>(row)) < saturationPressure)
                marked = row;
        }
    } else if (mode == 2) {
        for (int row = top + 1; row < count && marked < 0; ++row) {
            if (MeasuredPressure(*this, static_cast<std::uint16_t>(row)) < saturationPressure)
                marked = row;
        }
    }
    if (marked < 0)
        return;
    Select(*this, static_cast<std::uint16_t>(marked), {kSummaryReport});
    // An adsorption-only run also gives the summary the point before, or two
    // before when the run ended at or above saturation.
    if (mode != 1 || fallen)
        return;
    const bool endedBelowSaturation = MeasuredPressure(*this, count - 1) / saturationPressure < 1.0;
    const int extra = endedBelowSaturation ? marked - 1 : marked - 2;
    if (extra >= 0)
        Select(*this, static_cast<std::uint16_t>(extra), {kSummaryReport});
}
