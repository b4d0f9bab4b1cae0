#pragma once
// What the view framework needs of the main frame, which the application shell makes
// later: the program installs at start-up a source that answers the live main frame.
// Without a frame the framework still works: a status bar gets the fixed height and no
// extra width, and modeless owners are not registered anywhere.

#include <QSize>
#include <functional>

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

using MainFrameHooksSource = std::function<IMainFrameHooks*()>;
struct SMainFrameHooksSourceTag;
// Upward hook: the main frame belongs to the application shell (app/), above the views.
void SetMainFrameHooksSource(MainFrameHooksSource source);
// Installs a source answering these hooks (not owned; tests); null empties the slot. The
// hooks must outlive their use.
void SetMainFrameHooks(IMainFrameHooks* hooks);
// The live main frame's hooks; null without one.
IMainFrameHooks* GetMainFrameHooks();

// Through the installed hooks; without them: width 0 and kStatusBarHeight, and nothing.
QSize GetStatusBarSize();
void AddModelessOwner(QWidget* owner);
void RemoveModelessOwner(QWidget* owner);
