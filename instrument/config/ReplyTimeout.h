#pragma once
// How long the program waits for the analyser's answer to a request before it gives up
// on that answer: the setting "ReplyTimeout" (section "private", seconds, default 30). It
// lies above the link's own retransmission time ("CommTimeout", 10 s by default) and the
// 16 s after which the watchdog drops a silent unit, so an answer that the link is still
// delivering is not given up on. Every wait on an analyser's reply reads it here.

#include <cstdint>

inline constexpr int kDefaultReplyTimeoutSeconds = 30;

// Read at every call, so a changed setting counts from the next wait on. A value below 1
// takes the default; values above an hour are taken as an hour, which keeps due times
// well inside the tick counter's range.
int GetReplyTimeoutSeconds();
std::uint32_t GetReplyTimeoutMs();
