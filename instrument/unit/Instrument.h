#pragma once
// CInstrument: a connected analyser as the rest of the program sees it. It owns the
// operation, manual and two script channels over the unit's data link (the link stays the
// start-up object's), shares the unit's configuration and diagnostic data, and watches the
// link: every 500 ms a chain of polls (manual, then operation, then both script channels)
// must have completed; a chain still open 32 ticks after its poll means the analyser is
// lost, and the owner is told. A demo unit is never lost.

#include <cstdint>
#include <memory>

#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/link/TimeOneShot.h"

class CCommDataLink;
class CCommManual;
class CCommOperation;
class CInstConfig4810;
class CInstrumentDiagData;
class CInstrumentOwner;
class CScrCommTransport;

class CInstrument : public CTimeOneShotEvH, public CManualSnk, public CCommOperationNotify {
public:
    static constexpr std::uint32_t kWatchdogMs = 500;
    // Ticks an open poll chain may last; the next tick declares the analyser lost.
    static constexpr std::uint32_t kLostAfterTicks = 30;
    static constexpr int kFirstScriptChannel = 4;
    static constexpr int kSecondScriptChannel = 5;

    CInstrument(CCommDataLink* link, std::shared_ptr<CInstConfig4810> config);
    ~CInstrument() override;
    CInstrument(const CInstrument&) = delete;
    CInstrument& operator=(const CInstrument&) = delete;

    std::shared_ptr<CInstConfig4810> GetConfig() const { return m_config; }
    // Null until the unit's diagnostic data exists.
    std::shared_ptr<CInstrumentDiagData> GetDiagData() const { return m_diagData; }
    void SetDiagData(std::shared_ptr<CInstrumentDiagData> data) { m_diagData = std::move(data); }
    // Not owned; told when the analyser is lost (null: nobody).
    void SetOwner(CInstrumentOwner* owner) { m_owner = owner; }

    // Detaches from the manual channel and deletes the channels; a second call does nothing.
    void Close();

    CCommOperation* GetOperation() const { return m_operation; }
    CCommManual* GetManual() const { return m_manual; }
    // Channel 4 or 5; null for any other.
    CScrCommTransport* GetScript(int channel) const;

    bool IsPollOutstanding() const { return m_pollOutstanding; }
    std::uint32_t GetPollTicks() const { return m_pollTicks; }

    // The watchdog.
    void OnTimer() override;

private:
    // The manual channel answered the poll: poll the operation channel.
    void OnReadingSeen() override;
    // The operation channel answered: poll both script channels; the chain is complete.
    void OnStatusSeen() override;

    CCommOperation* m_operation = nullptr;
    CCommManual* m_manual = nullptr;
    CScrCommTransport* m_script4 = nullptr;
    CScrCommTransport* m_script5 = nullptr;
    std::shared_ptr<CInstConfig4810> m_config;
    CTimeOneShot m_timer;
    bool m_pollOutstanding = false;
    std::uint32_t m_pollTicks = 0;
    std::shared_ptr<CInstrumentDiagData> m_diagData;
    CInstrumentOwner* m_owner = nullptr;
};
