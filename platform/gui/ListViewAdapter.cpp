/*
 * Drives a QTreeWidget as a flat report list: rows are its top-level items, sub-items are its
 * columns, and an item's data value sits in column 0. User actions come back along two paths, Qt
 * signals for selection and header clicks and FilterEvent for mouse buttons, and both ask
 * Deliverable() for the listener. Changes to rows, columns' contents and selection run inside
 * ProgramChange, which keeps them apart from the user's own.
 */
#include "platform/gui/ListViewAdapter.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/ItemDataRole.h"

namespace platform {

ListViewAdapter::ListViewAdapter(QTreeWidget* view, IControlListener* listener) : ControlAdapter(view, listener) {
    if (!view) return;
    // A scroll area gets its mouse events on the viewport and not on the widget itself, so
    // FilterEvent looks for the viewport.
    Watch(view->viewport());
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                IControlListener* target = Deliverable();
                if (!target) return;
                // Stays empty when the change only deselects; the listener is still told, with no
                // newly selected rows.
                std::vector<int> rows;
                for (const QModelIndex& index : selected.indexes())
                    if (!index.parent().isValid()) rows.push_back(index.row());
                // A selected row yields an index for each selected column, and unique drops only
                // neighbouring repeats, so the rows are sorted first: 2, 5, 2, 5 becomes 2, 2, 5,
                // 5 and then 2, 5.
                std::sort(rows.begin(), rows.end());
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                // Kept for the listener's question during the call only; the listener may
                // delete this adapter meanwhile.
                m_newlySelected.swap(rows);
                const QPointer<ListViewAdapter> guard(this);
                target->OnControlSelectionChanged();
                if (guard) m_newlySelected.clear();
            });
    connect(view->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (IControlListener* target = Deliverable()) target->OnControlColumnClicked(column);
    });
}

QTreeWidget* ListViewAdapter::View() const { return qobject_cast<QTreeWidget*>(Widget()); }

int ListViewAdapter::InsertColumn(int column, const QString& title, int width, Qt::Alignment alignment) {
    QTreeWidget* view = View();
    if (!view) return -1;
    const int count = view->columnCount();
    if (column < 0 || column > count) column = count;
    ProgramChange([&] {
        QTreeWidgetItem* header = view->headerItem();
        std::vector<QString> titles;
        std::vector<Qt::Alignment> alignments;
        for (int i = 0; i < count; ++i) {
            titles.push_back(header->text(i));
            alignments.push_back(Qt::Alignment(header->textAlignment(i)));
        }
        titles.insert(titles.begin() + column, title);
        alignments.insert(alignments.begin() + column, alignment);
        std::vector<int> widths;
        for (int i = 0; i < count; ++i) widths.push_back(view->columnWidth(i));
        widths.insert(widths.begin() + column, width);
        // The column is added at the right end, so titles, alignments and widths were read
        // beforehand and are written back in their new places: A, B, C with X at 1 becomes A, X,
        // B, C.
        view->setColumnCount(count + 1);
        // Items keep their texts in their columns: move the later columns' texts one on.
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = view->topLevelItem(row);
            // Runs from the right so that each text is copied before it is overwritten: with count
            // 3 and column 1, column 3 takes 2, then 2 takes 1, and column 1 is emptied.
            for (int i = count; i > column; --i) item->setText(i, item->text(i - 1));
            item->setText(column, QString());
        }
        for (int i = 0; i <= count; ++i) {
            header->setText(i, titles[i]);
            header->setTextAlignment(i, alignments[i] | Qt::AlignVCenter);
            view->setColumnWidth(i, widths[i]);
        }
        // The new column is never narrower than its heading.
        view->setColumnWidth(column, std::max(width, view->header()->sectionSizeHint(column)));
    });
    return column;
}

