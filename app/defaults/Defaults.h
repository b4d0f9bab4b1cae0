#pragma once
// CDefaults: the application's defaults. It finds the program's own files (executable,
// settings file), loads the user's active units, holds the graph-grid defaults and a few
// switches read from the settings file (section "private"), answers the default file
// pattern of each document type and owns service mode: a timed state in which option
// flag 6 is on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/defaults/ServiceModeTimer.h"
#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/text/Str.h"
#include "reports/model/graph/GraphGridDefaults.h"

class CRSGraphAxisData;
class IMainMenuHost;

inline constexpr unsigned int kEditGraphDefaultsCommand = 1031;
inline constexpr unsigned int kFillHistogramCommand = 1032;
inline constexpr unsigned int kServiceModeCommand = 1097;

class CDefaults {
public:
    // Reads everything from the settings file beside the executable (module path + "INI").
    // A missing settings file is reported (message 1563) and made with the defaults, so the
    // program can start with its built-in defaults.
    CDefaults();
    virtual ~CDefaults();
    CDefaults(const CDefaults&) = delete;
    CDefaults& operator=(const CDefaults&) = delete;

    virtual CStr GetDefaultPattern(int documentType) const;
    // Binds commands 1031, 1032 (graph defaults), 1097 (service mode) and the check mark
    // of item 1097 on the main menu. UnregisterCommands takes them off again.
    virtual void RegisterCommands(IMainMenuHost& menu);
    void UnregisterCommands();

    bool IsUsable() const { return m_usable; }
    const CStr& GetProgramDirectory() const { return m_programDirectory; }
    const CFileSpec& GetExecutableSpec() const { return m_executable; }
    const CFileSpec& GetSettingsSpec() const { return m_settingsFile; }
    CIniFile& GetSettings() { return m_settings; }
    // The default sample beside the program: the executable's name with the extension "SMP".
    CFileSpec GetDefaultDocumentSpec() const;

    bool GetFillHistogram() const { return m_fillHistogram; }
    bool IsOrxmosCompatible() const { return m_compatible; }
    // x axis: log major, log minor, linear major, linear minor; then the same for y.
    const std::array<bool, 8>& GetGridFlags() const { return m_grid.grid; }
    bool GetMajorLineStyle() const { return m_grid.majorDotted; }
    bool GetMinorLineStyle() const { return m_grid.minorDotted; }
    // The grid of a new report-graph axis (the report side reads the program's copy of
    // the same settings, which these defaults keep current).
    void SetXAxisGrid(CRSGraphAxisData& axis) const { m_grid.SetXAxisGrid(axis); }
    void SetYAxisGrid(CRSGraphAxisData& axis) const { m_grid.SetYAxisGrid(axis); }
    // Non-zero makes the graphs of the interactive report editors non-interactive; kept for
    // the session only (0 at every start), the report side reading the program's copy.
    std::uint16_t GetNonInteractiveGraphs() const { return m_grid.nonInteractiveGraphs; }
    void SetNonInteractiveGraphs(std::uint16_t value);

    // The graph-defaults dialog; accepted, its values are stored and saved.
    void EditGraphDefaults();
    // Stores new graph defaults and saves them.
    void SetGraphDefaults(const std::array<bool, 8>& grid, bool majorStyle, bool minorStyle);
    // Writes the active units, "FillHist", "GridHorz", "GridVert" and "GridLineStyle";
    // false (after a warning) when the settings file could not be written.
    bool SaveGraphDefaults();
    // 1031 edits the graph defaults, 1032 toggles the fill-histogram switch; either then
    // tells the main window. Always handled.
    int OnGraphCommand(unsigned int commandId);

    // Service mode.
    bool IsServiceMode() const { return m_serviceMode; }
    int ToggleServiceMode();
    // The main window's timer 12: ends service mode when it is off already or 73 hours old.
    void CheckServiceMode();
    // Tests and the program put their timer and clock in place before service mode starts.
    void SetServiceTimer(std::unique_ptr<IServiceTimer> timer);
    void SetClock(ServiceClock clock);
    // The program binds the service-password prompt (it lives with the instrument side,
    // above this library); true lets service mode on. Without one only the setting
    // "StartServiceMode" does.
    void SetServicePasswordPrompt(std::function<bool()> prompt) { m_passwordPrompt = std::move(prompt); }
    bool HasServicePasswordPrompt() const { return static_cast<bool>(m_passwordPrompt); }
    unsigned int GetServiceTimerId() const { return m_serviceTimerId; }
    std::int64_t GetServiceStartTime() const { return m_serviceStart; }

private:
    void ReadSettings();
    void EndServiceMode();

    bool m_usable = false;
    CFileSpec m_executable;
    CFileSpec m_settingsFile;
    CIniFile m_settings;
    CStr m_programDirectory;
    bool m_fillHistogram = true;
    SGraphGridDefaults m_grid;
    bool m_compatible = false;
    bool m_serviceMode = false;
    unsigned int m_serviceTimerId = 0;
    std::int64_t m_serviceStart = 0;
    std::unique_ptr<IServiceTimer> m_timer;
    ServiceClock m_clock;
    std::function<bool()> m_passwordPrompt;
    IMainMenuHost* m_menu = nullptr;
};

// The application's defaults, set during start-up and cleared at exit (null outside).
CDefaults* GetDefaults();
void SetDefaults(CDefaults* defaults);
