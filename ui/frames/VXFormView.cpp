#include "ui/frames/VXFormView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "resources/ResourceModule.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/FormViewScroller.h"
#include "ui/frames/VXTabField.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/frames/ViewMnemonicKeys.h"

namespace {

constexpr unsigned int kTemplateNotBuiltId = 1771;

void ReportTemplateNotBuilt(unsigned int templateId) {
    CLogMessage().Notice(CStr(LoadFormat(kTemplateNotBuiltId) % templateId), 1);
}

}  // namespace

// ---- Measuring a template ------------------------------------------------------------

SDialogTemplateSize GetDialogTemplateSize(const res::DialogTemplate& dialogTemplate) {
    // Built out of sight into a throw-away window; the controls must build as in the view.
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    if (!platform::BuildDialogTemplate(dialogTemplate, &host)) {
        ReportTemplateNotBuilt(dialogTemplate.id);
        return {};
    }
    return {host.width(), host.height(), true};
}

SDialogTemplateSize GetDialogTemplateSize(unsigned int templateId) {
    const res::DialogTemplate* dialogTemplate = res::FindDialog(templateId);
    if (!dialogTemplate) {
        ReportTemplateNotBuilt(templateId);
        return {};
    }
    return GetDialogTemplateSize(*dialogTemplate);
}

QSize GetDialogTemplateExtent(unsigned int templateId) {
    const SDialogTemplateSize size = GetDialogTemplateSize(templateId);
    return {size.width, size.height};
}

// ---- Creating the view --------------------------------------------------------------------

CVXFormView::CVXFormView(CVXViewFrame* frame, unsigned int templateId, int left, int top, int right, int bottom,
                         bool scrollable)
    : QWidget(frame), CVXBaseView(static_cast<int>(templateId)), CVXFrameInterface(frame), m_scrollable(scrollable) {
    const res::DialogTemplate* dialogTemplate = res::FindDialog(templateId);
    if (!dialogTemplate) ReportTemplateNotBuilt(templateId);
    Create(dialogTemplate, left, top, right, bottom);
}

CVXFormView::CVXFormView(CVXViewFrame* frame, const res::DialogTemplate& dialogTemplate, int left, int top,
                         int right, int bottom, bool scrollable)
    : QWidget(frame),
      CVXBaseView(static_cast<int>(dialogTemplate.id)),
      CVXFrameInterface(frame),
      m_scrollable(scrollable) {
    Create(&dialogTemplate, left, top, right, bottom);
}

void CVXFormView::Create(const res::DialogTemplate* dialogTemplate, int left, int top, int right, int bottom) {
    if (dialogTemplate) {
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
        if (!m_instance) ReportTemplateNotBuilt(dialogTemplate->id);
    }
    m_created = m_instance != nullptr;
    if (!m_created) {
        // No window: the object stays, out of sight, and keeps no settings.
        hide();
        return;
    }
    m_templateSize = size();
    // The rectangle as Windows takes it: right and bottom are outside.
    const bool empty = top == bottom && left == right;
    if (empty)
        setGeometry(0, 0, m_templateSize.width(), m_templateSize.height());
    else
        setGeometry(left, top, right - left, bottom - top);
    setFont(GetDialogFont());
    // A scrollable view scrolls over its template's size; any other shows no scroll bars.
    if (m_scrollable) m_scroller = std::make_unique<CFormViewScroller>(this, m_templateSize);
    // The dialog face colour behind the controls.
    m_background = palette().color(QPalette::Button);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, m_background);
    setPalette(colours);
    setAutoFillBackground(true);
    // The view window itself takes the focus only when the program gives it.
    setFocusPolicy(Qt::NoFocus);
    show();
    if (CVXViewFrame* frame = GetFrame()) {
        frame->SetStatusText(CStr());
        frame->AddFrameClosingHandler(this, &CVXFormView::OnFrameDestroyed, kFrameDestroyedId, kFrameDestroyedId);
    }
    // The template's controls claim their own mnemonics; the rest go on to the frame.
    m_keys = std::make_unique<CViewMnemonicKeys>(this);
    // A click or focus change into the view makes it the frame's active view.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { OnFocusChanged(QApplication::focusWidget()); });
}

CVXFormView::~CVXFormView() {
    // The widget's own destruction still moves the focus: this part is gone by then.
    disconnect(m_focusWatch);
    m_keys.reset();
    if (CVXViewFrame* frame = GetFrame()) frame->RemoveHandlers(this, kEventFrameClosing, kFrameDestroyedId);
    // Deleted directly: the fields give their controls back before the controls go. (A
    // derived view's hook cannot run from here; it ran already when the frame went.)
    if (m_created) UnsubclassFields();
    m_currentField = nullptr;
    m_scroller.reset();
    m_instance.reset();
}

QSize CVXFormView::GetTemplateSize() const { return m_templateSize; }

QPoint CVXFormView::GetScrollPosition() const { return m_scroller ? m_scroller->GetScrollPosition() : QPoint(); }

void CVXFormView::ScrollToPosition(QPoint position) {
    if (m_scroller) m_scroller->ScrollTo(position);
}

// ---- Window events ------------------------------------------------------------------------

int CVXFormView::OnFrameDestroyed(zEvent*) {
    RunDestroySteps();
    return 0;
}

void CVXFormView::RunDestroySteps() {
    if (m_destroySteps || !m_created) return;
    m_destroySteps = true;
    OnViewDestroy();
    UnsubclassFields();
}

