/*
 * Carries link frames over a TCP connection as records: a two-byte length, low byte first and
 * counting itself, then the frame. SendProbe broadcasts a wake-up datagram, the timer then runs
 * Connect, and the socket's connect event moves the layer to kConnected. One state and one timer
 * drive this cycle, and a connection that fails, times out or loses its framing goes back to the
 * probe. Received bytes go straight into a slot of the receive ring; a frame to send is copied
 * into a single send image, so one frame at a time can be under way.
 */
#include "instrument/link/CommPhysicalTCP.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "instrument/link/SocketOperations.h"
#include "platform/net/DatagramSocket.h"
#include "platform/net/NetServices.h"
#include "platform/net/SocketErrors.h"

namespace {

constexpr std::uint32_t kBroadcastAddress = 0xFFFFFFFFu;
constexpr unsigned int kRecordRefusedText = 32301;

void LogSocketError(int error, int operation) { CLogMessage().SocketError(error, operation); }

// The one UDP socket that every layer sends its wake-up broadcasts from.
std::unique_ptr<platform::net::IDatagramSocket>& ProbeSocket() {
    static std::unique_ptr<platform::net::IDatagramSocket> socket;
    return socket;
}

// A dotted IPv4 address in host byte order; 0 when the text is none (0.0.0.0 and the
// broadcast address are no analyser's address either).
std::uint32_t ParseAddress(const char* text) {
    in_addr address{};
    if (::inet_pton(AF_INET, text, &address) != 1) return 0;
    const std::uint32_t value = ntohl(address.s_addr);
    return value == kBroadcastAddress ? 0 : value;
}

// Copies at most size - 1 characters and leaves the rest zero, so the result is always terminated;
// a null source gives an empty text. The target is cleared before the source is read, so the two
// must not be the same buffer.
void CopyText(char* target, std::size_t size, const char* source) {
    std::memset(target, 0, size);
    if (source != nullptr) std::strncpy(target, source, size - 1);
}

// The first four characters of a text, padded with zeros.
void CopyField(char (&target)[4], const char* source) {
    std::memset(target, 0, sizeof target);
    // A source of four or more characters fills the field completely, without a terminator, so the
    // fields are to be copied by size and not read as strings.
    if (source != nullptr) std::memcpy(target, source, ::strnlen(source, sizeof target));
}

} // namespace

CCommPhysicalTCP::CCommPhysicalTCP(CCommPhysicalTCPNotify* owner) : m_owner(owner) { m_timer.SetHandler(this); }

CCommPhysicalTCP::~CCommPhysicalTCP() {
    m_timer.Stop();
    // Close would otherwise call OnClosed on the owner in the middle of the destruction. An
    // attached data link still hears OnDisconnected.
    m_owner = nullptr;
    if (m_socket || m_state != kClosed) Close();
    // The socket is shared, but another layer that is still probing simply makes a new one at its
    // next SendProbe.
    ProbeSocket().reset();
}

// Only stores the settings: SendProbe and Connect read them when they next run, so a connection
// already open is not affected.
void CCommPhysicalTCP::Setup(const char* model, const char* serial, const char* address, std::uint32_t port,
                             const char* localAddress) {
    // Model and serial are fixed four-byte fields of the wake-up datagram, padded with zeros.
    CopyField(m_model, model);
    CopyField(m_serial, serial);
    CopyText(m_address, sizeof m_address, address);
    m_port = port;
    CopyText(m_localAddress, sizeof m_localAddress, localAddress);
}

void CCommPhysicalTCP::NotifyFailed(int reason) {
    // The owner may give up and destroy the layer here: nothing may follow this call.
    if (m_owner != nullptr) m_owner->OnFailed(this, reason);
}

