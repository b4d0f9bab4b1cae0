/*
 * Joins a data link to its physical layer and passes received frames up through a ring of slots. A
 * slot goes from free to filling to full and back to free: the layer fills at the write index and
 * the link releases at the read index, so frames come out in the order they came in. Handler and
 * layer point at each other, and the one destroyed first clears the other's pointer.
 */
#include "instrument/link/CommPhysical.h"

CCommPhysicalEvH::~CCommPhysicalEvH() { Detach(); }

void CCommPhysicalEvH::Attach(CCommPhysical* physical) {
    Detach();
    m_physical = physical;
    if (physical == nullptr) return;
    physical->SetHandler(this);
    m_attached = 1;
}

void CCommPhysicalEvH::Detach() {
    if (m_attached && m_physical != nullptr && m_physical->GetHandler() == this) m_physical->SetHandler(nullptr);
    m_attached = 0;
}

CCommPhysical::~CCommPhysical() {
    // A data link that outlives its layer must not reach back into it.
    if (m_handler != nullptr && m_handler->m_physical == this) {
        m_handler->m_attached = 0;
        m_handler->m_physical = nullptr;
    }
}

void CCommPhysical::DumpState(std::string&) const {}

std::uint8_t* CCommPhysical::ClaimReceiveSlot() {
    Slot& slot = m_ring[m_writeIndex];
    // Also refuses a second claim before the first is completed, since the write index moves on
    // completion only.
    if (slot.state != kFree) return nullptr;
    slot.state = kFilling;
    return slot.buffer;
}

void CCommPhysical::CompleteReceiveSlot(std::uint32_t length) {
    Slot& slot = m_ring[m_writeIndex];
    slot.state = kFull;
    slot.length = length < kSlotSize ? length : kSlotSize;
    // Moved on before the handler runs, which may release this very frame.
    m_writeIndex = (m_writeIndex + 1) % kSlotCount;
    if (m_handler != nullptr) m_handler->OnFrameReceived();
}

const std::uint8_t* CCommPhysical::GetFrame() const { return m_ring[m_readIndex].buffer; }

std::uint32_t CCommPhysical::GetFrameLength() const { return m_ring[m_readIndex].length; }

bool CCommPhysical::HasFrame() const { return m_ring[m_readIndex].state == kFull; }

void CCommPhysical::ReleaseFrame() {
    Slot& slot = m_ring[m_readIndex];
    // Releasing with nothing full (a link that lost count) must not run the indices apart.
    if (slot.state != kFull) return;
    slot.state = kFree;
    slot.length = 0;
    m_readIndex = (m_readIndex + 1) % kSlotCount;
    OnReceiveSlotFreed();
}

void CCommPhysical::AbandonReceiveSlot() {
    Slot& slot = m_ring[m_writeIndex];
    if (slot.state != kFilling) return;
    slot.state = kFree;
    slot.length = 0;
}
