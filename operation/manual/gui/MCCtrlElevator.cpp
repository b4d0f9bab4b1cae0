/*
 * Turns clicks, menu commands and keys into the elevator's raise, lower and stop operations. Those
 * operations are virtual, so a derived elevator can replace what they do and keep the dispatch
 * here. In this class they only set the state, which in turn decides the colour, the enabled menu
 * items and what the next activation does.
 */
#include "operation/manual/gui/MCCtrlElevator.h"

#include <QMenu>

#include "platform/gui/MenuBuilder.h"

CMCCtrlElevator::CMCCtrlElevator(char character, std::uint16_t pictureId, std::int16_t menuId, std::int16_t cursorId)
    : CMCCtrlBitmap(pictureId ? pictureId : 1047, 5, true, menuId ? menuId : 3546, cursorId ? cursorId : 1048, true, 0)
{
    this->character = character;
    takesIndex = 1;
}

void CMCCtrlElevator::FourthOperation() {}
void CMCCtrlElevator::Raise() { state = kMovingUp; }
void CMCCtrlElevator::Lower() { state = kMovingDown; }
void CMCCtrlElevator::Stop() { state = kBetween; }

COLORREF CMCCtrlElevator::GetColour() const
{
    if (state == kMovingUp || state == kMovingDown) return kGreen;
    return enabled ? kLightYellow : kWhite;
}

// An activation reverses a resting elevator and stops a moving one. Between the ends it does
// nothing, as neither direction is implied.
void CMCCtrlElevator::Activate(CManualControlViewBase*)
{
    if (state == kDown) Raise();
    else if (state == kUp) Lower();
    else if (state == kMovingUp || state == kMovingDown) Stop();
}

void CMCCtrlElevator::OnMenuCommand(int commandId, CManualControlViewBase*)
{
    if (commandId == kRaiseCommand) Raise();
    else if (commandId == kLowerCommand) Lower();
    else if (commandId == kStopCommand) Stop();
    else if (commandId == kFourthCommand) FourthOperation();
}

void CMCCtrlElevator::PrepareMenu(QMenu& menu)
{
    // Between the ends both items are enabled, so the user picks the direction there.
    platform::EnableMenuItem(&menu, kRaiseCommand, state != kUp && state != kMovingUp);
    platform::EnableMenuItem(&menu, kLowerCommand, state != kDown && state != kMovingDown);
}

void CMCCtrlElevator::OnKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl must be held and Alt must not; Shift makes no difference.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return;
    if (key == Qt::Key_Up) Raise();
    else if (key == Qt::Key_Down) Lower();
}

CMCControl* CMCCtrlElevator::Clone(QPoint where, char parameter)
{
    auto* clone = new CMCCtrlElevator(character);
    PlaceClone(clone, where, parameter);
    return clone;
}
