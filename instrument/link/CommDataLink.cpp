#include "instrument/link/CommDataLink.h"

#include <cstring>
#include <string>

#include "core/io/Crc16.h"
#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "instrument/link/CommDataLinkChannel.h"
#include "instrument/link/CommMonitor.h"
#include "instrument/link/PredictorCode.h"

using namespace datalink;

namespace {

constexpr int kDefaultCommTimeoutSeconds = 10;
constexpr int kMaxCommTimeoutSeconds = 3600;

std::uint32_t& RetransmitTime() {
    static std::uint32_t ms = CCommDataLink::kDefaultRetransmitMs;
    return ms;
}

// Whether sequence lies in the circular range [first, end) of sequence numbers.
bool InWindow(std::uint16_t sequence, std::uint16_t first, std::uint16_t end) {
    if (sequence >= kSequenceCount) return false;
    const int offset = (sequence + kSequenceCount - first) % kSequenceCount;
    const int size = (end + kSequenceCount - first) % kSequenceCount;
    return offset < size;
}

} // namespace

CCommDataLink::CCommDataLink(CCommPhysical* physical) {
    for (CTimeOneShot& timer : m_frameTimers) timer.SetHandler(this);
    m_linkTimer.SetOwner(this, kLinkTimerId);
    m_acknowledgeTimer.SetOwner(this, kAcknowledgeTimerId);
    Attach(physical);
    ResetState(true);
}

CCommDataLink::~CCommDataLink() {
    StopAllTimers();
    // A layer that outlives the link must not send from the link's buffers later.
    if (CCommPhysical* physical = GetPhysical()) physical->ResetSend();
    for (CCommDataLinkChannel*& channel : m_channels) {
        if (channel != nullptr) {
            channel->m_attached = 0;
            channel->m_link = nullptr;
            channel = nullptr;
        }
    }
    if (m_monitor != nullptr) {
        m_monitor->m_attached = 0;
        m_monitor->m_link = nullptr;
    }
    Detach();
}

void CCommDataLink::SetCommTimeout(int seconds) {
    if (seconds < 1) seconds = kDefaultCommTimeoutSeconds;
    if (seconds > kMaxCommTimeoutSeconds) seconds = kMaxCommTimeoutSeconds;
    RetransmitTime() = static_cast<std::uint32_t>(seconds) * 1000u;
}

std::uint32_t CCommDataLink::GetRetransmitTime() { return RetransmitTime(); }

CCommDataLinkChannel* CCommDataLink::GetChannel(int number) const {
    if (number < 0 || number >= static_cast<int>(kChannelCount)) return nullptr;
    return m_channels[number];
}

void CCommDataLink::SetChannel(int number, CCommDataLinkChannel* channel) {
    if (number < 0 || number >= static_cast<int>(kChannelCount)) return;
    CCommDataLinkChannel* previous = m_channels[number];
    if (previous != nullptr && previous != channel) {
        // The channel that held the number is no longer attached.
        previous->m_attached = 0;
        previous->m_link = nullptr;
    }
    m_channels[number] = channel;
}

bool CCommDataLink::Reliable() const {
    const CCommPhysical* physical = GetPhysical();
    return physical != nullptr && physical->NoChecksum();
}

// ---- Running -------------------------------------------------------------------------

void CCommDataLink::Run() {
    if (m_running || m_stopped || GetPhysical() == nullptr) return;
    m_running = 1;
    if (GetPhysical()->HasError() && AskMonitorToStop()) return; // stays running: never runs again
    while (Step()) {
    }
    m_running = 0;
    if (m_deferredReset) {
        m_deferredReset = 0;
        SendReset();
    }
}

bool CCommDataLink::Step() {
    CCommPhysical* physical = GetPhysical();
    if (physical == nullptr || m_stopped) return false;
    if (physical->HasError()) {
        m_monitorBusy = 1;
        if (AskMonitorToStop()) return false;
        m_monitorBusy = 0;
    }
    if (m_monitorBusy) return false;
    bool worked = false;
    while (m_pending > 0) {
        ReceiveFrame();
        worked = true;
        if (m_stopped || GetPhysical() == nullptr) return false;
    }
    if (!m_busy && !m_deferredReset && SendNext()) worked = true;
    return worked;
}

