#pragma once
// The entry point of the report-type record fuzz target: the stored options records of
// the isotherm-fit report types. libFuzzer drives it in the fuzz build; the corpus
// replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the report type (block 311, the BET report, is the one so
// far: every value chooses it), the rest is one record of it. A record that does not
// read leaves the type's defaults (for BET: five table rows, fit range 0.05 to 0.30);
// one that reads writes its stated size and reads back to the same image. Returns 0; a
// broken promise aborts.
int FuzzReportTypeRecord(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the records of every version and damaged variants, each behind the
// byte that chooses its type.
std::vector<std::pair<std::string, std::string>> MakeReportTypeRecordSeeds();
