// CGasCollPressTable: the stored form, the readings, whole replacements and the
// merge of two open copies.
#include "isotherm/collected/GasCollPressTable.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace {

// Stored after the point table: adsorption-point count, entered type (u16 each).
constexpr std::size_t kCountFieldsSize = 4;
// Versions before 3 also kept the selection-source flag.
constexpr std::uint8_t kFirstVersionWithoutSource = 3;
// Bits 0 to 30: one per report of the table's list (CPressureData::kMaxReports).
constexpr std::uint32_t kReportBits = 0x7FFFFFFFu;

bool FitsTable(std::size_t count)
{
    return count <= TDynamicTableBase<CPressureData, 0>::MaxCount;
}

}  // namespace

namespace NGasCollPressTable {

CStr EnumDisplayText(EEnteredType type)
{
    switch (type) {
    case kRelativeEntered:
        return CStr(3543u);
    case kAbsoluteEntered:
        return CStr(3544u);
    }
    return CStr(3433u);
}

}  // namespace NGasCollPressTable

CGasCollPressTable::CGasCollPressTable(const CTableReportList& reports) : m_points(reports)
{
    m_selectionSource = 1;
    Reset();
}

CGasCollPressTable::~CGasCollPressTable() = default;

void CGasCollPressTable::Reset()
{
    m_points.Clear();
    m_points.Reset();
    m_adsorptionCount = 0;
    m_enteredType = 0;
}

std::size_t CGasCollPressTable::GetStoredSize() const
{
    return m_points.GetStoredSize() + 1 + kCountFieldsSize;
}

std::uint16_t CGasCollPressTable::WriteBody(std::ostream& out) const
{
    if (!m_points.Write(out))
        return 0;
    WriteLE(out, m_adsorptionCount);
    WriteLE(out, m_enteredType);
    return StreamOk(out);
}

// A body that breaks off answers 0; the versioned read then leaves the defaults.
std::uint16_t CGasCollPressTable::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember() == 0 ? kVersion : GetVersionMember();
    if (!m_points.Read(in))
        return 0;
    std::uint16_t count = 0;
    std::uint16_t entered = 0;
    std::uint16_t source = m_selectionSource;
    if (!ReadLE(in, count) || !ReadLE(in, entered))
        return 0;
    if (version < kFirstVersionWithoutSource && !ReadLE(in, source))
        return 0;
    m_adsorptionCount = count;
    m_enteredType = entered;
    m_selectionSource = source;
    return StreamOk(in);
}

std::uint16_t CGasCollPressTable::GetFirstDesorptionIndex() const
{
    if (m_adsorptionCount == 0)
        return 0;
    return m_sharedTop == 0 ? static_cast<std::uint16_t>(m_adsorptionCount - 1) : m_adsorptionCount;
}

bool CGasCollPressTable::SetPoint(std::uint16_t index, double pressure, double quantityDosed,
                                  std::uint16_t elapsedMinutes, std::uint16_t isAdsorption)
{
    // index + 1 rows must fit the 16-bit count.
    if (!FitsTable(static_cast<std::size_t>(index) + 1))
        return false;
    const auto rows = static_cast<std::uint16_t>(index + 1);
    m_points.SetSize(rows);
    CPressureData& row = m_points.GetRow(index);
    *row.GetColumn(NPressureData::measuredPressure) = pressure;
    *row.GetColumn(NPressureData::correctedPressure) = pressure;
    *row.GetColumn(NPressureData::quantityDosed) = quantityDosed;
    row.SetElapsedTime(elapsedMinutes);
    if (isAdsorption != 0 && m_adsorptionCount < rows)
        m_adsorptionCount = rows;
    if (m_adsorptionCount > rows)
        m_adsorptionCount = rows;
    return true;
}

