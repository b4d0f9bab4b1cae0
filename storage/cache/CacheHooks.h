#pragma once
// Services of the application that the attribute cache calls; the application
// installs them at start-up. Without them a document that has no file yet has
// no attributes and no wait cursor is shown.

#include <cstdint>
#include <functional>

class CStr;

// The attribute a document without a file on disk keeps (by full path); empty
// when the path is unknown.
using UnsavedAttributeLookup = std::function<CStr(const CStr& fullPath, std::uint16_t id)>;
// Upward hook: the main frame (app/) keeps the attributes of documents not yet written.
void SetUnsavedAttributeLookup(UnsavedAttributeLookup lookup);
bool IsUnsavedAttributeLookupInstalled();
CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id);

// Shows (1) or removes (-1) the wait cursor.
using WaitCursorHook = std::function<void(int)>;
struct SWaitCursorHookTag;
// Upward hook: the wait cursor is the application object's (app/), a window-system matter.
void SetWaitCursorHook(WaitCursorHook hook);
bool IsWaitCursorHookInstalled();
void ShowWaitCursor(int step);
