/*
 * Turns a template's control list into live widgets in one pass over the list, in template order.
 * Font and base units come first, because the pixel rectangles depend on them; each control is
 * then created, placed, given its text and styled before it is appended to the instance. Two
 * pieces of state run through the loop: the current radio group, dropped at a WS_GROUP control,
 * and the previous widget, which an up-down control may take as buddy. The tab order is chained
 * once the list is complete. The caller owns the returned instance.
 */
#include "platform/gui/DialogTemplateBuilder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

#include "platform/gui/ButtonControls.h"
#include "platform/gui/ControlFactory.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/ResourceText.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/UpDownControl.h"
#include "platform/gui/WindowText.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

using namespace res::style;

constexpr int kIconSize = 32;  // the size Windows gives an icon static without a size

void Place(const res::DialogControl& control, QWidget* widget, const DialogBaseUnits& units) {
    QRect rect = units.ToPixels(control.rect);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box's template height includes its dropped-down list; the closed box takes
        // the height its font needs, and the rest tells how many items the list shows.
        const int fieldHeight = combo->sizeHint().height();
        const int itemHeight = QFontMetrics(combo->font()).height() + 4;
        // With a template height of 100 pixels, a closed field of 22 and items of 17, (100 - 22) /
        // 17 shows 4 items. A template height no larger than the field would give 0 or less, so
        // the count is held at 1 or more.
        combo->setMaxVisibleItems(std::max(1, (rect.height() - fieldHeight) / itemHeight));
        rect.setHeight(fieldHeight);
    }
    if (ControlClassOf(widget) == ControlClass::Static && (control.style.value & SS_TYPEMASK) == SS_ICON &&
        control.rect.cx == 0 && control.rect.cy == 0)
        rect.setSize(QSize(kIconSize, kIconSize));
    widget->setGeometry(rect);
}

void SetInitialText(const res::DialogControl& control, QWidget* widget) {
    if (control.text.empty()) return;
    const std::uint32_t style = control.style.value;
    switch (ControlClassOf(widget)) {
    case ControlClass::Static: {
        const std::uint32_t type = style & SS_TYPEMASK;
        if (type == SS_ICON || type == SS_BITMAP) return;  // the text names the picture
        break;
    }
    case ControlClass::Button:
        if (style & (BS_ICON | BS_BITMAP)) return;
        break;
    // Template text for these classes is dropped and does not reach SetWindowText.
    case ControlClass::ListBox:
    case ControlClass::ListView:
    case ControlClass::ScrollBar:
    case ControlClass::UpDown:
    case ControlClass::Tab:
        return;
    default:
        break;
    }
    SetWindowText(widget, FromResourceText(control.text));
}

void ApplyWindowStyle(const res::DialogControl& control, QWidget* widget) {
    const std::uint32_t style = control.style.value;
    switch (ControlClassOf(widget)) {
    case ControlClass::Static:
    case ControlClass::GroupBox:
    case ControlClass::UpDown:
        widget->setFocusPolicy(Qt::NoFocus);
        break;
    case ControlClass::Custom:
        // A custom control that takes the focus at all takes it as the template says.
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::FocusPolicy(widget->focusPolicy() | Qt::TabFocus)
                                                        : Qt::ClickFocus);
        break;
    default:
        // Without WS_TABSTOP the control still takes the focus by mouse, and ChainTabOrder still
        // gives it a place, so it can become a tab stop later without a new chain.
        widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    }
    if (style & WS_DISABLED) widget->setEnabled(false);
    // An explicit hide keeps the control hidden when the host is shown later; a child merely not
    // yet shown would appear with its host.
    if (!(style & WS_VISIBLE)) widget->hide();
}

// UDS_AUTOBUDDY: the control before the up-down control is its buddy; UDS_ALIGNRIGHT and
// UDS_ALIGNLEFT put the arrows at the buddy's edge, narrowing the buddy by their width.
void AttachBuddy(const res::DialogControl& control, UpDownControl* upDown, QWidget* previous) {
    if (!previous || !HasStyle(control.style, "UDS_AUTOBUDDY", 0x0010)) return;
    upDown->SetBuddy(previous);
    const bool right = HasStyle(control.style, "UDS_ALIGNRIGHT", 0x0004);
    const bool left = HasStyle(control.style, "UDS_ALIGNLEFT", 0x0008);
    if (!right && !left) return;
    const QRect buddy = previous->geometry();
    // The arrows are never wider than the buddy, so the buddy's width cannot go negative. A buddy
    // at x 10, 100 wide, with 16-pixel arrows on the right becomes 84 wide and the arrows start at
    // x 94; on the left the arrows take x 10 and the buddy starts at 26.
    const int width = std::min(upDown->width(), buddy.width());
    const int buddyWidth = buddy.width() - width;
    if (right) {
        previous->setGeometry(buddy.x(), buddy.y(), buddyWidth, buddy.height());
        upDown->setGeometry(buddy.x() + buddyWidth, buddy.y(), width, buddy.height());
    } else {
        previous->setGeometry(buddy.x() + width, buddy.y(), buddyWidth, buddy.height());
        upDown->setGeometry(buddy.x(), buddy.y(), width, buddy.height());
    }
}

