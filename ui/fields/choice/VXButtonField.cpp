#include "ui/fields/choice/VXButtonField.h"

#include <QPushButton>
#include <QRect>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/IconPushButton.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/WindowText.h"
#include "resources/StyleFlags.h"
#include "ui/fields/FieldOwner.h"

using namespace res::style;

namespace {
constexpr std::uint32_t kDefaultButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;  // 0x50010000

// An icon button's tooltip with its letter ("Suspend (Alt+P)"): the picture shows no letter.
constexpr unsigned kTooltipWithLetterId = 39604;

// The caption as a tooltip: the mnemonic's first '&' goes; a button that shows its picture
// names the letter it marked, which the picture does not show.
QString TooltipText(const CStr& caption, bool picture) {
    QString text = ToQString(caption);
    const qsizetype amp = text.indexOf(u'&');
    if (amp < 0) return text;
    text.remove(amp, 1);
    if (!picture || amp >= text.size() || text.at(amp) == u'&' || text.at(amp).isSpace()) return text;
    const QString letter = text.at(amp).toUpper();
    return ToQString(CStr(LoadFormat(kTooltipWithLetterId) % FromQString(text) % FromQString(letter)));
}

// An icon button shows the picture of its icon resource instead of its caption.
QPushButton* NewButton(QWidget* parent, unsigned int iconId) {
    if (iconId == 0) return new QPushButton(parent);
    auto* button = new platform::IconPushButton(parent);
    button->SetPicture(platform::LoadResourceIcon(iconId));
    return button;
}
}  // namespace

CVXButtonField::CVXButtonField(int controlId) : CVXField(controlId) {}

CVXButtonField::CVXButtonField(IFieldOwner* owner, int controlId) : CVXField(controlId) { Attach(owner); }

CVXButtonField::CVXButtonField(IFieldOwner* owner, int controlId, unsigned int iconId, std::uint32_t style)
    : CVXField(controlId) {
    QWidget* old = owner && owner->GetWnd() ? owner->GetDlgItem(controlId) : nullptr;
    if (!old) return;
    QPushButton* button = NewButton(old->parentWidget(), iconId);
    button->setText(old->property("text").toString());
    button->setGeometry(old->geometry());
    button->setFont(old->font());
    button->setVisible(!old->isHidden());
    button->setEnabled(old->isEnabled());
    // Keep the tab order: the new button takes the old one's place.
    QWidget::setTabOrder(old, button);
    const CStr caption = FromQString(button->text());
    platform::SetControlInfo(old, 0, platform::ControlClass::None, 0);
    old->hide();
    old->deleteLater();
    AttachCreated(owner, button, style | BS_PUSHBUTTON | (iconId ? BS_ICON : 0u), caption, iconId);
}

CVXButtonField::CVXButtonField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, const CStr& caption,
                               int controlId, unsigned int iconId)
    : CVXField(controlId) {
    if (!owner || !owner->GetWnd()) return;
    if (style == 0) style = kDefaultButtonStyle;
    if (iconId != 0) style |= BS_ICON;
    QPushButton* button = NewButton(owner->GetWnd(), iconId);
    // Through the window-text layer, so the caption's "&" stays the view's mnemonic and
    // does not become a Qt shortcut that other views of the frame would also trigger.
    platform::SetWindowText(button, ToQString(caption));
    button->setGeometry(rect);
    button->setFont(platform::DialogFont());
    button->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    button->setVisible((style & WS_VISIBLE) != 0);
    button->setEnabled((style & WS_DISABLED) == 0);
    AttachCreated(owner, button, style, caption, iconId);
}

void CVXButtonField::AttachCreated(IFieldOwner* owner, QPushButton* button, std::uint32_t style, const CStr& caption,
                                   unsigned int iconId) {
    platform::SetControlInfo(button, m_controlId, platform::ControlClass::Button, style);
    if (iconId != 0) {
        const auto* icon = qobject_cast<platform::IconPushButton*>(button);
        button->setToolTip(TooltipText(caption, icon && icon->ShowsPicture()));
    }
    if (!CVXField::Attach(owner)) return;
    SubclassWindow(button);
    ApplyState();
}

bool CVXButtonField::Attach(IFieldOwner* owner) { return AttachDlgControl(owner); }

void CVXButtonField::OnClicked() { Fire(static_cast<CVXField*>(this), kEventClick, m_controlId); }
