#pragma once
// IInstrumentShell: what the instrument systems and the start-up unit types use of the
// main window and the application shell: the unit submenus in the menu bar, the main
// menu's handlers and item states, the close with a message, the file chooser, the error
// dialog, the run-once scope and the unit's windows. The window side
// (instrument/system/gui) implements it over the main frame; these classes stay free of
// windows. The program hands it to the start-up unit types when it schedules their start;
// the start-ups and systems of a type reach it there.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>

#include "core/text/Str.h"
#include "operation/frames/InstrumentSimpleViews.h"
#include "operation/frames/ManualControlViewMaker.h"

class CCommInstInitBase;
class CInstrumentControllerBase;
class CInstrumentSystem4810;
class CFileSpec;
class CInstConfigBase;
class CInstrumentSystemBase;
class CProblemDiagnosticData;
class CScrScheduleDiagnosticData;
class CScrCommTransport;
class CStartupProgressView;
struct SInstrumentWindowDesc;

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
    // Service mode of the application's defaults.
    virtual bool IsServiceMode() const = 0;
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

    // ---- The unit's windows: their controllers and views are windows ------------------
    // The controller of one of the owner's windows with these views: its command lies in
    // the unit's block and opens the window; started from its stored placement, so a
    // window open at the last exit opens again. Null when none can be made.
    virtual std::shared_ptr<CInstrumentControllerBase> MakeWindowController(CInstrumentSystemBase& owner,
                                                                            const SInstrumentWindowDesc& desc,
                                                                            const SInstrumentSimpleViews& views) = 0;
    // Makes the view of the owner's instrument event log.
    virtual InstrumentViewFactory InstrumentLogView() = 0;
    // The analyser's windows that need its live channels: the standard windows with the
    // analyser's views, sized from the dialog font, and its all-readings and diagnostic
    // windows.
    virtual void CreateAnalyserWindows(CInstrumentSystem4810& system) = 0;
    // The analyser's calibration controllers, added to the system in their order.
    virtual void CreateCalibrationControllers(CInstrumentSystem4810& system) = 0;
    // The analyser's analysis controllers, added to the system in their order.
    virtual void CreateAnalysisControllers(CInstrumentSystem4810& system) = 0;
    // The analyser's port evacuation command with its six port windows. Null when none
    // can be made.
    virtual std::shared_ptr<CInstrumentControllerBase> MakeEvacController(CInstrumentSystem4810& system) = 0;
    // Problem Diagnostic over the unit's details (template 1340); true for OK.
    virtual bool EditProblemDiagnostic(CProblemDiagnosticData& data, CInstrumentSystemBase& system) = 0;
    // The schedule editor over the unit's schedule (template 1320); true for OK.
    virtual bool EditScheduledDiagnostics(CScrScheduleDiagnosticData& data) = 0;
    // The start prompt of a due frequency (template 1250), modeless over the main window.
    virtual void OpenScheduleStartPrompt(CInstrumentSystemBase& system, int kind) = 0;
    // A service-test controller of the kind (0 service test, 1 degassing-station service
    // test, 2 user diagnostics, 3 scheduled diagnostics) for the owner, running its scripts
    // on the channel; desc replaces the kind's own description when given. Null when none
    // can be made.
    virtual std::shared_ptr<CInstrumentControllerBase> MakeServiceTestController(CInstrumentSystemBase& owner, int kind,
                                                                                 ManualControlViewMaker viewMaker,
                                                                                 CScrCommTransport* channel,
                                                                                 const SInstrumentWindowDesc* desc) = 0;
    // The analyser's service-test controllers, added through the system in their order.
    virtual void CreateServiceTestControllers(CInstrumentSystem4810& system) = 0;
    // How the windows that CreateAnalysisControllers and CreateServiceTestControllers make
    // read their records in the unit's file when they are made (block id: whether the record takes the
    // block's stored bytes, the version byte on), for the unit's start to check the file
    // before any of them is made: read aside, no window made, nothing said.
    using StoredRecordCheck = std::function<bool(std::istream& stored)>;
    virtual std::map<std::uint16_t, StoredRecordCheck> AnalyserWindowRecordChecks(CInstrumentSystem4810& system) = 0;
    // The unit's service-test file commands for the instrument kind (0 analyser, 1
    // degassing station): the listing, the set-up summaries, and the reports of chosen
    // files (reportFiles: the saved report files of the user-diagnostic folder).
    virtual void ListServiceTestFiles(int kind) = 0;
    virtual void PrintServiceTestReports(int kind) = 0;
    virtual void ShowServiceTestReports(int kind, bool reportFiles) = 0;

    virtual void EnterRunOnceScope() = 0;
    virtual bool IsInRunOnceScope() = 0;
    virtual void ReleaseRunOnceScope() = 0;

protected:
    ~IInstrumentShell() = default;
};
