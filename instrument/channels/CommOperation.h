#pragma once
// CCommOperation: transport channel 3 of the analyser. The analysis and degas operations
// send the port set-up and the per-port commands of a run on it; the analyser answers
// with a 968-byte operation status, again and again, and with replies to per-port
// requests. Each status is decoded into items 0-128, the changed ones (all of them the
// first time) go to the observers in increasing order, closed by item 127.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "instrument/channels/CommCopyingTransport.h"
#include "instrument/channels/ObserverList.h"

class CCommOperationNotify;
class CInstConfigBase;
class CPortLogWatch;
class CSampleLog;

class CCommOperation : public CCommCopyingTransport {
public:
    static constexpr int kChannel = 3;
    static constexpr int kMaxPorts = 6;
    // The port byte of messages 10 to 14 that addresses every port of the run at once
    // (the krypton kind runs its ports as one).
    static constexpr int kAllPorts = 6;
    static constexpr int kLines = 12;
    static constexpr int kItemCount = 129;
    static constexpr std::uint32_t kStatusSize = 968;
    static constexpr std::uint32_t kSetupSize = 166372;
    static constexpr std::uint32_t kBlock7Size = 16;
    static constexpr std::uint32_t kBlock15Size = 984;
    static constexpr std::uint32_t kBlock16Size = 28;
    // Reply records and the least length each must have.
    static constexpr std::uint32_t kReply101Size = 24;
    static constexpr std::uint32_t kReply102Size = 32008;
    static constexpr std::uint32_t kReply103Size = 16;
    static constexpr std::uint32_t kReply104Size = 16008;

    // Items.
    static constexpr int kItemStatusSeen = 0;
    static constexpr int kItemPortTexts = 1;
    static constexpr int kItemPortStatusText = 7;
    static constexpr int kItemPortState = 13;
    static constexpr int kItemValueC = 19;
    static constexpr int kItemValueA = 25;
    static constexpr int kItemValueB = 31;
    static constexpr int kItemCounters = 37;
    static constexpr int kItemPortCode = 43;
    static constexpr int kItemPortPair = 49;
    static constexpr int kItemPortDouble1 = 55;
    static constexpr int kItemPortDouble2 = 61;
    static constexpr int kItemPortDouble3 = 67;
    static constexpr int kItemPortDouble4 = 73;
    static constexpr int kItemPortValue = 79;
    static constexpr int kItemLineTexts = 85;
    static constexpr int kItemStatusLine = 97;
    static constexpr int kItemPortBytes = 109;
    static constexpr int kItemPortEvent = 115;
    static constexpr int kItemPortEvent2 = 121;
    static constexpr int kItemStatusDone = 127;
    static constexpr int kItemGeneralValue = 128;

    // portCount: the analyser's analysis ports (at most 6); config: the unit's configuration
    // the texts are built in (may be null).
    CCommOperation(CCommDataLink* link, int portCount, std::shared_ptr<const CInstConfigBase> config);
    ~CCommOperation() override;

    int GetPortCount() const { return m_portCount; }
    bool IsStatusSeen() const { return m_statusSeen != 0; }

    // Requests 1-4 of a port; the requester gets the reply 101-104 of that port, replacing
    // an earlier requester of the port.
    void RequestPort1(int port, std::uint16_t value, CCommOperationNotify* requester);
    void RequestPort2(int port, CCommOperationNotify* requester);
    void RequestPort3(int port, std::uint16_t value, CCommOperationNotify* requester);
    void RequestPort4(int port, CCommOperationNotify* requester);
    // Sends a copy of the port set-up block (kSetupSize bytes): the caller keeps its own.
    void SendSetup(const std::uint8_t* block);
    // The port commands return false, sending nothing, for a port byte the analyser does
    // not know: message 6 takes ports 0-5, messages 10 to 14 also kAllPorts.
    bool SendPort6(int port);
    void SendBlock7(const std::uint8_t* block);
    // One byte per port below the port count, the rest sent as 0.
    void SendPortBytes8(const std::uint8_t* bytes);
    void SendPortBytes9(const std::uint8_t* bytes);
    bool SendPort10(int port);
    bool SendPort11(int port);
    bool SendPort12(int port);
    bool SendPort13(int port);
    bool SendPort14(int port);
    // The degas blocks; each observer hears when the analyser has taken the message (or
    // that it was dropped), through OnDegasBlockSent.
    void SendBlock15(const std::uint8_t* block);
    // Sends a copy of the 28-byte evacuation block of the degas ports, as it is.
    void SendBlock16(const std::uint8_t* record);
    void SendByte17(std::uint8_t value);
    void SendByte18(std::uint8_t value);
    void SendByte19(std::uint8_t value);
    void SendByte20(std::uint8_t value);

