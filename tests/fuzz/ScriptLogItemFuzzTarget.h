#pragma once
// The entry point of the analyser's script-log-item text target. libFuzzer drives it in
// the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Takes the bytes as one log item the analyser sent (at most 64 KiB), with whatever its
// size field claims. Makes its text and its lines for an analyser unit and checks that no
// more than 8 arguments, and none outside the item, are read, and that the lines are
// within 0 to 65535 and each chosen once. Returns 0; a broken promise aborts.
int FuzzScriptLogItem(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeScriptLogItemSeeds();
