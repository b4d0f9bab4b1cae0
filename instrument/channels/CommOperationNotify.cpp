#include "instrument/channels/CommOperationNotify.h"

#include "instrument/channels/CommOperation.h"

CCommOperationNotify::~CCommOperationNotify() { Detach(); }

void CCommOperationNotify::Attach(CCommOperation* channel)
{
    if (channel == nullptr || m_channel == channel) return;
    Detach();
    channel->AddObserver(this);
}

void CCommOperationNotify::Detach()
{
    if (m_channel != nullptr) m_channel->RemoveObserver(this);
}
