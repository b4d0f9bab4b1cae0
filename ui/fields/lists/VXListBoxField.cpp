#include "ui/fields/lists/VXListBoxField.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/ListBoxAdapter.h"
#include "resources/StyleFlags.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/ControlCreation.h"

CVXListBoxField::CVXListBoxField(int controlId) : CVXListBoxBase(controlId) {}

CVXListBoxField::CVXListBoxField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId)
    : CVXListBoxBase(controlId) {
    if (QWidget* widget = CreateFieldControl(owner, "ListBox", rect, style ? style : kDefaultStyle, controlId, CStr())) {
        m_owner = owner;
        SubclassWindow(widget);
        // Attach returns at once for a control made here: its events follow its enabling now.
        m_eventsEnabled = widget->isEnabled();
    }
}

CVXListBoxField::~CVXListBoxField() = default;

void CVXListBoxField::SetTabStops(const std::vector<int>& dialogUnits) {
    if (platform::ListBoxAdapter* list = List()) list->SetTabStops(dialogUnits);
}

platform::ListBoxAdapter* CVXListBoxField::List() const {
    return dynamic_cast<platform::ListBoxAdapter*>(GetControl());
}

bool CVXListBoxField::IsMultipleSelection() const {
    return platform::StyleOf(GetWindow()) & (res::style::LBS_MULTIPLESEL | res::style::LBS_EXTENDEDSEL);
}

void CVXListBoxField::Enable(bool enable) { m_eventsEnabled = enable; }

void CVXListBoxField::BeforePendingItems() {
    // An enabling asked for before attach has no lasting effect: the dialog control decides.
    m_eventsEnabled = GetWindow()->isEnabled();
}

void CVXListBoxField::OnAttached() { GetWindow()->setFont(platform::DialogFont()); }

int CVXListBoxField::SelectString(const CStr& text, bool select) {
    const int index = FindStringExact(text);
    return index < 0 ? -1 : SetCurSel(index, select);
}

int CVXListBoxField::SetCurSel(int index, bool select) {
    // A list without events keeps its remembered selection for when it is enabled again.
    if (!m_eventsEnabled || !List()) return -1;
    const int result = SelectItem(index, select);
    m_selectedIndex = index < 0 ? -1 : result;
    TakeSelection();
    FireListEvent(kEventSelChange, m_selectedIndex);
    return m_selectedIndex;
}

void CVXListBoxField::TakeSelection() {
    // The selection is where the user is in the list, not data of the view (a list box binds
    // no member; its users read the selection and mark the view modified when they change
    // what it shows): choosing a row leaves the view as it was.
    SetModified(false);
}

int CVXListBoxField::GetSelectedIndex() const { return m_selectedIndex; }

bool CVXListBoxField::IsItemSelected(int index) const { return List() && List()->GetSel(index); }

const std::vector<int>& CVXListBoxField::GetSelectedItems() {
    m_selectedItems = List() ? List()->GetSelItems() : std::vector<int>();
    return m_selectedItems;
}

int CVXListBoxField::SelectItem(int index, bool select) {
    platform::ListBoxAdapter* list = List();
    if (!m_eventsEnabled || !list) return -1;
    const bool valid = index < list->GetCount();
    if (IsMultipleSelection()) {
        if (valid) list->SetSel(index, select);
    } else {
        // As on Windows, an index the list does not have clears the selection.
        list->SetCurSel(index);
    }
    if (!valid) return -1;
    return index < 0 ? 0 : index;
}

void CVXListBoxField::WidenExtent(const CStr& text) {
    QWidget* widget = GetWindow();
    const QFontMetrics metrics(widget->font());
    const QString qtext = ToQString(text);
    int width = 0;
    if (platform::StyleOf(widget) & res::style::LBS_USETABSTOPS)
        width = metrics.boundingRect(QRect(), Qt::TextExpandTabs, qtext).width() + 2;
    else
        width = metrics.horizontalAdvance(qtext) + 3;
    if (width > m_horizontalExtent) m_horizontalExtent = width;
}

int CVXListBoxField::AddString(const CStr& text) {
    if (!List()) return -1;
    WidenExtent(text);
    return List()->AddString(ToQString(text));
}

int CVXListBoxField::InsertString(int index, const CStr& text) {
    if (!List()) return -1;
    WidenExtent(text);
    return List()->InsertString(index, ToQString(text));
}

int CVXListBoxField::ControlCount() const { return List() ? List()->GetCount() : 0; }

CStr CVXListBoxField::ControlText(int index) const { return List() ? FromQString(List()->GetText(index)) : CStr(); }

int CVXListBoxField::ControlFindExact(const CStr& text) const {
    return List() ? List()->FindStringExact(-1, ToQString(text)) : -1;
}

std::uintptr_t CVXListBoxField::ControlData(int index) const { return List() ? List()->GetItemData(index) : 0; }

void CVXListBoxField::SetControlData(int index, std::uintptr_t data) {
    if (List()) List()->SetItemData(index, data);
}

void CVXListBoxField::ClearControl() {
    if (List()) List()->ResetContent();
}

void CVXListBoxField::OnControlSelectionChanged() {
    if (!m_eventsEnabled || !List()) return;
    m_selectedIndex = List()->GetCaretIndex();
    TakeSelection();
    OnSelChange();
    FireListEvent(kEventSelChange, m_selectedIndex);
}

void CVXListBoxField::OnControlDoubleClicked() {
    if (!m_eventsEnabled || !List()) return;
    FireListEvent(kEventDoubleClick, List()->GetCaretIndex());
}

int CVXListBoxField::DeleteString(int index) {
    platform::ListBoxAdapter* list = List();
    return list ? list->DeleteString(index) : -1;
}