// Sends one wake-up broadcast and starts the timer, whose next tick connects after a success or
// probes again after a failure. The paths that report a failure to the owner return at once
// without starting the timer.
void CCommPhysicalTCP::SendProbe() {
    const std::uint32_t address = ParseAddress(m_address);
    if (address == 0) {
        NotifyFailed(CCommPhysicalTCPNotify::kInvalidAddress);
        return;
    }
    std::unique_ptr<platform::net::IDatagramSocket>& probe = ProbeSocket();
    if (!probe) {
        const auto& services = platform::net::GetNetServices();
        auto socket = services.createDatagramSocket ? services.createDatagramSocket() : nullptr;
        if (!socket) {
            LogSocketError(platform::net::kErrNoBuffers, kOpSocket);
            NotifyFailed(CCommPhysicalTCPNotify::kSocketFailure);
            return;
        }
        using Step = platform::net::IDatagramSocket::Step;
        Step failed = Step::None;
        if (const int error = socket->Open(m_localAddress, kProbeLocalPort, failed)) {
            // Open tells which step failed, so that the log names the matching socket operation.
            LogSocketError(error, failed == Step::Create ? kOpSocket : failed == Step::Broadcast ? kOpSetOption : kOpBind);
            NotifyFailed(CCommPhysicalTCPNotify::kSocketFailure);
            return;
        }
        probe = std::move(socket);
    }

    std::uint8_t datagram[kProbeSize];
    std::memcpy(datagram, m_model, 4);
    std::memcpy(datagram + 4, m_serial, 4);
    datagram[8] = static_cast<std::uint8_t>(address >> 24);
    datagram[9] = static_cast<std::uint8_t>(address >> 16);
    datagram[10] = static_cast<std::uint8_t>(address >> 8);
    datagram[11] = static_cast<std::uint8_t>(address);
    if (const int error = probe->SendTo(datagram, sizeof datagram, kBroadcastAddress, kProbePort)) {
        LogSocketError(error, kOpSendTo);
        m_state = kProbeFailed;
        // Counts failures in a row, since a successful send sets the count back to zero. At the
        // limit the owner is told instead of another try being timed.
        if (++m_probeFailures >= kMaxProbeFailures) {
            m_state = kConnecting;
            m_probeFailures = 0;
            NotifyFailed(CCommPhysicalTCPNotify::kSocketFailure);
            return;
        }
    } else {
        m_state = kProbeSent;
        m_probeFailures = 0;
    }
    m_timer.Start(kProbeWaitMs);
}

// Removes the system's ARP entry for the analyser, so that the connect that follows has to resolve
// the hardware address afresh. This is optional: without the service nothing happens, and a
// failure is logged while the connect goes ahead.
void CCommPhysicalTCP::FlushAddressTable() {
    const auto& services = platform::net::GetNetServices();
    if (!services.removeArpEntry) return;
    if (const int error = services.removeArpEntry(ParseAddress(m_address))) {
        const CStr text = GetSystemErrorText(error);
        if (!text.IsEmpty()) CLogMessage().Log(text);
    }
}

void CCommPhysicalTCP::Connect(std::uint32_t port, const char* address) {
    // Compares the pointers, not the texts: OnTimer passes m_address itself, and CopyText would
    // clear it before reading it.
    if (address != m_address) CopyText(m_address, sizeof m_address, address);
    m_socket.reset();
    const auto& services = platform::net::GetNetServices();
    m_socket = services.createStreamSocket ? services.createStreamSocket() : nullptr;
    if (!m_socket) {
        LogSocketError(platform::net::kErrNoBuffers, kOpSocket);
        NotifyFailed(CCommPhysicalTCPNotify::kSocketFailure);
        return;
    }
    // Set before the connect starts, so that its outcome cannot be missed.
    m_socket->SetEvents(this);
    // A connect that cannot even start is logged and left to the connect time-out, which
    // starts over with a probe.
    if (const int error = m_socket->ConnectTo(m_address, static_cast<std::uint16_t>(port), m_localAddress)) {
        LogSocketError(error, kOpConnect);
    }
    m_state = kConnecting;
    m_timer.Start(kConnectWaitMs);
}

// Drops the connection with everything half sent or half received, then tells the owner and the
// data link. Restart and OnTimer go on to send a probe afterwards, so the owner must not destroy
// the layer from within OnClosed.
void CCommPhysicalTCP::Close() {
    m_start = m_size = 0;
    // A record cut off by the close is dropped: the next connection starts with a new one.
    if (m_frame != nullptr) AbandonReceiveSlot();
    m_frame = nullptr;
    m_received = 0;
    m_frameLength = 0;
    if (m_socket) {
        // Cut off first, so that the socket cannot call back into the layer while it is being
        // destroyed.
        m_socket->SetEvents(nullptr);
        m_socket.reset();
    }
    m_state = kClosed;
    if (m_owner != nullptr) m_owner->OnClosed(this);
    if (GetHandler() != nullptr) GetHandler()->OnDisconnected();
}

void CCommPhysicalTCP::Restart() {
    m_timer.Stop();
    Close();
    SendProbe();
}

// Leaving kConnected stops sending and receiving at once, because SendFrame, OnSend and OnReceive
// all check for that state. The actual close follows from the timer after kCloseWaitMs, and a new
// probe follows the close.
void CCommPhysicalTCP::RequestClose() {
    m_state = kCloseRequested;
    m_timer.Start(kCloseWaitMs);
}

