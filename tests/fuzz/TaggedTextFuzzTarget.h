#pragma once
// The entry point of the instrument event-text fuzz target. libFuzzer drives it in the
// fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as an analyser event: a 16-bit message code, a count byte (mod 9)
// and that many 32-bit floats, a flag byte (bit 0: with the unit's configuration), then
// stored items to the end (a kind byte: odd a value of 8 bytes, even a text of a length
// byte and that many UTF-8 bytes). Expands the event from its values and from the
// items, with the analyser's texts registered, and checks that the same input always
// gives the same texts. Returns 0; a broken promise aborts.
int FuzzTaggedText(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeTaggedTextSeeds();
