#pragma once
// The entry point of the simulated analyser's fuzz target. libFuzzer drives it in the fuzz
// build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as messages from the program to the demo analyser: a channel byte (mod
// 6), a message id, a 16-bit length and that many bytes (fewer at the end). Each goes into
// that far-side channel; after each the script channels take a step and the loopback
// delivers what the simulation sent. Returns 0.
int FuzzSimulatorMessages(const std::uint8_t* data, std::size_t size);
std::vector<std::pair<std::string, std::string>> MakeSimulatorMessageSeeds();
