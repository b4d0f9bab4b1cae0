#pragma once
// CCommStartupFE: channel 0, on which the program and the analyser hold the start-up
// conversation (identity, firmware download, time and session id), and the monitor of
// the unit's data link. Every message from the analyser lands in a fixed area of this
// object: a longer message is cut to its area, a shorter one leaves the rest zero. The
// derived start-up object hears of each message through the handlers below.

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "instrument/link/CommMonitor.h"
#include "instrument/link/CommTransport.h"
#include "instrument/link/TimeOneShot.h"

class CStr;
class CCommStartupFE;

// The wait for the link after StartWait or a link loss: when it expires the channel
// resets a link that is not up (or takes a pending restart as done).
class CWaitSocketCom : public CTimeOneShotEvH {
public:
    explicit CWaitSocketCom(CCommStartupFE* channel);
    void Start(std::uint32_t ms) { m_timer.Start(ms); }
    void Stop() { m_timer.Stop(); }
    bool IsArmed() const { return m_timer.IsArmed(); }
    void OnTimer() override;

private:
    CTimeOneShot m_timer;
    CCommStartupFE* m_channel;
};

// The monitor's two calls under the start-up channel's own names: the landed monitor's
// OnLinkUp shares its signature with the channel's physical-connect call, so one class
// cannot override both apart.
class CStartupLinkMonitor : public CCommMonitor {
public:
    using CCommMonitor::CCommMonitor;
    virtual void OnLinkStateChanged(bool up) = 0;
    virtual bool IsErrorFatal(int code) = 0;

private:
    void OnLinkUp() final { OnLinkStateChanged(true); }
    bool OnLinkTrouble(std::uint32_t retries) final { return IsErrorFatal(static_cast<int>(retries)); }
};

class CCommStartupFE : public CCommTransport, public CStartupLinkMonitor {
public:
    // Message ids from the program and from the analyser.
    enum : std::uint8_t {
        kRestart = 0, kRestarted = 1, kStartApplication = 2, kApplicationStarted = 3, kRequestIdentity = 4,
        kConfigBlock = 5, kOfferFile = 6, kPieceRequest = 7, kPiece = 8, kFileDone = 9, kAddresses = 10,
        kRequestStatus = 11, kStatusReport = 12, kAcknowledgeStatus = 13, kIdentity = 14, kStatusValue = 15,
        kBoardRecord = 16, kTime = 17, kSessionID = 18
    };
    static constexpr std::uint32_t kConfigBlockSize = 2137;
    static constexpr std::uint32_t kIdentitySize = 84;
    static constexpr std::uint32_t kStatusReportSize = 19;
    static constexpr std::uint32_t kBoardRecordSize = 2140;
    static constexpr std::uint32_t kBackplaneOffset = 89;
    static constexpr std::uint32_t kSlotsOffset = 217;
    static constexpr std::uint32_t kBoardRecordBytes = 128;
    static constexpr std::uint32_t kWaitMs = 1000;

    explicit CCommStartupFE(CCommDataLink* link);
    ~CCommStartupFE() override;

    void StartWait();
    void SendRestart();
    void SendStartApplication();
    void RequestIdentity();
    void RequestStatusReport();
    void AcknowledgeStatusReport();
    void SendTime();
    // Sends message 10 when both texts parse as four dotted decimal groups; false otherwise.
    bool SendAddresses(const CStr& first, const CStr& second);
    void OfferFile(const CFileSpec& path, std::uint8_t kind);

    // Both pending flags clear: the link came up without a restart under way.
    void OnLinkStateChanged(bool up) override;
    bool IsErrorFatal(int code) override;
    void OnWaitExpired();

    const std::uint8_t* GetConfigBlock() const { return m_configBlock.data(); }
    const std::uint8_t* GetIdentityArea() const { return m_identity.data(); }
    bool IsRestartPending() const { return m_restartPending != 0; }
    bool IsStartPending() const { return m_startPending != 0; }
    bool IsLinkSeen() const { return m_linkSeen != 0; }
    void SetStartTime(std::uint32_t seconds) { m_startTime = seconds; }
    std::uint32_t GetStartTime() const { return m_startTime; }

    // A little-endian 32-bit value of a start-up message.
    static std::uint32_t ReadU32(const std::uint8_t* data) {
        return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
               static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    }
    // The four bytes of a dotted address text; false unless it has four groups.
    static bool ParseAddress(const CStr& text, std::uint8_t bytes[4]);

protected:
    virtual void OnConfigBlock(const std::uint8_t* /*block*/) {}
    virtual void OnIdentity(const std::uint8_t* /*identity*/) {}
    virtual void OnBoardRecord(const std::uint8_t* /*record*/) {}
    virtual void OnFileOffered(const CFileSpec& /*path*/, std::uint8_t /*kind*/, std::uint32_t /*size*/) {}
    virtual void OnFileProgress(std::uint32_t /*offset*/, std::uint32_t /*size*/) {}
    virtual void OnFileDone(std::uint8_t /*kind*/, std::uint8_t /*status*/) {}
    virtual void OnRestarted() {}
    virtual void OnApplicationStarted() {}
    // The link came up with no restart or start pending.
    virtual void OnLinkEstablished() {}
    virtual void OnStatusReport(const std::uint8_t* /*report*/) {}
    virtual void OnStatusValue(std::uint32_t /*value*/) {}
    virtual void OnSessionID(unsigned id) = 0;

    // The transport's calls.
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnStreamData(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnLinkReset() override;

    CCommDataLink* GetDataLink() const { return m_link; }
    std::array<std::uint8_t, kConfigBlockSize>& ConfigBlock() { return m_configBlock; }
    std::array<std::uint8_t, kIdentitySize>& Identity() { return m_identity; }

private:
    // The fixed area of a message id and its size; null for ids that carry nothing kept.
    std::uint8_t* AreaOf(std::uint8_t id, std::uint32_t& size);
    void SendPiece();
    void ReleasePiece(const std::uint8_t* data);

    std::array<std::uint8_t, kConfigBlockSize> m_configBlock{};
    std::array<std::uint8_t, kIdentitySize> m_identity{};
    std::array<std::uint8_t, kStatusReportSize> m_statusReport{};
    std::array<std::uint8_t, 4> m_statusValue{};
    std::array<std::uint8_t, 8> m_pieceRequest{};
    std::array<std::uint8_t, 1> m_transferStatus{};
    std::array<std::uint8_t, 4> m_sessionArea{};
    std::array<std::uint8_t, kBoardRecordSize> m_boardRecord{};
    // Bytes of the message now arriving that went to its area by the stream path.
    std::uint32_t m_streamed = 0;

    std::unique_ptr<CWaitSocketCom> m_wait;
    CCommDataLink* m_link;
    std::uint8_t m_restartPending = 0;
    std::uint8_t m_startPending = 0;
    std::uint8_t m_linkSeen = 0;

    std::uint8_t m_fileKind = 0;
    std::uint32_t m_fileSize = 0;
    std::ifstream m_file;
    // Pieces handed to the transport, freed when it reports them sent or dropped.
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> m_pieces;
    std::array<std::uint8_t, 5> m_offerOut{};
    std::array<std::uint8_t, 4> m_timeOut{};
    std::array<std::uint8_t, 8> m_addressesOut{};
    unsigned m_sessionID = 0;
    std::uint32_t m_startTime = 0;
};
