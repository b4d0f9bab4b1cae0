#pragma once
// A data-link channel that carries whole messages, each with a one-byte id and any length.
// Outgoing messages wait in a bounded queue and leave in fragments of at most 1024 data
// bytes; incoming fragments are put together again and handed to the derived class. Over
// TCP the channel also has a terminal connection of its own; once a terminal connects,
// the link is in terminal mode and messages travel over the terminals instead.
//
// A message is sent from the caller's buffer without copying: the buffer stays the
// caller's, who frees it when OnMessageSent or OnMessageDropped names it. Every instrument
// channel derives from this class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "instrument/link/CommDataLinkChannel.h"
#include "instrument/link/TCPTermFE.h"

class CCommTransport : public CCommDataLinkChannel, public CTCPTermFE::CObserver {
public:
    static constexpr std::uint32_t kMaxFragmentData = 1024;
    static constexpr std::uint32_t kLongHeaderSize = 5;
    // 64 messages may wait; one entry of the ring always stays empty.
    static constexpr std::uint32_t kQueueEntries = 65;
    static constexpr std::uint16_t kTerminalBasePort = 51000;
    // The derived class is not asked for a buffer for a message announced longer than
    // this: the longest message of the analyser is a few hundred kilobytes, and a corrupt
    // length must not make a channel allocate gigabytes.
    static constexpr std::uint32_t kMaxReceiveBuffer = 16u * 1024u * 1024u;

    // Over a layer that is not local the channel gets its terminal to the analyser's
    // address, port 51000 + number, connecting at once or when the link comes up.
    // A channel made without terminal (the start-up channel) never gets one.
    CCommTransport(CCommDataLink* link, int number, bool connectNow, bool withTerminal = true);
    ~CCommTransport() override;

    // Message 0 without data: the poll of the manual, operation and script channels.
    void SendPoll();
    // Queues a message (or, in terminal mode, sends it over the terminal at once). When
    // 64 messages are waiting the message is dropped without any notice. A message given
    // without a buffer borrows one from AllocFragment.
    void Send(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);

    // The channel interface of the data link.
    void OnLinkReset() override;
    void OnFrameSent() override;
    void OnData(const std::uint8_t* data, std::uint32_t length) override;
    bool HasData() override;
    void GetFragment(const std::uint8_t*& header, std::uint32_t& headerLength, const std::uint8_t*& data,
                     std::uint32_t& dataLength) override;
    void DumpState(std::string& text) const override;
    void OnLinkUp() override;

    CTCPTermFE* GetTerminal() const { return m_terminal.get(); }
    bool IsConnectPending() const { return m_connectPending != 0; }
    // Messages waiting in the queue (handed out or not).
    std::uint32_t GetQueuedCount() const;
    bool IsReceiving() const { return m_receiving != 0; }
    // Received bytes thrown away because a fragment carried more than its message.
    std::uint64_t GetDiscardedBytes() const { return m_discardedBytes; }

protected:
    virtual void OnMessageSent(std::uint8_t /*id*/, const std::uint8_t* /*data*/, std::uint32_t /*length*/) {}
    virtual void OnMessageDropped(std::uint8_t /*id*/, const std::uint8_t* /*data*/, std::uint32_t /*length*/) {}
    // A buffer for a message queued without one; the transport gives it back through
    // FreeFragment once the message is sent or dropped.
    virtual std::uint8_t* AllocFragment(std::uint8_t /*id*/, std::uint32_t /*length*/) { return nullptr; }
    virtual void FreeFragment(std::uint8_t /*id*/, std::uint8_t* /*buffer*/) {}
    // Where a received message goes; null keeps nothing of it (OnMessage then gets null).
    // The buffer stays the derived class's and comes back in OnMessage or OnPartialMessage.
    virtual std::uint8_t* GetReceiveBuffer(std::uint8_t /*id*/, std::uint32_t /*length*/) { return nullptr; }
    virtual void OnMessage(std::uint8_t /*id*/, std::uint8_t* /*buffer*/, std::uint32_t /*length*/) {}
    // A message cut off by a link reset or a lost terminal connection, with the buffer it
    // was going into.
    virtual void OnPartialMessage(std::uint8_t /*id*/, std::uint8_t* /*buffer*/, std::uint32_t /*length*/) {}
    // Bytes of a message that has no buffer, as they arrive over the link.
    virtual void OnStreamData(std::uint8_t /*id*/, const std::uint8_t* /*data*/, std::uint32_t /*length*/) {}

    // The terminal's observer calls.
    void OnTerminalData(const std::vector<std::uint8_t>& bytes) override;
    void OnTerminalConnected() override;
    void OnTerminalClosed() override;
    void OnTerminalError(const CStr& text) override;

private:
    struct QueueItem {
        std::uint8_t id = 0;
        std::uint32_t length = 0;
        std::uint8_t header[kLongHeaderSize] = {};
        const std::uint8_t* data = nullptr;
        // Data bytes handed to the link; -1 before the first fragment.
        std::int64_t sent = 0;
        std::int32_t inFlight = 0;
        // The buffer came from AllocFragment.
        bool allocated = false;
    };

    static std::uint32_t Next(std::uint32_t index) { return (index + 1) % kQueueEntries; }
    void SendOverTerminal(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);
    void StartMessage(std::uint8_t id, std::uint32_t length);
    // Copies what belongs to the message being received; the count taken.
    std::uint32_t TakeBytes(const std::uint8_t* data, std::uint32_t count, bool offerStream);
    void ReceiveStream(const std::uint8_t* data, std::uint32_t count);
    void CompleteItem(QueueItem item, bool sent);
    // Drops every queued message and any half-received one.
    void DropTraffic();
    // Forgets a half-received message (and a partial stream header); the owner gets its
    // buffer back through OnPartialMessage.
    void DiscardPartialMessage();
    void StartTerminalConnect();

    std::unique_ptr<CTCPTermFE> m_terminal;
    std::uint8_t m_connectPending = 0;
    QueueItem m_queue[kQueueEntries];
    // The write and the read index of the ring.
    std::uint32_t m_nextItem = 0;
    std::uint32_t m_currentItem = 0;

    std::uint8_t m_receiving = 0;
    std::uint8_t m_receiveId = 0;
    std::uint32_t m_receiveLength = 0;
    std::uint8_t* m_receiveBuffer = nullptr;
    std::uint32_t m_received = 0;
    // A terminal stream's message header, which may arrive split between reads.
    std::uint8_t m_streamHeader[kLongHeaderSize] = {};
    std::uint32_t m_streamHeaderBytes = 0;
    std::uint64_t m_discardedBytes = 0;
    // Cleared on destruction, so that a callback loop can tell the channel is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
