/*
 * Ties one window's placement to a key in a settings file. Reset reads the key, Attach applies
 * what was read and registers a callback, and from then on a reported change runs Save, which asks
 * the window for its placement and rewrites the text. Detach and the destructor save once more
 * before they remove the callback, because it holds a pointer to this object.
 */
#include "core/window/WindowPlacementSetting.h"

#include <filesystem>
#include <string>

#include "core/files/FileSpecPath.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/PrivateProfile.h"

namespace {

// The most of a stored value that is read.
constexpr int kValueBufferSize = 256;
// "The stored window position ... is not valid and was ignored."
constexpr unsigned int kRefusedPlacementId = 7416;

}  // namespace

CWindowPlacementSetting::CWindowPlacementSetting() = default;

CWindowPlacementSetting::CWindowPlacementSetting(const CFileSpec& file, const CStr& section, const CStr& key,
                                                 std::int16_t defaultUserValue) {
    Reset(file, section, key, defaultUserValue);
}

CWindowPlacementSetting::~CWindowPlacementSetting() {
    if (!m_window) return;
    Save();
    m_window->WatchPlacement(nullptr);
}

void CWindowPlacementSetting::Reset(const CFileSpec& file, const CStr& section, const CStr& key,
                                    std::int16_t defaultUserValue) {
    m_file = file;
    m_section = section;
    m_key = key;
    m_stored = 0;
    m_userValue = defaultUserValue;
    // The old window is let go without a save; left registered, its callback would go on calling
    // Save on the re-targeted setting.
    if (m_window) m_window->WatchPlacement(nullptr);
    m_window = nullptr;
    m_placement = SWindowPlacement();
    // Read comes last because it leaves the user value and placement alone when it finds nothing
    // usable, so the defaults set above stand.
    Read();
}

int CWindowPlacementSetting::Read() {
    // The longest text Save writes is 126 characters (6 for the user value, ten numbers of 11, ten
    // blanks), well within the buffer size.
    const std::u16string text =
        platform::GetPrivateProfileString(m_section.Text(), m_key.Text(), u"", kValueBufferSize,
                                          FileSystemPath(m_file));
    if (text.empty()) {
        m_stored = 0;
        return 0;
    }
    const std::optional<SStoredPlacement> stored = ParseWindowPlacement(text);
    if (!stored) {
        // A damaged value must not put the window out of reach: it keeps its default place.
        m_stored = 0;
        CLogMessage().Log(CStr(LoadFormat(kRefusedPlacementId) % CStr(text).ToWide() % m_section.ToWide() %
                               m_key.ToWide()));
        return 0;
    }
    m_stored = 1;
    m_userValue = stored->userValue;
    m_placement = stored->placement;
    return 11;
}

void CWindowPlacementSetting::Save() {
    if (!m_window) return;
    // Filled as a local, so a window that cannot answer leaves m_placement as it was.
    SWindowPlacement placement;
    placement.length = SWindowPlacement::kLength;
    if (!m_window->GetPlacement(placement)) return;
    placement.length = SWindowPlacement::kLength;
    m_placement = placement;
    const std::u16string text = FormatWindowPlacement(m_userValue, m_placement);
    platform::WritePrivateProfileString(m_section.Text(), m_key.Text(), std::u16string_view(text),
                                        FileSystemPath(m_file));
    // A later Attach will now restore this placement.
    m_stored = 1;
}

void CWindowPlacementSetting::Attach(IPlacementWindow* window, bool show) {
    // Replaces the user value that was read, so an owner who needs the stored one must fetch it
    // before attaching.
    m_userValue = 1;
    m_window = window;
    if (m_stored && window) {
        // A copy, so that hiding the window now does not overwrite the stored show command in
        // m_placement.
        SWindowPlacement placement = m_placement;
        if (!show) placement.showCmd = SWindowPlacement::SW_HIDE;
        window->SetPlacement(placement);
        if (show) {
            window->Show(m_placement.showCmd);
            window->InvalidateMainWindow();
        }
    } else if (show && window) {
        window->Show(SWindowPlacement::SW_SHOWNORMAL);
        window->InvalidateMainWindow();
    }
    if (show && m_window) Save();
    // Registered only after the placement is applied, so the moves made above do not each trigger
    // a save through this callback.
    if (m_window) m_window->WatchPlacement([this] { Save(); });
}

void CWindowPlacementSetting::Detach(bool keep) {
    // Done before Save, so that the 0 reaches the file.
    if (!keep) m_userValue = 0;
    if (!m_window) return;
    Save();
    IPlacementWindow* window = m_window;
    window->WatchPlacement(nullptr);
    m_window = nullptr;
    window->InvalidateMainWindow();
}
