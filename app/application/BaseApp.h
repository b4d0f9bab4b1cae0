#pragma once
// CBaseApp: the generic application. It runs the start-up order, keeps one copy of the
// program running per user, guards the message loop, steps the queued calculations from
// idle time and shuts down in order. What depends on the analyser model it asks of the
// model hooks, which the model's application class supplies.

#include <filesystem>
#include <functional>
#include <memory>

#include "core/text/Str.h"
#include "platform/gui/IdleService.h"

class CCoordSubset;
class CDefaults;
class CEventServer;
class CFileManager;
class CFileSpec;
class CFileSubsystem;
class IMainMenuHost;
class QMainWindow;
class SInstanceLock;

inline constexpr unsigned int kAnotherCopyRunning = 1000;
inline constexpr unsigned int kDefaultsUnusable = 1558;
inline constexpr unsigned int kFileSubsystemUnusable = 1559;
inline constexpr unsigned int kTitleFormat = 1573;
inline constexpr unsigned int kUnexpectedError = 3034;
inline constexpr unsigned int kDefaultDocumentReadOnly = 3353;
inline constexpr unsigned int kDefaultDocumentNotOpened = 3355;

class CBaseApp : public platform::IIdleHandler {
public:
    CBaseApp();
    ~CBaseApp() override;
    CBaseApp(const CBaseApp&) = delete;
    CBaseApp& operator=(const CBaseApp&) = delete;

    // The application object while it lives.
    static CBaseApp* Get();

    // The start-up order; false when the program must end (ExitInstance then still runs).
    bool InitInstance(const std::filesystem::path& executable);
    // The message loop. An exception that escapes it releases the single-instance lock,
    // shows message 3034 and makes Run return 0.
    int Run();
    // Runs one delivery of the message loop; an exception it throws is shown as message
    // 3034 and the loop goes on (false: not handled).
    static bool DeliverGuarded(const std::function<bool()>& deliver);
    // From the third idle call of an idle period on, one step of the queued calculations.
    bool OnIdle(long count) override;
    // The shut-down order; tolerates a start-up that stopped anywhere.
    virtual int ExitInstance();

    const CStr& GetTitle() const { return m_title; }
    QMainWindow* GetMainFrame() const { return m_frame.get(); }
    CDefaults* GetAppDefaults() const { return m_defaults.get(); }
    CFileSubsystem* GetAppFileSubsystem() const { return m_files.get(); }
    bool HoldsInstanceLock() const;
    void ReleaseInstanceLock();

    // The title: string 1573 with the product name and the product version (the version
    // is left out for a fixed version of exactly 1.0.0.0).
    static CStr MakeTitle(const CStr& productName, const CStr& productVersion, bool versionIsOneZero);

protected:
    // ---- Model hooks ----------------------------------------------------------------
    // The default documents, which the file subsystem then keeps: the default sample, then
    // each further one until null.
    virtual std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) = 0;
    virtual std::unique_ptr<CCoordSubset> CreateNextDefaultDocument(CFileManager& files, const CFileSpec& spec,
                                                                    int mode);
    virtual void SetUpModel();
    virtual std::unique_ptr<CDefaults> CreateDefaults();
    virtual std::unique_ptr<QMainWindow> CreateMainFrame() = 0;
    virtual std::unique_ptr<CFileSubsystem> CreateFileSubsystem() = 0;
    virtual bool CreateSPCManager(CFileSubsystem& files);
    // Lets the SPC manager go (its last save of the list needs the file subsystem): before
    // the file subsystem goes, also when the start-up ends early.
    virtual void DestroySPCManager() {}
    // Registers the model's report types with the file subsystem; false (the start-up ends)
    // when one of them cannot be set up. The shell has none.
    virtual bool RegisterReportTypes(CFileSubsystem& files);
    virtual void RegisterModelTypes(QMainWindow& frame);
    virtual void ScheduleInstrumentStartup();
    virtual bool AccountsInForce();

    // ---- What start-up needs of the main frame ---------------------------------------
    // Whether the model makes default documents at all (without them start-up does not
    // ask for them).
    virtual bool MakesDefaultDocuments() const;
    // The frame's own set-up after creation; false ends the start-up.
    virtual bool InitFrame(QMainWindow& frame);
    // The file subsystem and then the defaults bind their commands to the main menu
    // (through the host, when the frame offers one).
    virtual void RegisterMenuCommands(CFileSubsystem& files, CDefaults& defaults);
    virtual IMainMenuHost* GetMainMenuHost();
    // The main menu's event server; null while the frame offers none.
    virtual CEventServer* GetMainMenuEvents();
    // Restores the frame's placement and shows it.
    virtual void RestoreMainWindow(QMainWindow& frame);
    // The frame goes before the file subsystem and the defaults it uses.
    void DestroyMainFrame();

private:
    class CDefaultDocumentSource;

    bool StartProcess(const std::filesystem::path& executable);
    bool StartWindowsAndDocuments();
    bool OpenDefaultDocuments();

    CStr m_title;
    std::unique_ptr<SInstanceLock> m_lock;
    std::unique_ptr<CDefaults> m_defaults;
    std::unique_ptr<QMainWindow> m_frame;
    std::unique_ptr<CFileSubsystem> m_files;
    bool m_idleHandlerAdded = false;
    bool m_debugRegistry = false;
    bool m_leaveProcessAlone = false;
};
