// The "Edit" class: a single-line edit (QLineEdit) or, with ES_MULTILINE, a multi-line one
// (QPlainTextEdit).
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/EditBehaviour.h"
#include "platform/gui/StandardControls.h"
#include "resources/StyleFlags.h"

namespace platform {

using namespace res::style;

// Maps the style bits to widget settings once, at creation. The parent given to the constructor
// owns the result.
QWidget* CreateEditControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    const bool framed = (style & WS_BORDER) || (control.exStyle.value & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    QWidget* widget = nullptr;
    if (style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        // Lines wrap only if neither horizontal style is set; either one means that long lines
        // scroll sideways.
        const bool wraps = !(style & (WS_HSCROLL | ES_AUTOHSCROLL));
        edit->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // The bars follow the style bits alone, so they neither appear nor vanish as the text
        // grows.
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setReadOnly(style & ES_READONLY);
        // In a dialog, Tab moves on to the next control, as in a Windows edit.
        edit->setTabChangesFocus(true);
        // A QPlainTextEdit comes with a frame, so only the frameless case needs a change.
        if (!framed) edit->setFrameShape(QFrame::NoFrame);
        widget = edit;
    } else {
        auto* edit = new QLineEdit(parent);
        // Compared as a pair: if both bits are set, neither comparison matches and the text is
        // left-aligned.
        const std::uint32_t align = style & (ES_CENTER | ES_RIGHT);
        edit->setAlignment((align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignVCenter);
        edit->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        edit->setReadOnly(style & ES_READONLY);
        edit->setFrame(framed);
        widget = edit;
    }
    SetControlInfo(widget, control.id, ControlClass::Edit, style);
    // ES_NUMBER, the case styles and ES_WANTRETURN are not mapped to widget settings above; this
    // key filter carries them out.
    EditBehaviour::Install(widget);
    return widget;
}

}  // namespace platform
