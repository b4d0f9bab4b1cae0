#pragma once
// The data link: 32 reliable, ordered channels over the frames of one physical layer.
// Frames are numbered modulo 31 with up to 30 outstanding; received data frames are
// acknowledged (by the N(R) of every frame sent), a frame that is not acknowledged in time
// is sent again together with every later one, an idle link sends keep-alives, and either
// side can reset the link. Channels are served round robin, one frame at a time.
//
// Over a reliable physical layer (TCP, the loopback) no check is computed and a frame
// counts as delivered once it has left; over a layer that compresses, data parts above 128
// bytes go compressed. Everything runs on the user-interface thread; the link guards
// itself against re-entry from its layer's and its channels' callbacks.

#include <array>
#include <cstdint>

#include "instrument/link/CommPhysical.h"
#include "instrument/link/LinkControlWord.h"
#include "instrument/link/TimeOneShot.h"

class CCommDataLinkChannel;
class CCommMonitor;

class CCommDataLink : public CCommPhysicalEvH, public CTimeOneShotEvH {
public:
    // An idle link sends a keep-alive after this long without a completed send.
    static constexpr std::uint32_t kLinkTimeMs = 5000;
    // The retransmission time before the instrument start-up sets it from "CommTimeout".
    static constexpr std::uint32_t kDefaultRetransmitMs = 2000;
    // The id timers: the idle link and the acknowledge time-out.
    static constexpr std::uint32_t kLinkTimerId = 31;
    static constexpr std::uint32_t kAcknowledgeTimerId = 32;
    // The transport header and data of one frame.
    static constexpr std::uint32_t kMaxPayload = CCommPhysical::kMaxFrame - datalink::kFrameHeaderSize;
    // Data parts longer than this go compressed over a layer that compresses.
    static constexpr std::uint32_t kCompressAbove = 128;
    static constexpr std::uint32_t kMaxPasses = 15;
    // What a compressed payload may decode to.
    static constexpr std::uint32_t kWorkSize = 1158;

    explicit CCommDataLink(CCommPhysical* physical);
    ~CCommDataLink() override;

    // The retransmission time of every link, from the "CommTimeout" setting in seconds (read
    // at instrument start-up). A value below 1 takes the default of 10 s; values above an
    // hour are taken as an hour, which keeps due times well inside the tick counter's range.
    static void SetCommTimeout(int seconds);
    static std::uint32_t GetRetransmitTime();

    // Processes everything that can be processed now. Channels call it after queueing data.
    void Run();
    // Starts a link reset: a reset request is sent until the peer acknowledges it.
    void SendReset();
    // Back to the initial state; with notify every channel hears OnLinkReset.
    void ResetState(bool notify);
    // On while the channels talk over their own terminal connections.
    void SetTerminalMode(bool on);
    bool IsTerminalMode() const { return m_terminalMode != 0; }
    // Up from a completed reset, or from terminal mode, until the next reset or disconnection.
    bool IsLinkUp() const { return m_linkUp != 0; }

    // The physical layer's events.
    void OnSendComplete() override;
    void OnFrameReceived() override;
    void OnConnected() override;
    void OnDisconnected() override;

    // A frame timer expired (retransmission), or the acknowledge time-out.
    void OnTimer() override;
    void OnIdTimer(std::uint32_t id);

    CCommDataLinkChannel* GetChannel(int number) const;
    CCommMonitor* GetMonitor() const { return m_monitor; }

    // The link's state, for diagnostics.
    bool IsResetting() const { return m_resetting != 0; }
    bool IsBusy() const { return m_busy != 0; }
    // The monitor gave the link up: it does nothing more.
    bool IsStopped() const { return m_stopped; }
    std::uint16_t GetWindowBase() const { return m_windowBase; }
    std::uint16_t GetSendNext() const { return m_sendNext; }
    std::uint16_t GetReceiveNext() const { return m_receiveNext; }
    std::int32_t GetOutstanding() const { return m_outstanding; }
    std::uint32_t GetRetries() const { return m_retries; }

private:
    friend class CCommDataLinkChannel;
    friend class CCommMonitor;
    using IdTimer = CTimeIDOneShot<CCommDataLink, std::uint32_t>;

