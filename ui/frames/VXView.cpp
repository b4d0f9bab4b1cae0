#include "ui/frames/VXView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>

#include "ui/fields/VXField.h"
#include "ui/frames/VXTabField.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/frames/ViewMnemonicKeys.h"
#include "ui/frames/ViewTabOrder.h"

namespace {

constexpr int kMargin = 10;
constexpr int kNarrowGap = 10;

}  // namespace

CVXView::CVXView(CVXViewFrame* frame, int left, int top, int right, int bottom, int templateId)
    : QWidget(frame),
      CVXBaseView(templateId),
      CVXFrameInterface(frame),
      m_background(palette().color(QPalette::Button)) {
    QRect rect(left, top, right - left, bottom - top);
    if (frame && top == bottom && left == right) rect = frame->rect();
    setGeometry(rect);
    // The view window itself takes the focus only when the program gives it.
    setFocusPolicy(Qt::NoFocus);
    show();
    // A control's mnemonic is claimed before the window's shortcuts, the menu bar's letters too.
    m_keys = std::make_unique<CViewMnemonicKeys>(this);
    // A click or focus change into the view makes it the frame's active view.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this] { OnFocusChanged(QApplication::focusWidget()); });
}

CVXView::~CVXView() {
    disconnect(m_focusWatch);
    m_keys.reset();
    // The fields give their controls back before the controls go with the window.
    UnsubclassFields();
    m_currentField = nullptr;
    m_layout.clear();
}

// ---- The row of fields -----------------------------------------------------------------

bool CVXView::AddLayoutField(CVXField* field, int anchor) {
    if (!field || FindField(field->GetControlId())) return false;
    AddField(field);
    const LayoutEntry entry{field, anchor};
    const auto firstRight = std::find_if(m_layout.begin(), m_layout.end(),
                                         [](const LayoutEntry& e) { return e.anchor == kAnchorRight; });
    // A right-aligned field goes before the others on the right, so it is placed rightmost.
    if (anchor == kAnchorRight && firstRight != m_layout.end())
        m_layout.insert(firstRight, entry);
    else
        m_layout.push_back(entry);
    if (QWidget* control = field->GetWindow()) {
        // The view handles its buttons' mnemonics; a Qt shortcut of a button would also fire
        // from the frame's other views.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setShortcut(QKeySequence());
        // The view keeps the trailing tab stop last when a field comes after it.
        if (CVXField* trailing = FindField(kLastTabStopId); trailing && trailing->GetWindow())
            PlaceTabStop(this, trailing->GetWindow(), kLastTabStopId, false);
    }
    CheckAllControlSizes();
    LayoutFields();
    return true;
}

CVXField* CVXView::GetLayoutField(int index) const {
    if (index < 0 || index >= GetLayoutCount()) return nullptr;
    return m_layout[static_cast<std::size_t>(index)].field;
}

void CVXView::LayoutFields() {
    if (m_layout.empty()) return;
    CVXViewFrame* frame = GetFrame();
    if (frame && frame->GetSubWindow() && frame->GetSubWindow()->isMinimized()) return;
    const QRect client = rect();
    if (client.width() == 0 || client.height() == 0) return;

    int total = 0;
    bool spread = false;
    for (const LayoutEntry& entry : m_layout) {
        if (QWidget* control = entry.field->GetWindow()) {
            total += control->width();
            spread = spread || entry.anchor == kAnchorSpread;
        }
    }
    const int count = static_cast<int>(m_layout.size());
    const int room = client.width() - total - 2 * kMargin;
    int gap = count > 1 ? room / (count - 1) : room;
    if (room >= 0) {
        if (!spread) gap = std::min(gap, kNarrowGap);
    } else {
        // Wider than the view: the fields still start at both margins, side by side.
        gap = 0;
    }

    const int middle = client.height() / 2;
    int left = client.left() + kMargin;
    int right = client.left() + client.width() - kMargin;
    int previousX = 0;
    int previousWidth = 0;
    for (const LayoutEntry& entry : m_layout) {
        QWidget* control = entry.field->GetWindow();
        if (!control) continue;
        int width = control->width();
        const int height = control->height();
        int x = 0;
        if (entry.anchor == kAnchorRight) {
            x = right - width;
            right = x - gap;
        } else if (entry.anchor == kAnchorLeft || entry.anchor == kAnchorSpread) {
            x = left;
            left = x + width + gap;
        } else {
            // Any other anchor shares the place of the field before it.
            x = previousX;
            width = previousWidth;
        }
        control->setGeometry(x, middle - height / 2, width, height);
        previousX = x;
        previousWidth = width;
    }
    update();
}

void CVXView::OnViewSize(int, int, int) { LayoutFields(); }

void CVXView::EraseBackground(QPainter& painter) { painter.fillRect(rect(), m_background); }

void CVXView::AdjustMinMaxInfo(SMinMaxInfo& info) { ApplyTrackRects(GetMinTrackRect(), GetMaxTrackRect(), info); }

// ---- Window events ------------------------------------------------------------------------

void CVXView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EraseBackground(painter);
}

void CVXView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnViewSize(kSizeRestored, width(), height());
}

void CVXView::focusInEvent(QFocusEvent* event) {
    if (CVXViewFrame* frame = GetFrame()) frame->SetActiveView(this);
    QWidget::focusInEvent(event);
    FocusField();
}

void CVXView::OnFocusChanged(QWidget* now) {
    CVXViewFrame* frame = GetFrame();
    if (!now || (now != this && !isAncestorOf(now))) return;
    m_keys->Watch(now);
    if (frame) frame->SetActiveView(this);
}

void CVXView::keyPressEvent(QKeyEvent* event) {
    if (!m_keys->OnKeyPress(event)) QWidget::keyPressEvent(event);
}

// ---- Field view ---------------------------------------------------------------------------

QWidget* CVXView::GetWnd() const { return const_cast<CVXView*>(this); }

bool CVXView::ProcessMnemonic(QChar character) { return CVXBaseView::ProcessMnemonic(character); }

// ---- Hosted view --------------------------------------------------------------------------

bool CVXView::ActivateView() {
    FocusCurrentField();
    return true;
}

void CVXView::FocusFirstField() { m_currentField = GetFirstField(); }

void CVXView::FocusLastField() { m_currentField = GetLastField(); }

void CVXView::CreateTabStops() {
    if (!FindField(kFirstTabStopId)) InsertField(new CVXTabField(this, this, kFirstTabStopId, m_background), 0);
    if (!FindField(kLastTabStopId)) AddField(new CVXTabField(this, this, kLastTabStopId, m_background));
}

QWidget* CVXView::GetViewWindow() const { return GetWnd(); }

bool CVXView::AcceptsFocus() const { return !m_layout.empty(); }
