#pragma once
// The entry point of the graph_axis_options fuzz target and its seed inputs. libFuzzer
// drives it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one stored graph-axis options record. A record that reads writes back
// the bytes it read (a version-1 record as version 2 with kind 0) and its stated size;
// one that does not read fails the stream and leaves the defaults. Returns 0; a broken
// promise aborts.
int FuzzGraphAxisOptions(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the stored forms of the tests and hostile variants.
std::vector<std::pair<std::string, std::string>> MakeGraphAxisOptionsSeeds();
