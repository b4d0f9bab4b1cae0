#pragma once
// CInstrumentControllerBase: drives one window of an instrument unit (an analysis,
// calibration, service-test, readings or log window). It lives as long as the unit's
// instrument system and owns the window's main-menu command (its two handlers), the
// window's stored placement with its open flag (1: the window was open when the program
// stopped, so it opens again at the next start), the open frame and the wizard that runs
// in it. The frame comes and goes with its window and tells the controller of both.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "core/window/WindowPlacementSetting.h"

class CInstConfigBase;
class CInstrumentSystemFrame;
class CWidgetPlacementWindow;
class CWizzardHandler;
class zEvent;
struct SInstrumentWindowDesc;

class CInstrumentControllerBase {
public:
    // The warning of a command chosen while its item is grayed.
    static constexpr unsigned kUnavailableWarningId = 1994;
    static constexpr int kFrameX = 50;
    static constexpr int kFrameY = 5;
    // The log files' file type in the file selector.
    static constexpr int kLogFileType = 35;

    // Fills the members and reads the stored placement. A simple controller's command id
    // is the descriptor's offset itself; the others lie in the unit's block of ids.
    CInstrumentControllerBase(std::shared_ptr<CInstConfigBase> config, const SInstrumentWindowDesc& desc,
                              bool simple);
    // Removes the menu handlers, deletes the wizard (which owns the frame's client view)
    // and destroys the frame.
    virtual ~CInstrumentControllerBase();
    CInstrumentControllerBase(const CInstrumentControllerBase&) = delete;
    CInstrumentControllerBase& operator=(const CInstrumentControllerBase&) = delete;

    virtual void OnUnavailableCommand(int id);
    // Makes this controller's frame, which opens its window at once.
    virtual void CreateFrame() = 0;
    // Sets the enabled state of the main-menu item (SetCommandEnabled); the base does nothing.
    virtual void OnUpdateCommand(int id);
    // After the frame was made: atStart 1 when Start opened it, 0 when Show did.
    virtual void OnFrameOpened(int atStart);
    // The menu command: updates the item, then warns when it is grayed, else shows the window.
    virtual int OnCommand(zEvent* event);

    // The open flag stored with the window's place: closed, open, or open and the unit's
    // window in front of the workspace at the end (it comes to the front again at the start).
    enum : std::int16_t { kClosed = 0, kOpen = 1, kOpenInFront = 2 };

    // Takes the wizard, stores the open flag, registers the menu handlers and opens the
    // window when the flag is set; the window in front at the end comes to the front once
    // the start's other windows are open.
    void Start(bool open, std::unique_ptr<CWizzardHandler> wizard);
    void StartFromPlacement();
    void CreateFrameWindow();
    void Show();
    // The window's title: the controller's title text with the unit (the minimized text
    // while minimized); a controller may name more.
    virtual void UpdateTitle();
    void SetTitleText(const CStr& text);
    CWizzardHandler* GetWizard() const { return m_wizard.get(); }
    // The command of simple controllers: asks for a log file in the unit's hardware
    // folder, opens it in the unit's instrument log and shows the window of the controller
    // the unit's system registered last. Answers 1 (handled).
    int OpenLogFile(zEvent* event);

    int GetCommandId() const { return m_commandId; }
    bool IsSimple() const { return m_simple; }
    CInstrumentSystemFrame* GetFrame() const { return m_frame; }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }
    CWindowPlacementSetting& GetPlacement() { return m_placement; }
    // Grays or enables the main-menu item and remembers it for the command's check; a grayed
    // item says why (its tooltip and status tip) when there is a reason, an enabled one nothing.
    void SetCommandEnabled(int id, bool enable, const CStr& why = CStr());
    bool IsCommandEnabled() const { return m_commandEnabled; }
    // Why the command is grayed; empty while it is enabled.
    const CStr& GetCommandReason() const { return m_commandWhy; }

    // ---- Told by the frame ----------------------------------------------------------------
    void OnFrameCreated(CInstrumentSystemFrame* frame);
    // Detaches the placement: keep the open flag at a destruction (in front or not), clear
    // it at a user's close.
    void DetachPlacement(bool keepOpenFlag);
    void OnFrameDestroyed(CInstrumentSystemFrame* frame);

protected:
    // Takes the handlers, the wizard and the window down (once). A derived controller
    // whose window calls back into it while closing calls this from its own destructor,
    // while it is still whole.
    void CloseDown();

private:
    int OnMenuUpdate(zEvent* event);
    void RemoveMenuHandlers();

    std::shared_ptr<CInstConfigBase> m_config;
    CWindowPlacementSetting m_placement;
    bool m_simple = false;
    CInstrumentSystemFrame* m_frame = nullptr;
    // Set while Start opens the window (the program's start), not the user.
    bool m_atStart = false;
    std::unique_ptr<CWizzardHandler> m_wizard;
    int m_commandId = 0;
    std::uint32_t m_titleId = 0;
    std::uint32_t m_minimizedTitleId = 0;
    std::uint32_t m_iconId = 0;
    bool m_commandEnabled = true;
    CStr m_commandWhy;  // why the command is grayed; empty when enabled or unknown
    bool m_handlersAdded = false;
    std::unique_ptr<CWidgetPlacementWindow> m_placementWindow;
};
