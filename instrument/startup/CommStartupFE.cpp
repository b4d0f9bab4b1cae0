/*
 * Holds the start-up conversation with the analyser: commands go out through Send, and answers are
 * gathered in fixed areas, one for each message kind, before OnMessage hands them to the matching
 * handler. Files are offered first and then sent piece by piece as the analyser asks. A restart or
 * an application start is finished by the link coming back or, failing that, by the wait running
 * out; the two pending flags and m_linkSeen carry that state between the calls.
 */
#include "instrument/startup/CommStartupFE.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/text/Str.h"
#include "instrument/link/CommDataLink.h"

namespace {

void WriteU32(std::uint8_t* data, std::uint32_t value) {
    // Lowest byte first on any host: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) data[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

CWaitSocketCom::CWaitSocketCom(CCommStartupFE* channel) : m_channel(channel) {
    m_timer.SetHandler(this);
    m_timer.Stop();
}

void CWaitSocketCom::OnTimer() { m_channel->OnWaitExpired(); }

CCommStartupFE::CCommStartupFE(CCommDataLink* link)
    : CCommTransport(link, 0, false, false), m_wait(std::make_unique<CWaitSocketCom>(this)), m_link(link) {
    // Taken once at construction; SendTime sends this value, not the time of its call.
    m_startTime = static_cast<std::uint32_t>(std::time(nullptr));
    if (link != nullptr) CCommMonitor::Attach(link);
}

CCommStartupFE::~CCommStartupFE() = default;

void CCommStartupFE::StartWait() {
    // With both flags clear, a link that comes up counts as first contact and not as the end of a
    // restart.
    m_restartPending = 0;
    m_startPending = 0;
    m_linkSeen = 0;
    m_wait->Start(kWaitMs);
}

void CCommStartupFE::SendRestart() {
    // At most one of the two flags is set, so the link's return has one meaning. It is set before
    // the command goes out, ready for any answer.
    m_restartPending = 1;
    m_startPending = 0;
    Send(kRestart, nullptr, 0);
}

void CCommStartupFE::SendStartApplication() {
    m_restartPending = 0;
    m_startPending = 1;
    Send(kStartApplication, nullptr, 0);
}

void CCommStartupFE::RequestIdentity() { Send(kRequestIdentity, nullptr, 0); }
void CCommStartupFE::RequestStatusReport() { Send(kRequestStatus, nullptr, 0); }
void CCommStartupFE::AcknowledgeStatusReport() { Send(kAcknowledgeStatus, nullptr, 0); }

void CCommStartupFE::SendTime() {
    WriteU32(m_timeOut.data(), m_startTime);
    Send(kTime, m_timeOut.data(), static_cast<std::uint32_t>(m_timeOut.size()));
}

bool CCommStartupFE::ParseAddress(const CStr& text, std::uint8_t bytes[4]) {
    const std::string narrow = text.ToUtf8();
    std::size_t at = 0;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (at >= narrow.size() || narrow[at] != '.') return false;
            ++at;
        }
        unsigned value = 0;
        while (at < narrow.size() && narrow[at] >= '0' && narrow[at] <= '9') {
            value = value * 10 + static_cast<unsigned>(narrow[at] - '0');
            ++at;
        }
        // Each group is kept in one byte, as the analyser takes it.
        bytes[group] = static_cast<std::uint8_t>(value);
    }
    return true;
}

bool CCommStartupFE::SendAddresses(const CStr& first, const CStr& second) {
    // Parsed into a local array first: if either address fails, nothing is sent and m_addressesOut
    // keeps its content.
    std::uint8_t bytes[8] = {};
    if (!ParseAddress(first, bytes) || !ParseAddress(second, bytes + 4)) return false;
    std::memcpy(m_addressesOut.data(), bytes, sizeof bytes);
    Send(kAddresses, m_addressesOut.data(), static_cast<std::uint32_t>(m_addressesOut.size()));
    return true;
}