bool CCommDataLink::AskMonitorToStop() {
    if (m_monitor == nullptr || !m_monitor->OnLinkTrouble(m_retries)) return false;
    m_stopped = true;
    StopAllTimers();
    return true;
}

// ---- Receiving -----------------------------------------------------------------------

void CCommDataLink::OnFrameReceived() {
    ++m_pending;
    Run();
}

void CCommDataLink::ReceiveFrame() {
    CCommPhysical* physical = GetPhysical();
    if (!physical->HasFrame()) {
        // The count and the ring disagree (a frame was taken elsewhere): nothing is waiting.
        m_pending = 0;
        return;
    }
    const std::uint32_t resets = m_resetCount;
    HandleFrame(physical->GetFrame(), physical->GetFrameLength());
    // A reset on the way has released every received frame, this one included.
    if (resets != m_resetCount || GetPhysical() == nullptr) return;
    physical->ReleaseFrame();
    if (m_pending > 0) --m_pending;
}

void CCommDataLink::HandleFrame(const std::uint8_t* frame, std::uint32_t length) {
    // Shorter than its header, or longer than any frame a peer may send.
    if (length < kFrameHeaderSize || length > CCommPhysical::kMaxFrame) return;
    const bool reliable = Reliable();
    const std::uint16_t check = ReadWord(frame);
    const std::uint16_t control = ReadWord(frame + 2);
    if (!reliable && Crc16Update(frame + 2, length - 2, 0) != check) return;
    const std::uint8_t* payload = frame + kFrameHeaderSize;
    std::uint32_t payloadLength = length - kFrameHeaderSize;
    if (IsCompressed(control) && !Decompress(payload, payloadLength)) return;

    if (m_resetting) {
        // Only the acknowledge of our reset request counts now.
        if ((control & kControlMask) == kResetAcknowledge) {
            ResetState(true);
            m_linkUp = 1;
            if (m_monitor != nullptr) m_monitor->OnLinkUp();
        }
        return;
    }

    const std::uint16_t sequence = SequenceNumber(control);
    if (sequence == kControlSequence) {
        // A reset request from the peer; keep-alives and anything else are ignored.
        if (ReceivedNumber(control) == 0) {
            ResetState(true);
            SendControl(kResetAcknowledge);
        }
        return;
    }

    if (m_terminalMode) return;
    if (!reliable) ReleaseAcknowledged(ReceivedNumber(control));

    if (sequence == m_receiveNext) {
        if (payloadLength == 0) return; // acknowledgement only
        // Moved on before the channel runs: a channel that resets the link meanwhile
        // leaves the reset state as it is.
        m_receiveNext = NextSequence(m_receiveNext);
        if (!reliable) m_acknowledged = 0;
        if (CCommDataLinkChannel* channel = m_channels[ChannelNumber(control)]) channel->OnData(payload, payloadLength);
    } else if (payloadLength != 0 && !reliable) {
        // Out of order or repeated: dropped, and our last in-order number is sent again.
        m_acknowledged = 0;
    }
}

bool CCommDataLink::Decompress(const std::uint8_t*& payload, std::uint32_t& length) {
    if (length == 0 || (payload[0] & 0xF0) != 0) return false;
    const unsigned passes = payload[0] & 0x0F;
    const std::uint8_t* input = payload + 1;
    std::size_t size = length - 1;
    for (unsigned pass = 0; pass < passes; ++pass) {
        std::uint8_t* output = m_receiveWork[pass % 2].data();
        size = PredictorDecode(input, size, output, kWorkSize);
        if (size == kCodeOverflow) return false;
        input = output;
    }
    payload = input;
    length = static_cast<std::uint32_t>(size);
    return true;
}

