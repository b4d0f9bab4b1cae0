#pragma once
// The entry point of the user-defined report record fuzz target: the stored options record
// of report type 124 (its scripts and the five configurations), fuzzed on its own so that
// every input is one such record. libFuzzer drives it in the fuzz build; the corpus replay
// test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The input is one record. One that does not read leaves the type's defaults (no script,
// every configuration off with its default title); one that reads writes its stated size
// and reads back to the same image, as the report-type record target checks. Returns 0; a
// broken promise aborts.
int FuzzUDRRecord(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the records of every version and damaged variants.
std::vector<std::pair<std::string, std::string>> MakeUDRRecordSeeds();
