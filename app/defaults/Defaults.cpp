/*
 * Keeps the user's graph, histogram and service-mode settings, read from an INI file named after
 * the executable. Construction loads them and hands the grid to SetGraphGridDefaults; an accepted
 * edit updates m_grid, passes it on again and saves. Menu handlers are bound with this object as
 * their key, and both they and the timer callback capture it, so they must be withdrawn before it
 * goes. Toggling service mode on starts a timer and notes the clock, and the timer's check ends
 * the mode once its time limit is reached.
 */
#include "app/defaults/Defaults.h"

#include <cstdio>

#include "app/defaults/GraphDefaultsDlg.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/subsystem/MainMenuHost.h"

namespace {
constexpr unsigned int kSettingsFileMissing = 1563;
constexpr unsigned int kSettingsNotSaved = 1564;
const CStr kPrivate = CIniFile::SectionName(CIniFile::Private);

CFileSpec ExecutableSpec() {
    return CFileSpec(CStr::FromUtf8(platform::ModulePath().string()));
}

CFileSpec SettingsSpec() {
    CFileSpec spec = ExecutableSpec();
    spec.SetExtension(CStr(u"INI"));
    return spec;
}

CStr ReadText(const CIniFile& settings, const char16_t* key) {
    CStr text;
    settings.GetString(CIniFile::Private, CStr(key), text, 128);
    return text;
}

int ReadInt(const CIniFile& settings, const char16_t* key, int defaultValue) {
    // Starting from the default keeps the result defined even if GetInt leaves the variable
    // untouched.
    int value = defaultValue;
    settings.GetInt(CIniFile::Private, CStr(key), value, defaultValue);
    return value;
}

// "%i %i ..." of exactly count numbers; false when fewer parse.
bool ParseInts(const CStr& text, int count, int* values) {
    const std::string narrow = text.ToUtf8();
    // Only counts of 4 and 2 have a format here. Empty text makes sscanf return EOF, which matches
    // neither count, so a missing key reads as a failure.
    int parsed = 0;
    if (count == 4) parsed = std::sscanf(narrow.c_str(), "%i %i %i %i", &values[0], &values[1], &values[2], &values[3]);
    if (count == 2) parsed = std::sscanf(narrow.c_str(), "%i %i", &values[0], &values[1]);
    return parsed == count;
}

// Writes the form ParseInts reads back: {1, 0, 1, 0} becomes "1 0 1 0", with no leading blank.
CStr IntsText(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return CStr::FromUtf8(text);
}

CDefaults*& DefaultsSlot() {
    static CDefaults* defaults = nullptr;
    return defaults;
}
}  // namespace

CDefaults* GetDefaults() {
    return DefaultsSlot();
}

// The slot only borrows the object. CBaseApp owns it and clears the slot before destroying it, so
// GetDefaults can return null during start-up and shut-down.
void SetDefaults(CDefaults* defaults) {
    DefaultsSlot() = defaults;
}

// m_settings is built from m_settingsFile, and members are initialised in declaration order
// whatever this list says, so m_settingsFile has to stay declared first.
CDefaults::CDefaults()
    : m_executable(ExecutableSpec()), m_settingsFile(SettingsSpec()), m_settings(m_settingsFile),
      m_clock(SystemClockSeconds) {
    m_programDirectory = m_executable.GetLocation();
    if (!m_settingsFile.Exists()) {
        CLogMessage().Warning(CStr(LoadFormat(kSettingsFileMissing) % m_settingsFile.GetFullPath().ToWide()));
        // Start with the built-in defaults; the file is made so later settings have a home.
        m_settings.WriteString(kPrivate, CStr(u"FillHist"), CStr(u"0"));
    }
    GetBaseUnits().LoadSettings(m_settings);
    ReadSettings();
    m_usable = true;
}

// The menu must still exist here if commands are bound, because UnregisterCommands calls into it.
CDefaults::~CDefaults() {
    UnregisterCommands();
    if (m_timer && m_serviceTimerId != 0) m_timer->Kill(m_serviceTimerId);
}