void CCommStartupFE::OfferFile(const CFileSpec& path, std::uint8_t kind) {
    if (m_file.is_open()) m_file.close();
    // Error and end-of-file bits left by the previous file are cleared before the stream is used
    // again.
    m_file.clear();
    m_file.open(path.GetFullPath().ToUtf8(), std::ios::binary);
    // A file that cannot be opened is never offered to the analyser; the handlers hear at once of
    // size 0 and status 2.
    if (!m_file) {
        OnFileOffered(path, kind, 0);
        OnFileDone(kind, 2);
        return;
    }
    m_file.seekg(0, std::ios::end);
    const std::streamoff length = m_file.tellg();
    m_fileKind = kind;
    // A failed tellg gives -1 and counts as size 0; a length beyond 32 bits is capped at the
    // largest value the offer can carry.
    m_fileSize = length > 0 ? static_cast<std::uint32_t>(std::min<std::streamoff>(length, 0xFFFFFFFF)) : 0;
    m_offerOut[0] = kind;
    // The offer is the kind in one byte, then the size in four: kind 1 with 4096 bytes goes out as
    // 01 00 10 00 00.
    WriteU32(m_offerOut.data() + 1, m_fileSize);
    Send(kOfferFile, m_offerOut.data(), static_cast<std::uint32_t>(m_offerOut.size()));
    OnFileOffered(path, kind, m_fileSize);
}

void CCommStartupFE::SendPiece() {
    const std::uint32_t offset = ReadU32(m_pieceRequest.data());
    const std::uint32_t size = ReadU32(m_pieceRequest.data() + 4);
    // Only what the file holds from the offset: a request for more than that (or past
    // its end) must not make the program allocate what the analyser names.
    std::uint32_t count = 0;
    // The offset test comes first, so the subtraction cannot wrap. For a file of 10,000 bytes, a
    // request for 4096 at offset 9000 yields 1000.
    if (m_file.is_open() && offset < m_fileSize) count = std::min(size, m_fileSize - offset);
    // At least one byte is allocated even for an empty answer, so that each piece has an address
    // of its own for ReleasePiece to find.
    auto piece = std::make_unique<std::vector<std::uint8_t>>(std::max<std::uint32_t>(count, 1));
    if (count != 0) {
        // A read that ran into the end of the file leaves fail bits that would make the next seek
        // fail.
        m_file.clear();
        m_file.seekg(offset);
        m_file.read(reinterpret_cast<char*>(piece->data()), count);
        // The file may have shrunk since the offer, so only the bytes really read are sent.
        count = static_cast<std::uint32_t>(std::max<std::streamsize>(m_file.gcount(), 0));
    }
    const std::uint8_t* data = piece->data();
    // Moving the owner leaves the bytes where they are, so data stays valid. The piece is stored
    // before Send, so a report that it was sent or dropped finds it.
    m_pieces.push_back(std::move(piece));
    Send(kPiece, data, count);
    OnFileProgress(offset, count);
}

// Pieces are matched by address, not by order; an unknown address is ignored.
void CCommStartupFE::ReleasePiece(const std::uint8_t* data) {
    auto it = std::find_if(m_pieces.begin(), m_pieces.end(),
                           [data](const auto& piece) { return piece->data() == data; });
    if (it != m_pieces.end()) m_pieces.erase(it);
}

void CCommStartupFE::OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t) {
    if (id == kPiece) ReleasePiece(data);
}

// A dropped piece gets no sent report, so its memory is released here as well.
void CCommStartupFE::OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t) {
    if (id == kPiece) ReleasePiece(data);
}

// The one table of receive areas and their sizes; a message kind without a case has no area and
// gets null and size 0.
std::uint8_t* CCommStartupFE::AreaOf(std::uint8_t id, std::uint32_t& size) {
    std::uint8_t* area = nullptr;
    switch (id) {
    case kConfigBlock: area = m_configBlock.data(); size = kConfigBlockSize; break;
    case kPieceRequest: area = m_pieceRequest.data(); size = 8; break;
    case kFileDone: area = m_transferStatus.data(); size = 1; break;
    case kStatusReport: area = m_statusReport.data(); size = kStatusReportSize; break;
    case kIdentity: area = m_identity.data(); size = kIdentitySize; break;
    case kStatusValue: area = m_statusValue.data(); size = 4; break;
    case kBoardRecord: area = m_boardRecord.data(); size = kBoardRecordSize; break;
    case kSessionID: area = m_sessionArea.data(); size = 4; break;
    default: size = 0; break;
    }
    return area;
}