    struct SendSlot {
        const std::uint8_t* header = nullptr;
        std::uint32_t headerLength = 0;
        const std::uint8_t* data = nullptr;
        std::uint32_t dataLength = 0;
        std::uint32_t channel = 0;
        // Check and control word as the 4-byte frame header.
        std::uint8_t frameHeader[datalink::kFrameHeaderSize] = {};
    };
    // One spare byte in front of the data for the pass count.
    using WorkBuffer = std::array<std::uint8_t, kWorkSize + 1>;

    void SetChannel(int number, CCommDataLinkChannel* channel);
    void SetMonitor(CCommMonitor* monitor) { m_monitor = monitor; }

    bool Step();
    void ReceiveFrame();
    void HandleFrame(const std::uint8_t* frame, std::uint32_t length);
    void ReleaseAcknowledged(std::uint16_t received);
    void ReleaseWindowBase();
    bool SendNext();
    bool TakeFragment();
    void SendFrame(std::uint16_t sequence);
    // The decoded payload of a compressed frame; false when it is malformed or too long.
    bool Decompress(const std::uint8_t*& payload, std::uint32_t& length);
    // The compressed form of header and data in a send buffer; false to send them as they are.
    bool Compress(const SendSlot& slot, const std::uint8_t*& payload, std::uint32_t& length);
    std::uint16_t Check(std::uint16_t control, const std::uint8_t* header, std::uint32_t headerLength,
                        const std::uint8_t* data, std::uint32_t dataLength) const;
    void SendControl(std::uint16_t control);
    void SendKeepAlive();
    void SendResetRequest();
    void ReleaseReceivedFrames();
    void StopAllTimers();
    void NotifyReset();
    // Asks the monitor about a link in trouble; true when it gave the link up.
    bool AskMonitorToStop();
    bool Reliable() const;

    std::uint8_t m_terminalMode = 0;
    std::uint8_t m_linkUp = 0;
    std::uint8_t m_busy = 0;
    std::int32_t m_pending = 0;
    std::uint8_t m_controlInFlight = 0;
    CCommDataLinkChannel* m_channels[datalink::kChannelCount] = {};
    CCommMonitor* m_monitor = nullptr;
    CTimeOneShot m_frameTimers[datalink::kSequenceCount];
    IdTimer m_linkTimer;
    IdTimer m_acknowledgeTimer;
    std::uint32_t m_retries = 0;
    std::uint8_t m_monitorBusy = 0;
    std::uint8_t m_running = 0;
    std::uint8_t m_resetting = 0;
    std::uint8_t m_deferredReset = 0;
    bool m_stopped = false;
    std::uint16_t m_windowBase = 0;
    std::uint16_t m_receiveNext = 0;
    std::uint8_t m_acknowledged = 1;
    std::uint16_t m_sendNext = 0;
    SendSlot m_slots[datalink::kSequenceCount];
    std::uint8_t m_controlHeader[datalink::kFrameHeaderSize] = {};
    std::uint16_t m_resendNext = 0;
    // The sequence number of the data frame handed to the layer last.
    std::uint16_t m_inFlight = 0;
    std::int32_t m_outstanding = 0;
    std::int32_t m_roundRobin = datalink::kChannelCount - 1;
    // Counts the resets, so that a step can tell that a callback reset the link under it.
    std::uint32_t m_resetCount = 0;
    // Separate buffers for sending and receiving: a compressed frame received while one is
    // leaving must not overwrite the bytes the layer is still sending.
    WorkBuffer m_sendWork[2] = {};
    WorkBuffer m_receiveWork[2] = {};
};
