#pragma once
// IInstrumentShell: what the instrument systems and the start-up unit types use of the
// main window and the application shell: the unit submenus in the menu bar, the main
// menu's handlers and item states, the close with a message, the file chooser, the error
// dialog and the run-once scope. The window side (instrument/system/gui) implements it
// over the main frame; these classes stay free of windows.

#include <functional>
#include <memory>

#include "core/text/Str.h"

class CCommInstInitBase;
class CFileSpec;
class CInstConfigBase;
class CStartupProgressView;

class IInstrumentShell {
public:
    // The file chooser's kinds.
    static constexpr int kChooseExisting = 1;
    static constexpr int kChooseToSave = 2;

    // Inserts the menu resource as a pop-up with the title at the position of the menu bar.
    virtual void InsertMenu(int position, unsigned menuId, const CStr& title) = 0;
    virtual void RemoveMenu(int position) = 0;
    virtual void DrawMenuBar() = 0;
    // The active document window fills the frame (its system menu then stands first).
    virtual bool IsActiveChildMaximized() const = 0;

    // Handlers on the main menu for one listener: an update handler asked for the id range
    // when a menu is shown, a command handler for one id; a non-zero answer ends the asking.
    virtual void AddMenuUpdateHandler(const void* listener, unsigned first, unsigned last,
                                      std::function<int()> handler) = 0;
    virtual void AddMenuCommandHandler(const void* listener, unsigned id, std::function<int()> handler) = 0;
    // Every handler of the listener (update and command).
    virtual void RemoveMenuHandlers(const void* listener) = 0;
    virtual void EnableMenuItem(unsigned id, bool enable) = 0;
    virtual void CheckMenuItem(unsigned id, bool check) = 0;

    // False while accounts are in force and the signed-in user is not a developer.
    virtual bool IsUnrestrictedUser() const = 0;
    virtual bool HasMainWindow() const = 0;
    // Closes the main window; it shows the message while closing.
    virtual void CloseWithMessage(unsigned messageId) = 0;
    // Posts the menu command to the main window.
    virtual void PostCommand(unsigned id) = 0;
    // The file chooser of the kind with the title and one filter ("*.CAL"), starting at
    // file; false when cancelled, else file is the choice.
    virtual bool ChooseFile(int kind, unsigned titleId, const CStr& filter, CFileSpec& file) = 0;
    // The modal error-text dialog over the main window.
    virtual void ShowErrorText(unsigned messageId) = 0;

    // The unit's configuration dialog (command 4003 of unit 1) over the main window.
    virtual void EditConfiguration(CInstConfigBase& config) = 0;
    // The start-up's modeless progress dialog (template 1105) over the main window; its
    // cancel aborts the start-up. Null when none can be shown.
    virtual std::shared_ptr<CStartupProgressView> OpenProgressDialog(CCommInstInitBase& startup) = 0;
    // The web-service login an analyser needs before it starts (program option 22): a
    // stored login is tried first, else the login form asks; true when a user is logged in.
    virtual bool LoginWebUser(const CStr& serial, const CStr& token) = 0;

    virtual void EnterRunOnceScope() = 0;
    virtual bool IsInRunOnceScope() = 0;
    virtual void ReleaseRunOnceScope() = 0;

protected:
    ~IInstrumentShell() = default;
};

// The shell of the running program, installed at start-up by the window side; null
// without one (nothing is shown then and the program is never closed).
using InstrumentShellSource = std::function<IInstrumentShell*()>;
struct SInstrumentShellSourceTag;
// Upward hook: the main frame and its menus are windows (app/, ui/); the systems stay
// Qt-free and reach them through this interface.
void SetInstrumentShellSource(InstrumentShellSource source);
IInstrumentShell* GetInstrumentShell();
