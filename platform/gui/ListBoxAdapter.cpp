/*
 * Wraps a QListWidget so that a program can drive it with Windows list-box calls by row number,
 * and passes the user's actions on to an IControlListener. Public calls look the widget up through
 * List() and return a default or do nothing when it is gone. Those that alter items or selection
 * do so inside ProgramChange, so that they are not reported like a user's action. The check-list
 * flag decides whether new items get a mark, and the delegate installed on the list decides how
 * texts are painted.
 */
#include "platform/gui/ListBoxAdapter.h"

#include <QBrush>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/ItemDataRole.h"
#include "platform/gui/TabbedTextDelegate.h"
#include "platform/gui/ListTextOrder.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

// A foreground may be held as a QBrush, as Qt's own setForeground stores it, or as a QColor, as
// SetItemTextColor does. An unset role gives an invalid colour, which stands for none.
QColor ColorOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QBrush) return value.value<QBrush>().color();
    return value.value<QColor>();
}

// Draws an item as the coloured list does: the window colour (the highlight while selected)
// behind the text, the text at the item's top left in the list's font, in the item's own
// colour or, while selected, in white; the focus rectangle on the item with the caret.
class ColoredTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        // The view uses one painter for its items, so the pen and font set below must not reach
        // the next one.
        painter->save();
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        QColor text = selected ? QColor(Qt::white) : ColorOf(index.data(Qt::ForegroundRole));
        if (!text.isValid()) text = Qt::black;
        painter->setPen(text);
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            const QStyle* style = option.widget ? option.widget->style() : nullptr;
            if (style) style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
        painter->restore();
    }
};
}  // namespace

ListBoxAdapter::ListBoxAdapter(QListWidget* list, IControlListener* listener) : ControlAdapter(list, listener) {
    if (!list) return;
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        if (IControlListener* target = Deliverable(); target && Notifies()) target->OnControlSelectionChanged();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        if (IControlListener* target = Deliverable(); target && Notifies()) target->OnControlDoubleClicked();
    });
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The only change the user can make to an item is its check mark.
        if (!m_checkList) return;
        // A check change is reported without asking Notifies(), so LBS_NOTIFY has no say in it.
        if (IControlListener* target = Deliverable()) target->OnControlCheckChanged(List()->row(item));
    });
}

QListWidget* ListBoxAdapter::List() const { return qobject_cast<QListWidget*>(Widget()); }

bool ListBoxAdapter::Notifies() const {
    // A list not made from a template has no style to ask; it notifies.
    return ControlClassOf(Widget()) == ControlClass::None || (StyleOf(Widget()) & res::style::LBS_NOTIFY);
}

