/*
 * Makes a monitor the observer of one link at a time, and on Detach gives that place up only if no
 * other monitor holds it.
 */
#include "instrument/link/CommMonitor.h"

#include "instrument/link/CommDataLink.h"

CCommMonitor::CCommMonitor(CCommDataLink* link) {
    if (link != nullptr) Attach(link);
}

CCommMonitor::~CCommMonitor() { Detach(); }

void CCommMonitor::Attach(CCommDataLink* link) {
    Detach();
    m_link = link;
    if (link == nullptr) return;
    link->SetMonitor(this);
    m_attached = 1;
}

void CCommMonitor::Detach() {
    if (m_attached && m_link != nullptr && m_link->GetMonitor() == this) m_link->SetMonitor(nullptr);
    m_attached = 0;
}
