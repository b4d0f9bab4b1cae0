/*
 * Keeps a grid and a list of pressure and temperature pairs in step while rows are edited. For a
 * new row, the values are worked out from the list first, then the base class changes the grid,
 * and only when that succeeds does the list follow; a refusal by the grid therefore leaves the
 * list as it was. Cells are drawn from the list, so an entry has to be in it before PutRow runs.
 * Fill rebuilds the whole grid from the list and serves the first display, Reload and ClearAll.
 */
#include "isotherm/gui/PSatVTTable.h"

#include <algorithm>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/PsatVsT.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

namespace {
constexpr unsigned int kPressureTitleId = 3239;
constexpr unsigned int kPressureMessageId = 3237;
constexpr unsigned int kTemperatureTitleId = 3238;
constexpr unsigned int kTemperatureMessageId = 3236;
// Column widths in characters: the formats' widths and room for the header.
constexpr int kPressureWidth = 12;
constexpr int kTemperatureWidth = 10;

const TFormatter<double>& PressureFormat() { return DPoPress::StaticFormatter(); }
const TFormatter<double>& TemperatureFormat() { return DPsatTemperature::StaticFormatter(); }

// The text as a base-unit value of the formatter; fallback when it does not read.
double ReadCell(const TFormatter<double>& format, const CStr& text, double fallback)
{
    // Parse may fail, so the fallback is returned explicitly rather than whatever value then
    // holds.
    double value = fallback;
    if (!format.Parse(text, value))
        return fallback;
    return value;
}
}  // namespace

CPSatVTTable::CPSatVTTable(CVXBaseView* owner, CPsatVsT& entries)
    : CVXGridSubEditor(owner, kGridId), m_entries(entries)
{
}

CPSatVTTable::~CPSatVTTable() = default;

// ---- Values of new rows ----------------------------------------------------------------------

NPsatVsT::SElement CPSatVTTable::NewEntryValues(const CPsatVsT& entries, int index)
{
    const double pMin = PressureFormat().GetMinimum();
    const double pMax = PressureFormat().GetMaximum();
    const double tMin = TemperatureFormat().GetMinimum();
    const double tMax = TemperatureFormat().GetMaximum();
    const int n = entries.GetCount();
    const auto P = [&](int i) { return entries.GetPsat(i); };
    const auto T = [&](int i) { return entries.GetTemperature(i); };
    // An extrapolated temperature stays in range: the maximum above it, half its
    // neighbour below it.
    const auto limitT = [&](double t, double neighbour) {
        if (t > tMax)
            return tMax;
        // With T(0) = 50 and T(1) = 120 the line gives -20; if that is under the minimum, the new
        // first row gets 25.
        if (t < tMin)
            return neighbour / 2;
        return t;
    };

    NPsatVsT::SElement entry;
    if (n == 0) {
        entry.psat = pMin;
        entry.temperature = tMin;
    } else if (n == 1) {
        // There is no second point to give a slope, so the format's minimum serves as the step.
        entry.psat = P(0) + pMin;
        entry.temperature = T(0) + tMin;
    } else if (index >= n) {
        // Continues the last step: 760 then 800 gives 840, capped at the format's maximum.
        entry.psat = std::min(pMax, 2 * P(n - 1) - P(n - 2));
        entry.temperature = limitT(2 * T(n - 1) - T(n - 2), T(n - 1));
    } else if (index <= 0) {
        entry.psat = std::max(pMin, 2 * P(0) - P(1));
        entry.temperature = limitT(2 * T(0) - T(1), T(0));
    } else {
        // The mean of two different pressures lies strictly between them, so the rising order
        // holds.
        entry.psat = (P(index - 1) + P(index)) / 2;
        entry.temperature = (T(index - 1) + T(index)) / 2;
    }
    return entry;
}

// ---- Filling ---------------------------------------------------------------------------------

void CPSatVTTable::InitGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Redraw stays off while the columns are set up; Fill turns it on again at its end.
    grid->SetRedraw(false);
    SetMinRows(kMinRows);
    SetMaxRows(kMaxRows);
    AddGridColumn<double>(0, CStr(kPressureTitleId), CStr(kPressureMessageId), PressureFormat(), GetGridField());
    AddGridColumn<double>(1, CStr(kTemperatureTitleId), CStr(kTemperatureMessageId), TemperatureFormat(),
                          GetGridField());
    // Widths are set for columns 1 and 2, while the same two data columns are added as 0 and 1.
    SetColumnWidth(1, kPressureWidth);
    SetColumnWidth(2, kTemperatureWidth);
    Fill();
}

