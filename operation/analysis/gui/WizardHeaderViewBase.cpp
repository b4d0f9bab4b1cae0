/*
 * Builds the label and the combo box of a header row and passes the user's choice on to the frame.
 * The entries are read once, in the constructor, so later additions to the frame do not appear in
 * the list. A choice runs from OnComboSelection through OnViewSelected to the frame's SelectView,
 * which calls SelectKey back on its header to bring the combo into line.
 */
#include "operation/analysis/gui/WizardHeaderViewBase.h"

#include <QFontMetrics>
#include <algorithm>
#include <memory>

#include "core/gui/QtText.h"
#include "operation/analysis/gui/WizardFrameBase.h"
#include "resources/StyleFlags.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/frames/DialogFonts.h"

namespace {

constexpr unsigned kViewLabel = 2029;

int HeaderHeight() { return 3 * GetDialogTextMetrics().height; }

// The label before the view list: a plain text, centred in its box as the list is (no border,
// not a tab stop).
constexpr std::uint32_t kLabelStyle =
    res::style::WS_CHILD | res::style::WS_VISIBLE | res::style::SS_CENTER | res::style::SS_CENTERIMAGE;

}  // namespace

CWizardHeaderViewBase::CWizardHeaderViewBase(CWizardFrameBase* wizardFrame)
    : CVXView(wizardFrame, 0, 0, wizardFrame->GetClientViewRect().right - wizardFrame->GetClientViewRect().left,
              HeaderHeight()),
      frame(wizardFrame) {
    // This is the overload for view objects, inherited by the frame, not the one that adds a named
    // entry.
    wizardFrame->AddView(this, 0);
    const QFontMetrics metrics(GetDialogFont());
    const CStr label(kViewLabel);
    const QSize labelSize = metrics.size(Qt::TextSingleLine, ToQString(label)) + QSize(16, 16);
    auto* text = AddLayoutField(std::make_unique<CVXStaticField>(this, QRect(QPoint(0, 0), labelSize), kLabelStyle, -1),
                                kAnchorLeft);
    if (text) text->SetText(label);
    int widest = 0;
    for (int i = 0; i < frame->GetViewCount(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(frame->GetViewCaption(i))));
    const int captionHeight = metrics.height();
    // The width is one and a half times the widest caption, 150 for 100 pixels. The height allows
    // two text lines per entry.
    const QRect comboRect(0, 0, widest * 3 / 2, frame->GetViewCount() * 2 * captionHeight);
    viewCombo = AddLayoutField(std::make_unique<CVXComboBoxField>(this, comboRect, 0, kViewCombo), kAnchorLeft);
    if (viewCombo) {
        for (int i = 0; i < frame->GetViewCount(); ++i)
            viewCombo->AddItemData(frame->GetViewCaption(i), static_cast<std::uint32_t>(frame->GetViewKey(i)));
        viewCombo->AddSelChangeHandler(this, &CWizardHeaderViewBase::OnComboSelection, kViewCombo, kViewCombo);
    }
    // Tab and Shift+Tab pass from the view list on to the page and the button bar.
    CreateTabStops();
}

CWizardHeaderViewBase::~CWizardHeaderViewBase() {
    // The frame deletes its header in its own destructor, so it can still be called here.
    if (frame) frame->RemoveView(this);
}

int CWizardHeaderViewBase::OnComboSelection(zEvent*) {
    // A missing combo or an empty choice becomes -1, which OnViewSelected ignores.
    const int index = viewCombo ? viewCombo->GetSelectedIndex() : -1;
    selection = index < 0 ? -1 : static_cast<int>(viewCombo->GetItemData(index));
    OnViewSelected();
    return 1;
}

void CWizardHeaderViewBase::OnViewSelected() {
    // Choosing the view already shown does nothing, so it is not created afresh.
    if (selection == -1 || selection == lastSelection) return;
    lastSelection = selection;
    frame->SelectView(selection);
}

void CWizardHeaderViewBase::SelectKey(int key) {
    for (int i = 0; i < frame->GetViewCount(); ++i) {
        if (frame->GetViewKey(i) != key) continue;
        // The position is stored here, while OnComboSelection stores the key; OnViewSelected can
        // compare them because keys equal positions. Setting both values makes a repeated choice
        // of this entry count as no change.
        selection = lastSelection = i;
        if (viewCombo) viewCombo->SetCurSel(i);
        return;
    }
}
