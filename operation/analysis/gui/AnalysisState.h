#pragma once
// CAnalysisState: the running analysis, state 2 of the analysis wizard. Entering it marks
// every port's sample as being analysed, stamps and saves it, sends the port's set-up
// block and then the start. While it is current it turns the operation channel's status
// and replies into stored points, Po readings and single values (the sample is saved after
// each), pulls what is missing one request at a time, finishes a port once the analyser
// reported it ended and everything is stored, and carries the operator's commands and the
// seal prompt's answers to the analyser. Its 74-byte stream lets a run that was under way
// when the program stopped be picked up again without sending anything.
//
// Requests the analyser never answers (a link reset or a full queue drops them) would
// stall the run, so a request not answered within "ReplyTimeout" counts as lost and the
// next resync asks again. Keys that leave this state are taken once the call in hand has
// returned, since leaving deletes the state.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/ManualNotify.h"
#include "instrument/link/TimeOneShot.h"
#include "core/hooks/BaseEvtNotify.h"
#include "operation/analysis/AnalysisKind.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "sample/ports/VelmorPromptOwner.h"

class CCommOperation;
class CFileSpec;
class CGasAdsCollectedData;
class CGasAdsSample;
class CInstrument;
class CModelessOwner;
class CSampleBase;

class CAnalysisState : public CGasAnalysisState,
                       public CManualNotify,
                       public CBaseEvtNotify<CSampleBase>,
                       public CCommOperationNotify,
                       public CTimeOneShotEvH,
                       public IVelmorPrompt {
public:
    static constexpr int kPorts = 6;
    // The analyser addresses every port of a krypton run at once as this port.
    static constexpr int kAllPorts = 6;
    // Points and readings a reply can carry; an index from here on is not stored.
    static constexpr std::uint16_t kMaxEntries = 2000;
    static constexpr std::int32_t kStoredSize = 74;
    // Port run states.
    enum : std::uint16_t { kNoRun = 0, kRunning = 1, kSuspended = 2, kEnded3 = 3, kEnded2 = 4, kFinished = 5 };
    // Keys the state gives its wizard: every port finished, the cancel prompt's end, and
    // a start refused (back to the selection).
    static constexpr int kFinishedKey = 1;
    static constexpr int kCancelledKey = 2;
    static constexpr int kRefusedKey = 0;
    // The status of a sample: being analysed, and complete.
    static constexpr std::uint16_t kAnalysing = 2;
    static constexpr std::uint16_t kComplete = 1;
    static constexpr std::uint16_t kNoDataStatus = 8;

    using GasRules = std::function<bool(CGasAdsSample&)>;
    // Told of each port's run as it ends: the port, the sentence its logs have, and whether
    // the run went to its end (not cancelled, cut short or lost).
    using RunEnds = std::function<void(int port, const CStr& how, bool finished)>;

    CAnalysisState(CWizzardState* wizard, CWizardHeader* header, std::shared_ptr<CGasAnalysisSamplesData> samples,
                   CReportDest& destinationA, CReportDest& destinationB, CInstrument* instrument,
                   std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, EAnalysisKind kind);
    ~CAnalysisState() override;

    // The wizard's gas rules of a run (sets the configuration's gas names from a sample).
    void SetGasRules(GasRules rules) { m_gasRules = std::move(rules); }
    void SetRunEnds(RunEnds ends) { m_runEnds = std::move(ends); }
    EAnalysisKind GetKind() const { return m_kind; }
    bool IsRequestPending() const { return m_requestPending != 0; }
    // The analyser has taken the run: a status since the start reported one of its ports
    // at work, or the run is one taken up at a start. Only such a run is stored.
    bool IsAccepted() const { return m_accepted != 0; }

    // ---- CWizzardState --------------------------------------------------------------------
    void Activate() override;
    void Deactivate() override;
    // The cancel prompt for every running port (caption 2178).
    void OnButton2() override;
    bool Resume() override;
    std::int32_t GetStoredSize() const override { return kStoredSize; }
    void Load(std::istream& in) override;
    // A run the unit's file no longer records (it could not be read, or its record was
    // damaged) but whose sample on the port says it was under way on this unit: taken up
    // as a stored run is, so that the analyser's first status ends it or goes on with it.
    void TakeUpUnrecordedRun(int port);
    void Save(std::ostream& out) const override;

    // ---- CAnalysisStateInterface ----------------------------------------------------------
    void CancelPorts() override;
    void SuspendPorts() override;
    void ResumePorts() override;
    void ContinuePorts() override;
    bool IsCommandApplicable(int command, int port) override;
    bool IsCancelOffered() override { return true; }
    bool IsSuspendResumeOffered() override { return m_kind != EAnalysisKind::Krypton; }
    bool IsContinueOffered() override { return true; }

    // ---- The operation channel ------------------------------------------------------------
    void OnReply101(int port, std::uint16_t index, std::uint32_t pressure, std::uint32_t dosed, std::uint32_t time,
                    std::uint32_t flag) override;
    void OnReply102(const SOperationPoints& reply) override;
    void OnReply103(int port, std::uint16_t index, std::uint32_t value, std::uint32_t tag) override;
    void OnReply104(const SOperationSummaries& reply) override;
    void OnPortState(int port, std::int8_t code, std::uint8_t suspended) override;
    // Po over the sample, ambient free space, analysis free space.
    void OnValueC(int port, float value, std::uint16_t time) override;
    void OnValueA(int port, float value, std::uint16_t time) override;
    void OnValueB(int port, float value, std::uint16_t time) override;
    // Points, completed points, Po readings, last Po tag.
    void OnCounters(int port, const std::uint16_t* four) override;
    // The end of one status: a port reported ended in it is looked at now.
    void OnStatusDone() override;
    // The seal request: prompt flag, port count and the ports.
    void OnPortBytes(int port, bool prompt, std::uint8_t count, const std::uint8_t* ports) override;
    // The port's message: a target the analyser could not reach is kept for the run's log.
    void OnPortStatusText(int port, const CStr& text) override;

    // ---- Other observers ------------------------------------------------------------------
    void OnText(const CStr& text) override;
    void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) override;
    // The request in hand was not answered in time.
    void OnTimer() override;
    void Confirm(const CPortSet& ports) override;
    void Cancel() override { OnButton2(); }

    // A port is done: the result stored, its sample complete (or back as it was when no
    // point came), its log closed; port state 5.
    void FinishPort(int port);

    // Per-port tables, for the views and tests.
    std::uint16_t GetReportedPoints(int port) const { return At(m_reportedPoints, port); }
    std::uint16_t GetPreviousStatus(int port) const { return At(m_previousStatus, port); }

