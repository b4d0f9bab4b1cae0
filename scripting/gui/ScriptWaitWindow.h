#pragma once
// The window side of a script run's wait: the event loop keeps running, and after a
// second a modal progress window names the script and offers Cancel.

#include "scripting/python/ScriptWaitHook.h"

ScriptWaitPump MakeScriptWaitPump(const CStr& scriptName);
// Makes MakeScriptWaitPump the maker of every script run's wait (ScriptWaitWindowMakerHook).
void InstallScriptWaitWindow();
