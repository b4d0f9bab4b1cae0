#pragma once
// The deferred instrument start-up: start-up posts a window message (1334 + the start-up
// unit type, up to 1344) to the main frame so that the instrument side starts from the
// message loop, once the main window is up. The message's handler reads the communication
// time-out ("CommTimeout", seconds, section "private", default 10) for the unit type's
// start-up; the program's frame runs the instrument side's start-up with it.

#include "platform/Messages.h"

inline constexpr UINT kScheduledStartupMessage = 1334;
inline constexpr UINT kLastScheduledStartupMessage = 1344;
inline constexpr int kDefaultCommTimeoutSeconds = 10;

// "CommTimeout" in seconds, read afresh: the user may have changed it since the last start-up.
int ReadCommTimeoutSeconds();

// The shell's handler of messages 1334 to 1344: notes the unit type's start-up and its
// time-out in the message log. Answers 1 for those messages, 0 for any other.
LRESULT OnScheduledStartup(UINT message, WPARAM wParam, LPARAM lParam);
