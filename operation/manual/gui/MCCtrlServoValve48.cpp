/*
 * Sends the servo valve's operations to the analyser in place of the generic ones. The degas flag
 * picks between two channel calls, of which only the analysis one takes a direction. State,
 * direction and target are stored by ShowState.
 */
#include "operation/manual/gui/MCCtrlServoValve48.h"

#include <QAction>
#include <QMenu>

#include "instrument/channels/CommManual.h"
#include "platform/gui/MenuBuilder.h"

// The degas flag is also passed on as dialog style 1, which gives the degas valve the target
// dialog without a direction choice.
CMCCtrlServoValve48::CMCCtrlServoValve48(CCommManual* channel, char character, std::uint32_t labelSide,
                                         std::uint32_t pictureType, bool degas)
    : CMCCtrlStdServoValve(character, labelSide, pictureType, degas ? 1 : 0), degas(degas ? 1 : 0), channel(channel)
{
}

void CMCCtrlServoValve48::SetTarget(std::uint8_t newDirection, double newTarget)
{
    if (!channel) return;
    if (degas) channel->SetDegasServo(true, newTarget);
    else channel->SetServo(true, newDirection != 0 ? 1 : 0, newTarget);
}

// The close command repeats the target and, for the analysis valve, the direction held now.
void CMCCtrlServoValve48::Close()
{
    if (!channel) return;
    if (degas) channel->SetDegasServo(false, target);
    else channel->SetServo(false, direction != 0 ? 1 : 0, target);
}

void CMCCtrlServoValve48::PrepareMenu(QMenu& menu)
{
    CMCCtrlStdServoValve::PrepareMenu(menu);
    // The item may sit in a submenu, so it is taken out of the menu that holds it before it is
    // deleted.
    if (QAction* third = platform::FindMenuAction(&menu, kThirdCommand)) {
        if (QMenu* holder = platform::FindMenuOf(&menu, kThirdCommand)) holder->removeAction(third);
        delete third;
    }
}

CMCControl* CMCCtrlServoValve48::Clone(QPoint where, char parameter)
{
    auto* clone = new CMCCtrlServoValve48(channel, character, labelSide, pictureType, degas != 0);
    PlaceClone(clone, where, parameter);
    return clone;
}

void CMCCtrlServoValve48::ShowState(std::uint16_t newState, std::uint8_t newDirection, double newTarget)
{
    state = newState;
    direction = newDirection;
    target = newTarget;
}