void CDefaults::ReadSettings() {
    int horz[4] = {};
    int vert[4] = {};
    int styles[2] = {};
    const bool horzRead = ParseInts(ReadText(m_settings, u"GridHorz"), 4, horz);
    const bool vertRead = ParseInts(ReadText(m_settings, u"GridVert"), 4, vert);
    const bool stylesRead = ParseInts(ReadText(m_settings, u"GridLineStyle"), 2, styles);
    const int gridMode = ReadInt(m_settings, u"GridMode", 3);
    const int gridStyle = ReadInt(m_settings, u"GridStyle", 1);
    // The three newer keys count only together: if one is missing or short, the grid comes wholly
    // from GridMode and GridStyle.
    if (horzRead && vertRead && stylesRead) {
        for (int i = 0; i < 4; ++i) {
            // Elements 0 to 3 hold the GridHorz values and 4 to 7 the GridVert values. Only an
            // exact 1 switches a line on, while any non-zero style means dotted.
            m_grid.grid[i] = horz[i] == 1;
            m_grid.grid[4 + i] = vert[i] == 1;
        }
        m_grid.majorDotted = styles[0] != 0;
        m_grid.minorDotted = styles[1] != 0;
    } else {
        // Settings of older versions: one mode for which axes get major lines, one style.
        m_grid.grid.fill(false);
        // Mode 1 selects y, 2 selects x, 3 both and any other value neither. With both older keys
        // absent, mode 3 and style 1 turn on elements 0, 2, 4 and 6, all dotted.
        const bool yMajor = gridMode == 1 || gridMode == 3;
        const bool xMajor = gridMode == 2 || gridMode == 3;
        m_grid.grid[0] = m_grid.grid[2] = xMajor;
        m_grid.grid[4] = m_grid.grid[6] = yMajor;
        m_grid.majorDotted = m_grid.minorDotted = gridStyle != 0;
    }
    SetGraphGridDefaults(m_grid);
    m_fillHistogram = ReadInt(m_settings, u"FillHist", 0) != 0;
    m_compatible = ReadInt(m_settings, u"OrxmosCompatable", 0) != 0;
    m_serviceMode = ReadInt(m_settings, u"StartServiceMode", 0) != 0;
}

// Several type numbers share one pattern; a type not listed gets "*.$$$" rather than an error.
CStr CDefaults::GetDefaultPattern(int type) const {
    switch (type) {
        case 300: case 501: case 551: case 625: case 700: case 706: case 901: case 1300: case 1401: case 1451:
            return CStr(u"*.SMP");
        case 302: case 502: case 552: case 627: case 701: case 903: case 1303: case 1403: case 1453:
            return CStr(u"*.ANC");
        case 304: case 503: case 554: case 629: case 702: case 1304: case 1404: case 1454:
            return CStr(u"*.RPO");
        case 320: return CStr(u"*.ADP");
        case 338: case 341: case 635: case 900: return CStr(u"*.MTH");
        case 553: case 634: case 1302: return CStr(u"*.MTP");
        case 628: return CStr(u"*.PEN");
        case 725: return CStr(u"*.DEG");
        case 1021: return CStr(u"*.STB");
        case 1050: return CStr(u"*.SVT");
        case 1620: return CStr(u"*.SVT-Q38");
        default: return CStr(u"*.$$$");
    }
}

CFileSpec CDefaults::GetDefaultDocumentSpec() const {
    // Copying the executable's spec keeps its folder, so only the name and extension are replaced.
    CFileSpec spec = m_executable;
    spec.SetName(CStr::FromUtf8(platform::ModulePath().stem().string()));
    spec.SetExtension(GetDefaultPattern(300));
    return spec;
}

void CDefaults::RegisterCommands(IMainMenuHost& menu) {
    // Dropping earlier handlers first means a repeated call neither binds twice nor leaves
    // handlers on a previous menu.
    UnregisterCommands();
    m_menu = &menu;
    auto graph = [this](unsigned int id) { return OnGraphCommand(id); };
    menu.AddMenuCommandHandler(this, kEditGraphDefaultsCommand, graph);
    menu.AddMenuCommandHandler(this, kFillHistogramCommand, graph);
    menu.AddMenuCommandHandler(this, kServiceModeCommand, [this](unsigned int) { return ToggleServiceMode(); });
    menu.AddMenuUpdateHandler(this, [this] {
        if (m_menu) m_menu->CheckMenuItem(kServiceModeCommand, m_serviceMode);
        return 0;
    });
}

// Can be called repeatedly, as m_menu is null after the first call. It has to run before the menu
// is destroyed, which is why CBaseApp::ExitInstance calls it ahead of DestroyMainFrame.
void CDefaults::UnregisterCommands() {
    if (m_menu) m_menu->RemoveMenuHandlers(this);
    m_menu = nullptr;
}

void CDefaults::SetGraphDefaults(const std::array<bool, 8>& grid, bool majorStyle, bool minorStyle) {
    m_grid.grid = grid;
    m_grid.majorDotted = majorStyle;
    m_grid.minorDotted = minorStyle;
    SetGraphGridDefaults(m_grid);
    SaveGraphDefaults();
}

