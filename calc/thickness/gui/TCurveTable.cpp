/*
 * Keeps a grid of curve points in step with the equation that stores them. Cell and row operations
 * check their input, change the grid row where one is added or removed, then update the equation
 * and finish in OnTableChanged, which marks the document and informs the owner. Values are read
 * back through PointValue from the equation, not from the rounded cell text. Loading a file
 * replaces all the points at once and rebuilds the grid. LoadGrid may itself write to the
 * equation, because an empty curve is given one default point.
 */
#include "calc/thickness/gui/TCurveTable.h"

#include <filesystem>

#include "calc/thickness/ThicknessCurveFile.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "calc/thickness/gui/TCurveFileEditor.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "platform/gui/grid/GridCtrl.h"
#include "storage/gui/selector/DataFileChooser.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

using namespace thickness_editor;

namespace {

constexpr int kPressureColumn = 0;
constexpr int kThicknessColumn = 1;
constexpr std::int32_t kReferenceFilesCategory = 11;
constexpr std::int32_t kThicknessFileType = 10;
// Column widths in characters: the formats' widths and room for the header.
constexpr int kPressureWidth = 13;
constexpr int kThicknessWidth = 10;

// Any column other than the pressure column gets the thickness format, so callers must check the
// column themselves where that matters.
const TFormatter<double>& FormatOf(int col)
{
    return col == kPressureColumn ? DPressureRel::StaticFormatter() : DThickness::StaticFormatter();
}

std::filesystem::path PathOf(const CStr& path)
{
    return std::filesystem::path(path.ToUtf8());
}

}  // namespace

CTCurveTable::CTCurveTable(CTCurveFileEditor* editor) : CVXGridSubEditor(editor, TableGrid), m_editor(editor) {}

CTCurveTable::~CTCurveTable() = default;

UserDefinedEquation& CTCurveTable::GetEquation() const
{
    return m_editor->GetEquation();
}

// ---- Filling ---------------------------------------------------------------------------------

void CTCurveTable::InitColumns()
{
    if (!GetGrid())
        return;
    // DeleteRow reads this minimum back through GetMinRows, which is how the last remaining row is
    // protected.
    SetMinRows(1);
    AddGridColumn<double>(0, CStr(PressureColumnTitle), CStr(PressureColumnUnit), FormatOf(kPressureColumn),
                          GetGridField());
    AddGridColumn<double>(1, CStr(ThicknessColumnTitle), CStr(ThicknessColumnUnit), FormatOf(kThicknessColumn),
                          GetGridField());
    SetColumnWidth(1, kPressureWidth);
    SetColumnWidth(2, kThicknessWidth);
    LoadGrid();
}

void CTCurveTable::LoadGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Redrawing is off while the rows are rebuilt and must be switched on again below, so no
    // return may be added in between.
    grid->SetRedraw(false);
    ClearGrid();
    UserDefinedEquation& equation = GetEquation();
    // One empty list is enough to count as an empty curve. The default point goes into the
    // equation itself, so grid rows and stored points keep matching.
    if (equation.GetPressures().GetCount() == 0 || equation.GetThicknesses().GetCount() == 0) {
        CNumVector<double> p(1);
        CNumVector<double> t(1);
        p[0] = kFirstPressure;
        t[0] = kFirstThickness;
        equation.SetPoints(p, t);
    }
    // The shorter list sets the number of rows, so no row is built from half a point.
    const unsigned n = std::min(equation.GetPressures().GetCount(), equation.GetThicknesses().GetCount());
    for (unsigned i = 0; i < n; ++i)
        PutRow(static_cast<int>(i));
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CTCurveTable::PutRow(int row)
{
    SetNumericGridCell<double>(row, kPressureColumn, GetGridField(), PointValue(row, kPressureColumn));
    SetNumericGridCell<double>(row, kThicknessColumn, GetGridField(), PointValue(row, kThicknessColumn));
    SetRowNumber(row);
}

// The stored value of a point (the grid shows it rounded); the minimum outside the table.
double CTCurveTable::PointValue(int row, int col) const
{
    const UserDefinedEquation& equation = GetEquation();
    const CNumVector<double>& values = col == kPressureColumn ? equation.GetPressures() : equation.GetThicknesses();
    // Callers rely on this for row -1: the row before the first one reads as the minimum point
    // (1e-9, 0.001).
    if (row < 0 || static_cast<unsigned>(row) >= values.GetCount())
        return col == kPressureColumn ? kFirstPressure : kFirstThickness;
    return values[static_cast<unsigned>(row)];
}

