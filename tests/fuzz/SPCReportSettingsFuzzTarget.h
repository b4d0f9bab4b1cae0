#pragma once
// The entry point of the spc_report_settings fuzz target. libFuzzer drives it in the
// fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as the control chart's settings (block 577) and as the regression's
// (block 576) over a list of two variables. Settings that read write back to an image of
// their stated size that reads again to itself. Returns 0; a broken promise aborts.
int FuzzSPCReportSettings(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeSPCReportSettingsSeeds();
