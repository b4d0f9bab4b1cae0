/*
 * Carries a frame from one layer to its peer inside the process. SendFrame keeps pointers to the
 * three pieces and posts a message; DeliverPosted looks the layer up among the live ones, and
 * Deliver copies the pieces into the peer's ring and reports the send complete. When that ring is
 * full the frame stays pending, and the peer posts its delivery again on freeing a slot.
 */
#include "instrument/link/CommPhysicalLocal.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/WindowHandles.h"

namespace {

constexpr UINT kNumberCount = CCommPhysicalLocalBase::kLastMessage - CCommPhysicalLocalBase::kFirstMessage + 1;

bool* NumberTaken() {
    static bool taken[kNumberCount] = {};
    return taken;
}

// The live layers: a posted delivery whose layer is gone finds nothing here.
std::vector<CCommPhysicalLocalBase*>& LiveLayers() {
    static std::vector<CCommPhysicalLocalBase*> layers;
    return layers;
}

// Gives out the lowest free number. Once all 20 are taken, further layers share the overflow
// number, and the pointer sent with the message tells them apart.
UINT TakeNumber() {
    bool* taken = NumberTaken();
    for (UINT i = 0; i < kNumberCount; ++i) {
        if (!taken[i]) {
            taken[i] = true;
            return CCommPhysicalLocalBase::kFirstMessage + i;
        }
    }
    return CCommPhysicalLocalBase::kOverflowMessage;
}

} // namespace

CCommPhysicalLocalBase::CCommPhysicalLocalBase(CCommPhysicalLocalBase* peer) : m_peer(peer), m_message(TakeNumber()) {
    LiveLayers().push_back(this);
}

CCommPhysicalLocalBase::~CCommPhysicalLocalBase() {
    // The overflow number was never reserved and would index far outside the table: 3068 - 1524 =
    // 1544, with 20 entries.
    if (m_message >= kFirstMessage && m_message <= kLastMessage) NumberTaken()[m_message - kFirstMessage] = false;
    auto& layers = LiveLayers();
    layers.erase(std::remove(layers.begin(), layers.end(), this), layers.end());
    if (m_peer != nullptr && m_peer->m_peer == this) m_peer->m_peer = nullptr;
}

void CCommPhysicalLocalBase::SendFrame(const std::uint8_t* header, std::uint32_t headerLength,
                                       const std::uint8_t* transport, std::uint32_t transportLength,
                                       const std::uint8_t* data, std::uint32_t dataLength) {
    m_pieces[0] = header;
    m_pieces[1] = transport;
    m_pieces[2] = data;
    m_lengths[0] = headerLength;
    m_lengths[1] = transportLength;
    m_lengths[2] = dataLength;
    m_cancelled = 0;
    m_pending = true;
    m_waitingForSlot = false;
    platform::PostMessage(platform::GetMainWnd(), m_message, 0, reinterpret_cast<LPARAM>(this));
}

void CCommPhysicalLocalBase::ResetSend() {
    m_cancelled = 1;
    m_pending = false;
    m_waitingForSlot = false;
}

void CCommPhysicalLocalBase::Deliver(UINT message) {
    // One delivery per frame: a second posted message for the same frame finds nothing.
    if (m_cancelled || !m_pending || message != m_message) return;
    if (m_peer != nullptr) {
        std::uint8_t* slot = m_peer->ClaimReceiveSlot();
        if (slot == nullptr) {
            m_waitingForSlot = true;
            return;
        }
        m_pending = false;
        m_waitingForSlot = false;
        std::uint32_t length = 0;
        for (int i = 0; i < 3; ++i) {
            // Cuts the frame off at kMaxFrame: pieces of 10, 4 and 1030 bytes are copied as 10, 4
            // and 1020.
            const std::uint32_t piece = std::min(m_lengths[i], kMaxFrame - length);
            if (piece != 0) std::memcpy(slot + length, m_pieces[i], piece);
            length += piece;
        }
        m_peer->CompleteReceiveSlot(length);
    }
    // Without a peer the frame is lost but still counts as sent, so the link is not left waiting.
    m_pending = false;
    if (GetHandler() != nullptr) GetHandler()->OnSendComplete();
}

void CCommPhysicalLocalBase::OnReceiveSlotFreed() {
    // Posted rather than delivered here: the slot is freed inside the link's own frame
    // handling, which must not be re-entered.
    if (m_peer == nullptr || !m_peer->m_waitingForSlot) return;
    // Cleared first, so that a second slot freed before the delivery runs posts no second message.
    m_peer->m_waitingForSlot = false;
    platform::PostMessage(platform::GetMainWnd(), m_peer->m_message, 0, reinterpret_cast<LPARAM>(m_peer));
}

void CCommPhysicalLocalBase::DeliverPosted(UINT message, LPARAM pending) {
    const auto& layers = LiveLayers();
    // The posted pointer is only compared here; it is followed once it is known to be a live
    // layer.
    const auto found = std::find(layers.begin(), layers.end(), reinterpret_cast<CCommPhysicalLocalBase*>(pending));
    if (found != layers.end()) (*found)->Deliver(message);
}