void CCommDataLink::ReleaseAcknowledged(std::uint16_t received) {
    while (m_outstanding > 0 && InWindow(received, m_windowBase, m_sendNext)) {
        // A frame acknowledged while it is being sent again: the layer must not go on
        // reading the channel's buffers once the channel has them back.
        if (m_busy && !m_controlInFlight && m_inFlight == m_windowBase) {
            GetPhysical()->ResetSend();
            m_busy = 0;
        }
        ReleaseWindowBase();
    }
}

void CCommDataLink::ReleaseWindowBase() {
    SendSlot& slot = m_slots[m_windowBase];
    m_frameTimers[m_windowBase].Stop();
    --m_outstanding;
    m_windowBase = NextSequence(m_windowBase);
    // A go-back in progress goes on from the new base, never from a released frame.
    if (m_resendNext != m_sendNext && !InWindow(m_resendNext, m_windowBase, m_sendNext)) m_resendNext = m_windowBase;
    m_retries = 0;
    const bool hadFragment = slot.headerLength != 0 || slot.dataLength != 0;
    CCommDataLinkChannel* channel = m_channels[slot.channel];
    slot.header = slot.data = nullptr;
    slot.headerLength = slot.dataLength = 0;
    if (channel != nullptr && hadFragment) channel->OnFrameSent();
}

// ---- Sending -------------------------------------------------------------------------

bool CCommDataLink::SendNext() {
    if (m_resetting) return false;
    if (m_resendNext != m_sendNext) {
        const std::uint16_t sequence = m_resendNext;
        m_resendNext = NextSequence(m_resendNext);
        SendFrame(sequence);
        return true;
    }
    if (m_outstanding >= kWindow) return false;
    if (TakeFragment()) return true;
    if (m_acknowledged) return false;
    m_acknowledged = 1;
    SendControl(MakeControlWord(0, m_sendNext, m_receiveNext));
    return true;
}

bool CCommDataLink::TakeFragment() {
    for (std::uint32_t step = 1; step <= kChannelCount; ++step) {
        const std::uint32_t number = (static_cast<std::uint32_t>(m_roundRobin) + step) % kChannelCount;
        CCommDataLinkChannel* channel = m_channels[number];
        if (channel == nullptr || !channel->HasData()) continue;
        // The channel after this one goes first next time, so no channel starves another.
        m_roundRobin = static_cast<std::int32_t>(number);
        SendSlot& slot = m_slots[m_sendNext];
        slot = SendSlot{};
        channel->GetFragment(slot.header, slot.headerLength, slot.data, slot.dataLength);
        const bool missing = (slot.headerLength != 0 && slot.header == nullptr) ||
                             (slot.dataLength != 0 && slot.data == nullptr);
        if (missing || std::uint64_t{slot.headerLength} + slot.dataLength > kMaxPayload) {
            // No frame can carry it: the fragment is given back as done rather than cut.
            CLogMessage().Log(CStr::FromUtf8("Data link channel " + std::to_string(number) + ": a fragment of " +
                                             std::to_string(std::uint64_t{slot.headerLength} + slot.dataLength) +
                                             " bytes cannot be sent and was dropped"));
            slot = SendSlot{};
            channel->OnFrameSent();
            return true;
        }
        slot.channel = number;
        const std::uint16_t sequence = m_sendNext;
        m_sendNext = NextSequence(m_sendNext);
        ++m_outstanding;
        m_resendNext = m_sendNext;
        SendFrame(sequence);
        return true;
    }
    return false;
}

void CCommDataLink::SendFrame(std::uint16_t sequence) {
    CCommPhysical* physical = GetPhysical();
    if (physical == nullptr) return;
    SendSlot& slot = m_slots[sequence];
    // N(R) is taken afresh at every retransmission.
    std::uint16_t control = MakeControlWord(slot.channel, sequence, m_receiveNext);
    const std::uint8_t* header = slot.header;
    std::uint32_t headerLength = slot.headerLength;
    const std::uint8_t* data = slot.data;
    std::uint32_t dataLength = slot.dataLength;
    if (!physical->NoCompression() && slot.dataLength > kCompressAbove && Compress(slot, data, dataLength)) {
        control |= kCompressedBit;
        header = nullptr;
        headerLength = 0;
    }
    WriteFrameHeader(slot.frameHeader, Check(control, header, headerLength, data, dataLength), control);

    m_busy = 1;
    m_acknowledged = 1;
    m_frameTimers[sequence].Start(GetRetransmitTime());
    m_linkTimer.Stop();
    m_controlInFlight = 0;
    m_inFlight = sequence;
    physical->SendFrame(slot.frameHeader, kFrameHeaderSize, header, headerLength, data, dataLength);
}

