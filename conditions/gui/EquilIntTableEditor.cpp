/*
 * Edits the equilibration table, one row per pressure limit with its interval, directly in the
 * block. The block keeps limits as relative values; in absolute mode they are scaled only on the
 * way to and from the cells. Cell edits go through ValidateCell for the order of the limits and
 * StoreCell for the write, while adding, inserting and deleting rows change the block first and
 * then rebuild the grid with Reload.
 */
#include "conditions/gui/EquilIntTableEditor.h"

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

namespace {
constexpr unsigned int kRelativeLimitUnits = 6211;
constexpr unsigned int kAbsoluteLimitUnits = 6213;
constexpr unsigned int kIntervalColumnTitle = 6210;
constexpr unsigned int kIntervalColumnUnits = 6212;
// Compared with stored limits, so it is relative in both modes; an absolute grid shows it as 1000.
constexpr double kFirstLimit = 1.0;

using SEquil = NGasAdsAnalysisEquil::SEquil;

std::uint16_t DefaultInterval()
{
    return UIEquilibrationInterval::StaticFormatter().GetDefault();
}
}  // namespace

CEquilIntTableEditor::CEquilIntTableEditor(CVXBaseView* owner, bool absolute, CGasAdsAnalysisEquil& block,
                                           bool highPressure)
    : CVXGridSubEditor(owner, kGridId), m_block(block), m_absolute(absolute), m_highPressure(highPressure)
{
}

CEquilIntTableEditor::~CEquilIntTableEditor() = default;

void CEquilIntTableEditor::InitGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Switched on again at the end of Reload, so the call to Reload has to stay the last step
    // here.
    grid->SetRedraw(false);
    SetMinRows(1);
    SetMaxRows(kMaxRows);
    TruncateColumns(0);
    if (m_absolute) {
        const TFormatter<double>& format =
            m_highPressure ? DPressureAbsHigh::StaticFormatter() : DPressureAbs::StaticFormatter();
        AddGridColumn<double>(0, CStr(kAbsolutePressureTitle), CStr(kAbsoluteLimitUnits), format, GetGridField());
    } else {
        AddGridColumn<double>(0, CStr(kRelativePressureTitle), CStr(kRelativeLimitUnits),
                              DPressureRel::StaticFormatter(), GetGridField());
    }
    AddGridColumn<unsigned short>(1, CStr(kIntervalColumnTitle), CStr(kIntervalColumnUnits),
                                  UIEquilibrationInterval::StaticFormatter(), GetGridField());
    SetColumnWidth(1, 12);
    SetColumnWidth(2, 10);
    Reload();
}

void CEquilIntTableEditor::Reload()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    grid->SetRedraw(false);
    ClearGrid();
    // An empty block is filled before it is shown, so merely loading the grid can write to the
    // block.
    if (m_block.GetEntryCount() == 0)
        m_block.SetSingleInterval(5);
    for (int row = 0; row < m_block.GetEntryCount(); ++row)
        PutRow(row);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CEquilIntTableEditor::PutRow(int row)
{
    const SEquil& entry = m_block.GetEntry(static_cast<unsigned short>(row));
    // In absolute mode a stored 0.5 is shown as 500; LimitFromText divides by the same factor to
    // get 0.5 back.
    const double shown = m_absolute ? entry.PressureLimit * kAbsoluteTargetScale : entry.PressureLimit;
    SetNumericGridCell<double>(row, 0, GetGridField(), shown);
    SetNumericGridCell<unsigned short>(row, 1, GetGridField(), entry.Interval);
    SetRowNumber(row);
}

double CEquilIntTableEditor::LimitFromText(const CStr& text) const
{
    const TFormatter<double>& format =
        m_absolute ? (m_highPressure ? DPressureAbsHigh::StaticFormatter() : DPressureAbs::StaticFormatter())
                   : DPressureRel::StaticFormatter();
    double value = format.GetDefault();
    // Text that can't be parsed is not refused here: it counts as the format's default, and that
    // value goes on to the order check and the store.
    if (!format.Parse(text, value))
        value = format.GetDefault();
    return m_absolute ? value / kAbsoluteTargetScale : value;
}

// Tests the list as it would be with the new limit in its row, before anything is stored.
// Neighbours may not be equal, and the limits may turn from rising to falling once but not back:
// 0.1, 0.5, 0.3 passes, while 0.5, 0.3, 0.4 fails at the last step.
bool CEquilIntTableEditor::KeepsOrder(int row, double limit) const
{
    const int count = m_block.GetEntryCount();
    if (count == 0)
        return true;
    const auto limitAt = [&](int i) {
        return i == row ? limit : m_block.GetEntry(static_cast<unsigned short>(i)).PressureLimit;
    };
    double previous = limitAt(0);
    bool rising = true;
    for (int i = 1; i < count; ++i) {
        const double current = limitAt(i);
        if (current == previous)
            return false;
        // The first fall, wherever it comes, switches the direction for the rest of the list.
        if (rising && current < previous)
            rising = false;
        else if (!rising && current > previous)
            return false;
        previous = current;
    }
    return true;
}

bool CEquilIntTableEditor::ValidateCell(int row, int col, const CStr& text)
{
    // Intervals have no order to keep; only the limit column is checked.
    if (col != 0)
        return true;
    return KeepsOrder(row, LimitFromText(text));
}

// Does not repeat the order check, so a limit must have passed ValidateCell first. The entry is
// copied, changed in one column and written back, which leaves its other value untouched.
void CEquilIntTableEditor::StoreCell(int row, int col, const CStr& text)
{
    if (row < 0 || row >= m_block.GetEntryCount())
        return;
    SEquil entry = m_block.GetEntry(static_cast<unsigned short>(row));
    if (col == 0) {
        entry.PressureLimit = LimitFromText(text);
    } else if (col == 1) {
        const TFormatter<unsigned short>& format = UIEquilibrationInterval::StaticFormatter();
        unsigned short interval = format.GetDefault();
        if (!format.Parse(text, interval))
            interval = format.GetDefault();
        entry.Interval = interval;
    } else {
        return;
    }
    m_block.SetEntry(static_cast<unsigned short>(row), entry);
}

bool CEquilIntTableEditor::AppendRow()
{
    const int count = m_block.GetEntryCount();
    if (count >= kMaxRows || count == 0)
        return false;
    const double last = m_block.GetEntry(static_cast<unsigned short>(count - 1)).PressureLimit;
    const bool falling =
        count >= 2 && m_block.GetEntry(static_cast<unsigned short>(count - 2)).PressureLimit > last;
    // The new limit continues the list's direction. A rising list goes halfway to 1.0, so 0.6 is
    // followed by 0.8. Once the last limit is 1.0 or the list is falling, the last is halved: 1.0
    // gives 0.5, and 0.8, 0.4 gives 0.2.
    const double limit = (last == kFirstLimit || falling) ? 0.5 * last : 0.5 * last + 0.5;
    if (!m_block.InsertEntry(static_cast<unsigned short>(count), SEquil{DefaultInterval(), limit}))
        return false;
    Reload();
    return true;
}

// The new row goes before the given one. Between two rows it takes the mean of their limits, so
// 0.2 and 0.6 get 0.4 and the order holds; before the first it takes half of that row's limit. A
// row equal to the count means the end and is left to AppendRow.
bool CEquilIntTableEditor::InsertRow(int row)
{
    const int count = m_block.GetEntryCount();
    if (count >= kMaxRows || row < 0 || row > count)
        return false;
    double limit = 0.0;
    if (row == 0)
        limit = 0.5 * m_block.GetEntry(0).PressureLimit;
    else if (row < count)
        limit = 0.5 * (m_block.GetEntry(static_cast<unsigned short>(row - 1)).PressureLimit +
                       m_block.GetEntry(static_cast<unsigned short>(row)).PressureLimit);
    else
        return AppendRow();
    if (!m_block.InsertEntry(static_cast<unsigned short>(row), SEquil{DefaultInterval(), limit}))
        return false;
    Reload();
    return true;
}

bool CEquilIntTableEditor::DeleteRow(int row)
{
    // The last remaining row can't be deleted: AppendRow needs an entry to derive its limit from
    // and refuses an empty block.
    if (m_block.GetEntryCount() <= 1 || row < 0 || row >= m_block.GetEntryCount())
        return false;
    if (!m_block.RemoveEntry(static_cast<unsigned short>(row)))
        return false;
    Reload();
    return true;
}

void CEquilIntTableEditor::ClearAll()
{
    // The same filling Reload gives an empty block, so a cleared table looks like a new one.
    m_block.SetSingleInterval(5);
    Reload();
}
