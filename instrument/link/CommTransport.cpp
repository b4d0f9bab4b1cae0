#include "instrument/link/CommTransport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysical.h"
#include "instrument/link/LinkControlWord.h"

namespace {

void WriteLength(std::uint8_t* out, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(length >> (8 * i));
}

std::uint32_t ReadLength(const std::uint8_t* in) {
    return static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
           (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

} // namespace

CCommTransport::CCommTransport(CCommDataLink* link, int number, bool connectNow, bool withTerminal)
    : CCommDataLinkChannel(nullptr, number) {
    CCommPhysical* physical = link != nullptr ? link->GetPhysical() : nullptr;
    if (withTerminal && physical != nullptr && !physical->IsLocal()) {
        const auto port = static_cast<std::uint16_t>(kTerminalBasePort + GetChannelNumber());
        m_terminal = std::make_unique<CTCPTermFE>(physical->GetAddressText(), port, 0);
        m_terminal->AddObserver(this);
        if (connectNow) StartTerminalConnect();
    }
    Attach(link, number);
}

CCommTransport::~CCommTransport() {
    *m_alive = false;
    if (m_terminal) {
        m_terminal->RemoveObserver(this);
        m_terminal.reset();
    }
}

void CCommTransport::StartTerminalConnect() {
    m_connectPending = 1;
    m_terminal->Connect();
}

std::uint32_t CCommTransport::GetQueuedCount() const {
    return (m_nextItem + kQueueEntries - m_currentItem) % kQueueEntries;
}

// ---- Sending -------------------------------------------------------------------------

void CCommTransport::SendPoll() { Send(0, nullptr, 0); }

void CCommTransport::Send(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    CCommDataLink* link = GetLink();
    const bool terminal = link != nullptr && link->IsTerminalMode() && m_terminal;
    // A full queue drops the message without a word, before anything is allocated for it.
    if (!terminal && Next(m_nextItem) == m_currentItem) return;
    bool allocated = false;
    if (data == nullptr && length != 0) {
        data = AllocFragment(id, length);
        if (data == nullptr) {
            // Nothing to send the message from: it cannot go, and its owner hears so.
            OnMessageDropped(id, nullptr, length);
            return;
        }
        allocated = true;
    }
    if (terminal) {
        const std::shared_ptr<bool> alive = m_alive;
        SendOverTerminal(id, data, length);
        if (*alive && allocated) FreeFragment(id, const_cast<std::uint8_t*>(data));
        return;
    }
    QueueItem& item = m_queue[m_nextItem];
    item = QueueItem{};
    item.id = id;
    item.length = length;
    item.header[0] = id;
    WriteLength(item.header + 1, length);
    item.data = data;
    item.sent = -1;
    item.inFlight = 0;
    item.allocated = allocated;
    m_nextItem = Next(m_nextItem);
    if (link != nullptr) link->Run();
}

void CCommTransport::SendOverTerminal(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    // Over a terminal every message has the long header. Header and data go as one block:
    // the terminal sends a block cut off by a lost connection again whole on the next one,
    // so that connection starts with a header and the message reaches the analyser entire
    // (the owner has already heard that it was sent, so it must not be lost).
    std::vector<std::uint8_t> block(kLongHeaderSize + static_cast<std::size_t>(length));
    block[0] = id;
    WriteLength(block.data() + 1, length);
    if (length != 0) std::memcpy(block.data() + kLongHeaderSize, data, length);
    if (m_terminal->Send(block)) {
        OnMessageSent(id, data, length);
        return;
    }
    // The owner hears of the refused message too: it frees the buffer then.
    const std::shared_ptr<bool> alive = m_alive;
    OnMessageDropped(id, data, length);
    if (!*alive) return;
    // Every channel drops what it has and its terminal connects again.
    if (CCommDataLink* link = GetLink()) link->ResetState(true);
}

bool CCommTransport::HasData() {
    for (std::uint32_t i = m_currentItem; i != m_nextItem; i = Next(i)) {
        if (m_queue[i].sent != static_cast<std::int64_t>(m_queue[i].length)) return true;
    }
    return false;
}

void CCommTransport::GetFragment(const std::uint8_t*& header, std::uint32_t& headerLength, const std::uint8_t*& data,
                                 std::uint32_t& dataLength) {
    header = nullptr;
    headerLength = 0;
    data = nullptr;
    dataLength = 0;
    std::uint32_t i = m_currentItem;
    while (i != m_nextItem && m_queue[i].sent == static_cast<std::int64_t>(m_queue[i].length)) i = Next(i);
    if (i == m_nextItem) return;
    QueueItem& item = m_queue[i];
    if (item.sent < 0) {
        header = item.header;
        headerLength = item.length > kMaxFragmentData ? kLongHeaderSize : 1;
        item.sent = 0;
        item.inFlight = 0;
    }
    const std::int64_t left = static_cast<std::int64_t>(item.length) - item.sent;
    dataLength = static_cast<std::uint32_t>(std::min<std::int64_t>(left, kMaxFragmentData));
    data = item.data != nullptr ? item.data + item.sent : nullptr;
    item.sent += dataLength;
    ++item.inFlight;
}

void CCommTransport::OnFrameSent() {
    if (m_currentItem == m_nextItem) return;
    QueueItem& item = m_queue[m_currentItem];
    if (item.inFlight <= 0) return;
    if (--item.inFlight != 0 || item.sent != static_cast<std::int64_t>(item.length)) return;
    const QueueItem done = item;
    m_currentItem = Next(m_currentItem);
    CompleteItem(done, true);
}

void CCommTransport::CompleteItem(QueueItem item, bool sent) {
    const std::shared_ptr<bool> alive = m_alive;
    if (sent) {
        OnMessageSent(item.id, item.data, item.length);
    } else {
        OnMessageDropped(item.id, item.data, item.length);
    }
    if (*alive && item.allocated) FreeFragment(item.id, const_cast<std::uint8_t*>(item.data));
}

// ---- Receiving -----------------------------------------------------------------------

void CCommTransport::StartMessage(std::uint8_t id, std::uint32_t length) {
    m_receiveId = id;
    m_receiveLength = length;
    m_received = 0;
    m_receiveBuffer = nullptr;
    m_receiving = 1;
    if (length != 0 && length <= kMaxReceiveBuffer) m_receiveBuffer = GetReceiveBuffer(id, length);
}

std::uint32_t CCommTransport::TakeBytes(const std::uint8_t* data, std::uint32_t count, bool offerStream) {
    const std::uint32_t take = std::min(count, m_receiveLength - m_received);
    // Never past the end of the message: what a fragment carries beyond it is thrown away.
    m_discardedBytes += count - take;
    if (take != 0) {
        if (m_receiveBuffer != nullptr) {
            std::memcpy(m_receiveBuffer + m_received, data, take);
        } else if (offerStream) {
            const std::shared_ptr<bool> alive = m_alive;
            OnStreamData(m_receiveId, data, take);
            if (!*alive) return take;
        }
        m_received += take;
    }
    if (m_receiving && m_received == m_receiveLength) {
        const std::uint8_t id = m_receiveId;
        std::uint8_t* buffer = m_receiveBuffer;
        const std::uint32_t length = m_receiveLength;
        m_receiving = 0;
        m_received = 0;
        m_receiveBuffer = nullptr;
        OnMessage(id, buffer, length);
    }
    return take;
}

void CCommTransport::OnData(const std::uint8_t* data, std::uint32_t length) {
    if (data == nullptr || length == 0) return;
    std::uint32_t offset = 0;
    if (!m_receiving) {
        // The first fragment of a message: a long one carries its length after the id.
        if (length - 1 > kMaxFragmentData) {
            StartMessage(data[0], ReadLength(data + 1));
            offset = kLongHeaderSize;
        } else {
            StartMessage(data[0], length - 1);
            offset = 1;
        }
    }
    TakeBytes(data + offset, length - offset, true);
}

void CCommTransport::ReceiveStream(const std::uint8_t* data, std::uint32_t count) {
    const std::shared_ptr<bool> alive = m_alive;
    while (count > 0) {
        if (!m_receiving) {
            // The header may come in pieces.
            const std::uint32_t want = std::min(count, kLongHeaderSize - m_streamHeaderBytes);
            std::memcpy(m_streamHeader + m_streamHeaderBytes, data, want);
            m_streamHeaderBytes += want;
            data += want;
            count -= want;
            if (m_streamHeaderBytes < kLongHeaderSize) return;
            m_streamHeaderBytes = 0;
            StartMessage(m_streamHeader[0], ReadLength(m_streamHeader + 1));
            if (!*alive) return;
            if (m_receiveLength == 0) {
                TakeBytes(data, 0, false);
                if (!*alive) return;
                continue;
            }
        }
        // The rest of the bytes belong to the next message.
        const std::uint32_t take = std::min(count, m_receiveLength - m_received);
        TakeBytes(data, take, false);
        if (!*alive) return;
        data += take;
        count -= take;
    }
}

// ---- Link and terminal events --------------------------------------------------------

void CCommTransport::DropTraffic() {
    const std::shared_ptr<bool> alive = m_alive;
    // Messages queued by the owner while it hears of the drops stay queued.
    const std::uint32_t end = m_nextItem;
    while (m_currentItem != end) {
        const QueueItem item = m_queue[m_currentItem];
        m_currentItem = Next(m_currentItem);
        CompleteItem(item, false);
        if (!*alive) return;
    }
    DiscardPartialMessage();
}

void CCommTransport::DiscardPartialMessage() {
    const bool partial = m_receiving && m_receiveBuffer != nullptr;
    const std::uint8_t id = m_receiveId;
    std::uint8_t* buffer = m_receiveBuffer;
    const std::uint32_t length = m_receiveLength;
    m_receiving = 0;
    m_received = 0;
    m_receiveBuffer = nullptr;
    m_streamHeaderBytes = 0;
    if (partial) OnPartialMessage(id, buffer, length);
}

void CCommTransport::OnLinkReset() {
    const std::shared_ptr<bool> alive = m_alive;
    if (m_terminal) {
        m_terminal->Close();
        if (!*alive) return;
        m_terminal->ClearQueue();
        StartTerminalConnect();
        if (!*alive) return;
    }
    DropTraffic();
}

void CCommTransport::OnLinkUp() {
    if (m_terminal && !m_terminal->IsConnected() && !m_connectPending) StartTerminalConnect();
}

void CCommTransport::OnTerminalData(const std::vector<std::uint8_t>& bytes) {
    if (!bytes.empty()) ReceiveStream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

void CCommTransport::OnTerminalConnected() {
    m_connectPending = 0;
    CCommDataLink* link = GetLink();
    if (link == nullptr) return;
    const std::shared_ptr<bool> alive = m_alive;
    const bool switching = !link->IsTerminalMode();
    link->SetTerminalMode(true);
    if (!*alive) return;
    if (!switching) {
        // A new connection starts at a message boundary.
        DropTraffic();
        return;
    }
    // The link forgot the fragments it had in flight when it switched: no channel will
    // hear that they left, so what the channels had queued or half received for the link
    // is dropped now, as at a link reset, instead of blocking their queues.
    for (std::uint32_t number = 0; number < datalink::kChannelCount; ++number) {
        if (auto* channel = dynamic_cast<CCommTransport*>(link->GetChannel(static_cast<int>(number)))) {
            channel->DropTraffic();
            if (!*alive) return;
        }
    }
}

void CCommTransport::OnTerminalClosed() {
    m_connectPending = 0;
    // The rest of a message cut off with its connection never comes: the next connection
    // starts with a header. Outside terminal mode what is half received came from the link
    // (a terminal failing to connect says nothing about it) and stays.
    CCommDataLink* link = GetLink();
    if (link != nullptr && link->IsTerminalMode()) DiscardPartialMessage();
}

void CCommTransport::OnTerminalError(const CStr& text) {
    if (!text.IsEmpty()) CLogMessage().Log(text);
}

void CCommTransport::DumpState(std::string& text) const {
    char line[128];
    const auto add = [&](int written) {
        if (written > 0) text.append(line, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof line - 1));
    };
    add(std::snprintf(line, sizeof line, "m_uiNextQueueItem = %d\r\n", static_cast<int>(m_nextItem)));
    add(std::snprintf(line, sizeof line, "m_uiCurrentItem = %d\r\n", static_cast<int>(m_currentItem)));
    for (std::uint32_t i = 0; i < kQueueEntries; ++i) {
        const QueueItem& item = m_queue[i];
        add(std::snprintf(line, sizeof line, "QueueItem  %d: ID = %d  Size = %ld Sent = %ld\r\n", static_cast<int>(i),
                          static_cast<int>(item.id), static_cast<long>(item.length), static_cast<long>(item.sent)));
    }
    add(std::snprintf(line, sizeof line, "m_fRecieving = %s\r\n", m_receiving ? "true" : "false"));
    add(std::snprintf(line, sizeof line, "m_RcvHeader.ubID = %d\r\n", static_cast<int>(m_receiveId)));
    add(std::snprintf(line, sizeof line, "m_RcvHeader.uiSize = %ld\r\n", static_cast<long>(m_receiveLength)));
    add(std::snprintf(line, sizeof line, "m_uiRecieved = %ld\r\n", static_cast<long>(m_received)));
}