// ---- Cells -----------------------------------------------------------------------------------

bool CTCurveTable::ValidateCell(int row, int col, const CStr& text)
{
    if (col != kPressureColumn && col != kThicknessColumn)
        return false;
    const TFormatter<double>& format = FormatOf(col);
    double value = format.GetDefault();
    // Text that cannot be parsed is judged as the format's default value. StoreCell makes the same
    // substitution, so the value checked is the value stored.
    if (!format.Parse(text, value))
        value = format.GetDefault();
    const int last = GetDataRowCount() - 1;
    const double minimum = col == kPressureColumn ? kFirstPressure : kFirstThickness;
    // The first row has no predecessor and is held by the column's minimum, and the last row by
    // the format's maximum.
    const double prev = row > 0 ? PointValue(row - 1, col) : minimum;
    const double next = row < last ? PointValue(row + 1, col) : format.GetMaximum();
    // Compared as the user sees them.
    const double n = format.ToDisplay(value);
    // The neighbours are rounded like the new value, so an entry that would look equal to the one
    // beside it is refused even if hidden digits differ.
    const double low = format.ToDisplay(prev);
    const double high = format.ToDisplay(next);
    // The first row may sit on the minimum, the last row's pressure on 1.0; every value
    // stays between its neighbours, so the points keep rising.
    const bool aboveLow = row == 0 ? n >= low : n > low;
    // Only the last pressure may equal its upper limit. Between pressures 0.2 and 0.4, for
    // example, 0.3 passes while 0.2 and 0.4 are both refused.
    const bool belowHigh = (row == last && col == kPressureColumn) ? n <= high : n < high;
    const bool accepted = aboveLow && belowHigh;
    // An accepted edit marks the document; the grid checking a value it holds does not.
    if (accepted && value != PointValue(row, col))
        m_editor->SetModified(true);
    return accepted;
}

void CTCurveTable::StoreCell(int row, int col, const CStr& text)
{
    const TFormatter<double>& format = FormatOf(col);
    double value = format.GetDefault();
    if (!format.Parse(text, value))
        value = format.GetDefault();
    // The equation is written at once, and its setters rebuild the interpolation before the owner
    // is told. An unknown column leaves without marking anything as changed.
    if (col == kPressureColumn)
        GetEquation().SetPressureAt(value, row);
    else if (col == kThicknessColumn)
        GetEquation().SetThicknessAt(value, row);
    else
        return;
    OnTableChanged();
}

// ---- Rows ------------------------------------------------------------------------------------

bool CTCurveTable::InsertRow(int row)
{
    if (row < 0 || row >= GetDataRowCount())
        return false;
    const double p = PointValue(row, kPressureColumn);
    const double t = PointValue(row, kThicknessColumn);
    // A row on the minimum leaves no room for a smaller point before it. Written as negated
    // comparisons, the test also refuses NaN.
    if (!(p > kFirstPressure) || !(t > kFirstThickness))
        return false;
    // Both neighbours are read before the insertion, which shifts the stored indices. For row 0
    // these calls return the minimum point.
    const double prevP = PointValue(row - 1, kPressureColumn);
    const double prevT = PointValue(row - 1, kThicknessColumn);
    // The grid goes first: if it refuses the row, the equation has not been touched and the two
    // still agree.
    if (!CVXGridSubEditor::InsertRow(row))
        return false;
    // The new point takes the index of the focus row and pushes that point down. Inserting at row
    // 1 of (0.2, 3.0), (0.4, 5.0) stores (0.3, 4.0) between them.
    GetEquation().InsertPoint((p + prevP) / 2, (t + prevT) / 2, row);
    PutRow(row);
    // Every row below the new one has moved down by one, so its number is out of date.
    RenumberRows();
    OnTableChanged();
    return true;
}

bool CTCurveTable::DeleteRow(int row)
{
    // The row count is compared with the minimum first, so a table with a single row cannot lose
    // it.
    if (GetDataRowCount() <= GetMinRows() || row < 0 || row >= GetDataRowCount())
        return false;
    if (!CVXGridSubEditor::DeleteRow(row))
        return false;
    GetEquation().DeletePoint(row);
    OnTableChanged();
    return true;
}

