/*
 * Makes the log's display through the factory held in one hook slot, falling back on the headless
 * display.
 */
#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/log/HeadlessLogUI.h"
#include "core/log/LogUIInterface.h"

namespace {
LogUIFactory& InstalledFactory() { return HookSlot<LogUIFactory, SLogUIFactoryTag>(); }
}  // namespace

void SetLogUIFactory(LogUIFactory factory) { InstalledFactory() = std::move(factory); }

bool IsLogUIFactoryInstalled() { return static_cast<bool>(InstalledFactory()); }

std::unique_ptr<CLogUIInterface> MakeLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile) {
    if (const LogUIFactory& factory = InstalledFactory()) {
        // An installed factory may still return null; the headless display then serves, so the
        // caller gets one either way.
        if (auto display = factory(logFile, settingsFile)) return display;
    }
    return std::make_unique<CHeadlessLogUI>(logFile, settingsFile);
}
