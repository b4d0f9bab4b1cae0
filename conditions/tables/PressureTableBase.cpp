#include "conditions/tables/PressureTableBase.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"
#include "isotherm/massspec/MassSpecTable.h"

namespace {

// The numbers of the reports that have an exclusion bit: the first 31 of the
// list. A report further on has no bit, so its numbers in the rows must stay as
// they were read. Taken once per table, not asked of every report for every row.
class CReportsWithBits : public CReportNumberList {
public:
    explicit CReportsWithBits(const CReportNumberList& reports)
        : m_count(std::min(reports.GetCount(), CPressureData::kMaxReports))
    {
        for (int index = 0; index < m_count; ++index)
            m_numbers[static_cast<std::size_t>(index)] = reports.GetReportNumber(index);
    }
    int GetCount() const override { return m_count; }
    ReportID GetReportNumber(int index) const override { return m_numbers[static_cast<std::size_t>(index)]; }

private:
    int m_count;
    std::array<ReportID, CPressureData::kMaxReports> m_numbers{};
};

// Room is made ahead only for the rows that the bytes already in the stream's
// buffer can hold (a point record is at least 28 bytes), never by a stored count
// alone.
std::size_t RowsTheStreamHolds(std::istream& in, std::uint16_t count)
{
    constexpr std::streamsize kSmallestRecord = 28;
    const std::streamsize buffered = in.rdbuf() != nullptr ? in.rdbuf()->in_avail() : 0;
    return std::min<std::size_t>(count, static_cast<std::size_t>(std::max<std::streamsize>(buffered, 0) /
                                                                  kSmallestRecord));
}

}  // namespace

CPressureTableBase::CPressureTableBase(const CTableReportList& reports) : m_reports(reports.CloneReferences())
{
    // Only report types that keep per-point exclusions get a bit; the others
    // leave the list and the survivors keep their order.
    for (int index = 0; index < m_reports.GetCount();) {
        const CPointReportType* type = m_reports.GetAt(index);
        if (type == nullptr || !type->TakesPointExclusions())
            m_reports.RemoveAt(index);
        else
            ++index;
    }
}

CPressureTableBase::~CPressureTableBase() = default;

void CPressureTableBase::Reset()
{
    m_pressureMode = kAbsoluteMode;
    m_relativeCalculated = 0;
    TDynamicTableDC::SetDefaults();
}

std::size_t CPressureTableBase::GetStoredSize() const
{
    StoreAllExclusions();
    std::size_t size = 1 + 2 + 2 + m_default.GetStoredSize() + 2;
    for (const CPressureData& row : m_elements)
        size += row.GetStoredSize();
    return size;
}

std::uint16_t CPressureTableBase::WriteBody(std::ostream& out) const
{
    StoreAllExclusions();
    WriteLE(out, GetCount());
    WriteLE(out, std::uint16_t{0});
    if (!m_default.Write(out))
        return 0;
    for (std::size_t index = 0; index < m_elements.size(); ++index) {
        const CPressureData& row = m_elements[index];
        const double start = StoredStartPressure(index);
        if (start == row.GetStartPressure()) {
            if (!row.Write(out))
                return 0;
            continue;
        }
        CPressureData stored(row);
        stored.SetStartPressure(start);
        if (!stored.Write(out))
            return 0;
    }
    WriteLE(out, m_pressureMode);
    return StreamOk(out);
}

// A reader gives a row without a start pressure of its own the previous row's target;
// the row is stored with that start already, so that a file read and written again
// unchanged keeps its bytes.
double CPressureTableBase::StoredStartPressure(std::size_t index) const
{
    const CPressureData& row = m_elements[index];
    if (index == 0 || row.GetStartPressure() != 0.0)
        return row.GetStartPressure();
    return *m_elements[index - 1].GetColumn(NPressureData::relativePressure);
}

// Every row is read into a list of its own first: a record that ends early (or
// a count that the data does not hold) fails before anything in the table
// changes, and the rows are not grown ahead of the data that fills them.
std::uint16_t CPressureTableBase::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    std::uint16_t reserved = 0;
    if (!ReadLE(in, count) || !ReadLE(in, reserved))
        return 0;
    CPressureData defaultRow;
    if (!defaultRow.Read(in))
        return 0;
    std::vector<CPressureData> rows;
    rows.reserve(RowsTheStreamHolds(in, count));
    for (std::uint16_t index = 0; index < count; ++index) {
        if (!rows.emplace_back().Read(in))
            return 0;
    }
    std::uint16_t mode = 0;
    if (!ReadLE(in, mode))
        return 0;
    TakeRead(defaultRow, std::move(rows), mode, true);
    return StreamOk(in);
}

std::uint16_t CPressureTableBase::ReadOldBody(std::istream& in)
{
    std::uint16_t count = 0;
    std::uint16_t ignoredWord = 0;
    std::uint8_t ignoredByte = 0;
    if (!ReadLE(in, count) || !ReadLE(in, ignoredWord))
        return 0;
    CPressureData defaultRow;
    if (!defaultRow.Read(in) || !ReadLE(in, ignoredByte))
        return 0;
    std::vector<CPressureData> rows;
    rows.reserve(RowsTheStreamHolds(in, count));
    for (std::uint16_t index = 0; index < count; ++index) {
        if (!rows.emplace_back().ReadBodyWithExcludedFlag(in))
            return 0;
    }
    std::uint16_t mode = 0;
    if (!ReadLE(in, mode))
        return 0;
    // The old form left unset start pressures at 0.
    TakeRead(defaultRow, std::move(rows), mode, false);
    return StreamOk(in);
}

