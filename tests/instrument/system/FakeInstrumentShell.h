/*
 * Stands in for the program's shell by noting calls in public fields and taking its answers from
 * others that a test sets beforehand. Menu handlers are kept in one list in order of registration,
 * and ShowMenu and Choose walk it from the back so that the newest comes first. The set-up steps
 * of the analyser that reach the shell are counted and passed on to onStep, which lets a test
 * check their order or act between them. Where a controller is asked for, null is returned unless
 * the test supplies a maker.
 */
#pragma once
// A main window for the instrument systems under test: it records the menus put into the
// menu bar, keeps the main menu's handlers (so a test can show a menu or choose a command),
// the item states, the closes and the error texts, and answers the file chooser with a
// file the test sets. Installed for the life of the object.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentShell.h"
#include "sample/document/InstrumentWindowDesc.h"

namespace systemtest {

// Use one at a time: the destructor sets the shell of both start-up types to null, even if another
// object had installed itself meanwhile. It must also outlive the systems that were given it.
class FakeInstrumentShell final : public IInstrumentShell {
public:
    // Serves both kinds of handler. A command handler has the same id in first and last, an update
    // handler has a range. The listener is only compared by address, never used as an object.
    struct Handler {
        const void* listener;
        bool update;
        unsigned first;
        unsigned last;
        std::function<int()> call;
    };

    // Handed to both start-up unit types, as the program hands its shell.
    FakeInstrumentShell()
    {
        GetInitStartupType(0).SetShell(this);
        GetInitStartupType(1).SetShell(this);
    }
    ~FakeInstrumentShell()
    {
        // The start-up types outlast this object, so the pointer is taken back to keep them from
        // calling a shell that is gone.
        GetInitStartupType(0).SetShell(nullptr);
        GetInitStartupType(1).SetShell(nullptr);
    }

