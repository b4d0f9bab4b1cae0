#pragma once
// CFileSubsystem: the one application-wide object of the file layer. It owns the file
// manager; keeps the directory record of each of the 20 directory categories and maps
// file types onto them; holds the documents the program keeps open for its own use
// (the default documents) and the prototype report lists that document types
// register; keeps the user settings (user type, restricted mode, three view options,
// four output destinations) with the menu commands that change them; and owns the
// three calculation queues (ids 2, 4 and 8) for the life of the application.
//
// The application makes it, installs it (SetFileSubsystem), runs
// BuildDirectoryInfoTable, and once the main menu exists RegisterMenuHandlers and
// CreateRegisteredSubsets. Destroying it saves the settings.

#include <cstdint>
#include <map>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/text/Str.h"

class CCalcQueue;
class CCoordSubset;
class CFileManager;
class CFileSelectorInfo;
class IReportTypeList;
class IMainMenuHost;
class IRegisteredDocumentSource;
struct SOutputDestinations;

class CFileSubsystem {
public:
    // Menu commands of the user settings.
    static constexpr unsigned int kToggleAdvancedUserCommand = 1092;
    static constexpr unsigned int kRestrictedUserCommand = 1093;
    static constexpr unsigned int kStandardUserCommand = 1094;
    static constexpr unsigned int kAdvancedUserCommand = 1095;
    static constexpr unsigned int kToggleShowSplashCommand = 1096;
    static constexpr unsigned int kToggleAlwaysOpenEditViewCommand = 1102;
    static constexpr unsigned int kToggleShowDegasConditionsCommand = 1183;
    static constexpr unsigned int kToggleWarnIfNoShieldCommand = 1184;

    // The calculation queues.
    static constexpr int kCalcQueueIds[3] = {2, 4, 8};

    // For the program's settings file; the alternate file is the same file.
    explicit CFileSubsystem(const CStr& programName);
    // With the settings file and the alternate one, from which the records of some
    // categories read their directory and status filter.
    CFileSubsystem(const CStr& programName, const CFileSpec& settingsFile, const CFileSpec& alternateSettingsFile);
    // Deletes the queues, saves the settings, empties and deletes the prototypes,
    // deletes the registered documents and then the file manager.
    virtual ~CFileSubsystem();
    CFileSubsystem(const CFileSubsystem&) = delete;
    CFileSubsystem& operator=(const CFileSubsystem&) = delete;

    // Makes the 20 directory records, loads the settings and marks the subsystem
    // initialised; returns IsInitialised.
    bool BuildDirectoryInfoTable();
    bool IsInitialised() const { return m_initialised != 0; }
    // The application's own start-up check may take the mark away.
    void SetInitialised(bool initialised) { m_initialised = initialised ? 1 : 0; }

    CFileManager& GetFileManager() { return *m_fileManager; }

    // ---- Directory records (never null: the shared empty record stands in) ----------
    CFileSelectorInfo& GetSelectorInfo(std::int32_t category);
    CFileSelectorInfo& GetSelectorInfoForType(std::int32_t fileTypeId);
    // For a library category (0 to 9): the library's record when the category has a
    // library, else the record of the category's file type.
    CFileSelectorInfo& GetCategorySelectorInfo(std::int32_t libraryCategory);
    CStr GetCategoryDirectory(std::int32_t libraryCategory);

