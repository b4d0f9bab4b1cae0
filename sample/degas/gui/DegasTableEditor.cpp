/*
 * Shows a degas table as grid rows and writes edits straight into that table, which remains the
 * one store of the steps. Column 0 is the soak temperature, column 1 the ramp rate and column 2
 * the soak time. Cell text is judged by ValidateCell and written by StoreCell, while a change in
 * the number of steps goes to the table first and then redraws every row through Reload.
 */
#include "sample/degas/gui/DegasTableEditor.h"

#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "sample/degas/DegasTable.h"
#include "sample/degas/DegasTableEntry.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

namespace {
constexpr unsigned int kTemperatureTitle = 8329;
constexpr unsigned int kRateTitle = 8330;
constexpr unsigned int kTimeTitle = 8331;
constexpr unsigned int kTemperatureUnits = 8332;
constexpr unsigned int kRateUnits = 8334;
constexpr unsigned int kTimeUnits = 8336;

// Every kind other than the heating mantle shares the prep rate's format.
const TFormatter<double>& RateFormat(EDegasType kind)
{
    if (kind == eDegasHeatingMantle)
        return DHeatingMantleRampRate::StaticFormatter();
    return DPrepRampRate::StaticFormatter();
}
}  // namespace

CDegasTableEditor::CDegasTableEditor(CVXBaseView* owner, int controlId, CDegasTable& table)
    : CVXGridSubEditor(owner, controlId), m_table(table)
{
}

CDegasTableEditor::~CDegasTableEditor() = default;

void CDegasTableEditor::InitGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    ClearGrid();
    SetMaxRows(kMaxSteps);
    SetMinRows(1);
    AddGridColumn<double>(0, CStr(kTemperatureTitle), CStr(kTemperatureUnits), DSoakTemp::StaticFormatter(),
                          GetGridField());
    AddGridColumn<double>(1, CStr(kRateTitle), CStr(kRateUnits), RateFormat(m_table.GetDegasType()), GetGridField());
    AddGridColumn<unsigned short>(2, CStr(kTimeTitle), CStr(kTimeUnits), UISoakTime::StaticFormatter(),
                                  GetGridField());
    for (int col = 1; col <= 3; ++col)
        SetColumnWidth(col, 11);
    Reload();
}

void CDegasTableEditor::Reload()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Redrawing stays off while the rows are rebuilt and must be switched on again below, so a
    // return added in between would leave the grid frozen.
    grid->SetRedraw(false);
    ClearGrid();
    // This changes the table itself, not just the view: an empty table is reset before drawing.
    if (m_table.GetCount() == 0)
        m_table.Reset();
    for (int row = 0; row < m_table.GetCount(); ++row)
        PutRow(row);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CDegasTableEditor::PutRow(int row)
{
    const CDegasTableEntry* step = m_table.GetEntry(static_cast<std::uint16_t>(row));
    if (!step)
        return;
    // A step without a rate for the table's kind of device shows 0 in the rate column.
    const TFormattedNumeric<double>* rate = m_table.GetRampRate(static_cast<std::uint16_t>(row));
    SetNumericGridCell<double>(row, 0, GetGridField(), step->GetSoakTemp().GetValue());
    SetNumericGridCell<double>(row, 1, GetGridField(), rate ? rate->GetValue() : 0.0);
    SetNumericGridCell<unsigned short>(row, 2, GetGridField(), step->GetSoakTime().GetValue());
    SetRowNumber(row);
}

// The ramp-rate column shows one range for every kind of station, while each kind's rate
// has its own: a rate beyond the range of the rate it would set is the table's to refuse,
// so the grid never shows a number that the step does not hold.
bool CDegasTableEditor::ValidateCell(int row, int col, const CStr& text)
{
    if (col != 1 || row < 0 || row >= m_table.GetCount())
        return true;
    const TFormattedNumeric<double>* rate = m_table.GetRampRate(static_cast<std::uint16_t>(row));
    CStr typed = text;
    typed.Trim();
    double value = 0.0;
    if (!rate || !rate->GetFormatter().Parse(typed, value))
        return true;  // the cell has reported what it cannot read
    const TFormatter<double>& format = rate->GetFormatter();
    // The value and both limits are compared as displayed, so a limit typed as the user sees it is
    // accepted. With a one-decimal format, a maximum of 9.96 counts as 10.0 and a typed 10.0
    // passes, though it is larger than the stored limit.
    const double shown = format.RoundToDisplay(value);
    return format.RoundToDisplay(format.GetMinimum()) <= shown && shown <= format.RoundToDisplay(format.GetMaximum());
}

void CDegasTableEditor::StoreCell(int row, int col, const CStr& text)
{
    // Text that does not parse leaves the step's old value in place, in every column.
    if (row < 0 || row >= m_table.GetCount())
        return;
    CDegasTableEntry* step = m_table.GetEntry(static_cast<std::uint16_t>(row));
    if (col == 0) {
        double value = 0.0;
        if (DSoakTemp::StaticFormatter().Parse(text, value))
            step->SetSoakTemp(value);
    } else if (col == 1) {
        // Only the rate of the table's kind of device changes, read by that rate's own type.
        TFormattedNumeric<double>* rate = step->FindRampRate(m_table.GetDegasType());
        double value = 0.0;
        if (rate && rate->GetFormatter().Parse(text, value))
            rate->SetValue(value);
    } else if (col == 2) {
        unsigned short value = 0;
        if (UISoakTime::StaticFormatter().Parse(text, value))
            step->SetSoakTime(value);
    }
}

bool CDegasTableEditor::InsertRow(int row)
{
    // The new step goes in at an existing row: with three steps, rows 0 to 2 are accepted and row
    // 3 is refused, since adding after the last step is AppendRow's work.
    if (m_table.GetCount() >= kMaxSteps || row < 0 || row >= m_table.GetCount())
        return false;
    if (!m_table.Insert(CDegasTableEntry(), static_cast<std::uint16_t>(row)))
        return false;
    Reload();
    return true;
}

bool CDegasTableEditor::AppendRow()
{
    if (m_table.GetCount() >= kMaxSteps)
        return false;
    if (!m_table.Insert(CDegasTableEntry(), m_table.GetCount()))
        return false;
    Reload();
    return true;
}

bool CDegasTableEditor::DeleteRow(int row)
{
    // With two steps one may go; with one step left the call is refused, matching the grid's
    // minimum of one row.
    if (m_table.GetCount() < 2 || row < 0 || row >= m_table.GetCount())
        return false;
    if (!m_table.Remove(static_cast<std::uint16_t>(row)))
        return false;
    Reload();
    return true;
}

void CDegasTableEditor::ClearAll()
{
    // Reload must follow, as it redraws the rows and resets the table should Clear have left it
    // empty.
    m_table.Clear();
    Reload();
}