bool ListViewAdapter::DeleteColumn(int column) {
    QTreeWidget* view = View();
    if (!view || column < 0 || column >= view->columnCount()) return false;
    ProgramChange([&] {
        const int count = view->columnCount();
        QTreeWidgetItem* header = view->headerItem();
        std::vector<int> widths;
        for (int i = 0; i < count; ++i) widths.push_back(view->columnWidth(i));
        // Runs from the left, the reverse of InsertColumn: deleting column 1 of 4 copies 2 to 1
        // and 3 to 2, and the last column, now a duplicate, is cut off by setColumnCount.
        for (int i = column; i + 1 < count; ++i) {
            header->setText(i, header->text(i + 1));
            header->setTextAlignment(i, Qt::Alignment(header->textAlignment(i + 1)));
            for (int row = 0; row < view->topLevelItemCount(); ++row)
                view->topLevelItem(row)->setText(i, view->topLevelItem(row)->text(i + 1));
        }
        view->setColumnCount(count - 1);
        widths.erase(widths.begin() + column);
        for (int i = 0; i < count - 1; ++i) view->setColumnWidth(i, widths[i]);
    });
    return true;
}

int ListViewAdapter::GetColumnCount() const {
    QTreeWidget* view = View();
    return view ? view->columnCount() : 0;
}

void ListViewAdapter::SetColumnWidth(int column, int width) {
    if (QTreeWidget* view = View()) view->setColumnWidth(column, width);
}

int ListViewAdapter::GetColumnWidth(int column) const {
    QTreeWidget* view = View();
    return view ? view->columnWidth(column) : 0;
}

int ListViewAdapter::InsertItem(int index, const QString& text) {
    QTreeWidget* view = View();
    if (!view) return -1;
    if (index < 0 || index > view->topLevelItemCount()) index = view->topLevelItemCount();
    ProgramChange([&] {
        auto* item = new QTreeWidgetItem;
        item->setText(0, text);
        // The view owns the item from here on. Only column 0 has a text; the others are filled by
        // SetItemText.
        view->insertTopLevelItem(index, item);
    });
    return index;
}

bool ListViewAdapter::DeleteItem(int index) {
    QTreeWidget* view = View();
    if (!view || index < 0 || index >= view->topLevelItemCount()) return false;
    ProgramChange([&] { delete view->takeTopLevelItem(index); });
    return true;
}

void ListViewAdapter::DeleteAllItems() {
    if (QTreeWidget* view = View()) ProgramChange([&] { view->clear(); });
}

int ListViewAdapter::GetItemCount() const {
    QTreeWidget* view = View();
    return view ? view->topLevelItemCount() : 0;
}

bool ListViewAdapter::SetItemText(int index, int subItem, const QString& text) {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    if (!item || subItem < 0 || subItem >= view->columnCount()) return false;
    ProgramChange([&] {
        item->setText(subItem, text);
        // Cells do not follow the header's alignment by themselves, so the column's alignment is
        // copied with each text written.
        item->setTextAlignment(subItem, Qt::Alignment(view->headerItem()->textAlignment(subItem)));
    });
    return true;
}

QString ListViewAdapter::GetItemText(int index, int subItem) const {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    return item ? item->text(subItem) : QString();
}

quintptr ListViewAdapter::GetItemData(int index) const {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    return item ? item->data(0, kItemDataRole).value<quintptr>() : 0;
}

bool ListViewAdapter::SetItemData(int index, quintptr data) {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    if (!item) return false;
    ProgramChange([&] { item->setData(0, kItemDataRole, QVariant::fromValue(data)); });
    return true;
}

void ListViewAdapter::SetSingleSelection(bool single) {
    QTreeWidget* view = View();
    if (!view) return;
    ProgramChange([&] {
        // The selection is cut to one item before the mode changes, so the view does not enter
        // single selection with several rows selected. The first item that selectedItems() reports
        // is kept.
        if (single && view->selectedItems().size() > 1) {
            QTreeWidgetItem* keep = view->selectedItems().front();
            view->clearSelection();
            keep->setSelected(true);
        }
        view->setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    });
}

