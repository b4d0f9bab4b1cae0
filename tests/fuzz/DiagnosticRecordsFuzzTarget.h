#pragma once
// The entry point of the diagnostic_records fuzz target and its seeds. libFuzzer drives it
// in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the record: 0 the analyser's diagnostic block (1616, four items),
// 1 the degassing station's (1616, two items), 2 the problem-diagnostic details (1617),
// 3 the diagnostic schedule (1615);
// the rest is the record as its file stores it. A record that reads writes back in its
// stored size and reads again to the same bytes; one that does not holds its defaults.
// Returns 0; a broken promise aborts.
int FuzzDiagnosticRecords(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeDiagnosticRecordsSeeds();
