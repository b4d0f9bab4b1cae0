#pragma once
// The entry point of the service_run_messages fuzz target and its seeds. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first 1290 bytes are the script monitor's saved state (fewer when the input is
// shorter); a state that reads whole is written back byte for byte. Then the run starts
// and steps follow to the end, each a kind byte (mod 4): 0 a script status (run state,
// hold flag, u16 first and next log item, a row count byte and that many rows of u16
// oldest, newest and points; the prompts stay off: they are windows), 1 a data reply
// (u16 length, then the raw bytes of message 13), 2 log items (u16 length, then the raw
// bytes of message 12), 3 time passes (one byte: seconds). The monitor takes only whole
// replies of the segment it asked for, keeps at most one request out, acknowledges the
// end once and ends the run once. Returns 0; a broken promise aborts.
int FuzzServiceRunMessages(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeServiceRunSeeds();
