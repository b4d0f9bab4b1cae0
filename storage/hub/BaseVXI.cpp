/*
 * Ties a participant's hub membership to its lifetime; the destructor skips a hub that went first,
 * because ~Hub has set m_hub to null.
 */
#include "storage/hub/BaseVXI.h"

#include "storage/hub/Hub.h"

CBaseVXI::CBaseVXI(Hub* hub) : m_hub(hub)
{
    if (m_hub)
        m_hub->Attach(this);
}

CBaseVXI::~CBaseVXI()
{
    if (m_hub) {
        m_hub->RemoveHolder(this);
        m_hub->Detach(this);
        m_hub = nullptr;
    }
}
