#include "ui/views/MainFrameHooks.h"

namespace {
IMainFrameHooks*& InstalledHooks() {
    static IMainFrameHooks* hooks = nullptr;
    return hooks;
}
}  // namespace

void SetMainFrameHooks(IMainFrameHooks* hooks) { InstalledHooks() = hooks; }

IMainFrameHooks* GetMainFrameHooks() { return InstalledHooks(); }

QSize GetStatusBarSize() {
    if (IMainFrameHooks* hooks = InstalledHooks()) return hooks->GetStatusBarSize();
    return QSize(0, kStatusBarHeight);
}

void AddModelessOwner(QWidget* owner) {
    if (IMainFrameHooks* hooks = InstalledHooks(); hooks && owner) hooks->AddModelessOwner(owner);
}

void RemoveModelessOwner(QWidget* owner) {
    if (IMainFrameHooks* hooks = InstalledHooks(); hooks && owner) hooks->RemoveModelessOwner(owner);
}
