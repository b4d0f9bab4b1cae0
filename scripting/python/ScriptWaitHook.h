#pragma once
// What the caller's wait for a script needs of the window side: the program's windows
// keep working while a script runs, and a progress window naming the script offers Cancel
// once it has run for a second. That window is not this folder's to make, so the window
// side installs the maker at start-up (core/hooks/HookSlot.h).

#include "core/text/Str.h"

#include <functional>

// Called every few milliseconds during the wait with the seconds waited so far; answers
// true once the user asked to stop the script.
using ScriptWaitPump = std::function<bool(double secondsWaited)>;
// Makes the pump for one wait; the pump's end closes whatever window it showed.
using ScriptWaitWindowMaker = std::function<ScriptWaitPump(const CStr& scriptName)>;
struct SScriptWaitWindowMakerTag;
ScriptWaitWindowMaker& ScriptWaitWindowMakerHook();
