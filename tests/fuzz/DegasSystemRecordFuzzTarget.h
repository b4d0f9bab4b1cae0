#pragma once
// The entry point of the degas_system_record fuzz target and its seeds. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The input is the body of the degas system's block (block 1076 of a unit's data file):
// the system's version byte, then the degas ports' samples as stored. The samples are
// read without a file manager, so the sample files they name are never opened. A record
// that reads writes back in its stored size and reads again to the same bytes. Returns 0;
// a broken promise aborts.
int FuzzDegasSystemRecord(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeDegasSystemRecordSeeds();
