/*
 * Shows a caller's path vector as a list and edits that vector in place, so the vector must
 * outlive the control. Insertions, removals and moves change the vector first and then rebuild the
 * rows through Fill, which keeps row numbers and vector indices equal. A rebuild selects the first
 * row, so insertions and moves set their own selection afterwards. Key presses reach MoveRow
 * through OnMoveEntry, which then tells the callback.
 */
#include "storage/gui/selector/SelectedFilesCtrl.h"

#include <QColor>
#include <QListWidget>
#include <algorithm>
#include <functional>

#include "platform/gui/VirtualKeys.h"
#include "ui/fields/lists/VXFancyListField.h"

CSelectedFilesCtrl::CSelectedFilesCtrl(CVXBaseView* owner, std::vector<CStr>& paths)
    : CVXFancyListCtrl(owner, kControlId), m_paths(paths)
{
}

CSelectedFilesCtrl::~CSelectedFilesCtrl() = default;

void CSelectedFilesCtrl::Fill()
{
    ResetContent();
    for (std::size_t row = 0; row < m_paths.size(); ++row)
        InsertItem(-1, m_paths[row], 0, row == 0, QColor(Qt::black));
}

void CSelectedFilesCtrl::InsertPaths(const std::vector<CStr>& paths)
{
    if (paths.empty())
        return;
    // Read before Fill rebuilds the rows and replaces the selection. With row 2 selected, three
    // new paths take rows 2 to 4 and the old row 2 becomes row 5.
    const std::vector<int> selected = SelectedRows();
    const int before = selected.empty() ? 0 : selected.front();
    m_paths.insert(m_paths.begin() + before, paths.begin(), paths.end());
    Fill();
    SelectOnly(before, static_cast<int>(paths.size()));
}

void CSelectedFilesCtrl::RemoveRows(std::vector<int> rows)
{
    // Erasing from the highest row down keeps the remaining row numbers valid: for rows 1 and 3,
    // erasing row 1 first would move the other path to row 2.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(m_paths.size()))
            m_paths.erase(m_paths.begin() + row);
    }
    Fill();
}

void CSelectedFilesCtrl::MoveRow(int from, int to)
{
    const int count = static_cast<int>(m_paths.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    auto* widget = GetListField() ? qobject_cast<QListWidget*>(GetListField()->GetWindow()) : nullptr;
    // Taken before Fill discards the rows; it is -1 when no item lies at the top of the view.
    const int top = widget ? widget->indexAt(QPoint(0, 0)).row() : -1;
    std::swap(m_paths[static_cast<std::size_t>(from)], m_paths[static_cast<std::size_t>(to)]);
    Fill();
    SelectOnly(to, 1);
    if (widget) {
        // The previous top row stays on top where the moved row can still be seen.
        if (top >= 0)
            widget->scrollToItem(widget->item(top), QAbstractItemView::PositionAtTop);
        // Scrolls only as far as the moved row needs to become visible, so it has to follow the
        // call that restores the top row.
        widget->scrollToItem(widget->item(to));
    }
}

std::vector<int> CSelectedFilesCtrl::SelectedRows() const
{
    return GetListField() ? GetListField()->GetSelectedItems() : std::vector<int>();
}

void CSelectedFilesCtrl::SelectOnly(int first, int count)
{
    CVXFancyListField* field = GetListField();
    if (!field)
        return;
    for (int row = 0; row < field->GetCount(); ++row)
        field->SelectItem(row, row >= first && row < first + count);
}

void CSelectedFilesCtrl::OnMoveEntry(WPARAM keyCode, LPARAM index)
{
    const int row = static_cast<int>(index);
    const int last = static_cast<int>(m_paths.size()) - 1;
    // The first row going up, the last row going down and other keys leave without the callback.
    if (keyCode == platform::VK_UP && row > 0)
        MoveRow(row, row - 1);
    else if (keyCode == platform::VK_DOWN && row >= 0 && row < last)
        MoveRow(row, row + 1);
    else
        return;
    if (m_onMoved)
        m_onMoved();
}
