/*
 * Gives a QComboBox the calls and return values of a Windows combo box and passes its signals to
 * the listener. Changes made through the adapter run inside ProgramChange, and notifications go
 * out only when Deliverable returns a listener. Methods look the widget up again through Combo and
 * return a neutral result when it is gone. Indexes are zero-based, and -1 means no item or
 * failure.
 */
#include "platform/gui/ComboBoxAdapter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/ItemDataRole.h"
#include "platform/gui/ListTextOrder.h"
#include "resources/StyleFlags.h"

namespace platform {

ComboBoxAdapter::ComboBoxAdapter(QComboBox* combo, IControlListener* listener) : ControlAdapter(combo, listener) {
    if (!combo) return;
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        if (IControlListener* target = Deliverable()) target->OnControlSelectionChanged();
    });
    // Only an editable combo has a line edit. textEdited fires for the user's typing and not for
    // text set by code.
    if (QLineEdit* edit = combo->lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (IControlListener* target = Deliverable()) target->OnControlEditChanged();
        });
    }
    // The drop-down list is a popup window of its own; its showing is the drop-down.
    m_popup = combo->view() ? combo->view()->window() : nullptr;
    // A view that still shares the combo's own window is not watched, since showing that window
    // would otherwise count as a drop-down.
    if (m_popup && m_popup != combo->window()) Watch(m_popup);
}

QComboBox* ComboBoxAdapter::Combo() const { return qobject_cast<QComboBox*>(Widget()); }

int ComboBoxAdapter::AddString(const QString& text) {
    QComboBox* combo = Combo();
    if (!combo) return -1;
    int index = combo->count();
    // Sorting applies only to AddString; InsertString keeps the position its caller names, even in
    // a CBS_SORT combo.
    if (StyleOf(combo) & res::style::CBS_SORT)
        index = SortedInsertPosition(combo->count(), [combo](int i) { return combo->itemText(i); }, text);
    return InsertString(index, text);
}

int ComboBoxAdapter::InsertString(int index, const QString& text) {
    QComboBox* combo = Combo();
    if (!combo) return -1;
    // An index out of range, -1 included, appends: with three items, both -1 and 9 become 3.
    if (index < 0 || index > combo->count()) index = combo->count();
    ProgramChange([&] {
        // Selection and text are read before the insertion, because a first item that Qt selects
        // also puts its own text in the edit field.
        const int selected = combo->currentIndex();
        const QString editText = combo->currentText();
        combo->insertItem(index, text);
        // Qt selects the first item of an empty list; a Windows combo box selects nothing.
        if (selected < 0) {
            combo->setCurrentIndex(-1);
            // Setting the index to -1 empties the edit field, so what the user had typed is put
            // back.
            if (combo->isEditable()) combo->setEditText(editText);
        }
    });
    return index;
}

int ComboBoxAdapter::DeleteString(int index) {
    QComboBox* combo = Combo();
    if (!combo || index < 0 || index >= combo->count()) return -1;
    ProgramChange([&] { combo->removeItem(index); });
    // Success returns the number of items left, so removing the last one gives 0 and only -1 means
    // failure.
    return combo->count();
}

void ComboBoxAdapter::ResetContent() {
    if (QComboBox* combo = Combo()) ProgramChange([&] { combo->clear(); });
}

int ComboBoxAdapter::GetCount() const {
    QComboBox* combo = Combo();
    return combo ? combo->count() : 0;
}

QString ComboBoxAdapter::GetLBText(int index) const {
    QComboBox* combo = Combo();
    return combo && index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
}

int ComboBoxAdapter::FindStringExact(int start, const QString& text) const {
    // Passes the same arguments as FindString except for the final flag, so the start index is
    // treated alike in both searches.
    return FindItemText(GetCount(), [this](int i) { return GetLBText(i); }, start, text, true);
}

int ComboBoxAdapter::FindString(int start, const QString& prefix) const {
    return FindItemText(GetCount(), [this](int i) { return GetLBText(i); }, start, prefix, false);
}

int ComboBoxAdapter::GetCurSel() const {
    QComboBox* combo = Combo();
    return combo ? combo->currentIndex() : -1;
}

int ComboBoxAdapter::SetCurSel(int index) {
    QComboBox* combo = Combo();
    if (!combo) return -1;
    const bool valid = index >= 0 && index < combo->count();
    ProgramChange([&] {
        combo->setCurrentIndex(valid ? index : -1);
        // An editable combo loses its text along with the selection, so no text from an earlier
        // choice remains.
        if (!valid && combo->isEditable()) combo->setEditText(QString());
    });
    return valid ? index : -1;
}

int ComboBoxAdapter::SelectString(int start, const QString& prefix) {
    const int index = FindString(start, prefix);
    // Without a match the current selection is kept, whereas SetCurSel(-1) would clear it.
    return index >= 0 ? SetCurSel(index) : -1;
}

quintptr ComboBoxAdapter::GetItemData(int index) const {
    QComboBox* combo = Combo();
    // An item that never had data set also gives 0, so the result does not distinguish it from a
    // bad index.
    return combo && index >= 0 && index < combo->count() ? combo->itemData(index, kItemDataRole).value<quintptr>() : 0;
}

void ComboBoxAdapter::SetItemData(int index, quintptr data) {
    QComboBox* combo = Combo();
    if (combo && index >= 0 && index < combo->count())
        ProgramChange([&] { combo->setItemData(index, QVariant::fromValue(data), kItemDataRole); });
}

QString ComboBoxAdapter::GetEditText() const {
    QComboBox* combo = Combo();
    return combo ? combo->currentText() : QString();
}

void ComboBoxAdapter::SetEditText(const QString& text) {
    QComboBox* combo = Combo();
    if (combo && combo->isEditable()) ProgramChange([&] { combo->setEditText(text); });
}

void ComboBoxAdapter::LimitText(int maxLength) {
    QComboBox* combo = Combo();
    // A limit of zero or less sets 32767 instead of forbidding input. A combo without a line edit
    // ignores the call.
    if (QLineEdit* edit = combo ? combo->lineEdit() : nullptr) edit->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

bool ComboBoxAdapter::IsEditable() const {
    QComboBox* combo = Combo();
    return combo && combo->isEditable();
}

void ComboBoxAdapter::ShowDropDown(bool show) {
    QComboBox* combo = Combo();
    if (!combo) return;
    ProgramChange([&] {
        if (show)
            combo->showPopup();
        else
            combo->hidePopup();
    });
}

// Reads the popup's real visibility, so it is right however the list was opened or closed.
bool ComboBoxAdapter::GetDroppedState() const { return m_popup && m_popup->isVisible(); }

bool ComboBoxAdapter::FilterEvent(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Show) {
        if (IControlListener* target = Deliverable()) target->OnControlDropDown();
    }
    // The event is only observed; returning true would keep it from the popup.
    return false;
}

}  // namespace platform
