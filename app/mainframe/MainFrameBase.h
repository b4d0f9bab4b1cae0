#pragma once
// CMainFrameBase: the program's one top-level window, an MDI frame that hosts every
// document, report and instrument window. It owns the main menu (a zMenu, built from menu
// resource 128) and raises every menu command as a kind-9 event on that menu's event
// server; the program's private window messages that reach it are raised as kind-10
// events on its own event server; the file commands also answer the platform's standard
// keys (CommandShortcuts.h). It keeps the open document windows, the user's own
// menu entries from "menu.txt" and its placement ("MainWinPos"), paints the MDI
// background and runs the closing sequence.
//
// The application makes the program's frame (derived from this one, it binds the
// commands that drive documents), then calls InitFrame, registers its document types and
// calls RestoreWindowPlacement; closing the window runs the closing sequence and, unless
// a document window or the instrument side refuses, closes it.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "platform/Messages.h"
#include "platform/gui/CommandRouter.h"
#include "ui/debug/DebugShowStateCommand.h"
#include "ui/events/EventServer.h"
#include "ui/menus/zMenu.h"
#include "ui/views/MainFrameHooks.h"

class CContainer;
class CCoordSubset;
class CFileMenuHost;
class CFileSelector;
class CMdiClientArea;
class CWidgetPlacementWindow;
class CWindowListMenu;
class CWindowPlacementSetting;
class CWnd;
class QMdiArea;
class QMenu;
struct zEvent;

// What the closing sequence asks of the parts above the frame; each may stay empty.
struct SMainFrameCloseHooks {
    // The instrument side agrees to the close (it may warn or ask); empty: it agrees.
    std::function<bool()> mayCloseInstruments;
    std::function<void()> saveGraphDefaults;
    std::function<void()> shutDownInstruments;
    // Hands a pending delivery of the simulated instrument link (messages 1524 to 1543
    // with a non-zero lParam) its message.
    std::function<void(UINT message, LPARAM pending)> deliverPosted;
};