// Changes the value for this run only: SaveGraphDefaults does not write it.
void CDefaults::SetNonInteractiveGraphs(std::uint16_t value) {
    m_grid.nonInteractiveGraphs = value;
    SetGraphGridDefaults(m_grid);
}

bool CDefaults::SaveGraphDefaults() {
    bool saved = GetBaseUnits().SaveSettings(m_settings);
    // The write stands left of && so that it still runs after an earlier failure; one warning then
    // covers all the writes.
    saved = m_settings.WriteString(kPrivate, CStr(u"FillHist"), IntsText({m_fillHistogram ? 1 : 0})) && saved;
    const auto& g = m_grid.grid;
    saved = m_settings.WriteString(kPrivate, CStr(u"GridHorz"), IntsText({g[0], g[1], g[2], g[3]})) && saved;
    saved = m_settings.WriteString(kPrivate, CStr(u"GridVert"), IntsText({g[4], g[5], g[6], g[7]})) && saved;
    saved = m_settings.WriteString(kPrivate, CStr(u"GridLineStyle"),
                                   IntsText({m_grid.majorDotted ? 1 : 0, m_grid.minorDotted ? 1 : 0})) && saved;
    if (!saved) CLogMessage().Warning(CStr(LoadFormat(kSettingsNotSaved) % m_settingsFile.GetFullPath().ToWide()));
    return saved;
}

void CDefaults::EditGraphDefaults() {
    QWidget* owner = nullptr;
    if (CWnd* main = platform::GetMainWnd()) owner = main->GetWidget();
    CGraphDefaultsDlg dialog(owner, m_grid.grid, m_grid.majorDotted, m_grid.minorDotted);
    // Cancelling the dialog leaves the grid and the settings file untouched.
    if (dialog.RunModal()) SetGraphDefaults(dialog.GetGrid(), dialog.GetMajorStyle(), dialog.GetMinorStyle());
}

int CDefaults::OnGraphCommand(unsigned int commandId) {
    if (commandId == kFillHistogramCommand) {
        m_fillHistogram = !m_fillHistogram;
    } else if (commandId == kEditGraphDefaultsCommand) {
        EditGraphDefaults();
    } else {
        return 1;
    }
    // Reached after a cancelled dialog too, since EditGraphDefaults reports no result; an unknown
    // command returns before this.
    if (CWnd* main = platform::GetMainWnd()) main->PostMessage(kGraphDefaultsChangedMessage);
    return 1;
}

void CDefaults::SetServiceTimer(std::unique_ptr<IServiceTimer> timer) {
    // The id belongs to the old timer object, so it is killed there before that object is
    // replaced.
    if (m_timer && m_serviceTimerId != 0) m_timer->Kill(m_serviceTimerId);
    m_serviceTimerId = 0;
    m_timer = std::move(timer);
}

void CDefaults::SetClock(ServiceClock clock) {
    // An empty clock restores the system clock, so m_clock can be called without a check.
    m_clock = clock ? std::move(clock) : ServiceClock(SystemClockSeconds);
}

// Shared by the menu toggle and the timer check. Zeroing the id keeps a second call from killing
// the same timer again.
void CDefaults::EndServiceMode() {
    m_serviceMode = false;
    ClearOption(6);
    if (m_timer && m_serviceTimerId != 0) m_timer->Kill(m_serviceTimerId);
    m_serviceTimerId = 0;
}

int CDefaults::ToggleServiceMode() {
    if (m_serviceMode) {
        EndServiceMode();
        return 1;
    }
    // An installed prompt decides alone. Without one, StartServiceMode is read afresh from the
    // settings, and a missing or zero value refuses.
    const bool accepted =
        m_passwordPrompt ? m_passwordPrompt() : ReadInt(m_settings, u"StartServiceMode", 0) != 0;
    if (!accepted) {
        ClearOption(6);
        return 1;
    }
    m_serviceMode = true;
    if (!m_timer) m_timer = MakeQtServiceTimer();
    m_serviceTimerId = m_timer->Start(kServiceTimerId, kServiceTimerPeriodMs, [this] { CheckServiceMode(); });
    SetOption(6);
    m_serviceStart = m_clock();
    return 1;
}

void CDefaults::CheckServiceMode() {
    if (!m_serviceMode) {
        EndServiceMode();
        return;
    }
    const std::int64_t now = m_clock();
    // The limit is inclusive, but it is tested only on timer ticks, so the mode can outlast it by
    // about one period. A clock set back to before the start, say from 1000 to 990, does not end
    // the mode.
    if (now >= m_serviceStart && now - m_serviceStart >= kServiceModeLimitSeconds) EndServiceMode();
}