    // ---- Prototypes and registered documents -----------------------------------------
    // Takes the list unless the id has one already; a list not taken is handed back.
    std::unique_ptr<IReportTypeList> RegisterPrototype(std::uint16_t id, std::unique_ptr<IReportTypeList> list);
    IReportTypeList* GetPrototype(std::uint16_t id) const;
    // Makes the default documents through the application; false when one could not be
    // made or opened (those registered before stay).
    bool CreateRegisteredSubsets(IRegisteredDocumentSource& application);
    // The document registered under the id; the default document for id 0 or an id
    // without one (null before CreateRegisteredSubsets).
    CCoordSubset* FindRegisteredSubset(std::uint16_t id) const;
    // The lowest id whose document's file is the given file specification (ignoring case); 0 when none.
    std::uint16_t FindRegisteredSubsetId(const CFileSpec& spec) const;
    // The identity (attribute 0) of the registered document's file, else attribute 8.
    CStr GetRegisteredSubsetIdentity(std::uint16_t id);
    // Whether the file's identity is the text of an attribute descriptor of the kind
    // (the file manager's descriptor list).
    bool IsIdentityOfKind(const CFileSpec& spec, std::int32_t kind);

    // ---- Calculation queues ---------------------------------------------------------
    // The queue with the id (2, 4 or 8); null for any other id.
    CCalcQueue* GetCalcQueue(int id) const;

    // ---- User settings --------------------------------------------------------------
    void LoadSettings();
    void SaveSettings();
    std::int32_t GetUserType() const { return m_userType; }
    bool IsRestricted() const { return m_restricted != 0; }
    bool GetShowDegasConditions() const { return m_showDegasConditions != 0; }
    bool GetWarnIfNoShield() const { return m_warnIfNoShield != 0; }
    bool GetAlwaysOpenEditView() const { return m_alwaysOpenEditView != 0; }
    // "ShowSplash" is 1 (read from the settings file each time).
    bool IsShowSplash() const;
    // The program-wide output destinations.
    SOutputDestinations& GetOutputDestinations() const { return *m_destinations; }

    // ---- Menu commands --------------------------------------------------------------
    // Registers the update handler and the command handlers on the main menu; the host
    // must stay until UnregisterMenuHandlers (which the destructor also runs).
    virtual void RegisterMenuHandlers(IMainMenuHost& menu);
    void UnregisterMenuHandlers();
    // Sets the check marks of the settings, then lets the main frame enable its file
    // menu. Returns 0 (other update handlers are asked too).
    int OnUpdateMenu();
    // 1092 to 1095; a command guarded by the options password changes nothing when the
    // password is not confirmed. Returns 1.
    int OnUserTypeCommand(unsigned int commandId);
    int OnToggleShowSplash();
    int OnToggleShowDegasConditions();
    int OnToggleWarnIfNoShield();
    int OnToggleAlwaysOpenEditView();

    const CIniFile& GetSettings() const { return m_settings; }

private:
    void LoadRecords();
    void SaveRecords();
    void CheckMenuItem(unsigned int commandId, bool check);
    void ToggleSetting(std::uint8_t& flag, const CStr& key);
    void WriteUserType();

    std::int32_t m_initialised = 0;
    std::unique_ptr<CFileManager> m_fileManager;
    std::map<std::int32_t, std::shared_ptr<CFileSelectorInfo>> m_directoryRecords;
    SOutputDestinations* m_destinations;
    std::int32_t m_userType = 0;
    std::uint16_t m_restricted = 0;
    std::map<std::uint16_t, std::unique_ptr<IReportTypeList>> m_prototypes;
    CCoordSubset* m_defaultDocument = nullptr;
    std::map<std::uint16_t, std::unique_ptr<CCoordSubset>> m_registeredDocuments;
    std::uint8_t m_showDegasConditions = 1;
    std::uint8_t m_warnIfNoShield = 1;
    std::uint8_t m_alwaysOpenEditView = 0;
    std::unique_ptr<CCalcQueue> m_calcQueues[3];

    CIniFile m_settings;
    CIniFile m_alternateSettings;
    IMainMenuHost* m_menu = nullptr;
};

// The program-wide file subsystem (null while none is installed); stored sections ask it
// for the registered default documents. The subsystem takes itself out when it is
// destroyed.
CFileSubsystem* GetFileSubsystem();
void SetFileSubsystem(CFileSubsystem* subsystem);
