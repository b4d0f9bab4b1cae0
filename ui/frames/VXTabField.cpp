#include "ui/frames/VXTabField.h"

#include <QFocusEvent>
#include <QWidget>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "ui/fields/FieldOwner.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/frames/ViewTabOrder.h"

namespace {

// Notes how the focus reached the tab stop; it sees the focus event before the field does.
class FocusReasonFilter : public QObject {
public:
    explicit FocusReasonFilter(QObject* parent) : QObject(parent) {}
    Qt::FocusReason reason = Qt::OtherFocusReason;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) reason = static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
};

// WS_CHILD | WS_VISIBLE | WS_TABSTOP
constexpr std::uint32_t kTabStopStyle = 0x50010000u;

}  // namespace

CVXTabField::CVXTabField(IFieldOwner* owner, CVXFrameInterface* view, int controlId, const QColor& background)
    : CVXField(controlId), m_background(background), m_view(view) {
    m_owner = owner;
    if (owner && owner->GetWnd()) CreateWindow(owner->GetWnd());
}

CVXTabField::~CVXTabField() {
    UnsubclassWindow();
    delete m_window.data();
}

void CVXTabField::CreateWindow(QWidget* parent) {
    auto* window = new QWidget(parent);
    m_window = window;
    platform::SetControlInfo(window, m_controlId, platform::ControlClass::None, kTabStopStyle);
    platform::SetWindowText(window, QStringLiteral("TAB"));
    window->setFocusPolicy(Qt::TabFocus);
    // The background brush of the owner view, for whatever the empty window shows.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, m_background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // Empty: at the top left for the leading stop, at the bottom-right corner for the trailing.
    const bool leading = m_controlId == kLeadingTabStopId;
    const QRect client = parent->rect();
    window->setGeometry(leading ? QRect(0, 0, 0, 0) : QRect(client.right() + 1, client.bottom() + 1, 0, 0));
    window->show();
    PlaceTabStop(parent, window, m_controlId, leading);
    SubclassWindow(window);
    // Installed after the adapter's filter, so it runs first.
    auto* filter = new FocusReasonFilter(window);
    window->installEventFilter(filter);
    m_reasonFilter = filter;
}

bool CVXTabField::Attach(IFieldOwner*) { return m_window != nullptr; }

bool CVXTabField::IsActive() const { return false; }

void CVXTabField::OnSetFocus(QWidget*) {
    CVXViewFrame* frame = m_view ? m_view->GetFrame() : nullptr;
    if (!frame) return;
    // The focus is in this view now, whether the user clicked or tabbed into it.
    frame->SetActiveView(m_view);
    const Qt::FocusReason reason = m_reasonFilter ? static_cast<FocusReasonFilter*>(m_reasonFilter.data())->reason : Qt::TabFocusReason;
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        // Not a Tab: the frame's window was activated and Qt chose its first tab stop. The
        // focus belongs to the active view's current field instead.
        CVXFrameInterface* target = frame->GetActiveView() ? frame->GetActiveView() : m_view;
        target->ActivateView();
        return;
    }
    if (m_controlId == kTrailingTabStopId)
        frame->NextView();
    else
        frame->PreviousView();
}

void CVXTabField::OnKillFocus(QWidget*) {}

void CVXTabField::SetErrorState(bool, int, bool) {}

void CVXTabField::ShowErrorText() {}