    void InsertMenu(int position, unsigned menuId, const CStr& title) override
    {
        // Insertions and removals go into the same list, so their order relative to each other can
        // be checked. An entry reads like "insert 2 130 Title": position, menu id, title.
        events.push_back("insert " + std::to_string(position) + " " + std::to_string(menuId) + " " + title.ToUtf8());
    }
    void RemoveMenu(int position) override { events.push_back("remove " + std::to_string(position)); }
    void DrawMenuBar() override { ++redraws; }
    bool IsActiveChildMaximized() const override { return maximized; }
    void AddMenuUpdateHandler(const void* listener, unsigned first, unsigned last, std::function<int()> h) override
    {
        handlers.push_back({listener, true, first, last, std::move(h)});
    }
    void AddMenuCommandHandler(const void* listener, unsigned id, std::function<int()> h) override
    {
        handlers.push_back({listener, false, id, id, std::move(h)});
    }
    void RemoveMenuHandlers(const void* listener) override
    {
        // Noted even when the listener has no handlers left, so a repeated removal can be seen.
        removals.push_back(listener);
        // The remaining handlers keep their order, on which the newest-first search depends.
        std::erase_if(handlers, [listener](const Handler& h) { return h.listener == listener; });
    }
    // The last call for an id wins. An id without an entry in the map has not been touched, but
    // reading it with [] would add it as false, so look it up with find or count when that
    // matters.
    void EnableMenuItem(unsigned id, bool enable) override { enabled[id] = enable; }
    void CheckMenuItem(unsigned id, bool check) override { checked[id] = check; }
    bool IsUnrestrictedUser() const override { return unrestricted; }
    bool IsServiceMode() const override { return serviceMode; }
    bool HasMainWindow() const override { return true; }
    void CloseWithMessage(unsigned messageId) override { closes.push_back(messageId); }
    void PostCommand(unsigned id) override { posted.push_back(id); }
    bool ChooseFile(int kind, unsigned titleId, const CStr& filter, CFileSpec& file) override
    {
        // The file's name is noted before file is overwritten, so the entry shows what the caller
        // proposed.
        chooser.push_back(std::to_string(kind) + " " + std::to_string(titleId) + " " + filter.ToUtf8() + " " +
                          file.GetFileName().ToUtf8());
        // An empty chosen plays the user who cancels: false is returned and the caller's file
        // stays as it was.
        if (chosen.IsEmpty()) return false;
        file = chosen;
        return true;
    }
    void ShowErrorText(unsigned messageId) override { errors.push_back(messageId); }
    void EditConfiguration(CInstConfigBase& config) override { configured.push_back(&config); }
    std::shared_ptr<CStartupProgressView> OpenProgressDialog(CCommInstInitBase& startup) override
    {
        // Calling an empty std::function would throw, hence the test. Without a maker there is no
        // progress view.
        return progressDialog ? progressDialog(startup) : nullptr;
    }
    bool LoginWebUser(const CStr& serial, const CStr& token) override
    {
        logins.push_back(serial.ToUtf8() + "/" + token.ToUtf8());
        return loginAnswer;
    }
    std::shared_ptr<CInstrumentControllerBase> MakeWindowController(CInstrumentSystemBase&,
                                                                    const SInstrumentWindowDesc& desc,
                                                                    const SInstrumentSimpleViews& views) override
    {
        // Leaves a line such as "Name 640x480" and makes no controller, so the caller has to cope
        // with null.
        windows.push_back(desc.windowName.ToUtf8() + " " + std::to_string(views.clientWidth) + "x" +
                          std::to_string(views.clientHeight));
        return nullptr;
    }
    InstrumentViewFactory InstrumentLogView() override { return {}; }
    void CreateAnalyserWindows(CInstrumentSystem4810& system) override
    {
        // The count goes up before onStep runs, so the callback already sees its own step
        // included. The other set-up steps below keep the same order.
        ++analyserWindows;
        if (onStep) onStep("windows", system);
    }
    void CreateCalibrationControllers(CInstrumentSystem4810& system) override
    {
        ++calibrationControllers;
        if (onStep) onStep("calibrations", system);
    }
    void CreateAnalysisControllers(CInstrumentSystem4810& system) override
    {
        ++analysisControllers;
        if (onStep) onStep("analysis", system);
    }
    std::shared_ptr<CInstrumentControllerBase> MakeEvacController(CInstrumentSystem4810& system) override
    {
        ++evacControllers;
        if (onStep) onStep("evacuation", system);
        return nullptr;
    }
    bool EditProblemDiagnostic(CProblemDiagnosticData&, CInstrumentSystemBase&) override
    {
        ++problemDiagnostics;
        return problemDiagnosticAnswer;
    }
    bool EditScheduledDiagnostics(CScrScheduleDiagnosticData&) override
    {
        ++scheduleEdits;
        // Runs while the caller is still waiting for the editor, as if something happened with the
        // dialog open. The answer is read afterwards, so the callback may change it as well.
        if (whileEditingSchedule) whileEditingSchedule();
        return scheduleEditAnswer;
    }
    void OpenScheduleStartPrompt(CInstrumentSystemBase&, int kind) override { startPrompts.push_back(kind); }
    int scheduleEdits = 0;
    bool scheduleEditAnswer = false;
    std::function<void()> whileEditingSchedule;
    std::vector<int> startPrompts;
    std::shared_ptr<CInstrumentControllerBase> MakeServiceTestController(CInstrumentSystemBase&, int kind,
                                                                         ManualControlViewMaker viewMaker,
                                                                         CScrCommTransport* channel,
                                                                         const SInstrumentWindowDesc*) override
    {
        // Only whether a view maker was given is kept, not the maker itself. The channel pointer
        // is stored for comparison and may point to nothing once the system is gone.
        serviceControllers.push_back({kind, channel, static_cast<bool>(viewMaker)});
        return serviceController ? serviceController(kind) : nullptr;
    }
    void CreateServiceTestControllers(CInstrumentSystem4810& system) override
    {
        ++serviceTestSteps;
        if (onStep) onStep("service", system);
    }
    // No window here reads a record.
    std::map<std::uint16_t, StoredRecordCheck> AnalyserWindowRecordChecks(CInstrumentSystem4810&) override
    {
        return {};
    }
    void ListServiceTestFiles(int kind) override { serviceFileCommands.push_back("list " + std::to_string(kind)); }
    void PrintServiceTestReports(int kind) override
    {
        serviceFileCommands.push_back("print " + std::to_string(kind));
    }
    void ShowServiceTestReports(int kind, bool reportFiles) override
    {
        // The prefix tells the two uses apart: kind 2 gives "reports 2" with reportFiles set and
        // "show 2" without.
        serviceFileCommands.push_back((reportFiles ? "reports " : "show ") + std::to_string(kind));
    }
    struct ServiceControllerCall {
        int kind;
        CScrCommTransport* channel;
        bool hasViewMaker;
    };
    std::vector<ServiceControllerCall> serviceControllers;
    // Makes the controller the system keeps; none when empty.
    std::function<std::shared_ptr<CInstrumentControllerBase>(int kind)> serviceController;
    std::vector<std::string> serviceFileCommands;
    int serviceTestSteps = 0;
    int problemDiagnostics = 0;
    bool problemDiagnosticAnswer = false;
    void EnterRunOnceScope() override { ++runOnce; }
    bool IsInRunOnceScope() override { return runOnce > 0; }
    // Entries are counted but a release drops them all: after two entries, one release is enough
    // to be outside again.
    void ReleaseRunOnceScope() override { runOnce = 0; }

