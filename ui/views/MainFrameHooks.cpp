/*
 * Keeps one replaceable source function and asks it again on each use, so a main frame that
 * appears or goes away later is noticed without installing anything anew.
 */
#include "ui/views/MainFrameHooks.h"

#include "core/hooks/HookSlot.h"

namespace {
MainFrameHooksSource& HooksSource() { return HookSlot<MainFrameHooksSource, SMainFrameHooksSourceTag>(); }
}  // namespace

void SetMainFrameHooksSource(MainFrameHooksSource source) { HooksSource() = std::move(source); }

void SetMainFrameHooks(IMainFrameHooks* hooks)
{
    if (!hooks) {
        HooksSource() = nullptr;
        return;
    }
    HooksSource() = [hooks] { return hooks; };
}

IMainFrameHooks* GetMainFrameHooks()
{
    const MainFrameHooksSource& source = HooksSource();
    // Calling an empty std::function throws, so it is tested first; callers see the same null as
    // from a source without a frame.
    return source ? source() : nullptr;
}

QSize GetStatusBarSize() {
    if (IMainFrameHooks* hooks = GetMainFrameHooks()) return hooks->GetStatusBarSize();
    return QSize(0, kStatusBarHeight);
}

void AddModelessOwner(QWidget* owner) {
    if (IMainFrameHooks* hooks = GetMainFrameHooks(); hooks && owner) hooks->AddModelessOwner(owner);
}

void RemoveModelessOwner(QWidget* owner) {
    if (IMainFrameHooks* hooks = GetMainFrameHooks(); hooks && owner) hooks->RemoveModelessOwner(owner);
}
