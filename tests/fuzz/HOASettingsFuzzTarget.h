#pragma once
// The entry point of the hoa_settings fuzz target: the heat-of-adsorption editor's settings
// file and "*.QNT" volume-list readers, and its seeds. libFuzzer drives it in the fuzz build;
// the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the reader (even: settings file, odd: volume list), the rest is the
// file. Settings: the volume list is 1 to 1000 volumes, each path is held once and is at most
// 255 characters, the samples rise in temperature, and what is written of them reads back
// whole and writes the same text again. Volume lists: 1 to 1000 volumes in order, and their
// written text reads back to as many. Returns 0; a broken promise aborts.
int FuzzHOASettings(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeHOASettingsSeeds();
