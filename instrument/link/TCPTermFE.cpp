/*
 * Runs one stream connection from socket events and a single one-shot timer, which serves either
 * as the reconnect pause or as the send and poll wake-up. Blocks wait in a queue that outlives the
 * socket, and received bytes go straight to the observers. An observer may destroy the terminal
 * from inside a callback, so code that goes on after a notification holds its own copy of m_alive
 * and checks it before touching a member.
 */
#include "instrument/link/TCPTermFE.h"

#include <algorithm>

#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "instrument/link/SocketOperations.h"
#include "platform/net/NetServices.h"
#include "platform/net/SocketErrors.h"

namespace {

constexpr std::size_t kReceiveChunk = 4096;

} // namespace

// Only stores the settings; no socket exists until Connect. A null address is kept as an empty
// string.
CTCPTermFE::CTCPTermFE(const char* address, std::uint16_t port, unsigned pollPeriod)
    : m_address(address != nullptr ? address : ""), m_port(port), m_pollPeriod(pollPeriod) {
    m_timer.SetHandler(this);
}

// The flag is cleared first, for notification loops further up the stack that still hold a copy of
// it. The observers are not told.
CTCPTermFE::~CTCPTermFE() {
    *m_alive = false;
    m_timer.Stop();
    DropSocket();
}

template <class F>
void CTCPTermFE::Notify(F f) {
    const std::shared_ptr<bool> alive = m_alive;
    // A copy: observers may come and go during the calls.
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers) {
        if (!*alive) return;
        // An observer removed earlier in this round may already be deleted, so it is looked up
        // again before the call.
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) f(*observer);
    }
}

void CTCPTermFE::AddObserver(CObserver* observer) {
    if (observer == nullptr || std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) return;
    m_observers.push_back(observer);
    // During the round in OnSocketConnect a newcomer is not in the copied list, so it hears of the
    // connection from here, and only once.
    if (m_connected) observer->OnTerminalConnected();
}

