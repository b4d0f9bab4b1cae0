#pragma once
// CWindowPlacementSetting keeps the position, size and show state of one top-level or frame
// window between runs: the placement and one user value (whose meaning is the owner's) as
// one text of eleven integers under a section and key of a settings file. It restores the
// placement when the window is attached and writes it back when the window is shown, moved,
// sized, detached or the setting goes: what is stored is where the window is, so a start
// after a crash or a kill finds it there as after a quit.
//
// A stored text that is not a whole, sound placement is refused: the setting then counts as
// not stored (the window keeps its default placement) and the message log says so.

#include <cstdint>
#include <functional>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "core/window/WindowPlacement.h"

// What the setting needs of its window; the window side implements it.
class IPlacementWindow {
public:
    // The window's current placement; false when there is no window any more.
    virtual bool GetPlacement(SWindowPlacement& placement) const = 0;
    // Puts the window at the placement's normal rectangle (kept on the available screens)
    // and brings it into the placement's show command (SW_HIDE hides it).
    virtual void SetPlacement(const SWindowPlacement& placement) = 0;
    virtual void Show(int showCommand) = 0;
    // Has the application's main window repainted whole.
    virtual void InvalidateMainWindow() = 0;
    // Calls changed (no one when empty) once the window has moved, been sized or changed its
    // show state; a window that cannot tell leaves its place to be written at the end.
    virtual void WatchPlacement(std::function<void()> changed) { (void)changed; }

protected:
    ~IPlacementWindow() = default;
};

class CWindowPlacementSetting {
public:
    // Everything empty and zero.
    CWindowPlacementSetting();
    // Targets the key and reads it; the user value is defaultUserValue until a stored one
    // is read.
    CWindowPlacementSetting(const CFileSpec& file, const CStr& section, const CStr& key,
                            std::int16_t defaultUserValue);
    // Saves a window still attached.
    ~CWindowPlacementSetting();
    CWindowPlacementSetting(const CWindowPlacementSetting&) = delete;
    CWindowPlacementSetting& operator=(const CWindowPlacementSetting&) = delete;

    // Re-targets the setting and reads it, as the constructor does.
    void Reset(const CFileSpec& file, const CStr& section, const CStr& key, std::int16_t defaultUserValue);
    // Reads the stored text: the number of integers taken (11), or 0 when there is none or
    // it was refused (the setting then keeps what it had).
    int Read();
    // Writes the attached window's current placement; nothing without a window or when
    // the window cannot tell its placement.
    void Save();
    // Attaches the window (not owned; it must outlive the attachment) and applies the
    // stored placement; with show, shows the window as stored (normally when nothing is
    // stored) and saves at once. From then on every change of the window's place is saved.
    void Attach(IPlacementWindow* window, bool show);
    // Saves and detaches the window; without keep the user value becomes 0 first.
    void Detach(bool keep);

    bool IsStored() const { return m_stored != 0; }
    std::int16_t GetUserValue() const { return m_userValue; }
    void SetUserValue(std::int16_t value) { m_userValue = value; }
    const SWindowPlacement& GetPlacement() const { return m_placement; }
    IPlacementWindow* GetWindow() const { return m_window; }
    const CFileSpec& GetFile() const { return m_file; }
    const CStr& GetSection() const { return m_section; }
    const CStr& GetKey() const { return m_key; }

private:
    std::int16_t m_stored = 0;
    std::int16_t m_userValue = 0;
    SWindowPlacement m_placement;
    IPlacementWindow* m_window = nullptr;
    CFileSpec m_file;
    CStr m_section;
    CStr m_key;
};