private:
    template <class Table>
    static std::uint16_t At(const Table& table, int port)
    {
        return port >= 0 && port < kPorts ? table[port] : 0;
    }
    std::shared_ptr<CGasAdsSample> GasSample(int port) const;
    CGasAdsCollectedData* Collected(const CGasAdsSample& sample) const;
    // A port whose replies and values are taken: it has a sample and is not finished.
    std::shared_ptr<CGasAdsSample> TakingSample(int port) const;
    CCommOperation* Operation() const;
    // Every port the operator gave a file holds its sample, and some port does.
    bool CheckPortFiles(const std::vector<CFileSpec>& chosen) const;
    void PreparePort(int port, std::uint8_t& startPort, std::array<std::uint8_t, kPorts>& startFlags);
    void SendStart(std::uint8_t startPort, const std::array<std::uint8_t, kPorts>& startFlags);
    void ShowPortSample(int port, const CGasAdsSample* sample);
    void SendSetupBlock(int port, CGasAdsSample& sample);
    // Saves the sample (flushed when asked) without taking the write for an editor's.
    void SaveSample(CSampleBase& sample, bool flush);
    void LogToSample(CSampleBase& sample, const CStr& text);
    void LogRunNotes(CGasAdsSample& sample, const CGasAdsCollectedData& data, int port);
    void StoreWizard();
    // A port command; one the channel refuses is reported in the unit log and to the operator.
    bool SendCommand(CCommOperation& operation, bool (CCommOperation::*send)(int), int port);
    // Message to every ticked port (a krypton run: to all ports as port 6).
    void SendToTickedPorts(int command, bool (CCommOperation::*send)(int));
    void QueueKey(int key);
    void Resync();
    bool ResyncPort(int port);
    void Request(int id, int port, std::uint16_t index);
    void Answered();
    bool UsesBathTemperatures(const CGasAdsSample& sample) const;
    void StoreReading(CGasAdsSample& sample, std::uint16_t index, float value, std::uint16_t tag, bool single);
    void AttachObservers();
    void DetachObservers();
    bool AllPortsFinished() const;
    void CloseVelmorPrompt();
    // The analyser runs nothing on a port of a run taken up at a start: the run ended
    // without the program. See the definition.
    void EndRunTheAnalyserLost(int port);

    EAnalysisKind m_kind;
    std::unique_ptr<CModelessOwner> m_velmorPrompt;
    CInstrument* m_instrument;  // not owned
    std::uint8_t m_portCount;
    std::array<std::uint16_t, kPorts> m_previousStatus{};
    std::array<std::uint16_t, kPorts> m_reportedPoints{};
    std::array<std::uint16_t, kPorts> m_reportedCompleted{};
    std::array<std::uint16_t, kPorts> m_reportedReadings{};
    std::array<std::uint16_t, kPorts> m_lastPoTag{};
    // Ports the operator cancelled in this run.
    std::array<std::uint8_t, kPorts> m_cancelled{};
    // The pressures (mmHg) of the targets the analyser reported it could not reach on each
    // port in this run, in its order: no point stands for them.
    std::array<std::vector<double>, kPorts> m_unreachedTargets{};
    std::uint8_t m_requestPending = 0;
    std::uint8_t m_rebuilding = 0;
    std::uint8_t m_resyncAtStatusEnd = 0;
    std::uint8_t m_accepted = 0;
    // Ports of a run taken up at a start that wait for the analyser's first status.
    std::array<std::uint8_t, kPorts> m_awaitingAnalyser{};
    // When each such port's sample file was last written before the start took it up: the
    // last the program knew of its run (seconds since 1970; 0 unknown).
    std::array<std::int64_t, kPorts> m_lastSeenRunning{};

    GasRules m_gasRules;
    RunEnds m_runEnds;
    CTimeOneShot m_replyTimer;
    // Lets a queued key find out whether the state is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