void CPressureTableBase::TakeRead(const CPressureData& defaultRow, std::vector<CPressureData>&& rows,
                                  std::uint16_t mode, bool fillStartPressures)
{
    m_default = defaultRow;
    const auto count = static_cast<std::uint16_t>(rows.size());
    // The read rows take the places of the old ones and answer for the table's
    // current report as the old ones did.
    m_elements.swap(rows);
    ApplyAssignmentToRows();
    m_pressureMode = mode;
    AfterRead();
    for (std::uint16_t index = 0; index < count; ++index) {
        CPressureData& row = m_elements[index];
        // A row without a start pressure of its own starts where the previous
        // row's target lies.
        if (fillStartPressures)
            row.SetStartPressure(StoredStartPressure(index));
        row.RebuildExclusionMask(m_reports);
    }
    m_relativeCalculated = 0;
}

bool CPressureTableBase::InsertRow(const CPressureData& row, std::uint16_t index)
{
    if (!Insert(index, row))
        return false;
    ApplyAssignmentToRows();
    return true;
}

std::uint16_t CPressureTableBase::SetSize(std::uint16_t count)
{
    const std::uint16_t result = TDynamicTableDC::SetSize(count);
    ApplyAssignmentToRows();
    return result;
}

void CPressureTableBase::ApplyAssignmentToRows()
{
    // A row keeps one byte; an index beyond it must not wrap onto a low report
    // index, so it becomes 255, which has no exclusion bit.
    const auto rowIndex = static_cast<std::uint8_t>(m_currentIndex > 0xFFu ? 0xFFu : m_currentIndex);
    for (CPressureData& row : m_elements) {
        row.SetCurrentReportIndex(rowIndex);
        row.SetAssignmentFlag(m_assignmentFlag);
    }
}

std::uint16_t CPressureTableBase::SetPressureMode(std::uint16_t mode)
{
    if (IsEmpty())
        m_pressureMode = mode;
    return m_pressureMode;
}

void CPressureTableBase::AssignFrom(const CPressureTableBase& other)
{
    if (this == &other)
        return;
    CDataContainer::operator=(other);
    const std::size_t count = other.m_elements.size();
    if (m_elements.size() > count)
        m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(count), m_elements.end());
    // Rows already here keep their assignment bytes; new rows start with the
    // defaults.
    for (std::size_t index = 0; index < count; ++index) {
        if (index < m_elements.size())
            m_elements[index] = other.m_elements[index];
        else
            m_elements.push_back(other.m_elements[index]);
    }
    m_currentIndex = other.m_currentIndex;
    m_assignmentFlag = other.m_assignmentFlag;
    m_pressureMode = other.m_pressureMode;
    m_relativeCalculated = other.m_relativeCalculated;
    m_reports = other.m_reports.CloneReferences();
    m_gases = other.m_gases;
    ApplyAssignmentToRows();
}

void CPressureTableBase::SetAllRowsExcluded(bool on)
{
    for (CPressureData& row : m_elements)
        row.SetExcludedFromAll(on);
}

void CPressureTableBase::StoreAllExclusions() const
{
    const CReportsWithBits reports(m_reports);
    for (const CPressureData& row : m_elements)
        row.StoreExclusions(reports);
}

void CPressureTableBase::SetAssignmentFlag(std::uint8_t flag)
{
    m_assignmentFlag = flag;
    ApplyAssignmentToRows();
}

void CPressureTableBase::SetCurrentIndex(std::uint16_t index)
{
    AssignmentTable::SetCurrentIndex(index);
    ApplyAssignmentToRows();
}

void CPressureTableBase::GetIsothermPoints(TDynamicTableBase<CVXPoint, 0>& points, std::uint16_t column) const
{
    points.Clear();
    for (const CPressureData& row : m_elements)
        points.Append(CVXPoint(*row.GetColumn(column), *row.GetColumn(NPressureData::volumeAdsorbed)));
}

int CPressureTableBase::SyncMassSpecComponents(const CMassSpecList& gases)
{
    return SyncMassSpecComponents(gases, CMassSpecTable::Instance().GetList());
}

int CPressureTableBase::SyncMassSpecComponents(const CMassSpecList& gases, const CMassSpecList& library)
{
    for (int index = m_gases.GetCount() - 1; index >= 0; --index) {
        const CStr name = m_gases.GetAt(index).name;
        if (gases.IndexOf(name) < 0)
            m_gases.Remove(name);
    }
    for (int index = 0; index < gases.GetCount(); ++index) {
        const SMassSpecTableEntry& entry = library.GetAt(library.IndexOf(gases.GetAt(index).name));
        const bool positive = !entry.intensities.IsEmpty() && entry.intensities[0] > 0.0;
        if (entry.IsValid() && positive && m_gases.IndexOf(entry.name) < 0)
            m_gases.Add(entry);
    }
    return gases.GetCount();
}