void ListViewAdapter::SetFullRowSelect(bool fullRow) {
    QTreeWidget* view = View();
    if (!view) return;
    view->setSelectionBehavior(fullRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view->setAllColumnsShowFocus(fullRow);
}

bool ListViewAdapter::IsItemSelected(int index) const {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    return item && item->isSelected();
}

void ListViewAdapter::SetItemSelected(int index, bool selected) {
    QTreeWidget* view = View();
    QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr;
    if (!item) return;
    ProgramChange([&] {
        if (selected && view->selectionMode() == QAbstractItemView::SingleSelection) view->clearSelection();
        item->setSelected(selected);
        // Moves the focus to the row; NoUpdate keeps this from changing the selection just set.
        // Deselecting leaves the current item where it is.
        if (selected) view->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    });
}

void ListViewAdapter::ClearSelection(int index) {
    QTreeWidget* view = View();
    if (!view) return;
    if (index >= 0) {
        SetItemSelected(index, false);
        return;
    }
    ProgramChange([&] { view->clearSelection(); });
}

int ListViewAdapter::GetSelectedCount() const {
    QTreeWidget* view = View();
    return view ? static_cast<int>(view->selectedItems().size()) : 0;
}

int ListViewAdapter::GetNextSelectedItem(int start) const {
    QTreeWidget* view = View();
    if (!view) return -1;
    // The search begins after start and does not wrap, so passing each result back in visits the
    // selected rows in ascending order: with 1 and 4 selected, -1 gives 1, 1 gives 4 and 4 gives
    // -1.
    for (int i = std::max(start + 1, 0); i < view->topLevelItemCount(); ++i)
        if (view->topLevelItem(i)->isSelected()) return i;
    return -1;
}

void ListViewAdapter::EnsureVisible(int index) {
    QTreeWidget* view = View();
    if (QTreeWidgetItem* item = view ? view->topLevelItem(index) : nullptr) view->scrollToItem(item);
}

// Takes the rows out, sorts them by their data values and puts them back. compare runs while the
// view is empty, so it must work from the two values alone and not look rows up by index; it must
// also give a consistent order, as std::stable_sort requires. Rows that compare equal keep their
// order.
void ListViewAdapter::SortItems(const std::function<int(quintptr, quintptr)>& compare) {
    QTreeWidget* view = View();
    if (!view || !compare) return;
    ProgramChange([&] {
        // Taking rows out can move the current item, so it is remembered here; the pointer stays
        // valid because taken items are not deleted.
        QTreeWidgetItem* current = view->currentItem();
        std::vector<std::pair<QTreeWidgetItem*, bool>> items;
        while (view->topLevelItemCount() > 0) {
            QTreeWidgetItem* item = view->topLevelItem(0);
            // Read while the item is still in the view, as a detached item reports itself
            // unselected.
            const bool selected = item->isSelected();
            items.emplace_back(view->takeTopLevelItem(0), selected);
        }
        auto dataOf = [](const QTreeWidgetItem* item) { return item->data(0, kItemDataRole).value<quintptr>(); };
        std::stable_sort(items.begin(), items.end(),
                         [&](const std::pair<QTreeWidgetItem*, bool>& a, const std::pair<QTreeWidgetItem*, bool>& b) {
                             return compare(dataOf(a.first), dataOf(b.first)) < 0;
                         });
        for (const auto& [item, selected] : items) view->addTopLevelItem(item);
        // Selecting needs the item to be in the view, so this waits until the rows are back.
        for (const auto& [item, selected] : items) item->setSelected(selected);
        if (current) view->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    });
}

// Only sets the arrow: a positive direction means ascending, a negative one descending, and 0
// hides it. A view from CreateListViewControl has Qt's own sorting off, so its rows do not move.
void ListViewAdapter::SetSortMark(int column, int direction) {
    QTreeWidget* view = View();
    if (!view) return;
    view->header()->setSortIndicatorShown(direction != 0);
    if (direction != 0) view->header()->setSortIndicator(column, direction > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Reports mouse buttons on the viewport and returns false on every path, so it never claims the
// event. A left double click arrives as release, double click, release, and is told as clicked,
// double-clicked, clicked. No row is looked up, so a click on empty space counts too.
bool ListViewAdapter::FilterEvent(QObject* watched, QEvent* event) {
    QTreeWidget* view = View();
    if (!view || watched != view->viewport()) return false;
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    IControlListener* target = Deliverable();
    if (!target) return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (mouse->button() == Qt::LeftButton) target->OnControlDoubleClicked();
    } else if (mouse->button() == Qt::LeftButton) {
        target->OnControlClicked();
    } else if (mouse->button() == Qt::RightButton) {
        target->OnControlRightClicked();
    }
    return false;
}

}  // namespace platform
