#pragma once
// The entry point of the column_array fuzz target and its seed inputs. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one stored column array (13 bytes). A record that reads writes back the
// first 13 bytes it read; one that does not fails the stream and leaves every column 0.
// Returns 0; a broken promise aborts.
int FuzzColumnArray(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the stored forms of the tests and hostile variants.
std::vector<std::pair<std::string, std::string>> MakeColumnArraySeeds();
