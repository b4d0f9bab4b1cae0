#pragma once
// The in-process loopback physical layer of the demo mode: two layers are each other's
// peer, and a frame sent on one reaches the other's receive ring through a message posted
// to the main window (so delivery happens later, from the message loop, as over a wire).

#include <cstdint>

#include "instrument/link/CommPhysical.h"
#include "platform/Messages.h"

class CCommPhysicalLocalBase : public CCommPhysical {
public:
    // The message numbers of loopback layers; a layer made when all are taken gets the
    // overflow number and reserves nothing.
    static constexpr UINT kFirstMessage = 1524;
    static constexpr UINT kLastMessage = 1543;
    static constexpr UINT kOverflowMessage = 3068;

    explicit CCommPhysicalLocalBase(CCommPhysicalLocalBase* peer = nullptr);
    ~CCommPhysicalLocalBase() override;

    void SetPeer(CCommPhysicalLocalBase* peer) { m_peer = peer; }
    CCommPhysicalLocalBase* GetPeer() const { return m_peer; }
    UINT GetMessageNumber() const { return m_message; }

    bool NoCompression() const override { return true; }
    bool NoChecksum() const override { return true; }
    bool IsLocal() const override { return true; }
    // Keeps the pieces (not copied: the caller keeps them until the send completes) and
    // posts the delivery.
    void SendFrame(const std::uint8_t* header, std::uint32_t headerLength, const std::uint8_t* transport,
                   std::uint32_t transportLength, const std::uint8_t* data, std::uint32_t dataLength) override;
    // A posted frame not yet delivered is dropped, and no completion follows.
    void ResetSend() override;

    // The posted delivery: copies the pending frame into the peer's ring, then completes
    // the send. When the peer's ring is full the frame waits, uncompleted, until the peer
    // frees a slot: the link counts the loopback as reliable and never sends it again.
    void Deliver(UINT message);
    // What the main frame calls for a posted loopback message: the layer named by the
    // message's parameter gets it, unless that layer no longer exists.
    static void DeliverPosted(UINT message, LPARAM pending);

protected:
    // The peer's frame waiting for this ring gets its delivery posted again.
    void OnReceiveSlotFreed() override;

private:
    CCommPhysicalLocalBase* m_peer;
    const std::uint8_t* m_pieces[3] = {};
    std::uint32_t m_lengths[3] = {};
    std::uint8_t m_cancelled = 0;
    bool m_pending = false;
    bool m_waitingForSlot = false;
    UINT m_message;
};