void CCommPhysicalTCP::ResetSend() { m_start = m_size = 0; }

void CCommPhysicalTCP::OnTimer() {
    // An error left by a socket event or a failed receive goes to the owner in place of the
    // state's normal step. Without an owner the cycle just continues.
    if (m_errorWord != 0 && m_owner != nullptr) {
        NotifyFailed(CCommPhysicalTCPNotify::kSocketFailure);
        return;
    }
    switch (m_state) {
    case kProbeSent:
        FlushAddressTable();
        Connect(m_port, m_address);
        break;
    case kCloseRequested:
        ResetSend();
        [[fallthrough]];
    case kConnecting:
        Close();
        SendProbe();
        break;
    case kConnected:
        // In case an event was missed.
        OnReceive();
        // OnReceive and OnSend may each restart the layer. The state is checked again so that the
        // poll interval does not replace the probe's wait on the same timer.
        if (m_state == kConnected) OnSend();
        if (m_state == kConnected) m_timer.Start(kPollMs);
        break;
    case kProbeFailed:
        SendProbe();
        break;
    default:
        break;
    }
}

void CCommPhysicalTCP::OnSocketConnect(int error) {
    m_errorWord = static_cast<std::uint32_t>(error);
    // An event that arrives after the layer has moved on, for instance once a close was requested,
    // must not bring the connection back.
    if (m_state != kConnecting) return;
    if (error != 0) {
        Restart();
        return;
    }
    m_timer.Stop();
    // No more wake-ups are needed once connected; a later SendProbe opens the socket again.
    ProbeSocket().reset();
    m_state = kConnected;
    m_timer.Start(kPollMs);
    if (const int noDelayError = m_socket->SetNoDelay()) LogSocketError(noDelayError, kOpSetOption);
    if (m_owner != nullptr) m_owner->OnConnected(this);
    // The owner may have closed the layer from within OnConnected, in which case the data link
    // must not be told that it is up.
    if (m_state == kConnected && GetHandler() != nullptr) GetHandler()->OnConnected();
}

void CCommPhysicalTCP::OnSocketReadable() {
    m_errorWord = 0;
    OnReceive();
}

void CCommPhysicalTCP::OnSocketWritable() {
    m_errorWord = 0;
    OnSend();
}

void CCommPhysicalTCP::OnSocketClose(int error) {
    m_errorWord = static_cast<std::uint32_t>(error);
    // In the other states the layer is already waiting on the timer for its next step, and a
    // restart would cut that wait short.
    if (m_state != kConnecting && m_state != kConnected) return;
    Restart();
}

void CCommPhysicalTCP::OnReceiveSlotFreed() {
    // A record waiting for a free slot goes on now, unless the receive loop is running
    // (it claims the slot itself).
    if (m_received >= 2 && m_frame == nullptr && !m_inReceive) OnReceive();
}

// Reads as many records as the socket and the ring allow. m_received counts the prefix as well as
// the frame and keeps its value between calls, so a record may arrive in any number of parts.
// m_inReceive keeps the loop from being entered again when the link frees a slot while handling a
// completed frame.
void CCommPhysicalTCP::OnReceive() {
    if (m_state != kConnected || !m_socket || m_inReceive) return;
    m_inReceive = true;
    // Checked anew for each round, since the handler called for a completed frame may close the
    // connection.
    while (m_state == kConnected && m_socket && !HasError() && m_socket->BytesAvailable() != 0) {
        int error = 0;
        if (m_received < 2) {
            const long long got = m_socket->Receive(m_prefix + m_received, 2u - m_received, error);
            if (got <= 0) {
                if (got < 0) {
                    m_recvError = error;
                    LogSocketError(error, kOpReceive);
                    // Stays set until the next timer tick reports it to the owner, unless a later
                    // socket event clears it first.
                    m_errorWord = static_cast<std::uint32_t>(error);
                }
                break;
            }
            m_received = static_cast<std::uint16_t>(m_received + got);
            if (m_received < 2) continue;
            // The length includes its own two bytes: 0C 00 announces a record of 12 and so a frame
            // of 10. The valid range is 2, an empty frame, to 1036, the largest frame of 1034 with
            // its prefix.
            m_frameLength = static_cast<std::uint16_t>(m_prefix[0] | (m_prefix[1] << 8));
            if (m_frameLength < 2 || m_frameLength > kSlotSize) {
                // Not a record of the link: the stream has lost its framing, and only a new
                // connection finds it again.
                CLogMessage().Log(CStr(LoadFormat(kRecordRefusedText) % m_address % m_frameLength));
                // This path returns past the reset at the end of the method; left set, the flag
                // would block receiving on the next connection too.
                m_inReceive = false;
                Restart();
                return;
            }
        }
        if (m_frame == nullptr) {
            m_frame = ClaimReceiveSlot();
            // Every slot is full: the rest stays in the socket until the link frees one.
            if (m_frame == nullptr) break;
        }
        if (m_received < m_frameLength) {
            // The prefix is not stored in the slot, hence the offset: with 7 bytes of a 12-byte
            // record received, the next byte goes to position 5 and at most 5 more are read.
            // Asking for no more than that leaves the next record in the socket.
            const long long got = m_socket->Receive(m_frame + (m_received - 2), m_frameLength - m_received, error);
            if (got <= 0) {
                if (got < 0) {
                    m_recvError = error;
                    LogSocketError(error, kOpReceive);
                    m_errorWord = static_cast<std::uint32_t>(error);
                }
                break;
            }
            m_received = static_cast<std::uint16_t>(m_received + got);
        }
        if (m_received == m_frameLength) {
            // Reset before the hand-over, so that a Close from within the handler finds no record
            // half received.
            m_received = 0;
            m_frame = nullptr;
            CompleteReceiveSlot(m_frameLength - 2u);
        }
    }
    m_inReceive = false;
}