bool CCommDataLink::Compress(const SendSlot& slot, const std::uint8_t*& payload, std::uint32_t& length) {
    const std::size_t raw = std::size_t{slot.headerLength} + slot.dataLength;
    std::uint8_t* current = m_sendWork[0].data() + 1;
    if (slot.headerLength != 0) std::memcpy(current, slot.header, slot.headerLength);
    if (slot.dataLength != 0) std::memcpy(current + slot.headerLength, slot.data, slot.dataLength);
    std::size_t size = raw;
    unsigned passes = 0;
    int buffer = 0;
    // Passes go on while each makes the result strictly shorter.
    while (passes < kMaxPasses && size > 0) {
        std::uint8_t* next = m_sendWork[1 - buffer].data() + 1;
        const std::size_t coded = PredictorEncode(current, size, next, size - 1);
        if (coded == kCodeOverflow) break;
        buffer = 1 - buffer;
        current = next;
        size = coded;
        ++passes;
    }
    // Only a payload of the full frame size that no pass shortens is left without room
    // for the pass count; it goes as it is.
    if (size + 1 > kMaxPayload) return false;
    current[-1] = static_cast<std::uint8_t>(passes);
    payload = current - 1;
    length = static_cast<std::uint32_t>(size + 1);
    return true;
}

std::uint16_t CCommDataLink::Check(std::uint16_t control, const std::uint8_t* header, std::uint32_t headerLength,
                                   const std::uint8_t* data, std::uint32_t dataLength) const {
    if (Reliable()) return 0;
    const std::uint8_t word[2] = {static_cast<std::uint8_t>(control), static_cast<std::uint8_t>(control >> 8)};
    std::uint16_t crc = Crc16Update(word, sizeof word, 0);
    if (headerLength != 0) crc = Crc16Update(header, headerLength, crc);
    if (dataLength != 0) crc = Crc16Update(data, dataLength, crc);
    return crc;
}

void CCommDataLink::SendControl(std::uint16_t control) {
    CCommPhysical* physical = GetPhysical();
    if (physical == nullptr) return;
    WriteFrameHeader(m_controlHeader, Check(control, nullptr, 0, nullptr, 0), control);
    m_busy = 1;
    m_controlInFlight = 1;
    physical->SendFrame(m_controlHeader, kFrameHeaderSize, nullptr, 0, nullptr, 0);
}

void CCommDataLink::SendKeepAlive() {
    m_linkTimer.Stop();
    // Timers go first: the layer may complete the send before SendFrame returns.
    m_acknowledgeTimer.Start(GetRetransmitTime());
    SendControl(kKeepAlive);
}

void CCommDataLink::SendResetRequest() {
    m_frameTimers[0].Start(GetRetransmitTime());
    SendControl(kResetRequest);
}

void CCommDataLink::OnSendComplete() {
    if (m_stopped) return;
    // A completion with nothing handed over (the send was cancelled) is not a delivery.
    if (m_busy) {
        if (m_controlInFlight) {
            m_acknowledgeTimer.Stop();
        } else if (Reliable() && m_outstanding > 0) {
            ReleaseWindowBase();
        }
        if (!m_resetting) m_linkTimer.Start(kLinkTimeMs);
        m_busy = 0;
    }
    Run();
}

// ---- Reset, time-outs and the physical layer's state ----------------------------------

