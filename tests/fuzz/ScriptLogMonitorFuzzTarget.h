#pragma once
// The entry point of the script_log_monitor fuzz target and its seeds. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first 27 bytes are the monitor's stored section (version byte and body; fewer when
// the input is shorter). Then steps to the end, each a kind byte (mod 4): 0 a script
// status with a log range (u16 first, u16 next), 1 a batch of items (u16 length, then the
// raw item bytes of message 12), 2 time passes (one byte: tenths of the reply time-out),
// 3 a script starts (odd byte after it) or stops (even). The monitor's handler writes
// every item to the event log, to the sample log of the port its flags word names (0 to
// 15, so some are no port), as a notice and as a step text. Returns 0; a broken promise
// aborts.
int FuzzScriptLogMonitor(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeScriptLogMonitorSeeds();
