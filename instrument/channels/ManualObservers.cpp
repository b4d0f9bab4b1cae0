#include "instrument/channels/CommManual.h"
#include "instrument/channels/ManualNotify.h"
#include "instrument/channels/ManualSnk.h"

CManualSnk::~CManualSnk() { Detach(); }

void CManualSnk::Attach(CCommManual* channel)
{
    if (channel == nullptr || channel == m_channel) return;
    Detach();
    channel->AddSink(this);
}

void CManualSnk::Detach()
{
    if (m_channel != nullptr) m_channel->RemoveSink(this);
}

void CManualSnk::Refresh()
{
    if (m_channel != nullptr) m_channel->RefreshSink(this);
}

CManualNotify::~CManualNotify() { Detach(); }

void CManualNotify::Attach(CCommManual* channel)
{
    if (channel == nullptr || channel == m_channel) return;
    Detach();
    channel->AddNotifier(this);
}

void CManualNotify::Detach()
{
    if (m_channel != nullptr) m_channel->RemoveNotifier(this);
}
