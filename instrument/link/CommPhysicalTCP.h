#pragma once
// The physical layer to a real analyser over TCP/IP. A connection attempt starts with a
// UDP wake-up broadcast, then the analyser's stale entry is removed from the address
// table and a TCP connection to the analyser's port is made. Each frame travels as a
// record: a 2-byte little-endian length that counts itself, then the frame bytes. After a
// failure or a close the layer starts again by itself, for as long as it lives.

#include <cstdint>
#include <memory>
#include <string>

#include "instrument/link/CommPhysical.h"
#include "instrument/link/TimeOneShot.h"
#include "platform/net/StreamSocket.h"

class CCommPhysicalTCP;

// The owner of a TCP layer during start-up (the analyser's or a degassing station's
// start-up object). The owner may detach itself at any time.
class CCommPhysicalTCPNotify {
public:
    // Reasons of OnFailed.
    static constexpr int kSocketFailure = 0;
    static constexpr int kInvalidAddress = 4;

    virtual ~CCommPhysicalTCPNotify() = default;
    virtual void OnConnected(CCommPhysicalTCP*) {}
    virtual void OnFailed(CCommPhysicalTCP*, int /*reason*/) {}
    virtual void OnClosed(CCommPhysicalTCP*) {}
};

class CCommPhysicalTCP : public CCommPhysical, public CTimeOneShotEvH, private platform::net::IStreamSocketEvents {
public:
    enum State : std::uint32_t {
        kClosed = 0,
        kProbeSent = 1,   // wake-up broadcast sent, waiting 3000 ms
        kConnecting = 2,  // also the resting state after five failed broadcasts
        kConnected = 3,   // polled every 4000 ms
        kCloseRequested = 5,
        kProbeFailed = 6, // broadcast failed, retried after 3000 ms
    };

    // The wake-up datagram goes from this local UDP port to the broadcast address, port 7.
    static constexpr std::uint16_t kProbeLocalPort = 1234;
    static constexpr std::uint16_t kProbePort = 7;
    static constexpr std::uint16_t kAnalyserPort = 1040;
    static constexpr std::uint32_t kProbeWaitMs = 3000;
    static constexpr std::uint32_t kConnectWaitMs = 10000;
    static constexpr std::uint32_t kPollMs = 4000;
    static constexpr std::uint32_t kCloseWaitMs = 3000;
    static constexpr std::uint32_t kMaxProbeFailures = 5;

    explicit CCommPhysicalTCP(CCommPhysicalTCPNotify* owner);
    ~CCommPhysicalTCP() override;

    // Model and serial: their first four characters go into the wake-up datagram. Address:
    // the analyser's dotted IPv4 address; local address: the interface to send from
    // (empty or "0.0.0.0" for any).
    void Setup(const char* model, const char* serial, const char* address, std::uint32_t port,
               const char* localAddress);
    void DetachOwner() { m_owner = nullptr; }
    // Starts a connection attempt with the wake-up broadcast.
    void SendProbe();

    bool NoCompression() const override { return true; }
    bool NoChecksum() const override { return true; }
    void RequestClose() override;
    void SendFrame(const std::uint8_t* header, std::uint32_t headerLength, const std::uint8_t* transport,
                   std::uint32_t transportLength, const std::uint8_t* data, std::uint32_t dataLength) override;
    void ResetSend() override;
    bool HasError() const override { return m_errorWord != 0; }
    void DumpState(std::string& text) const override;
    const char* GetAddressText() const override { return m_address; }

    std::uint32_t GetState() const { return m_state; }
    std::uint32_t GetPort() const { return m_port; }

    // The timer's expiry.
    void OnTimer() override;

    // The bytes of the wake-up datagram: model, serial, the analyser's four octets.
    static constexpr std::size_t kProbeSize = 12;

private:
    void Connect(std::uint32_t port, const char* address);
    void Close();
    void OnReceive();
    void OnSend();
    void FlushAddressTable();
    // Closes and starts again with a probe (a broken or refused connection).
    void Restart();
    void NotifyFailed(int reason);

    void OnSocketConnect(int error) override;
    void OnSocketReadable() override;
    void OnSocketWritable() override;
    void OnSocketClose(int error) override;
    void OnReceiveSlotFreed() override;

    CCommPhysicalTCPNotify* m_owner;
    char m_model[4] = {};
    char m_serial[4] = {};
    char m_address[32] = {};
    std::uint32_t m_port = 0;
    char m_localAddress[32] = {};

    // The record being sent: its length prefix and the frame.
    std::uint8_t m_sendImage[kSlotSize] = {};
    std::uint16_t m_start = 0;
    std::uint16_t m_size = 0;

    // The record being received: the prefix, then the frame into a claimed ring slot.
    std::uint8_t m_prefix[2] = {};
    std::uint8_t* m_frame = nullptr;
    std::uint16_t m_frameLength = 0;
    std::uint16_t m_received = 0;
    bool m_inReceive = false;

    std::unique_ptr<platform::net::IStreamSocket> m_socket;
    CTimeOneShot m_timer;
    std::uint32_t m_probeFailures = 0;
    std::uint32_t m_state = kClosed;
    std::int32_t m_sendError = 0;
    std::int32_t m_recvError = 0;
};