void CVXFormView::OnFocusChanged(QWidget* now) {
    CVXViewFrame* frame = GetFrame();
    if (!now || !m_created || m_destroySteps || (now != this && !isAncestorOf(now))) return;
    m_keys->Watch(now);
    if (frame) frame->SetActiveView(this);
}

void CVXFormView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    OnViewMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void CVXFormView::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) OnViewLButtonDown(event->buttons(), event->modifiers(), at.x(), at.y());
}

void CVXFormView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) OnViewLButtonUp(event->buttons(), event->modifiers(), at.x(), at.y());
}

void CVXFormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_scroller) m_scroller->Update();
    OnViewSize(kSizeRestored, width(), height());
}

void CVXFormView::wheelEvent(QWheelEvent* event) {
    if (m_scroller && m_scroller->Wheel(event->angleDelta().y()))
        event->accept();
    else
        event->ignore();
}

void CVXFormView::focusInEvent(QFocusEvent* event) {
    if (CVXViewFrame* frame = GetFrame()) frame->SetActiveView(this);
    QWidget::focusInEvent(event);
    FocusField();
}

void CVXFormView::keyPressEvent(QKeyEvent* event) {
    // An Alt+key on the view itself: the view's own mnemonics first; what it does not take
    // goes on to the frame, which offers it to every view.
    if (m_keys && m_keys->OnKeyPress(event)) return;
    // Enter and Esc that no control took: the form's default and Cancel buttons, as in a dialog.
    if (auto* instance = platform::DialogTemplateInstance::FromHost(this); instance && instance->ProcessDialogKey(*event)) {
        event->accept();
        return;
    }
    event->ignore();
}

// ---- Laying the template out ----------------------------------------------------------------

QRect CVXFormView::MapDialogRect(const res::Rect& rect) const {
    return m_instance ? m_instance->MapDialogRect(rect) : QRect();
}

void CVXFormView::SetLayoutMinimum(QSize size) {
    m_layoutMinimum = size;
    if (m_scroller) m_scroller->SetTotal(size);
}

QSize CVXFormView::LaidOutSize() const {
    QSize room = size();
    if (m_scroller) {
        if (const QScrollBar* bar = m_scroller->VerticalBar(); bar && bar->isVisible()) room.rwidth() -= bar->width();
        if (const QScrollBar* bar = m_scroller->HorizontalBar(); bar && bar->isVisible())
            room.rheight() -= bar->height();
    }
    return room.expandedTo(m_layoutMinimum);
}

void CVXFormView::PlaceTemplateControl(int controlId, int anchors) {
    const res::DialogControl* control = m_instance ? m_instance->Template().FindControl(controlId) : nullptr;
    QWidget* window = m_instance ? m_instance->GetDlgItem(controlId) : nullptr;
    if (!control || !window || m_layoutMinimum.isEmpty()) return;
    const QSize extra = LaidOutSize() - m_templateSize;
    QRect rect = m_instance->MapDialogRect(control->rect);
    if (anchors & kStretchWidth) rect.setWidth(rect.width() + extra.width());
    if (anchors & kStretchHeight) rect.setHeight(rect.height() + extra.height());
    if (anchors & kFollowRight) rect.translate(extra.width(), 0);
    if (anchors & kFollowBottom) rect.translate(0, extra.height());
    window->setGeometry(rect.translated(-GetScrollPosition()));
}

void CVXFormView::OnViewMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void CVXFormView::OnViewLButtonDown(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void CVXFormView::OnViewLButtonUp(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void CVXFormView::OnViewDestroy() {}
void CVXFormView::OnViewSize(int, int, int) {}

void CVXFormView::AdjustMinMaxInfo(SMinMaxInfo& info) { ApplyTrackRects(GetMinTrackRect(), GetMaxTrackRect(), info); }

// ---- Field view ---------------------------------------------------------------------------

QWidget* CVXFormView::GetWnd() const { return m_created ? const_cast<CVXFormView*>(this) : nullptr; }

void CVXFormView::ShowMessage(const CStr& text) {
    if (CVXViewFrame* frame = GetFrame()) frame->SetStatusText(text);
}

void CVXFormView::OnFieldError(CVXField*) {
    if (CVXViewFrame* frame = GetFrame()) frame->SetViewError(HasActiveError(), this);
}

void CVXFormView::OnFieldErrorCleared(CVXField*) {
    if (CVXViewFrame* frame = GetFrame()) frame->SetViewError(HasActiveError(), this);
}

bool CVXFormView::HasFields() const {
    if (m_fields.empty()) return false;
    std::vector<const CVXField*> fields;
    fields.reserve(m_fields.size());
    for (const FieldEntry& entry : m_fields) fields.push_back(entry.field.get());
    return !HoldsOnlyTabStops(fields);
}

bool CVXFormView::ProcessMnemonic(QChar character) { return CVXBaseView::ProcessMnemonic(character); }

// ---- Hosted view --------------------------------------------------------------------------

bool CVXFormView::ActivateView() {
    if (!m_created) return false;
    FocusCurrentField();
    return true;
}

void CVXFormView::FocusFirstField() { m_currentField = GetFirstField(); }

void CVXFormView::FocusLastField() { m_currentField = GetLastField(); }

void CVXFormView::CreateTabStops() {
    if (!FindField(kFirstTabStopId))
        InsertField(new CVXTabField(this, this, kFirstTabStopId, m_background), 0);
    if (!FindField(kLastTabStopId)) AddField(new CVXTabField(this, this, kLastTabStopId, m_background));
}

QWidget* CVXFormView::GetViewWindow() const { return GetWnd(); }

bool CVXFormView::AcceptsFocus() const { return HasFields(); }
