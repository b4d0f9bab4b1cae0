/*
 * Runs a wizard's bar of four buttons along the bottom of a frame. The constructor enters the view
 * in the frame, builds the buttons and takes their captions and states from the wizard handler;
 * the destructor undoes the ties to handler, host and frame. A click goes to the handler by button
 * index, but a forward click first lets the frame's other visible views refuse it because of a
 * field in error. The update methods read the handler again, so its state must change before they
 * are called.
 */
#include "ui/wizard/WizzardButtonView.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardHostFrame.h"
#include "ui/wizard/WizzardPlaces.h"

namespace {

// Added once to the bar's common button size, but on both sides of a caption in FitToCaption.
constexpr int kButtonPadding = 8;
constexpr int kBarPadding = 8;  // above and below the buttons
// The order in which the bar picks its default button: forward first.
constexpr int kDefaultOrder[] = {1, 0, 2, 3};

// The bar's first place: the width of the frame, along its bottom edge.
QRect InitialRect(const CVXViewFrame* frame) {
    // In a frame 600 high, a bar of 40 starts at 560. A frame lower than the bar gives top 0, and
    // a missing frame still gives a width of 1.
    const int height = CWizzardButtonView::BarHeight();
    const int frameWidth = frame ? frame->width() : 0;
    const int frameHeight = frame ? frame->height() : 0;
    return QRect(0, std::max(0, frameHeight - height), std::max(frameWidth, 1), height);
}

// A button as wide as its caption needs, and never narrower than the bar's button size: a
// caption a wizard sets for one of its states ("Cancel Analysis...") is read whole.
void FitToCaption(CVXButtonField& button) {
    for (QWidget* control : button.GetControls()) {
        if (!control) continue;
        QString caption = control->property("text").toString();
        // The mnemonic mark is not drawn as a character, so it must not count towards the width.
        caption.remove(QLatin1Char('&'));
        // A caption 100 pixels wide needs 116. Since the width is worked out afresh each time, a
        // shorter caption lets the button shrink again, down to the common size.
        const int need = QFontMetrics(control->font()).horizontalAdvance(caption) + 2 * kButtonPadding;
        control->resize(std::max(CWizzardButtonView::ButtonSize().width(), need), control->height());
    }
}

}  // namespace

// Measured from the dialog font, so the buttons and the bar's height follow the font instead of a
// fixed pixel size.
QSize CWizzardButtonView::ButtonSize() {
    const QFontMetrics metrics(GetDialogFont());
    return QSize(metrics.horizontalAdvance(QStringLiteral("HHHHHHHH")) + kButtonPadding,
                 metrics.height() + kButtonPadding);
}

int CWizzardButtonView::BarHeight() { return ButtonSize().height() + 2 * kBarPadding; }

CWizzardButtonView::CWizzardButtonView(CVXViewFrame* frame, CWizzardHandler* wizard)
    : CWizzardButtonView(frame, wizard, InitialRect(frame)) {}

// Works without a frame, when the view is entered nowhere, and without a wizard, when the captions
// are empty and all buttons stay hidden.
CWizzardButtonView::CWizzardButtonView(CVXViewFrame* frame, CWizzardHandler* wizard, const QRect& rect)
    : CVXView(frame, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()),
      m_wizard(wizard) {
    if (frame) AddWizzardView(*frame, this, kButtonBarPlace);
    const QRect buttonRect(QPoint(0, 0), ButtonSize());
    for (int i = 0; i < 4; ++i) {
        const int id = kFirstButtonId + i;
        const CStr caption = m_wizard ? m_wizard->GetButtonText(i) : CStr();
        // A refused field comes back as null and leaves a null slot, which is why users of
        // GetButton check its result. The first two buttons are anchored left, the others right.
        auto* button = AddLayoutField(std::make_unique<CVXButtonField>(this, buttonRect, 0, caption, id),
                                      i < 2 ? kAnchorLeft : kAnchorRight);
        if (button) {
            button->AddClickHandler(this, &CWizzardButtonView::OnButtonClick, static_cast<std::uint32_t>(id));
            FitToCaption(*button);
        }
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    CreateTabStops();
    // Needs m_buttons filled, since it finds each button there.
    for (int i = 0; i < 4; ++i) UpdateButtonVisible(i);
    CheckAllControlSizes();
}

CWizzardButtonView::~CWizzardButtonView() {
    if (m_wizard) m_wizard->ForgetButtonView(this);
    if (CVXViewFrame* frame = GetFrame()) {
        // The host is cleared only while it still names this bar, so a bar that has already
        // replaced it stays registered.
        if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame); host && host->GetWizzardButtonView() == this)
            host->SetWizzardButtonView(nullptr);
        frame->RemoveView(this);
    }
}