    void NotifyItem(int item);
    void RaisePortEvent(int port);
    void SetPortTexts(int port, const CStr& text1, const CStr& text2, std::uint8_t flag);
    void SetLineTexts(int line, const CStr& text1, const CStr& text2);
    // The sample of a port's analysis and of its review, kept for the observers; null
    // clears the port's entry.
    void SetRunSample(int port, std::shared_ptr<void> sample);
    void SetReviewSample(int port, std::shared_ptr<void> sample);
    const std::shared_ptr<void>& GetRunSample(int port) const;
    const std::shared_ptr<void>& GetReviewSample(int port) const;

    // The sample log of a degas port (0-11) while a degas run on it is followed: every
    // new non-empty status text of the port goes into it with the current time, and the
    // log is saved to its file. Kept weakly: the log goes with its sample.
    void SetDegasPortLog(int line, const std::shared_ptr<CSampleLog>& log);
    void ClearDegasPortLog(int line) { SetDegasPortLog(line, nullptr); }
    // The sample log of a running analysis port, kept for the script log monitors that
    // write the port's entries (each watcher is told); cleared when the port's run is
    // finished.
    void SetPortLog(int port, std::shared_ptr<CSampleLog> log);
    void ClearPortLog(int port) { SetPortLog(port, nullptr); }
    std::shared_ptr<CSampleLog> GetPortLog(int port) const;

    // The watchers of the analysis ports' sample logs (not owned; each is removed before
    // it goes). A watcher added is told of the ports that have a log.
    void AddPortLogWatch(CPortLogWatch* watch);
    void RemovePortLogWatch(CPortLogWatch* watch);

    const CStr& GetPortStatusText(int port) const;
    // The message code of the port's text in the last status (0 before any, and for a port
    // outside): what the analyser does on the port, where its phase cannot tell (an
    // evacuation of its own is codes 12 and 13).
    std::uint16_t GetPortMessageCode(int port) const;
    // The values of the port's message in the last status (0 to 3; the first is the port
    // number the analyser counts from 1): 0 for an index or port outside.
    float GetPortMessageValue(int port, int index) const;
    // The state byte of the port in the last status (0 before any, and for a port outside).
    std::int8_t GetPortState(int port) const;
    const CStr& GetStatusLineText(int line) const;
    // The degas state of a line (port 0-11) in the last status (0 before any).
    std::int8_t GetStatusLineState(int line) const;

    // A whole message from the analyser: the status (100) or a reply (101-104); others
    // are ignored, as is a status or reply shorter than its record.
    void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

protected:
    bool KeepsMessage(std::uint8_t id, std::uint32_t length) const override;
    void OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

private:
    friend class CCommOperationNotify;
    void AddObserver(CCommOperationNotify* observer);
    void RemoveObserver(CCommOperationNotify* observer);
    void Deliver(CCommOperationNotify& observer, int item);
    void DecodeStatus(const std::uint8_t* record);
    void TakeReply(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);
    CCommOperationNotify* TakeRequester(int port);
    bool SendPortByte(std::uint8_t id, int port, int lastPort = kMaxPorts - 1);
    void SendRequest(std::uint8_t id, int port, std::uint16_t value, CCommOperationNotify* requester);
    void SendPortBytes(std::uint8_t id, std::array<std::uint8_t, kMaxPorts>& buffer, const std::uint8_t* bytes);
    void WriteDegasPortLog(int line);
    void TellDegasBlockSent(std::uint8_t id, bool taken);
    bool IsPortItem(int item, int first) const;

    int m_portCount;
    std::shared_ptr<const CInstConfigBase> m_config;
    std::uint8_t m_statusSeen = 0;
    std::uint8_t m_recordDecoded = 0;
    std::array<std::uint8_t, kStatusSize> m_current{};

    struct PortTexts {
        CStr text1;
        CStr text2;
        std::uint8_t flag = 0;
    };
    std::array<PortTexts, kMaxPorts> m_portTexts{};
    std::array<CStr, kMaxPorts> m_portStatusTexts{};
    std::array<std::array<CStr, 2>, kLines> m_lineTexts{};
    std::array<CStr, kLines> m_statusLineTexts{};
    std::array<std::weak_ptr<CSampleLog>, kLines> m_degasPortLogs{};

    std::array<std::array<std::uint8_t, 8>, kMaxPorts> m_request1{};
    std::array<std::array<std::uint8_t, 8>, kMaxPorts> m_request3{};
    std::array<std::uint8_t, kMaxPorts> m_portBytes8{};
    std::array<std::uint8_t, kMaxPorts> m_portBytes9{};

    TObserverList<CCommOperationNotify> m_observers;
    std::array<CCommOperationNotify*, kMaxPorts> m_requesters{};

    std::array<std::shared_ptr<void>, kMaxPorts> m_runSamples{};
    std::array<std::shared_ptr<void>, kMaxPorts> m_reviewSamples{};
    std::array<std::shared_ptr<CSampleLog>, kMaxPorts> m_portLogs{};
    std::vector<CPortLogWatch*> m_portLogWatches;
};
