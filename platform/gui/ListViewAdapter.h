#pragma once
// The adapter of a report-style list view (a QTreeWidget without tree decoration): columns,
// items with sub-item texts and data, selection and sorting by the owner's comparison, and
// the notifications NM_CLICK, NM_RCLICK, NM_DBLCLK, LVN_ITEMCHANGED (selection) and
// LVN_COLUMNCLICK for the user's actions. Calls made through the adapter report nothing.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "platform/gui/ControlAdapter.h"

class QTreeWidget;

namespace platform {

class ListViewAdapter : public ControlAdapter {
public:
    ListViewAdapter(QTreeWidget* view, IControlListener* listener);

    // Inserts a column (-1 or past the end: appends) of the width in pixels; its index.
    int InsertColumn(int column, const QString& title, int width, Qt::Alignment alignment = Qt::AlignLeft);
    bool DeleteColumn(int column);
    int GetColumnCount() const;
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;

    // Inserts an item with the first column's text (-1 or past the end: appends); its index.
    int InsertItem(int index, const QString& text);
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const;
    bool SetItemText(int index, int subItem, const QString& text);
    QString GetItemText(int index, int subItem) const;
    quintptr GetItemData(int index) const;
    bool SetItemData(int index, quintptr data);

    // Selection rules of the owner: at most one selected item (false: any number, extended
    // selection), and the whole row (all columns) shown selected.
    void SetSingleSelection(bool single);
    void SetFullRowSelect(bool fullRow);
    // While the user's selection change is reported (OnControlSelectionChanged): the items
    // that changed into the selected state, in index order; empty at other times.
    const std::vector<int>& NewlySelectedItems() const { return m_newlySelected; }

    bool IsItemSelected(int index) const;
    void SetItemSelected(int index, bool selected);
    // Deselects one item, or every item for -1.
    void ClearSelection(int index = -1);
    int GetSelectedCount() const;
    // The first selected item after start (-1: from the first); -1 when there is none.
    int GetNextSelectedItem(int start) const;
    void EnsureVisible(int index);

    // Sorts the items by their data with the owner's comparison (negative: the first sorts
    // first); items that compare equal keep their order; the selection stays with its items.
    void SortItems(const std::function<int(quintptr, quintptr)>& compare);
    // The header's sort mark: +1 ascending, -1 descending, 0 none.
    void SetSortMark(int column, int direction);

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* View() const;

    std::vector<int> m_newlySelected;
};

}  // namespace platform
