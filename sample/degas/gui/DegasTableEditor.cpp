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
    grid->SetRedraw(false);
    ClearGrid();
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
    const TFormattedNumeric<double>* rate = m_table.GetRampRate(static_cast<std::uint16_t>(row));
    SetNumericGridCell<double>(row, 0, GetGridField(), step->GetSoakTemp().GetValue());
    SetNumericGridCell<double>(row, 1, GetGridField(), rate ? rate->GetValue() : 0.0);
    SetNumericGridCell<unsigned short>(row, 2, GetGridField(), step->GetSoakTime().GetValue());
    SetRowNumber(row);
}

void CDegasTableEditor::StoreCell(int row, int col, const CStr& text)
{
    if (row < 0 || row >= m_table.GetCount())
        return;
    CDegasTableEntry* step = m_table.GetEntry(static_cast<std::uint16_t>(row));
    if (col == 0) {
        double value = 0.0;
        if (DSoakTemp::StaticFormatter().Parse(text, value))
            step->SetSoakTemp(value);
    } else if (col == 1) {
        double value = 0.0;
        if (RateFormat(m_table.GetDegasType()).Parse(text, value))
            m_table.SetRampRate(static_cast<std::uint16_t>(row), value);
    } else if (col == 2) {
        unsigned short value = 0;
        if (UISoakTime::StaticFormatter().Parse(text, value))
            step->SetSoakTime(value);
    }
}

bool CDegasTableEditor::InsertRow(int row)
{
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
    if (m_table.GetCount() < 2 || row < 0 || row >= m_table.GetCount())
        return false;
    if (!m_table.Remove(static_cast<std::uint16_t>(row)))
        return false;
    Reload();
    return true;
}

void CDegasTableEditor::ClearAll()
{
    m_table.Clear();
    Reload();
}