void CCommPhysicalTCP::SendFrame(const std::uint8_t* header, std::uint32_t headerLength,
                                 const std::uint8_t* transport, std::uint32_t transportLength,
                                 const std::uint8_t* data, std::uint32_t dataLength) {
    if (m_state != kConnected) return;
    // Added up in 64 bits, so that three large lengths cannot wrap around to a small sum and pass
    // the check below.
    const std::uint64_t length = std::uint64_t{headerLength} + transportLength + dataLength;
    // A frame beyond the record size, or one handed over while the last is still leaving,
    // is dropped like a frame sent while not connected: writing it would break the
    // stream's framing, and the link's retransmission recovers.
    if (length > kMaxFrame || m_size != 0) return;
    // The largest frame, 1034 bytes, gives a record of 1036, or 0x040C, sent as 0C 04.
    const auto record = static_cast<std::uint16_t>(length + 2);
    m_sendImage[0] = static_cast<std::uint8_t>(record);
    m_sendImage[1] = static_cast<std::uint8_t>(record >> 8);
    std::uint8_t* out = m_sendImage + 2;
    if (headerLength != 0) std::memcpy(out, header, headerLength);
    out += headerLength;
    if (transportLength != 0) std::memcpy(out, transport, transportLength);
    out += transportLength;
    if (dataLength != 0) std::memcpy(out, data, dataLength);
    m_start = 0;
    m_size = record;
    OnSend();
}

// Sends what is left of the image. If the socket takes 1000 of 1036 bytes and then would block,
// m_start stays at 1000, and the next writable event or poll sends the last 36.
void CCommPhysicalTCP::OnSend() {
    if (m_state != kConnected || !m_socket || m_size == 0) return;
    while (m_start < m_size) {
        int error = 0;
        const long long sent = m_socket->Send(m_sendImage + m_start, m_size - m_start, error);
        if (sent < 0) {
            if (error == platform::net::kErrWouldBlock) return;
            m_sendError = error;
            LogSocketError(error, kOpSend);
            // After a failed send the receiver may hold only part of the record, so the layer
            // starts over with a new connection.
            Restart();
            return;
        }
        if (sent == 0) return;
        m_start = static_cast<std::uint16_t>(m_start + sent);
    }
    // Cleared before the handler is told, because the link may send its next frame from within
    // OnSendComplete and SendFrame drops a frame while m_size is not zero.
    m_start = m_size = 0;
    if (GetHandler() != nullptr) GetHandler()->OnSendComplete();
}

void CCommPhysicalTCP::DumpState(std::string& text) const {
    // The longest line needs 42 bytes: a name of 16, 3 for the equals sign and spaces, up to 20
    // for the number, 2 for the line end and the terminator.
    char line[64];
    const auto add = [&](const char* name, long long value) {
        std::snprintf(line, sizeof line, "%s = %lld\r\n", name, value);
        text += line;
    };
    add("m_eState", m_state);
    add("m_uiStart", m_start);
    add("m_uiSize", m_size);
    add("m_uiSendDataSize", 0);
    add("dm_iSendError", m_sendError);
    add("dm_iRecvError", m_recvError);
}
