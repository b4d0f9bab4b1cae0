/*
 * Shows a two-state valve and lets a click, a menu command or a key operate it. The input handlers
 * go through the virtual Open, Close and ThirdAction, so a derived valve changes what an operation
 * does by overriding those three alone. The versions here write the state directly, and the
 * colour, the menu and the toggle all read that state.
 */
#include "operation/manual/gui/MCCtrlValve.h"

#include <QMenu>
#include <QPainter>
#include <string>

#include "core/gui/QtText.h"
#include "platform/gui/MenuBuilder.h"
#include "ui/frames/DialogFonts.h"

CMCCtrlValve::CMCCtrlValve(std::int16_t kind, std::int16_t menuKind, char character)
    : CMCCtrlBitmap(kind == 1 ? 1044 : 1045, 2, true, menuKind == 1 ? 3531 : 3530, 1046, true, 0), kind(kind),
      menuKind(menuKind)
{
    this->character = character;
    takesIndex = 1;
}

void CMCCtrlValve::Open() { state = 1; }
void CMCCtrlValve::Close() { state = 0; }
void CMCCtrlValve::ThirdAction() {}

QPoint CMCCtrlValve::GetLabelOffset() const
{
    if (kind == 1) return QPoint(size.width() - 3, 0);
    return QPoint(2 * size.width() / 3, -12);
}

COLORREF CMCCtrlValve::GetColour() const
{
    // Open wins over enabled: an open valve is green even when disabled.
    if (state == 1) return kGreen;
    return enabled ? kLightYellow : kWhite;
}

void CMCCtrlValve::Activate(CManualControlViewBase*)
{
    // Any state other than 1 counts as not open, so activating it opens the valve.
    if (state == 1) Close();
    else Open();
}

void CMCCtrlValve::OnMenuCommand(int commandId, CManualControlViewBase*)
{
    if (commandId == kOpenCommand) Open();
    else if (commandId == kCloseCommand) Close();
    else if (commandId == kThirdCommand) ThirdAction();
}

void CMCCtrlValve::PrepareMenu(QMenu& menu)
{
    // Only the operation that would change the state is offered: a closed valve has Open enabled
    // and Close greyed.
    platform::EnableMenuItem(&menu, kCloseCommand, state != 0);
    platform::EnableMenuItem(&menu, kOpenCommand, state != 1);
    platform::EnableMenuItem(&menu, kThirdCommand, true);
}

void CMCCtrlValve::OnKey(int key, Qt::KeyboardModifiers modifiers)
{
    // P works with or without Shift, but not with Alt or Ctrl held.
    if (key == Qt::Key_P && !(modifiers & (Qt::AltModifier | Qt::ControlModifier))) ThirdAction();
}

CStr CMCCtrlValve::GetLabelText() const
{
    return label.IsEmpty() ? CStr::FromUtf8(std::to_string(index)) : label;
}

void CMCCtrlValve::Draw(QPainter& painter)
{
    CMCCtrlBitmap::Draw(painter);
    painter.save();
    painter.setFont(GetCurrentDialogFont());
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    const QPoint at = position + GetLabelOffset();
    painter.drawText(QRect(at, QSize(64, 32)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     ToQString(GetLabelText()));
    painter.restore();
}

CMCControl* CMCCtrlValve::Clone(QPoint where, char parameter)
{
    auto* clone = new CMCCtrlValve(kind, menuKind, character);
    PlaceClone(clone, where, parameter);
    return clone;
}
