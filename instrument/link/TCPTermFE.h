#pragma once
// A channel's own TCP connection to the analyser (port 51000 + channel). Once the analyser
// accepts it, the channel's messages travel over it instead of through the data link. The
// terminal connects, connects again after every loss, queues what it is given while it
// cannot send and hands every received piece of the stream to its observers.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "instrument/link/TimeOneShot.h"
#include "platform/net/StreamSocket.h"

class CStr;

class CTCPTermFE : public CTimeOneShotEvH, private platform::net::IStreamSocketEvents {
public:
    class CObserver {
    public:
        virtual ~CObserver() = default;
        // Received bytes, split anywhere.
        virtual void OnTerminalData(const std::vector<std::uint8_t>& /*bytes*/) {}
        virtual void OnTerminalConnected() {}
        virtual void OnTerminalClosed() {}
        virtual void OnTerminalFailed(int /*reason*/) {}
        virtual void OnTerminalError(const CStr& /*text*/) {}
    };

    // A refused, failed or lost connection is tried again after this pause.
    static constexpr std::uint32_t kReconnectMs = 1000;
    // Blocks waiting in the queue are tried again this often.
    static constexpr std::uint32_t kRetrySendMs = 100;
    // What may wait unsent; a block beyond it is refused (the peer has stopped reading).
    static constexpr std::size_t kMaxQueuedBytes = 4u * 1024u * 1024u;

    // With a poll period (ms) the terminal also wakes that often to send and receive; the
    // transport channels pass 0.
    CTCPTermFE(const char* address, std::uint16_t port, unsigned pollPeriod = 0);
    ~CTCPTermFE() override;
    CTCPTermFE(const CTCPTermFE&) = delete;
    CTCPTermFE& operator=(const CTCPTermFE&) = delete;

    // An observer added while a connection stands hears at once that it is connected.
    void AddObserver(CObserver* observer);
    void RemoveObserver(CObserver* observer);

    // Opens a new socket and connects (dropping any connection there was).
    void Connect();
    // Closes the socket; the observers hear of it when there was one.
    void Close();
    void ClearQueue();
    bool IsConnected() const { return m_connected; }
    // Queues the block and sends what can be sent; false when it was refused (the queue
    // is full, or there is no socket). A block cut off by a lost connection goes again
    // whole on the next one, so a caller gives each message of its stream as one block.
    bool Send(const std::vector<std::uint8_t>& bytes);

    const std::string& GetAddress() const { return m_address; }
    std::uint16_t GetPort() const { return m_port; }
    std::size_t GetQueuedBytes() const { return m_queuedBytes; }

    void OnTimer() override;

private:
    void OnSocketConnect(int error) override;
    void OnSocketReadable() override;
    void OnSocketWritable() override;
    void OnSocketClose(int error) override;

    void SendQueued();
    void Receive();
    // A failed socket: the observers hear the error, the connection starts again later.
    void Fail(int error, int operation);
    void DropSocket();
    // Calls f for every observer still attached; stops when the terminal was destroyed.
    template <class F>
    void Notify(F f);

    std::string m_address;
    std::uint16_t m_port;
    unsigned m_pollPeriod;
    std::unique_ptr<platform::net::IStreamSocket> m_socket;
    bool m_connected = false;
    std::vector<CObserver*> m_observers;
    std::deque<std::vector<std::uint8_t>> m_sendQueue;
    // Bytes of the first block already sent.
    std::size_t m_firstSent = 0;
    std::size_t m_queuedBytes = 0;
    CTimeOneShot m_timer;
    bool m_reconnectDue = false;
    // Cleared on destruction, so that a notification loop can tell that an observer
    // destroyed the terminal under it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
