#pragma once
// What the view framework needs of the main frame, which the application shell makes
// later: the shell installs its implementation at start-up (SetMainFrameHooks). Without
// one the framework still works: a status bar gets the fixed height and no extra width,
// and modeless owners are not registered anywhere.

#include <QSize>

class QWidget;

class IMainFrameHooks {
public:
    // The size document windows and child dialogs give their status bar: the main
    // frame's client width and a fixed height (kStatusBarHeight).
    virtual QSize GetStatusBarSize() const = 0;
    // Registers a modeless owner (a top-level document window) once; null and owners
    // already present are ignored. RemoveModelessOwner takes it off again.
    virtual void AddModelessOwner(QWidget* owner) = 0;
    virtual void RemoveModelessOwner(QWidget* owner) = 0;

protected:
    ~IMainFrameHooks() = default;
};

inline constexpr int kStatusBarHeight = 23;

// Upward hook: the main frame (app/) installs itself while it lives.
// The installed hooks (not owned); null removes them. The hooks must outlive their use.
void SetMainFrameHooks(IMainFrameHooks* hooks);
IMainFrameHooks* GetMainFrameHooks();

// Through the installed hooks; without them: width 0 and kStatusBarHeight, and nothing.
QSize GetStatusBarSize();
void AddModelessOwner(QWidget* owner);
void RemoveModelessOwner(QWidget* owner);
