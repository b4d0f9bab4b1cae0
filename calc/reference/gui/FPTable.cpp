/*
 * Edits a pore-size table through a grid, with row i of the grid standing for element i of the
 * table. InitColumns sets the limits and the column and then calls LoadGrid, which fills the
 * cells. Row operations change the grid first and the table only once the grid has accepted, so a
 * refusal leaves both alike. ValidateCell judges a text and StoreCell writes it; both turn text
 * that does not parse into the format's default.
 */
#include "calc/reference/gui/FPTable.h"

#include "calc/reference/FixedPoreTable.h"
#include "calc/reference/ReferenceTexts.h"
#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

using namespace reference_text;

namespace {

// Rows and element indices are 16-bit in the table.
constexpr int kIndexLimit = 0xFFFF;
// Column width in characters: the format's width and room for the header.
constexpr int kSizeWidth = 11;

const TFormatter<double>& SizeFormat()
{
    return DPoreSize::StaticFormatter();
}

// The extrapolated value; beyond the maximum the minimum is used instead.
double Extrapolated(double edge, double neighbour)
{
    // Carries the step between the two sizes on past the edge: edge 10 and neighbour 6 give 14,
    // edge 6 and neighbour 10 give 2.
    const double value = 2 * edge - neighbour;
    return value > SizeFormat().GetMaximum() ? SizeFormat().GetMinimum() : value;
}

}  // namespace

CFPTable::CFPTable(CVXBaseView* owner, int gridControlId, CFixedPoreTable& table)
    : CVXGridSubEditor(owner, gridControlId), m_table(table)
{
}

CFPTable::~CFPTable() = default;

// Expects index to be the place the new size will take, with the table not yet changed. For sizes
// 10 and 6, index 1 gives 8, index 2 gives 2, and index 0 gives 14 if the format's maximum allows
// it. Tables of no or one size are handled first, since the later cases read two elements.
double CFPTable::NewRowValue(const CFixedPoreTable& table, int index)
{
    const int n = table.GetCount();
    const auto e = [&](int i) { return table.GetSize(i); };
    if (n == 0)
        return SizeFormat().GetMinimum();
    if (n == 1)
        return e(0) / 2;
    if (index >= n)
        return Extrapolated(e(n - 1), e(n - 2));
    if (index <= 0)
        return Extrapolated(e(0), e(1));
    return (e(index - 1) + e(index)) / 2;
}

// ---- Filling ---------------------------------------------------------------------------------

void CFPTable::InitColumns()
{
    if (!GetGrid())
        return;
    SetMaxRows(kMaxRows);
    SetMinRows(kMinRows);
    AddGridColumn<double>(0, CStr(PoreColumnTitle), CStr(PoreColumnUnit), SizeFormat(), GetGridField());
    SetColumnWidth(1, kSizeWidth);
    LoadGrid();
}

void CFPTable::LoadGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    grid->SetRedraw(false);
    ClearGrid();
    double next = m_table.IsEmpty() ? CFixedPoreTable::kDefaultLargest : m_table.GetSize(m_table.GetCount() - 1);
    while (m_table.GetCount() < kMinRows) {
        m_table.Append(CFixedPoreData(next));
        next /= 2;
    }
    // A longer table is not cut: its sizes past the row limit stay stored but get no row.
    const int n = std::min<int>(m_table.GetCount(), kMaxRows);
    for (int row = 0; row < n; ++row)
        PutRow(row);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CFPTable::PutRow(int row)
{
    SetNumericGridCell<double>(row, 0, GetGridField(), m_table.GetSize(row));
    SetRowNumber(row);
}

// ---- Cells -----------------------------------------------------------------------------------

bool CFPTable::ValidateCell(int row, int, const CStr& text)
{
    double v = SizeFormat().GetDefault();
    if (!SizeFormat().Parse(text, v))
        v = SizeFormat().GetDefault();
    const int n = m_table.GetCount();
    // A single size has no neighbour to compare with, so it is accepted before any other element
    // is read.
    if (n == 1 || row >= kIndexLimit)
        return true;
    if (row == 0)
        return v > m_table.GetSize(1);
    if (row == n - 1)
        return m_table.GetSize(n - 2) > v;
    // Both comparisons are strict, so equal sizes are refused. Between 10 and 5, a 7 passes but a
    // 5 or a 10 does not.
    return m_table.GetSize(row - 1) > v && v > m_table.GetSize(row + 1);
}

// Does not check the falling order; that test is in ValidateCell alone.
void CFPTable::StoreCell(int row, int, const CStr& text)
{
    if (row < 0 || row >= kIndexLimit)
        return;
    double v = SizeFormat().GetDefault();
    if (!SizeFormat().Parse(text, v))
        v = SizeFormat().GetDefault();
    // A row past the table's end writes the default element.
    m_table.GetAt(static_cast<std::uint16_t>(row)).value = v;
}

// ---- Rows ------------------------------------------------------------------------------------

bool CFPTable::AtRowLimit() const
{
    const platform::GridCtrl* grid = GetGrid();
    // A missing grid counts as full, so InsertRow and AppendRow can use GetGrid() without a test
    // once this has answered false.
    return !grid || grid->GetRowCount() > kMaxRows;
}

bool CFPTable::InsertRow(int row)
{
    if (AtRowLimit() || row < 0 || row >= kIndexLimit || row > m_table.GetCount())
        return false;
    // Worked out before the insertion, because afterwards the elements from this row on have moved
    // and the neighbours would be the wrong ones.
    const double value = NewRowValue(m_table, row);
    if (!CVXGridSubEditor::InsertRow(row))
        return false;
    m_table.Insert(static_cast<std::uint16_t>(row), CFixedPoreData(value));
    PutRow(row);
    // The rows below the new one have moved down by one, so their numbers no longer fit.
    RenumberRows();
    GetGrid()->viewport()->update();
    return true;
}

bool CFPTable::AppendRow()
{
    const int n = m_table.GetCount();
    if (AtRowLimit() || n >= kIndexLimit)
        return false;
    const double value = NewRowValue(m_table, n);
    const int rowsBefore = GetDataRowCount();
    SetRowCount(1);
    // Whether the grid took the row is told by its count of data rows; if that is unchanged, the
    // table is left alone too.
    if (GetDataRowCount() == rowsBefore)
        return false;
    m_table.Append(CFixedPoreData(value));
    PutRow(n);
    GetGrid()->viewport()->update();
    return true;
}

bool CFPTable::DeleteRow(int row)
{
    if (m_table.GetCount() <= kMinRows || row < 0 || row >= kIndexLimit || row >= m_table.GetCount())
        return false;
    if (!CVXGridSubEditor::DeleteRow(row))
        return false;
    m_table.Erase(static_cast<std::uint16_t>(row));
    GetGrid()->viewport()->update();
    return true;
}

void CFPTable::ClearAll()
{
    // Erasing from the end keeps the first sizes at their indices; the grid is then refilled from
    // what is left.
    while (m_table.GetCount() > kMinRows)
        m_table.Erase(static_cast<std::uint16_t>(m_table.GetCount() - 1));
    LoadGrid();
}
