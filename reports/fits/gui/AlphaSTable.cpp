/*
 * Shows the report's reference points in a grid and carries each change back to the report. Grid
 * row n and table element n must be the same point, since lookups go by row number alone.
 * Inserting, deleting and appending therefore change the base grid first and the report's table
 * only if that succeeded. Cell texts are checked by ValidateCell and written by StoreCell, and
 * changes made in the grid end in OnTableChanged, which runs the editor's results hook.
 */
#include "reports/fits/gui/AlphaSTable.h"

#include <QWidget>

#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/AlphaSEditor.h"
#include "reports/fits/gui/AlphaSEditorIds.h"
#include "storage/reflection/VXPoint.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

using namespace alphas_editor;

namespace {

constexpr int kPressureColumn = 0;
constexpr int kAlphaColumn = 1;
// Column widths in characters: the formats' widths and room for the header.
constexpr int kPressureColumnWidth = 13;
constexpr int kAlphaColumnWidth = 11;

TFormatter<double>& FormatOf(int col)
{
    return col == kPressureColumn ? DPressureAlphaS::StaticFormatter() : DAlphaS::StaticFormatter();
}

// A computed value as its quantity type stores it.
double Held(int col, double value)
{
    if (col == kPressureColumn) {
        DPressureAlphaS quantity;
        return quantity.SetValue(value);
    }
    DAlphaS quantity;
    return quantity.SetValue(value);
}

// A cell text read as its quantity type: the preset value when it does not read.
double ReadCell(int col, const CStr& text)
{
    if (col == kPressureColumn) {
        DPressureAlphaS quantity;
        return quantity.SetFromText(text);
    }
    DAlphaS quantity;
    return quantity.SetFromText(text);
}

}  // namespace

CAlphaSTable::CAlphaSTable(CAlphaSReportType& report, CAlphaSEditor* editor)
    : CVXGridSubEditor(editor, ReferenceGrid), m_report(report), m_editor(editor)
{
}

CAlphaSTable::~CAlphaSTable() = default;

// ---- Filling ---------------------------------------------------------------------------------

void CAlphaSTable::InitColumns()
{
    if (!GetGrid())
        return;
    // DeleteRow reads this minimum back and refuses to go below it.
    SetMinRows(1);
    AddGridColumn<double>(0, CStr(PressureColumnTitle), CStr(PressureColumnUnit), FormatOf(kPressureColumn),
                          GetGridField());
    AddGridColumn<double>(1, CStr(AlphaColumnTitle), CStr(AlphaColumnUnit), FormatOf(kAlphaColumn), GetGridField());
    // SetColumnWidth counts these columns one higher than the cell calls do: pressure is 1 here
    // but kPressureColumn, which is 0, everywhere else.
    SetColumnWidth(1, kPressureColumnWidth);
    SetColumnWidth(2, kAlphaColumnWidth);
    LoadGrid();
}

void CAlphaSTable::LoadGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Redrawing stays off while the rows are rebuilt and has to be switched on again before the
    // update below.
    grid->SetRedraw(false);
    ClearGrid();
    TDynamicTableBase<CVXPoint, 0>& table = m_report.GetReferenceTable();
    // Filling the grid can thus change the report: the starting point is stored in its table, not
    // just displayed. The editor is not marked modified for it.
    if (table.GetCount() == 0)
        table.Append(CVXPoint(kFirstPressure, kFirstAlpha));
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        PutRow(i);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CAlphaSTable::PutRow(int row)
{
    const CVXPoint& point = PointAt(row);
    SetNumericGridCell<double>(row, kPressureColumn, GetGridField(), point.X());
    SetNumericGridCell<double>(row, kAlphaColumn, GetGridField(), point.Y());
    SetRowNumber(row);
}

const CVXPoint& CAlphaSTable::PointAt(int row) const
{
    const TDynamicTableBase<CVXPoint, 0>& table = m_report.GetReferenceTable();
    // A negative row is turned into the count, which is past the end and so gives the default
    // element. The cast alone would make 65535 out of -1.
    return table[static_cast<std::uint16_t>(row < 0 ? table.GetCount() : row)];
}

// ---- Cells -----------------------------------------------------------------------------------