int CWizzardButtonView::OnButtonClick(zEvent* event) {
    // Subtracted in signed 64 bits: an id below kFirstButtonId gives a negative index, which the
    // range check turns away.
    const std::int64_t index = static_cast<std::int64_t>(event->id) - kFirstButtonId;
    if (index == kForwardButton && RefusedByStepEntries()) return 1;
    if (index >= 0 && index < 4 && m_wizard) m_wizard->OnButton(static_cast<int>(index));
    return 1;
}

bool CWizzardButtonView::RefusedByStepEntries() {
    CVXViewFrame* frame = GetFrame();
    if (!frame) return false;
    // Copied: a refusal's message box runs a loop in which views may come and go.
    const std::vector<CVXFrameInterface*> views = frame->GetViews();
    // Hidden views and the bar itself are passed over, so entries on a page that is not shown
    // cannot hold the wizard back.
    for (CVXFrameInterface* view : views) {
        auto* fields = dynamic_cast<CVXBaseView*>(view);
        if (!fields || fields == this || !view->GetViewWindow() || view->GetViewWindow()->isHidden()) continue;
        // Leaving at the first refusal shows one message only, and no copied pointer is used after
        // its box has run.
        if (fields->RefuseForFieldError(true)) return true;
    }
    return false;
}

CVXButtonField* CWizzardButtonView::GetButton(int index) const {
    return index >= 0 && index < 4 ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

void CWizzardButtonView::UpdateButtonEnabled(int index) {
    CVXButtonField* button = GetButton(index);
    if (!button) return;
    if (m_wizard && m_wizard->IsButtonActive(index)) {
        button->Enable();
        return;
    }
    // Done before disabling, so that a button that can no longer be used does not remain the
    // current field.
    if (button->HasFocus()) SetCurrentField(nullptr);
    button->Disable();
}

void CWizzardButtonView::UpdateButtonVisible(int index) {
    CVXButtonField* button = GetButton(index);
    if (!button) return;
    button->Show(m_wizard && m_wizard->IsButtonVisible(index));
    UpdateButtonEnabled(index);
}

void CWizzardButtonView::UpdateButtonText(int index) {
    CVXButtonField* button = GetButton(index);
    if (!button || !m_wizard) return;
    button->SetText(m_wizard->GetButtonText(index));
    // The new width must be set before LayoutFields places the buttons by it, and the size check
    // comes last to judge the final widths.
    FitToCaption(*button);
    LayoutFields();
    CheckAllControlSizes();
}

// With buttons 1 and 0 inactive, button 2 is chosen if it is active. When none is active the
// current field stays as it was.
void CWizzardButtonView::UpdateDefaultButton() {
    for (const int index : kDefaultOrder) {
        if (CVXButtonField* button = GetActiveButton(index)) {
            SetCurrentField(button);
            return;
        }
    }
}

// Asks the wizard rather than the button, so the answer holds even before UpdateButtonEnabled has
// caught up.
CVXButtonField* CWizzardButtonView::GetActiveButton(int index) const {
    CVXButtonField* button = GetButton(index);
    if (!button || !m_wizard || !m_wizard->IsButtonActive(index)) return nullptr;
    return button;
}

void CWizzardButtonView::NotifyWizzard(std::intptr_t first, std::intptr_t second) {
    if (m_wizard) m_wizard->OnFrameNotify(first, second);
}
