#pragma once
// CServiceTestController: drives one of the unit's four service-test programs (the service
// test, the degassing-station service test, user diagnostics and scheduled diagnostics).
// It owns the program's wizard for the life of the unit's system, so a run goes on while
// its window is closed; it decides whether the program's menu command is enabled, opens
// the script window (CScrWindowFrame) and makes the views of the window's three pages.
// As the observer of the manual-control schematic it keeps the widget the operator had in
// focus, so the schematic, made afresh each time its page is chosen, gets it back.

#include <cstdint>
#include <memory>

#include "operation/frames/ManualControlViewMaker.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/manual/gui/ManualControlViewBase.h"

class CInstrumentComSystem;
class CScrCommTransport;
class CScrWindowFrame;
class CServiceTestWizard;
class CVXFrameInterface;
class CWizardFrameBase;
class CWizardHeader;
class zEvent;
namespace NInstLog {
class CInstLogBase;
}

class CServiceTestController : public CInstrumentControllerBase, public CManualControlObserver {
public:
    enum EKind : int { kServiceTest = 0, kDegasServiceTest = 1, kUserDiagnostics = 2, kScheduledDiagnostics = 3 };
    // Scheduled diagnostics have no command of their own; their state shows on the
    // schedule's item at this offset of the unit's block.
    static constexpr int kScheduleOffset = 20;

    // The kind's own description; a kind above 3 takes kind 1's.
    static const SInstrumentWindowDesc& GetKindDesc(int kind);

    // The system gives the configuration and the event log; desc replaces the kind's own
    // description when given. The wizard of the kind runs its scripts on the transport.
    CServiceTestController(CInstrumentComSystem* system, ManualControlViewMaker viewMaker,
                           CScrCommTransport* transport, int kind, const SInstrumentWindowDesc* desc = nullptr);
    ~CServiceTestController() override;

    // Every program's wizard is a service-test wizard.
    CServiceTestWizard* GetServiceTestWizard() const;

    // The script window, whose wizard is activated when it is not active yet.
    void CreateFrame() override;
    // Enables the command when the unit is free (or this wizard holds it) and service mode
    // is on (kinds 0 and 1) or the template folder holds a test of the unit (kinds 2 and 3).
    void OnUpdateCommand(int id) override;
    // The window's header, handed to the wizard.
    CWizardHeader* CreateHeader(CWizardFrameBase* frame);
    // The view of the window's page (0 the run, 1 the event log, 2 the manual-control
    // schematic); null for another page.
    CVXFrameInterface* CreateStateView(CScrWindowFrame* frame, int key);

    // The focused widget of the schematic; a lost focus (-1) keeps the last one.
    void OnFocusChanged(int index) override;
    int GetPort() const { return static_cast<int>(m_port); }

    int GetKind() const { return m_kind; }
    bool HasTemplates() const { return m_templatesPresent != 0; }
    CScrCommTransport* GetTransport() const { return m_transport; }
    const std::shared_ptr<NInstLog::CInstLogBase>& GetInstrumentLog() const { return m_instrumentLog; }
    // The id whose item shows the command's state: the command, or the schedule's item.
    int GetMenuItemId() const;
    // The item's state as last updated.
    bool IsMenuItemEnabled() const { return m_itemEnabled; }

private:
    // Lists the template folder for a test of the unit's kind.
    void FindTemplates();
    bool IsWizardActive() const;
    CVXFrameInterface* CreateLogView(CScrWindowFrame* frame);
    CVXFrameInterface* CreateManualView(CScrWindowFrame* frame);
    int OnScheduleMenuUpdate(zEvent* event);

    CInstrumentComSystem* m_system;  // not owned
    ManualControlViewMaker m_viewMaker;
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    std::uint32_t m_port = 0;
    int m_kind;
    std::uint8_t m_templatesPresent = 0;
    CScrCommTransport* m_transport;  // not owned
    bool m_scheduleHandlerAdded = false;
    bool m_itemEnabled = false;
};
