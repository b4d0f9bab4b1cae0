#pragma once
// The deferred instrument start-up: start-up posts a window message (1334 + the start-up
// unit type, up to 1344) to the main frame so that the instrument side starts from the
// message loop, once the main window is up. The message's handler reads the communication time-out
// ("CommTimeout", seconds, section "private", default 10) and hands it with the unit type
// to the instrument side, which installs its start-up routine here.

#include <functional>

#include "platform/Messages.h"

inline constexpr UINT kScheduledStartupMessage = 1334;
inline constexpr UINT kLastScheduledStartupMessage = 1344;
inline constexpr int kDefaultCommTimeoutSeconds = 10;

// (start-up unit type, communication time-out in seconds); empty: no instrument side yet.
using InstrumentStartupRoutine = std::function<void(int unitType, int commTimeoutSeconds)>;
// Upward hook: the instrument side ranks above the shell; it is not part of the program yet.
void SetInstrumentStartupRoutine(InstrumentStartupRoutine routine);

// Reads "CommTimeout" and runs the installed start-up routine for the unit type. Without
// an instrument side this only notes it in the message log: the program goes on without
// an analyser.
void RunScheduledStartup(int unitType);

// The handler of messages 1334 to 1344: runs the scheduled start-up of their unit type.
// Answers 1 for those messages, 0 for any other.
LRESULT OnScheduledStartup(UINT message, WPARAM wParam, LPARAM lParam);
