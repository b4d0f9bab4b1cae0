#pragma once
// CInstInitStatus: the readiness hand-shake between the creation of the instrument object
// and the unit's readiness. It polls the manual channel; its first reading makes it poll
// the operation channel; the first status there makes it poll both script channels; the
// second script channel's first status hands the instrument to the system and tells the
// start-up object that the unit is ready (which deletes this object).

#include <cstdint>
#include <memory>

#include "instrument/channels/CommOperationNotify.h"
#include "instrument/channels/ManualSnk.h"

class CCommManual;
class CCommOperation;
class CInstInit4810;
class CInstrument;
class CInstrumentSystem4810;
class CScrCommTransport;

class CInstInitStatus : public CManualSnk, public CCommOperationNotify {
public:
    // The operation channel is not kept: the notification attaches through the instrument.
    CInstInitStatus(CCommManual* manual, CCommOperation* operation, CScrCommTransport* script4,
                    CScrCommTransport* script5, CInstrumentSystem4810* system, CInstrument* instrument,
                    CInstInit4810* startup);
    ~CInstInitStatus() override;
    CInstInitStatus(const CInstInitStatus&) = delete;
    CInstInitStatus& operator=(const CInstInitStatus&) = delete;

    bool IsManualReady() const { return m_manualReady != 0; }
    bool IsOperationReady() const { return m_operationReady != 0; }
    std::uint16_t GetPendingScripts() const { return m_pendingScripts; }

    // A script channel's first status.
    void OnScriptReported();
    // The instrument when it was never handed to the system (a start-up that ended
    // before every channel answered), for its start-up to delete; null once handed over.
    // The instrument's channels reach this object no more.
    CInstrument* TakeUnhandedInstrument();

private:
    void OnReadingSeen() override;
    void OnStatusSeen() override;

    CCommManual* m_manual;
    CScrCommTransport* m_script4;
    CScrCommTransport* m_script5;
    CInstrument* m_instrument;
    CInstrumentSystem4810* m_system;
    CInstInit4810* m_startup;
    std::uint8_t m_manualReady = 0;
    std::uint8_t m_operationReady = 0;
    std::uint16_t m_pendingScripts = 0;
    bool m_handedOver = false;
    // The script channels keep their first-status calls; they reach this object only
    // while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
