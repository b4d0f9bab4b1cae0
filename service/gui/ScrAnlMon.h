#pragma once
// CScrAnlMon: the wizard state that runs one instrument script on a script channel and
// follows it to its end. It sends the script, shows the prompts the running script
// raises, pulls the recorded segments and counts the run's log items while they come,
// saves the run's samples after every piece of data, and once the script has ended
// finishes the collection, acknowledges the end (message 10) and waits for the
// instrument to be idle before it hands over to the derived state (OnRunEnded). After a
// restart of the program it can take up a run still in progress (Resume).
//
// Three listeners do the listening: CScrAnlMonCtrl (run state, hold, prompts),
// CScrAnlMonTable (recorded segments) and CScrAnlMonLog (log items). Each of them ends
// one of the run's three tasks; the third ends the run.
//
// Saved state (the wizard's record holds it), 1290 bytes, little-endian: u16 version 1,
// the log's record (u16 version 1, u16 lastAnnounced, u16 lastReceived), the table's
// record (u16 version 1, then newestSegment, oldestSegment, producedPoints,
// receivedSegment, receivedPoints, 128 u16 each).

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/debug/DebugShowState.h"
#include "core/text/Str.h"
#include "instrument/link/TimeOneShot.h"
#include "ui/wizard/WizzardState.h"

class CAnalysisSamplesData;
class CInstConfigBase;
class CModelessOwner;
class CScrAnlMonCtrl;
class CScrAnlMonLog;
class CScrAnlMonTable;
class CScrCommTransport;
class CScrScript4810;

class CScrAnlMon : public CWizzardState, public CDebugShowStateItem, public CTimeOneShotEvH {
public:
    static constexpr std::int32_t kSavedStateSize = 1290;
    static constexpr std::uint16_t kRecordVersion = 1;
    static constexpr std::uint32_t kScriptCapacity = 1024000;
    static constexpr std::uint16_t kRunningTasks = 3;
    static constexpr std::uint32_t kFirstEndPollMs = 2000;
    static constexpr std::uint32_t kEndPollMs = 1000;
    // Port states of a run: running, held, ended without completing, completed.
    static constexpr std::uint16_t kPortRunning = 1;
    static constexpr std::uint16_t kPortHeld = 2;
    static constexpr std::uint16_t kPortIncomplete = 3;
    static constexpr std::uint16_t kPortComplete = 4;

    CScrAnlMon(CWizzardState* wizard, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
               std::shared_ptr<CAnalysisSamplesData> samples);
    ~CScrAnlMon() override;

    // ---- The wizard state -----------------------------------------------------------------
    void Activate() final { StartRun(); }
    std::int32_t GetStoredSize() const final { return GetSavedStateSize(); }
    void Load(std::istream& in) final { LoadState(in); }
    void Save(std::ostream& out) const final { SaveState(out); }
    // Takes up a run in progress; false (and nothing more) when the instrument is idle.
    bool Resume() override;

    // Sends the script and follows the run.
    virtual void StartRun();
    virtual std::int32_t GetSavedStateSize() const { return kSavedStateSize; }
    // A record whose version word is not 1, or a stream that fails, sets the fail bit
    // and reads nothing more.
    virtual void LoadState(std::istream& in);
    virtual void SaveState(std::ostream& out) const;

    // ---- What the derived state supplies --------------------------------------------------
    // The caption of the prompts.
    virtual CStr GetTitle() const = 0;
    virtual CStr GetPromptText(std::uint8_t kind, std::uint16_t promptId) const = 0;
    virtual void WriteScript(CScrScript4810& script) = 0;
    virtual std::uint16_t GetStepCount() const = 0;
    virtual void OnRunStarted() = 0;
    virtual void OnRunFinishing() = 0;
    virtual void RecordInstrumentIdentity() = 0;
    // An accepted reply (message 13) and the points of its segment already held.
    virtual void OnDataReply(const std::vector<std::uint8_t>& reply, std::uint16_t pointsHeld) = 0;
    virtual void AttachRunLog() = 0;
    virtual void DetachRunLog() = 0;
    virtual void OnRunEnded() = 0;

    virtual CStr GetDataPromptText(std::uint16_t step, std::uint16_t valueId) const;
    // The step's own prompt for the value, or null: the default data prompt is shown.
    virtual std::unique_ptr<CModelessOwner> CreateDataPrompt(CScrAnlMonCtrl& controller, std::uint16_t step,
                                                             std::uint16_t valueId, const CStr& caption);
    virtual void OnHoldChanged(bool held);
    virtual void SaveSamples();
    virtual void SetPortStatus(std::uint16_t port, std::uint16_t status);

    // ---- The listeners' calls --------------------------------------------------------------
    // One of the three tasks is done; the last acknowledges the end and starts the end poll.
    void TaskDone();
    // The run state the instrument reported last (0 idle, 1 running, 3 completed, 4 ended).
    void SetLastRunState(int runState) { m_lastRunState = runState; }
    int GetLastRunState() const { return m_lastRunState; }
    std::uint16_t GetPendingTasks() const { return m_pending; }

    CScrAnlMonCtrl& GetCtrl() const { return *m_ctrl; }
    CScrAnlMonTable& GetTable() const { return *m_table; }
    CScrAnlMonLog& GetLog() const { return *m_log; }
    CScrCommTransport* GetTransport() const { return m_transport; }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }
    const std::shared_ptr<CAnalysisSamplesData>& GetSamples() const { return m_samples; }
    bool IsEndPollRunning() const { return m_endTimer.IsArmed(); }

    // CDebugShowStateItem
    CStr GetName() const override { return m_name; }
    void ShowState(std::ostream& out) const override;

protected:
    // The ports that hold a sample.
    template <class Fn>
    void ForSamplePorts(Fn fn) const;

private:
    // The end poll: waits for run state 0, then OnRunEnded.
    void OnTimer() override;
    void BeginRun();

    std::unique_ptr<CScrAnlMonCtrl> m_ctrl;
    std::unique_ptr<CScrAnlMonTable> m_table;
    std::unique_ptr<CScrAnlMonLog> m_log;
    CStr m_name;
    CTimeOneShot m_endTimer;
    int m_lastRunState = 0;
    std::uint16_t m_pending = 0;
    std::shared_ptr<CInstConfigBase> m_config;
    CScrCommTransport* m_transport;
    std::shared_ptr<CAnalysisSamplesData> m_samples;
};