void CCommDataLink::SendReset() {
    if (m_running) {
        m_deferredReset = 1;
        return;
    }
    if (m_stopped || GetPhysical() == nullptr) return;
    ResetState(false);
    // Resetting before the channels hear of it: a channel that runs the link from its
    // reset handler must not get data frames out ahead of the reset request.
    m_resetting = 1;
    NotifyReset();
    if (GetPhysical() == nullptr) return;
    m_resetting = 1;
    SendResetRequest();
    // Over TCP this ends in a new connection.
    GetPhysical()->RequestClose();
}

void CCommDataLink::ResetState(bool notify) {
    ++m_resetCount;
    m_linkUp = 0;
    if (CCommPhysical* physical = GetPhysical()) physical->ResetSend();
    m_busy = 0;
    ReleaseReceivedFrames();
    StopAllTimers();
    m_resetting = 0;
    m_deferredReset = 0;
    m_windowBase = 0;
    m_receiveNext = 0;
    m_sendNext = 0;
    m_resendNext = 0;
    m_outstanding = 0;
    m_retries = 0;
    m_monitorBusy = 0;
    m_acknowledged = 1;
    m_roundRobin = kChannelCount - 1;
    for (SendSlot& slot : m_slots) slot = SendSlot{};
    if (notify) NotifyReset();
}

void CCommDataLink::NotifyReset() {
    for (std::uint32_t number = 0; number < kChannelCount; ++number) {
        if (CCommDataLinkChannel* channel = m_channels[number]) channel->OnLinkReset();
    }
}

void CCommDataLink::ReleaseReceivedFrames() {
    CCommPhysical* physical = GetPhysical();
    if (physical != nullptr) {
        while (m_pending > 0 && physical->HasFrame()) {
            physical->ReleaseFrame();
            --m_pending;
        }
    }
    m_pending = 0;
}

void CCommDataLink::StopAllTimers() {
    for (CTimeOneShot& timer : m_frameTimers) timer.Stop();
    m_linkTimer.Stop();
    m_acknowledgeTimer.Stop();
}

void CCommDataLink::OnTimer() {
    if (m_monitorBusy || m_stopped) return;
    for (CTimeOneShot& timer : m_frameTimers) timer.Stop();
    m_acknowledgeTimer.Stop();
    ++m_retries;
    CCommPhysical* physical = GetPhysical();
    if (m_retries % 3 == 0 || (physical != nullptr && physical->HasError())) {
        m_monitorBusy = 1;
        if (AskMonitorToStop()) return;
        m_monitorBusy = 0;
    }
    if (GetPhysical() == nullptr) return;
    if (m_resetting) {
        SendResetRequest();
    } else if (m_controlInFlight && m_outstanding == 0) {
        // A keep-alive that did not leave: try again.
        SendKeepAlive();
    } else {
        // A data frame is overdue: go back to the oldest unacknowledged one. (Also when
        // an acknowledgement or keep-alive was the last frame handed over: a keep-alive
        // is never answered, so only a retransmission gets the window moving again.)
        GetPhysical()->ResetSend();
        m_busy = 0;
        m_resendNext = m_windowBase;
        Run();
    }
}

void CCommDataLink::OnIdTimer(std::uint32_t id) {
    CCommPhysical* physical = GetPhysical();
    if (m_stopped || physical == nullptr || !physical->TimersEnabled()) return;
    if (id == kLinkTimerId) {
        SendKeepAlive();
    } else if (id == kAcknowledgeTimerId) {
        OnTimer();
    }
}

void CCommDataLink::SetTerminalMode(bool on) {
    const bool was = m_terminalMode != 0;
    m_terminalMode = on ? 1 : 0;
    if (!on || was) return;
    ResetState(false);
    m_linkUp = 1;
    m_linkTimer.Start(kLinkTimeMs);
    if (m_monitor != nullptr) m_monitor->OnLinkUp();
}

void CCommDataLink::OnConnected() {
    for (std::uint32_t number = 0; number < kChannelCount; ++number) {
        if (CCommDataLinkChannel* channel = m_channels[number]) channel->OnLinkUp();
    }
}

void CCommDataLink::OnDisconnected() {
    m_linkUp = 0;
    NotifyReset();
    SetTerminalMode(false);
}
