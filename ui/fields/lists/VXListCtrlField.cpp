/*
 * Wires a report-style list view into the field framework: attaching sets the view up, and the
 * control's notifications then become field events or, for a header click, a sort through the
 * comparison given at construction. Event raising and sorting both depend on one flag, taken from
 * the control's enabled state at attach and changed afterwards through Enable. Calls that need the
 * view do nothing, or answer -1, while there is none.
 */
#include "ui/fields/lists/VXListCtrlField.h"

#include <QFontMetrics>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/ListViewAdapter.h"
#include "ui/events/Event.h"

namespace {
constexpr std::uint32_t kLvsSingleSel = 0x0004;
constexpr std::uint32_t kLvsShowSelAlways = 0x0008;
}  // namespace

CVXListCtrlField::CVXListCtrlField(int controlId, int multiSelect, CompareFunc compare)
    : CVXField(controlId), m_compare(compare), m_multiSelect(multiSelect) {}

CVXListCtrlField::~CVXListCtrlField() = default;

// Null before attach, and also when the attached control is of another kind, so callers test the
// result.
platform::ListViewAdapter* CVXListCtrlField::ListView() const {
    return dynamic_cast<platform::ListViewAdapter*>(GetControl());
}

bool CVXListCtrlField::Attach(IFieldOwner* owner) {
    // A second attach leaves the control, its font and the event flag as they are.
    if (GetWindow()) return true;
    if (!AttachDlgControl(owner)) return false;
    QWidget* widget = GetWindow();
    platform::ListViewAdapter* view = ListView();
    if (view) {
        view->SetFullRowSelect(true);
        if (!m_multiSelect) {
            view->SetSingleSelection(true);
            platform::SetStyleBits(widget, platform::StyleOf(widget) | kLvsSingleSel | kLvsShowSelAlways);
        }
    }
    // An enabling asked for before attach has no lasting effect: the dialog control decides.
    m_eventsEnabled = widget->isEnabled();
    // InsertColumn measures with this font, so columns inserted after attach fit the dialog font.
    widget->setFont(platform::DialogFont());
    return true;
}

void CVXListCtrlField::Enable(bool enable) { m_eventsEnabled = enable; }

int CVXListCtrlField::InsertColumn(int index, const CStr& title, int widthChars) {
    platform::ListViewAdapter* view = ListView();
    if (!view) return -1;
    const int width = QFontMetrics(GetWindow()->font()).horizontalAdvance(QLatin1Char('H')) * widthChars;
    return view->InsertColumn(index, ToQString(title), width);
}

void CVXListCtrlField::ClearSelection(int index) {
    if (platform::ListViewAdapter* view = ListView()) view->ClearSelection(index);
}

void CVXListCtrlField::OnKeyReleased(int) {}

void CVXListCtrlField::OnControlClicked() {
    if (m_eventsEnabled) Fire(GetWindow(), kEventClick, static_cast<std::uint32_t>(m_controlId), 0);
}

void CVXListCtrlField::OnControlRightClicked() {
    if (m_eventsEnabled) Fire(GetWindow(), kEventClick, static_cast<std::uint32_t>(m_controlId), 0);
}

void CVXListCtrlField::OnControlDoubleClicked() {
    if (m_eventsEnabled) Fire(GetWindow(), kEventDoubleClick, static_cast<std::uint32_t>(m_controlId), 0);
}

void CVXListCtrlField::OnControlSelectionChanged() {
    platform::ListViewAdapter* view = ListView();
    if (!m_eventsEnabled || !view) return;
    // One event for every item that changed into the selected state; a deselection has none.
    const int count = static_cast<int>(view->NewlySelectedItems().size());
    // The count is fixed before the first event, so a handler that changes the selection does not
    // alter how many events this round raises.
    for (int i = 0; i < count; ++i) Fire(GetWindow(), kEventSelChange, static_cast<std::uint32_t>(m_controlId), 0);
}

void CVXListCtrlField::OnControlColumnClicked(int column) {
    platform::ListViewAdapter* view = ListView();
    if (!m_eventsEnabled || !view) return;
    // The old mark goes before the new one is set, so two columns are not marked at once.
    if (m_sortColumn >= 0) view->SetSortMark(m_sortColumn, 0);
    if (!m_compare || view->GetItemCount() < 3) return;
    m_sortAscending = column != m_sortColumn ? true : !m_sortAscending;
    m_sortColumn = column;
    view->SetSortMark(column, m_sortAscending ? +1 : -1);
    // The added 1 gives column 0 a sign too. A first click on column 2 passes 3, a second click on
    // it -3.
    const LPARAM param = m_sortAscending ? column + 1 : -(column + 1);
    const CompareFunc compare = m_compare;
    view->SortItems([compare, param](quintptr a, quintptr b) {
        return compare(static_cast<LPARAM>(a), static_cast<LPARAM>(b), param);
    });
}

// Forwarded even while the events are off, unlike the click and selection handlers.
void CVXListCtrlField::OnControlKeyUp(int virtualKey) { OnKeyReleased(virtualKey); }