void CTCurveTable::ClearAll()
{
    // The points are cleared before LoadGrid, which finds the curve empty and puts the default
    // point back. Only then is the owner told, so it does not see a curve without points.
    GetEquation().ClearPoints();
    LoadGrid();
    OnTableChanged();
}

bool CTCurveTable::AppendRow()
{
    const int n = GetDataRowCount();
    if (n <= 0)
        return false;
    const double lastP = PointValue(n - 1, kPressureColumn);
    const double lastT = PointValue(n - 1, kThicknessColumn);
    // One point is doubled; more are extended by their last step, beyond the ranges if so.
    const double prevP = n == 1 ? 0.0 : PointValue(n - 2, kPressureColumn);
    // A single point has no last step, so zero stands in for its predecessor: (1e-9, 0.001) is
    // followed by (2e-9, 0.002).
    const double prevT = n == 1 ? 0.0 : PointValue(n - 2, kThicknessColumn);
    if (!CVXGridSubEditor::AppendRow())
        return false;
    // Twice the last value minus the one before repeats the last step: after (0.2, 3.0), (0.3,
    // 3.5) comes (0.4, 4.0).
    GetEquation().AppendPoint(2 * lastP - prevP, 2 * lastT - prevT);
    // The old row count n is the index of the row just appended, and PutRow reads its values from
    // the equation, so the point must be stored first.
    PutRow(n);
    OnTableChanged();
    return true;
}

void CTCurveTable::OnTableChanged()
{
    m_editor->SetModified(true);
    // Call this only after the equation holds the new points, because the owner reacts to the
    // notification immediately.
    m_editor->NotifyOwner();
    if (platform::GridCtrl* grid = GetGrid())
        grid->viewport()->update();
}

// ---- Files -----------------------------------------------------------------------------------

bool CTCurveTable::ChooseFile(bool save, CStr& path)
{
    return ChooseDataFile(save, kReferenceFilesCategory, kThicknessFileType, save ? SaveTitle : LoadTitle,
                          CStr(u"*.THK"), m_editor->GetWnd(), path);
}

bool CTCurveTable::LoadFile()
{
    CStr path;
    // A cancelled dialog ends here without a warning, since LoadFromPath is not called.
    return ChooseFile(false, path) && LoadFromPath(path);
}

bool CTCurveTable::SaveFile()
{
    CStr path;
    return ChooseFile(true, path) && SaveToPath(path);
}

bool CTCurveTable::LoadFromPath(const CStr& path)
{
    // The file is read into local lists, so both refusals below leave the equation, grid and title
    // as they were.
    CNumVector<double> pressures;
    CNumVector<double> thicknesses;
    STableLineFault fault;
    if (!thickness_file::ReadCurveFile(PathOf(path), pressures, thicknesses, fault)) {
        CLogMessage().Warning(CStr(LoadFormat(FileErrorFormat) % path.ToWide()));
        return false;
    }
    // A file with a line that is not a point loads nothing: the table keeps its points.
    if (fault.kind != ETableLineFault::None) {
        CLogMessage().Warning(thickness_file::CurveRefusal(CFileSpec(path).GetFileName(), fault));
        return false;
    }
    m_editor->SetTitle(path);
    UserDefinedEquation& equation = GetEquation();
    equation.SetPoints(pressures, thicknesses);
    // Rebuilding from the equation also covers a file without points, which ends up as the single
    // default point.
    LoadGrid();
    equation.SetName(CFileSpec(path).GetCompactPath(CTCurveFileEditor::kCompactPathLength));
    // The equation's name was changed behind the field's back, so the field has to reload to show
    // it.
    if (CVXTextEditField* name = m_editor->GetNameField())
        name->Load();
    OnTableChanged();
    return true;
}

bool CTCurveTable::SaveToPath(const CStr& path)
{
    const UserDefinedEquation& equation = GetEquation();
    // Saving changes neither the points nor the modified mark; the result only tells whether the
    // file was written.
    if (thickness_file::WriteCurveFile(PathOf(path), equation.GetPressures(), equation.GetThicknesses()))
        return true;
    // A curve the user believes saved must not be lost silently.
    CLogMessage().Warning(CStr(LoadFormat(FileErrorFormat) % path.ToWide()));
    return false;
}