    // Shows a menu: every update handler, newest first, until one answers non-zero.
    void ShowMenu()
    {
        // The walk uses a copy because a handler may add or remove handlers, which would
        // invalidate the iterators of the member. A handler removed during the walk can therefore
        // still be called in this round.
        const auto copy = handlers;
        for (auto h = copy.rbegin(); h != copy.rend(); ++h)
            if (h->update && h->call() != 0) break;
    }
    // Chooses a command: its newest handler; false when none is registered.
    bool Choose(unsigned id)
    {
        const auto copy = handlers;
        // The comma expression calls the handler, drops its result and returns true, so a handler
        // that answers 0 still counts as chosen. Later matches are older ones and are not called.
        for (auto h = copy.rbegin(); h != copy.rend(); ++h)
            if (!h->update && h->first == id) return h->call(), true;
        return false;
    }
    // Counts update and command handlers together; it should be 0 once the listener's handlers
    // have been removed.
    std::size_t HandlerCount(const void* listener) const
    {
        return static_cast<std::size_t>(
            std::count_if(handlers.begin(), handlers.end(), [listener](const Handler& h) { return h.listener == listener; }));
    }

    bool maximized = false;
    // True by default, so restrictions on the user apply only in a test that switches this off.
    bool unrestricted = true;
    bool serviceMode = false;
    int runOnce = 0;
    bool loginAnswer = true;
    std::vector<const CInstConfigBase*> configured;
    std::function<std::shared_ptr<CStartupProgressView>(CCommInstInitBase&)> progressDialog;
    std::vector<std::string> logins;
    int redraws = 0;
    CFileSpec chosen;
    std::vector<std::string> events;
    // In order of registration, the newest at the back.
    std::vector<Handler> handlers;
    // The listeners whose handlers were removed, in order.
    std::vector<const void*> removals;
    std::map<unsigned, bool> enabled;
    std::map<unsigned, bool> checked;
    std::vector<unsigned> closes;
    std::vector<unsigned> posted;
    std::vector<std::string> chooser;
    std::vector<unsigned> errors;
    std::vector<std::string> windows;
    int analyserWindows = 0;
    int evacControllers = 0;
    int calibrationControllers = 0;
    int analysisControllers = 0;
    // Told of each of the analyser's set-up steps that reach the shell.
    std::function<void(const char* step, CInstrumentSystem4810& system)> onStep;
};

}  // namespace systemtest
