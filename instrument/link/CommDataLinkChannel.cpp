/*
 * Keeps a channel's own state and the link's table in step, so that Attach first gives up the old
 * place and the destructor leaves none behind.
 */
#include "instrument/link/CommDataLinkChannel.h"

#include "instrument/link/CommDataLink.h"
#include "instrument/link/LinkControlWord.h"

CCommDataLinkChannel::CCommDataLinkChannel(CCommDataLink* link, int number) {
    m_number = number >= 0 && number < static_cast<int>(datalink::kChannelCount) ? number : 0;
    if (link != nullptr) Attach(link, m_number);
}

CCommDataLinkChannel::~CCommDataLinkChannel() { Detach(); }

void CCommDataLinkChannel::Attach(CCommDataLink* link, int number) {
    Detach();
    m_number = number >= 0 && number < static_cast<int>(datalink::kChannelCount) ? number : 0;
    m_link = link;
    if (link == nullptr) return;
    link->SetChannel(m_number, this);
    m_attached = 1;
}

void CCommDataLinkChannel::Detach() {
    // Another channel may have taken this number since; its entry must stay.
    if (m_attached && m_link != nullptr && m_link->GetChannel(m_number) == this) m_link->SetChannel(m_number, nullptr);
    m_attached = 0;
}
