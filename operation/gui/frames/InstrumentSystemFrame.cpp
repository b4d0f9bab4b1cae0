#include "operation/gui/frames/InstrumentSystemFrame.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QStatusBar>

#include "app/mainframe/MainFrameBase.h"
#include "core/text/Str.h"
#include "operation/frames/InstrumentFrameLayout.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/views/VXBaseView.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/frames/WindowKeyboard.h"
#include "ui/wizard/WizzardPlaces.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr int kDefaultStatusBarHeight = 23;

QRect ToQRect(const SInstrumentFrameRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

int StatusBarHeight()
{
    CMainFrameBase* main = CMainFrameBase::FromMainWindow();
    return main != nullptr ? main->GetStatusBarSize().height() : kDefaultStatusBarHeight;
}

// Posts a click to the wizard button when it is shown and enabled; false when it is not.
bool PostClick(CWizzardButtonView* bar, int index)
{
    CVXButtonField* button = bar != nullptr ? bar->GetActiveButton(index) : nullptr;
    auto* widget = button != nullptr ? qobject_cast<QAbstractButton*>(button->GetWindow()) : nullptr;
    if (widget == nullptr || !widget->isEnabled()) return false;
    QMetaObject::invokeMethod(widget, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
}

QWidget* WindowOf(CVXFrameInterface* view) { return view != nullptr ? view->GetViewWindow() : nullptr; }

} // namespace

CInstrumentSystemFrame::CInstrumentSystemFrame(CInstrumentControllerBase* controller) : m_controller(controller)
{
    CreateFrame();
}

CInstrumentSystemFrame::~CInstrumentSystemFrame()
{
    if (m_controller != nullptr) m_controller->OnFrameDestroyed(this);
}

bool CInstrumentSystemFrame::CreateViews()
{
    if (m_controller != nullptr) m_controller->OnFrameCreated(this);
    // The header, the page, the button bar and the status view keep these places whatever
    // order they are made in: the keyboard goes through the views in this order.
    for (int i = 0; i < kViewPlaces; ++i) ReservePlace();
    m_viewRect = {};
    return true;
}

void CInstrumentSystemFrame::OnViewErrorChanged(bool hasError, CVXFrameInterface* view)
{
    if (m_buttonView != nullptr)
        m_buttonView->NotifyWizzard(hasError ? 1 : 0, reinterpret_cast<std::intptr_t>(view));
}

void CInstrumentSystemFrame::SetViewError(bool hasError, CVXFrameInterface* view) { OnViewErrorChanged(hasError, view); }

SWizzardViewRect CInstrumentSystemFrame::GetViewRect() const
{
    return {m_viewRect.left, m_viewRect.top, m_viewRect.right, m_viewRect.bottom};
}

void CInstrumentSystemFrame::SetBottomViewHeight(int /*height*/) {}

void CInstrumentSystemFrame::SetWindowText(const CStr& text)
{
    const QString title = QString::fromUtf16(text.c_str(), static_cast<qsizetype>(text.GetLength()));
    setWindowTitle(title);
    if (QMdiSubWindow* window = GetSubWindow()) window->setWindowTitle(title);
}

void CInstrumentSystemFrame::OnClosing()
{
    // Closed by the user: the window stays closed at the next start.
    if (m_controller != nullptr) m_controller->DetachPlacement(false);
    CVXViewFrame::OnClosing();
}

bool CInstrumentSystemFrame::CanClose()
{
    if (PostClick(m_buttonView, 2)) return false;
    if (PostClick(m_buttonView, 3)) return false;
    return true;
}

void CInstrumentSystemFrame::OnDestroying()
{
    m_headerView = nullptr;
    CVXFrameInterface* client = m_clientView;
    CVXFrameInterface* status = m_statusView;
    m_clientView = nullptr;
    m_statusView = nullptr;
    m_buttonView = nullptr;
    delete client;
    delete status;
    // Open at program end: the window opens again at the next start.
    if (m_controller != nullptr) {
        m_controller->DetachPlacement(true);
        m_controller->OnFrameDestroyed(this);
    }
    // The controller has let go of the frame and may be gone before the deferred deletion
    // ends the frame: it is not called again.
    m_controller = nullptr;
    CVXViewFrame::OnDestroying();
}

void CInstrumentSystemFrame::OnFrameSize(int type, int cx, int cy)
{
    CVXViewFrame::OnFrameSize(type, cx, cy);
    m_minimized = type == kSizeMinimized;
    if (m_controller != nullptr) m_controller->UpdateTitle();
    if (type != kSizeRestored && type != kSizeMaximized) return;
    LayOut(cx, cy);
}

void CInstrumentSystemFrame::Relayout() { LayOut(width(), height()); }

void CInstrumentSystemFrame::LayOut(int cx, int cy)
{
    const SDialogTextMetrics& font = GetDialogTextMetrics();
    SInstrumentFrameParts parts;
    parts.lineHeight = 2 * (font.height + font.externalLeading);
    parts.width = cx;
    parts.height = cy;
    QWidget* status = WindowOf(m_statusView);
    parts.statusViewHeight = status != nullptr ? status->sizeHint().height() : -1;
    parts.hasButtonBar = m_buttonView != nullptr;
    parts.statusBarHeight = StatusBarHeight();
    const SInstrumentFrameLayout layout = LayOutInstrumentFrame(parts);

    if (QWidget* header = WindowOf(m_headerView)) header->setGeometry(ToQRect(layout.header));
    if (status != nullptr) status->setGeometry(ToQRect(layout.statusView));
    if (QWidget* bar = WindowOf(m_buttonView)) {
        bar->setGeometry(ToQRect(layout.buttonBar));
        if (GetStatusBar() == nullptr) CreateStatusBar(parts.statusBarHeight);
        GetStatusBar()->setGeometry(ToQRect(layout.statusBar));
    }
    m_viewRect = layout.view;
    if (auto* wizardView = dynamic_cast<CWizzardView*>(m_clientView))
        wizardView->MoveView(ToQRect(layout.view), true);
    else if (QWidget* client = WindowOf(m_clientView))
        client->setGeometry(ToQRect(layout.view));
    update();
}

void CInstrumentSystemFrame::OpenOnPage()
{
    const std::vector<CVXFrameInterface*>& views = GetViews();
    CVXFrameInterface* page = views.size() > kStepViewPlace ? views[kStepViewPlace] : nullptr;
    if (page == nullptr || !page->AcceptsFocus()) return;
    page->FocusFirstField();
    SetActiveView(page);
}

bool CInstrumentSystemFrame::OnEscape()
{
    return PostClick(m_buttonView, CWizzardHandler::kCancelButton);
}

void CInstrumentSystemFrame::OnFrameMDIActivate(bool activate)
{
    CVXViewFrame::OnFrameMDIActivate(activate);
    if (!activate) return;
    bool opening = false;
    if (!m_opened) {
        // A window just opened starts on its page's first control, not on the button bar
        // that its wizard made active first; later the window returns to where it was left.
        m_opened = true;
        OpenOnPage();
        opening = true;
    }
    CVXFrameInterface* active = GetActiveView();
    if (active != nullptr && active->AcceptsFocus()) {
        active->ActivateView();
        // Placed by the program, the keyboard's place is marked, a radio button's too.
        if (opening)
            window_keyboard::ShowKeyboardPlace(window_keyboard::KeyboardIn(WindowOf(active)));
        return;
    }
    if (QWidget* client = WindowOf(m_clientView); client != nullptr && m_clientView->AcceptsFocus()) {
        client->setFocus();
        return;
    }
    if (m_buttonView != nullptr) {
        m_buttonView->FocusCurrentField();
        return;
    }
    if (auto* header = dynamic_cast<CVXBaseView*>(m_headerView)) header->FocusCurrentField();
}