bool CAlphaSTable::ValidateCell(int row, int col, const CStr& text)
{
    if (col != kPressureColumn && col != kAlphaColumn)
        return false;
    const TFormatter<double>& format = FormatOf(col);
    const double value = ReadCell(col, text);
    const int last = GetDataRowCount() - 1;
    const double floor = col == kPressureColumn ? kFirstPressure : kFirstAlpha;
    const double lower = row > 0 ? *PointAt(row - 1).At(col) : floor;
    const double upper = row < last ? *PointAt(row + 1).At(col) : format.GetMaximum();
    // Compared as the user sees them.
    const double v = format.ToDisplay(value);
    const double low = format.ToDisplay(lower);
    const double high = format.ToDisplay(upper);
    // An inner row must lie strictly between its neighbours: with alpha-s 0.5 above and 1.1 below,
    // 0.9 is accepted and 1.1 is refused. The first row may equal the floor and the last row the
    // format's maximum.
    const bool accepted = (row == 0 && v >= low) || (row == last && v <= high) || (low < v && v < high);
    // An accepted edit marks the editor; the grid checking a value it holds does not.
    if (accepted && value != *PointAt(row).At(col))
        m_editor->SetModified(true);
    return accepted;
}

void CAlphaSTable::StoreCell(int row, int col, const CStr& text)
{
    if (col != kPressureColumn && col != kAlphaColumn)
        return;
    TDynamicTableBase<CVXPoint, 0>& table = m_report.GetReferenceTable();
    // A row the grid has but the table does not yet gets a zero point first, so that the cell has
    // an element to be written to.
    if (row >= table.GetCount())
        table.Append(CVXPoint(0.0, 0.0));
    *table[static_cast<std::uint16_t>(row)].At(col) = ReadCell(col, text);
    // False, because ValidateCell has already marked the editor when the value differed.
    OnTableChanged(false);
}

// ---- Rows ------------------------------------------------------------------------------------

bool CAlphaSTable::InsertRow(int row)
{
    if (row < 0 || row >= GetDataRowCount())
        return false;
    const CVXPoint at = PointAt(row);
    // A point at the floor in either column has no room before it: half of the floor value would
    // lie below the floor.
    if (at.X() <= kFirstPressure || at.Y() <= kFirstAlpha)
        return false;
    const CVXPoint before = row == 0 ? CVXPoint(0.0, 0.0) : PointAt(row - 1);
    // Between (0.2, 0.6) and (0.4, 1.0) the new point is (0.3, 0.8). Before a first row of (0.2,
    // 0.6) it is (0.1, 0.3), with the origin taken as the neighbour.
    const CVXPoint point(Held(kPressureColumn, (before.X() + at.X()) / 2), Held(kAlphaColumn, (before.Y() + at.Y()) / 2));
    if (!CVXGridSubEditor::InsertRow(row))
        return false;
    m_report.GetReferenceTable().Insert(static_cast<std::uint16_t>(row), point);
    PutRow(row);
    // The rows after the new one have moved down by one, so their numbers must be written again.
    RenumberRows();
    OnTableChanged(true);
    return true;
}

bool CAlphaSTable::DeleteRow(int row)
{
    // The table is never empty while the grid shows it.
    if (GetDataRowCount() <= GetMinRows() || !CVXGridSubEditor::DeleteRow(row))
        return false;
    m_report.GetReferenceTable().Erase(static_cast<std::uint16_t>(row));
    // A deleted point is a change to keep like any other: the sample must ask to be saved.
    OnTableChanged(true);
    return true;
}

void CAlphaSTable::ClearAll()
{
    m_report.GetReferenceTable().SetSize(0);
    // Reloading leaves one row, not none, because LoadGrid puts the starting point into the empty
    // table. It must run before OnTableChanged, so that the results hook finds that point.
    LoadGrid();
    OnTableChanged(true);
}

bool CAlphaSTable::AppendRow()
{
    const int n = GetDataRowCount();
    if (n <= 0)
        return false;
    const CVXPoint last = PointAt(n - 1);
    // One point is doubled; more are extended by their last step.
    const CVXPoint previous = n == 1 ? CVXPoint(0.0, 0.0) : PointAt(n - 2);
    // Twice the last point minus the one before: (0.2, 0.6) and (0.3, 0.8) are followed by (0.4,
    // 1.0). A single (0.2, 0.6) is followed by (0.4, 1.2).
    const CVXPoint point(Held(kPressureColumn, 2 * last.X() - previous.X()),
                         Held(kAlphaColumn, 2 * last.Y() - previous.Y()));
    if (!CVXGridSubEditor::AppendRow())
        return false;
    m_report.GetReferenceTable().Append(point);
    // The count n was taken before the row was added, so it is now the index of the new row.
    PutRow(n);
    OnTableChanged(true);
    return true;
}

void CAlphaSTable::OnTableChanged(bool rowsChanged)
{
    if (platform::GridCtrl* grid = GetGrid())
        grid->viewport()->update();
    if (rowsChanged)
        m_editor->SetModified(true);
    // The hook runs last, when the table already holds the change, since the interactive page
    // recomputes from it.
    m_editor->OnResultsChanged();
}