// Checking an automatic radio button moves its group's tab stop to it, so that Tab enters the
// group at the checked button.
QButtonGroup* NewRadioGroup(QWidget* host) {
    auto* group = new QButtonGroup(host);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton* toggled, bool checked) {
        // The button losing its check reports a toggle too. Ignoring it means that a group with
        // nothing checked keeps its last tab stop.
        if (!checked) return;
        for (QAbstractButton* button : group->buttons()) {
            const bool stop = button == toggled;
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
            const std::uint32_t style = StyleOf(button);
            // The stored style bits follow the focus policy, so code that reads StyleOf sees the
            // same tab stop as the keyboard does.
            SetStyleBits(button, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
        }
    });
    return group;
}

QString UnknownClassError(const res::DialogTemplate& dialogTemplate, const res::DialogControl& control) {
    return QStringLiteral("Dialog %1: control %2 has the unknown class \"%3\"")
        .arg(dialogTemplate.id)
        .arg(control.id)
        .arg(QString::fromLatin1(control.className.data(), static_cast<qsizetype>(control.className.size())));
}

}  // namespace

std::unique_ptr<DialogTemplateInstance> BuildDialogTemplate(const res::DialogTemplate& dialogTemplate, QWidget* host,
                                                            QString* error) {
    if (!host) return nullptr;
    const QFont font = TemplateFont(dialogTemplate.font, host->logicalDpiY());
    // Set before any control is made, so that the children inherit the font and the combo box size
    // hints read in Place are measured with it.
    host->setFont(font);
    const DialogBaseUnits units = DialogBaseUnits::OfFont(font);
    auto instance = std::make_unique<DialogTemplateInstance>(dialogTemplate, host, units);
    host->resize(units.ToPixelsX(dialogTemplate.rect.cx), units.ToPixelsY(dialogTemplate.rect.cy));
    if (!dialogTemplate.caption.empty()) host->setWindowTitle(FromResourceText(dialogTemplate.caption));

    QButtonGroup* radioGroup = nullptr;
    QWidget* previous = nullptr;
    for (const res::DialogControl& control : dialogTemplate.controls) {
        // The group ends here even if this control is no radio button or is skipped below. Other
        // controls without WS_GROUP between two radio buttons do not split their group.
        if (control.style.value & WS_GROUP) radioGroup = nullptr;
        QWidget* widget = CreateControl(control, host);
        if (!widget) {
            // A skipped control leaves `previous` as it was, so an up-down control after it would
            // take the last control really created as its buddy.
            if (dialogTemplate.style.value & DS_NOFAILCREATE) continue;
            if (error) *error = UnknownClassError(dialogTemplate, control);
            // Controls() returns a list of its own, so deleting the widgets does not disturb the
            // loop. Deleted buttons leave their groups, which is why the emptied groups can be
            // found and removed afterwards. The host keeps the font, size and caption already set.
            for (QWidget* made : instance->Controls()) delete made;
            for (QButtonGroup* group : host->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly))
                if (group->buttons().isEmpty()) delete group;
            return nullptr;
        }
        Place(control, widget, units);
        SetInitialText(control, widget);
        ApplyWindowStyle(control, widget);
        if (auto* radio = dynamic_cast<RadioButtonControl*>(widget); radio && radio->IsAutomatic()) {
            if (!radioGroup) radioGroup = NewRadioGroup(host);
            radioGroup->addButton(radio);
        }
        // Both rectangles must already be placed, since the arrows are fitted to the buddy's
        // current geometry.
        if (auto* upDown = qobject_cast<UpDownControl*>(widget)) AttachBuddy(control, upDown, previous);
        // Records the template's own WS_TABSTOP bit, which stays as it is when a radio group moves
        // its tab stop later.
        instance->Append(widget, control.id, (control.style.value & WS_TABSTOP) != 0);
        previous = widget;
    }
    instance->ChainTabOrder();
    return instance;
}

}  // namespace platform
