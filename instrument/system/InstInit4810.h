#pragma once
// CInstInit4810: the start-up object of one analyser unit. It creates the unit's
// configuration and instrument system, chooses the physical layer (the simulated analyser
// of demo mode, or TCP), runs the start-up conversation on channel 0, the initialisation
// on channel 1, creates the instrument object and waits until each of its channels has
// answered once; then the unit is ready and joins its start-up unit type. Every failure
// ends in one close of the unit: with a message on a first attempt, with a restart 30 s
// later on a restart. The object lives on with the unit: it owns the physical layer, the
// data link and the channel-1 object, and goes with the instrument system.

#include <cstdint>
#include <memory>

#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/startup/InstInitInit4810.h"

class CCommDataLink;
class CCommPhysical;
class CInstConfig4810;
class CInstInitStartup;
class CInstInitStatus;
class CInstrumentSystem4810;

class CInstInit4810 : public CCommInstInitBase,
                      public CTimeOneShotEvH,
                      public CCommPhysicalTCPNotify,
                      public CInitChannelOwner {
public:
    enum EState : std::uint32_t { kIdle = 0, kConnecting = 1, kFailed = 2, kInitialising = 3 };

    static constexpr std::uint32_t kConnectTimeMs = 30000;
    static constexpr std::uint32_t kInitialiseTimeMs = 90000;
    static constexpr std::uint32_t kCloseDelayMs = 10;
    static constexpr int kWebLoginOption = 22;
    static constexpr unsigned kFailedId = 2017;
    static constexpr unsigned kConnectFailedId = 2363;
    static constexpr unsigned kInitialiseTimeoutId = 2365;
    static constexpr unsigned kInstrumentCreatedId = 2532;
    static constexpr unsigned kWebLoginRefusedId = 3154;
    // The progress dialog's controls the start-up channel enables.
    static constexpr std::uint16_t kAddressTextId = 502;
    static constexpr std::uint16_t kAddressButtonId = 500;
    static constexpr std::uint16_t kBoardButtonId = 501;

    // Runs the whole opening: configuration, system, web check, progress dialog, and the
    // demo or the TCP start.
    CInstInit4810(std::uint16_t unit, bool restart);
    ~CInstInit4810() override;

    // CCommInstInitBase: what the start-up conversation tells its owner.
    void GetTitle(CStr& text) override;
    void StartupFinished(bool ok) override;
    // Shows message 2017 and closes the unit through the timer (state 2, 10 ms).
    void Abort() override;
    // From 12 time-outs on the link stops for good, and the unit closes through the timer.
    bool IsLinkErrorFatal(int code) override;
    // The board identification the start-up read.
    void WriteDetails(std::wostream& out) override;

    // CInitChannelOwner.
    bool IsFinished() const override { return m_finished; }
    // Message 103: the instrument with its channels, and the readiness sink.
    void CreateInstrument() override;
    void OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, CInstInitInit4810* channel) override;
    void ClearCalibrationKind() override;

    // Every channel has answered once: the analyser's initialisation is over, and with it
    // the time-out; the system is built next. Closes that come due while it is built (or
    // while the instrument is made) wait until the building calls have returned.
    void OnInstrumentAnswered();
    // The readiness sink's report, after the system was built.
    void OnInstrumentReady();
    // A running unit's link is lost: its restart is queued.
    void ScheduleRestart();

    void OnTimer() override;
    void OnConnected(CCommPhysicalTCP* layer) override;
    void OnFailed(CCommPhysicalTCP* layer, int reason) override;

    EState GetState() const { return m_state; }
    bool IsRestart() const { return m_restart; }
    std::uint16_t GetUnit() const { return m_unit; }
    CInstrumentSystem4810* GetSystem() const { return m_system; }
    CCommDataLink* GetLink() const { return m_link; }
    CCommPhysical* GetPhysical() const { return m_physical; }
    CInstInitStartup* GetStartupChannel() const { return m_startup; }
    CInstInitInit4810* GetInitChannel() const { return m_init; }
    bool IsTimerArmed() const { return m_timer.IsArmed(); }
    std::uint32_t GetTimerPeriod() const { return m_timer.GetPeriod(); }

private:
    // What the close does with the schedule of start-ups.
    enum class EHandOver { kQueueNext, kRelease, kNothing };

    void StartDemo();
    void StartTcp();
    void StartConversation();
    bool WebUserAccepted();
    // Closes through the timer: a call from inside the link or the start-up must not
    // delete them under their feet.
    void CloseSoon(EHandOver handOver);
    // A restart queues the unit again; the system goes (and with it this object).
    void Close();
    // Ends one building call; a close that came due meanwhile is run through the timer.
    void EndBuilding();
    struct SBuilding {
        explicit SBuilding(CInstInit4810& owner) : m_owner(owner) { ++m_owner.m_building; }
        ~SBuilding() { m_owner.EndBuilding(); }
        SBuilding(const SBuilding&) = delete;
        SBuilding& operator=(const SBuilding&) = delete;
        CInstInit4810& m_owner;
    };

    EState m_state = kIdle;
    CTimeOneShot m_timer;
    bool m_finished = false;
    bool m_restart;
    std::uint16_t m_unit;
    EHandOver m_handOver = EHandOver::kNothing;
    std::shared_ptr<CInstConfig4810> m_config;
    CInstrumentSystem4810* m_system = nullptr;
    CCommPhysical* m_physical = nullptr;
    CCommDataLink* m_link = nullptr;
    CInstInitStartup* m_startup = nullptr;
    CInstInitInit4810* m_init = nullptr;
    CInstInitStatus* m_status = nullptr;
    // Calls building the unit (the instrument, the system's Setup) under way, and whether
    // the timer came due during one.
    int m_building = 0;
    bool m_timerDeferred = false;
};