bool CGasCollPressTable::ReplacePoints(const std::vector<double>& absolute, const std::vector<double>& relative,
                                       const std::vector<double>& adsorbed, const std::vector<double>& dosed,
                                       std::uint16_t lastAdsorption)
{
    m_points.Clear();
    const std::size_t count = absolute.size();
    if (relative.size() != count || adsorbed.size() != count || dosed.size() != count || !FitsTable(count) ||
        lastAdsorption >= count)
        return false;
    m_adsorptionCount = static_cast<std::uint16_t>(lastAdsorption + 1);
    // Sized once and the report assignment applied once: row by row insertion applies it
    // to every row each time, which made importing long isotherms quadratic.
    const auto rows = static_cast<std::uint16_t>(count);
    m_points.SetSize(rows);
    for (std::uint16_t index = 0; index < rows; ++index)
        m_points.GetRow(index) = CPressureData(absolute[index], relative[index], adsorbed[index], dosed[index], 0);
    m_points.SetSize(rows);
    return true;
}

bool CGasCollPressTable::LoadFromPressureVolumeLists(const std::vector<double>& pressures,
                                                     const std::vector<double>& quantities,
                                                     std::int32_t lastAdsorption)
{
    const std::size_t count = pressures.size();
    if (quantities.size() != count || !FitsTable(count))
        return false;
    // A count outside the points would put the branch's end past the last row.
    const std::int64_t adsorption = std::clamp<std::int64_t>(std::int64_t{lastAdsorption} + 1, 0,
                                                             static_cast<std::int64_t>(count));
    m_adsorptionCount = static_cast<std::uint16_t>(adsorption);
    m_enteredType = NGasCollPressTable::kAbsoluteEntered;
    m_points.SetAbsoluteOnly(true);
    m_points.Clear();
    m_points.SetSize(static_cast<std::uint16_t>(count));
    for (std::uint16_t index = 0; index < count; ++index)
        m_points.GetRow(index) = CPressureData(pressures[index], 0.0, 0.0, quantities[index], 0);
    return true;
}

void CGasCollPressTable::ResetToSinglePoint()
{
    Reset();
    m_points.Clear();
    m_points.InsertRow(CPressureData(), 0);
    m_adsorptionCount = 1;
}

// The count is checked before anything is taken: a refused merge leaves this copy
// whole (its count still matching its rows).
bool CGasCollPressTable::MergeMeasuredFrom(const CGasCollPressTable& other)
{
    const std::uint16_t shared = m_points.GetCount();
    if (shared > other.m_points.GetCount())
        return false;
    m_adsorptionCount = other.m_adsorptionCount;
    m_sharedTop = other.m_sharedTop;
    for (std::uint16_t index = shared; index < other.m_points.GetCount(); ++index)
        m_points.InsertRow(other.m_points.GetRow(index), index);
    for (std::uint16_t index = 0; index < shared; ++index) {
        CPressureData& row = m_points.GetRow(index);
        const CPressureData& newer = other.m_points.GetRow(index);
        for (const int column : {NPressureData::measuredPressure, NPressureData::correctedPressure,
                                 NPressureData::quantityDosed})
            *row.GetColumn(static_cast<std::uint16_t>(column)) = *newer.GetColumn(static_cast<std::uint16_t>(column));
        row.SetElapsedTime(newer.GetElapsedTime());
    }
    return true;
}

// Every report's bit is taken, the one at index 30 too: leaving it would keep this
// copy's exclusions for that report while every other report takes the file's.
void CGasCollPressTable::CopyExclusionsFrom(const CGasCollPressTable& other)
{
    const std::uint16_t rows = std::min(m_points.GetCount(), other.m_points.GetCount());
    for (std::uint16_t index = 0; index < rows; ++index) {
        CPressureData& row = m_points.GetRow(index);
        const std::uint32_t taken = other.m_points.GetRow(index).GetExclusionMask() & kReportBits;
        row.SetExclusionMask((row.GetExclusionMask() & ~kReportBits) | taken);
    }
}

CReportDataItemBase* CGasCollPressTable::AppendReportLines(const SReportTablePlace& place, bool absolute,
                                                           bool dosing, const CExportOptions* options) const
{
    return m_points.WritePressureTableReport(place, absolute, dosing, options);
}
