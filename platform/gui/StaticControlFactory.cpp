// The "Static" class: text labels, filled rectangles, frames, etched lines and pictures.
#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/StaticIcon.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

using namespace res::style;

// The automatic fill paints with the Window colour, so the wanted role's colour is copied into it.
// The copy is taken once, when the widget is made.
QFrame* FilledRectangle(QPalette::ColorRole role, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    frame->setPalette(palette);
    return frame;
}

// A plain box frame is drawn in the WindowText colour, so the role's colour goes there; the inside
// stays unfilled.
QFrame* Outline(QPalette::ColorRole role, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, palette.color(role));
    frame->setPalette(palette);
    return frame;
}

// The masked type is a number, not a set of flags, so it is compared as a whole. A type other than
// left, centred or right still gets a label, left aligned and without wrapping.
QLabel* TextLabel(std::uint32_t style, QWidget* parent) {
    auto* label = new QLabel(parent);
    const std::uint32_t type = style & SS_TYPEMASK;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (type == SS_CENTER) horizontal = Qt::AlignHCenter;
    if (type == SS_RIGHT) horizontal = Qt::AlignRight;
    const Qt::Alignment vertical = (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(horizontal | vertical);
    // Windows wraps the text of left, centred and right statics at word boundaries.
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    return label;
}

}  // namespace

// Chooses the widget by the static's type, lays the border styles over it, then records the
// control's data and last of all sets the icon. Each branch of the switch makes a widget, so the
// code after it can use the pointer without a test.
QWidget* CreateStaticControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    QFrame* widget = nullptr;
    switch (style & SS_TYPEMASK) {
    case SS_BLACKRECT: widget = FilledRectangle(QPalette::WindowText, parent); break;
    case SS_GRAYRECT: widget = FilledRectangle(QPalette::Mid, parent); break;
    case SS_WHITERECT: widget = FilledRectangle(QPalette::Base, parent); break;
    case SS_BLACKFRAME: widget = Outline(QPalette::WindowText, parent); break;
    case SS_GRAYFRAME: widget = Outline(QPalette::Mid, parent); break;
    case SS_WHITEFRAME: widget = Outline(QPalette::Base, parent); break;
    case SS_ETCHEDHORZ:
        widget = new QFrame(parent);
        widget->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case SS_ETCHEDVERT:
        widget = new QFrame(parent);
        widget->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    case SS_ETCHEDFRAME:
        widget = new QFrame(parent);
        widget->setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case SS_ICON:
    case SS_BITMAP: {
        // An icon static shows the icon its text names; a bitmap's picture is set by its owner.
        auto* label = new QLabel(parent);
        label->setAlignment((style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    default:
        // Types without a case of their own, the text types among them, end here as labels.
        widget = TextLabel(style, parent);
        break;
    }
    // The first match wins: sunken, then the extended edges, then the plain border. The first two
    // replace a frame the type has already set, while the plain border is added just where there
    // is none. A black frame with WS_BORDER thus keeps its black box, but with SS_SUNKEN it
    // becomes a sunken panel.
    if (style & SS_SUNKEN)
        widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (control.exStyle.value & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
        widget->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else if ((style & WS_BORDER) && widget->frameShape() == QFrame::NoFrame)
        widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    widget->setFocusPolicy(Qt::NoFocus);
    SetControlInfo(widget, control.id, ControlClass::Static, style);
    // This must follow SetControlInfo: SetStaticIcon looks at the recorded class and style and
    // would otherwise ignore the widget without a word. A text of "#101" shows icon 101; a text
    // that names no icon leaves the label empty.
    if ((style & SS_TYPEMASK) == SS_ICON) SetStaticIcon(widget, LoadResourceIcon(control.text));
    return widget;
}

}  // namespace platform