void CTCPTermFE::RemoveObserver(CObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CTCPTermFE::DropSocket() {
    m_connected = false;
    if (m_socket) {
        // Detached before the release, so that the dying socket no longer has the terminal as its
        // listener.
        m_socket->SetEvents(nullptr);
        m_socket.reset();
    }
}

void CTCPTermFE::Connect() {
    m_reconnectDue = false;
    m_timer.Stop();
    DropSocket();
    // A block cut off by the old connection goes again whole on the new one.
    m_firstSent = 0;
    const auto& services = platform::net::GetNetServices();
    m_socket = services.createStreamSocket ? services.createStreamSocket() : nullptr;
    // Without a socket no retry is armed; the next attempt needs another call of Connect.
    if (!m_socket) {
        CLogMessage().SocketError(platform::net::kErrNoBuffers, kOpSocket);
        Notify([](CObserver& o) { o.OnTerminalFailed(0); });
        return;
    }
    m_socket->SetEvents(this);
    // Only an immediate failure is handled here, without telling the observers; the outcome of a
    // started connect arrives in OnSocketConnect.
    if (const int error = m_socket->ConnectTo(m_address.c_str(), m_port, "")) {
        CLogMessage().SocketError(error, kOpConnect);
        DropSocket();
        m_reconnectDue = true;
        m_timer.Start(kReconnectMs);
    }
}

void CTCPTermFE::Close() {
    m_reconnectDue = false;
    m_timer.Stop();
    // Noted before the drop, so that closing twice tells the observers once. The queue is kept,
    // and its first block starts again from byte 0.
    const bool had = m_socket != nullptr;
    DropSocket();
    m_firstSent = 0;
    if (had) Notify([](CObserver& o) { o.OnTerminalClosed(); });
}

void CTCPTermFE::ClearQueue() {
    m_sendQueue.clear();
    m_firstSent = 0;
    m_queuedBytes = 0;
}

bool CTCPTermFE::Send(const std::vector<std::uint8_t>& bytes) {
    // An empty block is never queued: with nothing to send it could stay at the front and hold up
    // those behind it.
    if (bytes.empty()) return true;
    // Whole blocks count until their last byte is sent. With 4,194,300 bytes queued a block of 4
    // still fits and one of 5 is refused.
    if (m_queuedBytes + bytes.size() > kMaxQueuedBytes) return false;
    m_sendQueue.push_back(bytes);
    m_queuedBytes += bytes.size();
    SendQueued();
    return true;
}

void CTCPTermFE::SendQueued() {
    const std::shared_ptr<bool> alive = m_alive;
    while (m_connected && m_socket && !m_sendQueue.empty()) {
        const std::vector<std::uint8_t>& block = m_sendQueue.front();
        int error = 0;
        const long long sent = m_socket->Send(block.data() + m_firstSent, block.size() - m_firstSent, error);
        if (sent < 0) {
            if (error != platform::net::kErrWouldBlock) Fail(error, kOpSend);
            break;
        }
        // No progress: the rest waits for the writable event or the timer.
        if (sent == 0) break;
        m_firstSent += static_cast<std::size_t>(sent);
        if (m_firstSent >= block.size()) {
            m_queuedBytes -= block.size();
            m_sendQueue.pop_front();
            m_firstSent = 0;
        }
    }
    // Fail may have armed the reconnect pause or led to the terminal's destruction. A timer
    // already armed is left alone, so a retry cannot cut that pause short.
    if (!*alive || m_timer.IsArmed()) return;
    if (!m_sendQueue.empty()) {
        m_timer.Start(kRetrySendMs);
    } else if (m_pollPeriod != 0) {
        m_timer.Start(m_pollPeriod);
    }
}

void CTCPTermFE::Receive() {
    if (!m_connected || !m_socket) return;
    std::vector<std::uint8_t> bytes;
    // Everything waiting goes to the observers as one block.
    while (m_connected && m_socket && m_socket->BytesAvailable() != 0) {
        const std::size_t size = bytes.size();
        // Grown by a full chunk, then cut back to what arrived: reads of 4096 and 100 bytes leave
        // 4196.
        bytes.resize(size + kReceiveChunk);
        int error = 0;
        const long long got = m_socket->Receive(bytes.data() + size, kReceiveChunk, error);
        if (got <= 0) {
            bytes.resize(size);
            if (got < 0 && error != platform::net::kErrWouldBlock) {
                const std::shared_ptr<bool> alive = m_alive;
                // Bytes read before the error are delivered first, since Fail drops the
                // connection.
                if (!bytes.empty()) Notify([&](CObserver& o) { o.OnTerminalData(bytes); });
                if (*alive) Fail(error, kOpReceive);
                return;
            }
            break;
        }
        bytes.resize(size + static_cast<std::size_t>(got));
    }
    if (!bytes.empty()) Notify([&](CObserver& o) { o.OnTerminalData(bytes); });
}

void CTCPTermFE::Fail(int error, int operation) {
    CLogMessage().SocketError(error, operation);
    const std::shared_ptr<bool> alive = m_alive;
    const CStr text = GetSocketErrorText(error);
    Notify([&](CObserver& o) { o.OnTerminalError(text); });
    if (!*alive) return;
    // Observers hear the error, then the close. Close clears m_reconnectDue and stops the timer,
    // so the retry is armed only after it.
    Close();
    if (!*alive) return;
    m_reconnectDue = true;
    m_timer.Start(kReconnectMs);
}

void CTCPTermFE::OnTimer() {
    // The flag tells which of its two uses the timer expired for.
    if (m_reconnectDue) {
        Connect();
        return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    // The one-shot timer is disarmed by now, and SendQueued arms it again while blocks wait or a
    // poll period is set.
    SendQueued();
    if (*alive) Receive();
}

void CTCPTermFE::OnSocketConnect(int error) {
    // A result for a dropped socket or a second one for a standing connection is ignored.
    if (!m_socket || m_connected) return;
    if (error != 0) {
        // Refused or unreachable: tried again after a pause rather than in a tight loop.
        const std::shared_ptr<bool> alive = m_alive;
        Close();
        if (!*alive) return;
        m_reconnectDue = true;
        m_timer.Start(kReconnectMs);
        return;
    }
    // A failure here is only logged; the connection is used all the same.
    if (const int optionError = m_socket->SetNoDelay()) CLogMessage().SocketError(optionError, kOpSetOption);
    m_connected = true;
    const std::shared_ptr<bool> alive = m_alive;
    Notify([](CObserver& o) { o.OnTerminalConnected(); });
    if (*alive) SendQueued();
}

void CTCPTermFE::OnSocketReadable() { Receive(); }

void CTCPTermFE::OnSocketWritable() { SendQueued(); }

void CTCPTermFE::OnSocketClose(int /*error*/) {
    const std::shared_ptr<bool> alive = m_alive;
    // What the peer sent before it closed is still delivered.
    Receive();
    if (!*alive) return;
    // If Receive has already failed the socket, none is left and Close tells nobody a second time.
    Close();
    if (!*alive) return;
    // Paced like a refused connect: a peer that takes connections and drops them at once
    // must not keep the terminal reconnecting without pause.
    m_reconnectDue = true;
    m_timer.Start(kReconnectMs);
}