class CMainFrameBase : public QMainWindow,
                       public CEventServer,
                       public IMainFrameHooks,
                       private platform::ICommandHandler {
public:
    static constexpr unsigned kMainMenuId = 128;
    static constexpr unsigned kDefaultIconId = 201;
    // Commands the frame binds itself.
    static constexpr unsigned kSaveAllCommand = 1001;
    static constexpr unsigned kSaveCommand = 1002;
    static constexpr unsigned kCloseCommand = 1003;
    static constexpr unsigned kCloseAllCommand = 1004;
    static constexpr unsigned kErrorLogCommand = 1091;
    static constexpr unsigned kCreateDirectoryCommand = 1294;
    static constexpr unsigned kSaveAsCommand = 1000;
    // The menu item that only service mode enables: the debugging-state report, a
    // diagnostic aid for service engineers.
    static constexpr unsigned kServiceModeItem = kDebugShowStateCommand;
    // The caption of the combined filter of the commands that open files.
    static constexpr unsigned kOpenFilesFilterCaption = 1330;
    static constexpr unsigned kExitCommand = 57665;

    explicit CMainFrameBase(unsigned iconId = kDefaultIconId);
    ~CMainFrameBase() override;

    // ---- Set-up (once, in this order) ---------------------------------------------------
    // The user menu, then the frame's own command bindings (also the units command and the
    // file subsystem's settings commands). Always true.
    virtual bool InitFrame();
    // Reads the placement from the settings file (section "private", key "MainWinPos"),
    // applies it and shows the window.
    void RestoreWindowPlacement(const CFileSpec& settingsFile);
    // The same over the program's settings file.
    void RestoreWindowPlacement();
    void SetCloseHooks(SMainFrameCloseHooks hooks) { m_closeHooks = std::move(hooks); }

    zMenu& GetMainMenu() const { return *m_menu; }
    QMdiArea* GetMdiArea() const;
    // The main frame when it is the program's main window; null otherwise.
    static CMainFrameBase* FromMainWindow();
    // The frame as the program's message code knows it (platform::SetMainWnd takes it).
    CWnd& GetWnd() const;

    // ---- Commands and messages ----------------------------------------------------------
    // WM_COMMAND: notification 0 (menu) or 1 (accelerator) with a non-zero id raises kind 9
    // on the main menu unless the program is closing. Always true.
    bool OnCommand(unsigned commandId, unsigned notification);
    // A window message posted or sent to the frame: the private ranges become kind-10
    // events on the frame's own server; WM_CLOSE closes the window.
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The menu update: menu states, the window list, then kind 8 on the main menu.
    void OnInitMenu();
    // Grays the commands barred to a restricted user (and the library manager without a
    // library).
    virtual void UpdateMenuStates();
    // Rebuilds the numbered window entries of the Window menu; the popup, or null when the
    // menu has none.
    QMenu* UpdateWindowMenu();
    // The Window menu: the popup holding the windows dialog command.
    QMenu* GetWindowMenu() const;
    const CWindowListMenu& GetWindowList() const { return *m_windowList; }
    // Commands 65280 to 65288 activate a window of the list, 65289 opens the windows
    // dialog; false for other ids.
    bool OnWindowCommand(unsigned commandId);
    // Enables and grays the document commands for the restriction flag (the file
    // subsystem's "RestrictUser").
    void UpdateDocumentMenuStates(bool restricted);

    // ---- The user menu ------------------------------------------------------------------
    void BuildUserMenu();
    const std::vector<CFileSpec>& GetUserMenuEntries() const { return m_userMenu; }
    void RegisterCommandHandlers();
    // Binds a handler of window messages (kind 10 on the frame's own event server) for the
    // id range; a last id of 0 means the first alone.
    template <class Listener, class Owner, class Result>
    void AddMessageHandler(Listener* listener, Result (Owner::*handler)(zEvent*), std::uint32_t first,
                           std::uint32_t last = 0)
    {
        AddFrameMessageHandler(listener, handler, first, last);
    }

    // ---- Document types (DocumentTypeTable.cpp) ------------------------------------------
    // The first registration binds the document commands (BindDocumentCommands).
    void RegisterDocType(std::uint16_t group, std::uint32_t typeId, const CStr& wildcard, bool mainDocument);
    // Registers the type by its wildcard alone: no type group offers it for new documents.
    void SetDocTypePattern(std::uint32_t typeId, const CStr& wildcard);
    // Sets the type's file-state flags (replacing former ones) and ORs them into the mask;
    // the file layer's table keeps them (DocumentTypeFlags.h) until the frame goes.
    virtual void SetDocTypeFlags(std::uint16_t typeId, std::uint32_t flags);
    std::uint32_t GetDocTypeFlagMask() const;
    // The registered type ids, ascending.
    std::vector<std::uint16_t> GetDocTypeIds() const;
    // Per type group (ascending), its wildcards with their type ids.
    using TypeGroups = std::map<std::uint16_t, std::map<CStr, std::uint32_t>>;
    const TypeGroups& GetTypeGroups() const { return m_typeGroups; }
    // One filter per registered document type, in type id order: the filter of the file
    // type its wildcard names.
    void AddDocumentTypeFilters(CFileSelector* selector) const;
    // The filters of the commands that open files: each registered document type's file
    // type (in type id order, none for a type without a library category), all of them
    // combined in front, and all files.
    void AddOpenFileFilters(CFileSelector* selector) const;
    // The file type of each registered document type (in type id order) that has a
    // library category; nothing combined, no all-files filter.
    void AddLibraryTypeFilters(CFileSelector* selector) const;

    // The first type (ascending id) whose wildcard has the path's extension and, with a
    // document, that the document fits or holds; {0, false} when none.
    std::pair<std::uint16_t, bool> FindDocumentType(const CStr& path, const CCoordSubset* document) const;
    // The file types a save-as selection offers for the document, ascending.
    std::set<std::int32_t> GetSaveAsFileTypes(const CCoordSubset* document) const;
    void AddSaveAsFilters(const CCoordSubset* document, CFileSelector* selector) const;
    std::set<std::int32_t> GetExportFileTypes(const CCoordSubset* document, std::uint16_t rootType,
                                              std::uint16_t type) const;
    std::uint32_t GetDocTypeFlags(std::uint16_t typeId) const;
    // The wildcard registered for the type; empty when the type is not registered.
    CStr GetDocTypeWildcard(std::uint16_t typeId) const;
    // A main-document type has a wildcard with the file's extension.
    bool IsDocumentFile(const CFileSpec& file) const;

    // ---- Document windows ---------------------------------------------------------------
    // Null and windows already listed are ignored; RemoveContainer takes the first equal one.
    void AddContainer(CContainer* container);
    void RemoveContainer(CContainer* container);
    const std::vector<CContainer*>& GetContainers() const { return m_containers; }
    // The topmost document window of the active MDI child (with sameLevel the window that
    // is the active child itself); with a type, only when its document is of that type.
    CContainer* GetActiveContainer(std::uint16_t typeId = 0, bool sameLevel = false) const;
    CContainer* FindContainerForFile(const CFileSpec& file) const;
    // Brings the document window to the front (restored when minimised).
    void ActivateContainer(CContainer* container);
    bool IsFileOpen(const CFileSpec& file) const;
    // Asks every document window to close, the last first; false when one refused (it is
    // then activated).
    virtual bool CloseAllContainers(bool unused = false);
    // Stores the message, marks the close as forced and posts WM_CLOSE to the frame.
    void CloseWithMessage(std::uint16_t messageId);

    // ---- Main-frame hooks of the view framework -----------------------------------------
    QSize GetStatusBarSize() const override;
    void AddModelessOwner(QWidget* owner) override;
    void RemoveModelessOwner(QWidget* owner) override;

    // The desktop session is ending: whether the instrument side lets it (it may warn or
    // ask); a refusal asks the session manager to cancel the logout.
    bool OnQueryEndSession();

    bool IsClosing() const { return m_closing; }
    bool IsForcedClose() const { return m_forcedClose; }
    int GetBackgroundResult() const;
    int GetEmblemResult() const;
    CWindowPlacementSetting& GetPlacement() const { return *m_placement; }

protected:
    // Whether the active child window saves what it shows itself (a report window), so that
    // Save and Save As stay offered while it is active.
    virtual bool IsActiveChildSelfSaving() const { return false; }
    void closeEvent(QCloseEvent* event) override;
    // Binds the document commands once, on the first document type: the shell's own
    // (1294); the program's frame adds those that drive its documents.
    virtual void BindDocumentCommands();

private:
    class CFrameWnd;

    // platform::ICommandHandler
    bool OnCommand(unsigned commandId, platform::CommandSource source) override;
    void OnMenuAboutToShow(QMenu* popup) override;

    bool RunClosingSequence();
    void RemoveMenuCommandHandlers();

    int OnUserTool(zEvent* event);
    int OnErrorLog(zEvent* event);
    int OnCreateDirectory(zEvent* event);
    int OnUnits(zEvent* event);
    int OnScheduledStartup(zEvent* event);
    // Messages 1334 to 1344: the deferred instrument start-up of unit type message - 1334.
    // The shell only notes it; the program runs its instrument side's start-up.
    virtual void RunScheduledInstrumentStartup(UINT message);
    int OnSaveActive(zEvent* event);
    int OnSaveAll(zEvent* event);
    int OnCloseActive(zEvent* event);
    int OnCloseAll(zEvent* event);
    int OnExit(zEvent* event);

    std::unique_ptr<zMenu> m_menu;
    std::unique_ptr<CFrameWnd> m_wnd;
    platform::CommandRouter* m_router = nullptr;  // a child object
    CMdiClientArea* m_mdiArea = nullptr;          // a child widget
    std::unique_ptr<CFileMenuHost> m_fileMenuHost;
    // The adapter before the setting: the setting saves through it when it goes.
    std::unique_ptr<CWidgetPlacementWindow> m_placementWindow;
    std::unique_ptr<CWindowPlacementSetting> m_placement;
    SMainFrameCloseHooks m_closeHooks;

    std::vector<CContainer*> m_containers;
    std::unique_ptr<CWindowListMenu> m_windowList;  // the order of the Window menu's entries
    std::vector<CFileSpec> m_userMenu;  // index = command id - 1400
    struct SDocType {
        CStr wildcard;
        bool mainDocument = false;
    };
    std::map<std::uint32_t, SDocType> m_docTypes;
    std::map<std::uint16_t, std::map<CStr, std::uint32_t>> m_typeGroups;

    unsigned m_iconId;
    bool m_closing = false;
    bool m_forcedClose = false;
    std::uint16_t m_closeMessageId = 0;
    bool m_documentMenuBound = false;
};