// Gives a newly inserted item its unchecked mark in a check list; without a stored check state Qt
// draws no box. Runs inside the caller's ProgramChange, since setting the state raises
// itemChanged.
void ListBoxAdapter::PrepareItem(int index) {
    QListWidgetItem* item = List()->item(index);
    if (!item || !m_checkList) return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

int ListBoxAdapter::AddString(const QString& text) {
    QListWidget* list = List();
    if (!list) return -1;
    int index = list->count();
    // The binary search relies on the items being in order already, so rows placed by InsertString
    // can shift where a later text lands.
    if (StyleOf(list) & res::style::LBS_SORT)
        index = SortedInsertPosition(list->count(), [list](int i) { return list->item(i)->text(); }, text);
    ProgramChange([&] {
        list->insertItem(index, text);
        PrepareItem(index);
    });
    return index;
}

int ListBoxAdapter::InsertString(int index, const QString& text) {
    QListWidget* list = List();
    if (!list) return -1;
    if (index < 0 || index > list->count()) index = list->count();
    ProgramChange([&] {
        list->insertItem(index, text);
        PrepareItem(index);
    });
    return index;
}

int ListBoxAdapter::DeleteString(int index) {
    QListWidget* list = List();
    if (!list || index < 0 || index >= list->count()) return -1;
    ProgramChange([&] { delete list->takeItem(index); });
    return list->count();
}

void ListBoxAdapter::ResetContent() {
    if (QListWidget* list = List()) ProgramChange([&] { list->clear(); });
}

int ListBoxAdapter::GetCount() const {
    QListWidget* list = List();
    return list ? list->count() : 0;
}

QString ListBoxAdapter::GetText(int index) const {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? item->text() : QString();
}

int ListBoxAdapter::FindStringExact(int start, const QString& text) const {
    return FindItemText(GetCount(), [this](int i) { return GetText(i); }, start, text, true);
}

int ListBoxAdapter::FindString(int start, const QString& prefix) const {
    return FindItemText(GetCount(), [this](int i) { return GetText(i); }, start, prefix, false);
}

int ListBoxAdapter::GetCurSel() const {
    QListWidget* list = List();
    if (!list) return -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// The old selection goes even when the index is bad: SetCurSel(-1) and SetCurSel(99) on 5 items
// both clear it and return -1. The caret moves only for a valid index.
int ListBoxAdapter::SetCurSel(int index) {
    QListWidget* list = List();
    if (!list) return -1;
    const bool valid = index >= 0 && index < list->count();
    ProgramChange([&] {
        list->clearSelection();
        if (valid) {
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
            list->scrollToItem(list->item(index));
        }
    });
    return valid ? index : -1;
}

// Unlike SetCurSel with a bad index, a search that finds nothing leaves the selection as it was.
int ListBoxAdapter::SelectString(int start, const QString& prefix) {
    const int index = FindString(start, prefix);
    return index >= 0 ? SetCurSel(index) : -1;
}

bool ListBoxAdapter::GetSel(int index) const {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item && item->isSelected();
}

void ListBoxAdapter::SetSel(int index, bool select) {
    QListWidget* list = List();
    if (!list) return;
    ProgramChange([&] {
        if (index < 0) {
            for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(select);
        } else if (QListWidgetItem* item = list->item(index)) {
            item->setSelected(select);
        }
    });
}

std::vector<int> ListBoxAdapter::GetSelItems() const {
    std::vector<int> rows;
    QListWidget* list = List();
    if (!list) return rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

int ListBoxAdapter::GetCaretIndex() const {
    QListWidget* list = List();
    return list ? list->currentRow() : -1;
}

void ListBoxAdapter::SetCaretIndex(int index) {
    // NoUpdate moves the current row and leaves the selection alone, which a plain setCurrentRow
    // would change.
    if (QListWidget* list = List()) ProgramChange([&] { list->setCurrentRow(index, QItemSelectionModel::NoUpdate); });
}

quintptr ListBoxAdapter::GetItemData(int index) const {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? item->data(kItemDataRole).value<quintptr>() : 0;
}

void ListBoxAdapter::SetItemData(int index, quintptr data) {
    QListWidget* list = List();
    if (QListWidgetItem* item = list ? list->item(index) : nullptr)
        ProgramChange([&] { item->setData(kItemDataRole, QVariant::fromValue(data)); });
}

void ListBoxAdapter::SetCheckList(bool checkList) {
    m_checkList = checkList;
    QListWidget* list = List();
    if (!list) return;
    ProgramChange([&] {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            if (checkList) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // Turning check marks on again keeps the marks already set; only items with no
                // state start unchecked.
                if (!item->data(Qt::CheckStateRole).isValid()) item->setCheckState(Qt::Unchecked);
            } else {
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
                // Dropping the flag only stops the user from toggling; the box disappears when the
                // state itself is removed, and the earlier marks are lost with it.
                item->setData(Qt::CheckStateRole, QVariant());
            }
        }
    });
}

int ListBoxAdapter::GetCheck(int index) const {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    if (!item || !m_checkList) return 0;
    return item->checkState() == Qt::Checked ? 1 : item->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

void ListBoxAdapter::SetCheck(int index, int state) {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    if (!item || !m_checkList) return;
    ProgramChange([&] {
        // A state other than 1 or 2 unchecks: 0 and 7 both give Qt::Unchecked.
        item->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    });
}

void ListBoxAdapter::SetItemTextColor(int index, const QColor& color) {
    QListWidget* list = List();
    // An invalid colour empties the role instead of being stored, so GetItemTextColor again
    // reports none.
    if (QListWidgetItem* item = list ? list->item(index) : nullptr)
        ProgramChange([&] { item->setData(Qt::ForegroundRole, color.isValid() ? QVariant(color) : QVariant()); });
}

QColor ListBoxAdapter::GetItemTextColor(int index) const {
    QListWidget* list = List();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? ColorOf(item->data(Qt::ForegroundRole)) : QColor();
}

void ListBoxAdapter::SetOwnerDrawnColors(bool ownerDrawn) {
    QListWidget* list = List();
    // A call that changes nothing must stop here: a repeated true would save the coloured delegate
    // as the plain one, and a repeated false would delete the delegate in use.
    if (!list || ownerDrawn == m_ownerDrawnColors) return;
    m_ownerDrawnColors = ownerDrawn;
    if (ownerDrawn) {
        // Whatever delegate is in place is kept, including one from SetTabStops, so that switching
        // the colours off brings it back.
        m_plainDelegate = list->itemDelegate();
        list->setItemDelegate(new ColoredTextDelegate(list));
    } else {
        QAbstractItemDelegate* colored = list->itemDelegate();
        // The replacement goes in before the old delegate is deleted, so the list is not left
        // pointing at a dead object. m_plainDelegate reads null once its object is gone, and a
        // standard delegate then takes its place.
        list->setItemDelegate(m_plainDelegate ? m_plainDelegate.data() : new QStyledItemDelegate(list));
        delete colored;
    }
    list->viewport()->update();
}

void ListBoxAdapter::SetTabStops(const std::vector<int>& dialogUnits) {
    QListWidget* list = List();
    if (!list) return;
    // The stops are turned into pixels once, with the font the list has now, so a later font
    // change needs a new call.
    const DialogBaseUnits units = DialogBaseUnits::OfFont(list->font());
    std::vector<int> stops;
    for (int du : dialogUnits) stops.push_back(units.ToPixelsX(du));
    QAbstractItemDelegate* previous = list->itemDelegate();
    list->setItemDelegate(new TabbedTextDelegate(std::move(stops), list));
    // A view does not own the delegate set on it, so the replaced one is deleted here if it is the
    // list's child. The one kept in m_plainDelegate must stay alive, because
    // SetOwnerDrawnColors(false) puts it back.
    if (previous && previous->parent() == list && previous != m_plainDelegate) delete previous;
    list->viewport()->update();
}

}  // namespace platform