std::uint8_t* CCommStartupFE::GetReceiveBuffer(std::uint8_t id, std::uint32_t length) {
    std::uint32_t size = 0;
    std::uint8_t* area = AreaOf(id, size);
    m_streamed = 0;
    if (area == nullptr) return nullptr;
    // Zeroed before each message, so a short one leaves zeros behind it and not the tail of the
    // one before.
    std::memset(area, 0, size);
    // A longer message comes by the stream path and is cut to the area there.
    return length <= size ? area : nullptr;
}

void CCommStartupFE::OnStreamData(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    std::uint32_t size = 0;
    std::uint8_t* area = AreaOf(id, size);
    if (area == nullptr || m_streamed >= size) return;
    // Fills the area and drops the rest: for a 4-byte area, parts of 3 and 3 bytes are taken as 3
    // and 1.
    const std::uint32_t take = std::min(length, size - m_streamed);
    std::memcpy(area + m_streamed, data, take);
    m_streamed += take;
}

void CCommStartupFE::OnMessage(std::uint8_t id, std::uint8_t*, std::uint32_t length) {
    std::uint32_t size = 0;
    std::uint8_t* area = AreaOf(id, size);
    // An empty message asks for no buffer: its area is all zero.
    if (area != nullptr && length == 0) std::memset(area, 0, size);
    m_streamed = 0;
    switch (id) {
    case kRestarted:
    case kApplicationStarted:
        // The pending flag stays set here; it is settled when the link comes up again or the wait
        // runs out.
        if (m_link != nullptr) m_link->SendReset();
        break;
    case kConfigBlock: OnConfigBlock(m_configBlock.data()); break;
    case kPieceRequest: SendPiece(); break;
    case kFileDone:
        // Closed before the handler runs, which may offer the next file.
        m_file.close();
        OnFileDone(m_fileKind, m_transferStatus[0]);
        break;
    case kStatusReport: OnStatusReport(m_statusReport.data()); break;
    case kIdentity: OnIdentity(m_identity.data()); break;
    case kStatusValue: OnStatusValue(ReadU32(m_statusValue.data())); break;
    case kBoardRecord: OnBoardRecord(m_boardRecord.data()); break;
    case kSessionID:
        m_sessionID = ReadU32(m_sessionArea.data());
        OnSessionID(m_sessionID);
        break;
    default: break;
    }
}

void CCommStartupFE::OnLinkReset() {
    CCommTransport::OnLinkReset();
    // A reset counts as the link going down, which matters only while a restart or an application
    // start is pending.
    OnLinkStateChanged(false);
}

void CCommStartupFE::OnLinkStateChanged(bool up) {
    if (!m_restartPending && !m_startPending) {
        if (!up) return;
        m_linkSeen = 1;
        m_wait->Stop();
        OnLinkEstablished();
        return;
    }
    if (up) {
        m_linkSeen = 1;
        m_wait->Stop();
        // The flag is copied and both are cleared before the handler runs, since the handler may
        // send the next command and set one again.
        const bool restarted = m_restartPending != 0;
        m_restartPending = 0;
        m_startPending = 0;
        if (restarted) {
            OnRestarted();
        } else {
            OnApplicationStarted();
        }
    } else {
        m_linkSeen = 0;
        // The link is expected to drop during a restart; from here it has kWaitMs to come back.
        m_wait->Start(kWaitMs);
    }
}

void CCommStartupFE::OnWaitExpired() {
    // The link came up in the meantime, so this expiry has nothing left to settle.
    if (m_linkSeen) return;
    if (m_restartPending || m_startPending) {
        const bool restarted = m_restartPending != 0;
        m_restartPending = 0;
        m_startPending = 0;
        // The pending step is taken as done although the link has not come back, and the
        // conversation moves on.
        m_linkSeen = 1;
        if (restarted) {
            OnRestarted();
        } else {
            OnApplicationStarted();
        }
    } else if (m_link != nullptr && !m_link->IsLinkUp()) {
        // No step was pending, so a link still down is prompted with a reset. The wait is not
        // armed again here.
        m_link->SendReset();
    }
}

// On this channel every error code ends the start-up, whatever its number.
bool CCommStartupFE::IsErrorFatal(int) { return true; }
