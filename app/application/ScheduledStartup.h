#pragma once
// The deferred instrument start-up: start-up posts a window message (1334 + the start-up
// unit type, up to 1344) to the main frame so that the instrument side starts from the
// message loop, once the main window is up. The message's handler reads the communication time-out
// ("CommTimeout", seconds, section "private", default 10) for the unit type's start-up.

#include "platform/Messages.h"

inline constexpr UINT kScheduledStartupMessage = 1334;
inline constexpr UINT kLastScheduledStartupMessage = 1344;
inline constexpr int kDefaultCommTimeoutSeconds = 10;

// Reads "CommTimeout" for the unit type's start-up. The program has no instrument side
// yet, so this only notes it in the message log: the program goes on without an analyser.
void RunScheduledStartup(int unitType);

// The handler of messages 1334 to 1344: runs the scheduled start-up of their unit type.
// Answers 1 for those messages, 0 for any other.
LRESULT OnScheduledStartup(UINT message, WPARAM wParam, LPARAM lParam);
