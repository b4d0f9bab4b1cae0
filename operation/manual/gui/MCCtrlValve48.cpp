/*
 * Sends each valve operation to the manual channel, choosing the degas or the analysis call by a
 * flag fixed at construction. No operation here touches the widget's state, so the picture changes
 * only when somebody sets the state from a reading.
 */
#include "operation/manual/gui/MCCtrlValve48.h"

#include "instrument/channels/CommManual.h"

CMCCtrlValve48::CMCCtrlValve48(CCommManual* channel, std::int16_t kind, char character, bool degas)
    : CMCCtrlValve(kind, 1, character), degas(degas ? 1 : 0), channel(channel)
{
}

void CMCCtrlValve48::Open()
{
    // Without a channel the operation does nothing.
    if (!channel) return;
    if (degas) channel->OpenDegasValve(index);
    else channel->OpenValve(index);
}

void CMCCtrlValve48::Close()
{
    if (!channel) return;
    if (degas) channel->CloseDegasValve(index);
    else channel->CloseValve(index);
}

void CMCCtrlValve48::ThirdAction()
{
    if (!channel) return;
    if (degas) channel->ThirdDegasValveAction(index);
    else channel->ThirdValveAction(index);
}

CMCControl* CMCCtrlValve48::Clone(QPoint where, char parameter)
{
    auto* clone = new CMCCtrlValve48(channel, kind, character, degas != 0);
    PlaceClone(clone, where, parameter);
    return clone;
}
