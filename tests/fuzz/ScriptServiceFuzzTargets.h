#pragma once
// The entry points of the script_reports and script_rows fuzz targets and their seeds.
// libFuzzer drives them in the fuzz build; the corpus replay test drives them with
// every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte picks the record (mod 4: data report, log report, 1-D statistics,
// 2-D statistics); the rest is the versioned record. Whatever was read is written
// (GetStoredSize bytes that read back to the same record), then shown over a small
// recording table. Returns 0; a broken promise aborts.
int FuzzScriptReports(const std::uint8_t* data, std::size_t size);
// The first byte picks the input (mod 3: the collected-data section's record, a row
// block's record, a series of data items each behind its u16 length); the rows are
// then read, every one of every table. Returns 0; a broken promise aborts.
int FuzzScriptRows(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeScriptReportsSeeds();
std::vector<std::pair<std::string, std::string>> MakeScriptRowsSeeds();
