#include "ui/views/MainFrameHooks.h"

#include "core/hooks/HookSlot.h"

namespace {
MainFrameHooksSource& Source() { return HookSlot<MainFrameHooksSource, SMainFrameHooksSourceTag>(); }
}  // namespace

void SetMainFrameHooksSource(MainFrameHooksSource source) { Source() = std::move(source); }

void SetMainFrameHooks(IMainFrameHooks* hooks)
{
    if (!hooks) {
        Source() = nullptr;
        return;
    }
    Source() = [hooks] { return hooks; };
}

IMainFrameHooks* GetMainFrameHooks()
{
    const MainFrameHooksSource& source = Source();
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