void CPSatVTTable::Reload()
{
    Fill();
}

void CPSatVTTable::Fill()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    grid->SetRedraw(false);
    ClearGrid();
    // Pads the caller's own list, not just the display: a single entry of 1.0 and 77.0 gains a
    // second of 1.1 and 77.1.
    while (m_entries.GetCount() < kMinRows)
        m_entries.Add(m_entries.GetLastPsat() + 0.1, m_entries.GetLastTemperature() + 0.1);
    for (int row = 0; row < m_entries.GetCount(); ++row)
        PutRow(row);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CPSatVTTable::PutRow(int row)
{
    SetNumericGridCell<double>(row, 0, GetGridField(), m_entries.GetPsat(row));
    SetNumericGridCell<double>(row, 1, GetGridField(), m_entries.GetTemperature(row));
    SetRowNumber(row);
}

// ---- Cells -----------------------------------------------------------------------------------

bool CPSatVTTable::ValidateCell(int row, int col, const CStr& text)
{
    if (col != 0)
        return true;
    const TFormatter<double>& format = PressureFormat();
    // Unreadable text is judged as the format's default, the same value StoreCell would take for
    // it.
    const double value = ReadCell(format, text, format.GetDefault());
    if (m_entries.GetCount() == 1)
        return true;
    // Neighbours are read from the grid's text, not the list. Equal pressures are refused too: 800
    // above a row of 800 fails. An unreadable next cell counts as the maximum.
    if (row + 1 < GetDataRowCount() && value >= ReadCell(format, GetCellText(row + 1, 0), format.GetMaximum()))
        return false;
    if (row > 0 && ReadCell(format, GetCellText(row - 1, 0), format.GetMinimum()) >= value)
        return false;
    return true;
}

void CPSatVTTable::StoreCell(int row, int col, const CStr& text)
{
    if (row < 0 || (col != 0 && col != 1))
        return;
    // The list follows the grid; a row past its end lengthens it by one entry.
    if (row >= m_entries.GetCount())
        m_entries.Add(0.0, 0.0);
    const TFormatter<double>& format = col == 0 ? PressureFormat() : TemperatureFormat();
    // A number beyond the format's range is stored as the nearest limit.
    const double value =
        std::clamp(ReadCell(format, text, format.GetDefault()), format.GetMinimum(), format.GetMaximum());
    if (col == 0)
        m_entries.SetPsat(row, value);
    else
        m_entries.SetTemperature(row, value);
}

// ---- Rows ------------------------------------------------------------------------------------

bool CPSatVTTable::InsertRow(int row)
{
    const int n = m_entries.GetCount();
    if (n >= kMaxRows || row < 0 || row > n)
        return false;
    // Must come before the insertion, while row - 1 and row are still the two neighbours of the
    // gap.
    const NPsatVsT::SElement entry = NewEntryValues(m_entries, row);
    if (!CVXGridSubEditor::InsertRow(row))
        return false;
    // The list has to grow before PutRow, which reads the new entry back from it.
    m_entries.InsertAt(row, entry.psat, entry.temperature);
    PutRow(row);
    RenumberRows();
    GetGrid()->viewport()->update();
    return true;
}

bool CPSatVTTable::AppendRow()
{
    const int n = m_entries.GetCount();
    if (n >= kMaxRows)
        return false;
    // Index n selects the extrapolation past the last row; n is also the new row's index once the
    // entry is added.
    const NPsatVsT::SElement entry = NewEntryValues(m_entries, n);
    if (!CVXGridSubEditor::AppendRow())
        return false;
    m_entries.Add(entry.psat, entry.temperature);
    PutRow(n);
    GetGrid()->viewport()->update();
    return true;
}

bool CPSatVTTable::DeleteRow(int row)
{
    if (m_entries.GetCount() <= kMinRows || row < 0 || row >= m_entries.GetCount())
        return false;
    if (!CVXGridSubEditor::DeleteRow(row))
        return false;
    m_entries.RemoveAt(row);
    GetGrid()->viewport()->update();
    return true;
}

void CPSatVTTable::ClearAll()
{
    // Runs from the end so that removals do not shift the indexes still to come: with 5 entries it
    // removes 4, 3 and 2.
    for (int i = m_entries.GetCount() - 1; i >= kMinRows; --i)
        m_entries.RemoveAt(i);
    Fill();
}
