#pragma once
// The entry point of the report-type record fuzz target: the stored options records of
// the isotherm-fit and summary report types. libFuzzer drives it in the fuzz build; the corpus
// replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the record (modulo 16: 0 the BET options of block 311, 1 the
// summary's of block 306, 2 one pass/fail test's body as the summary embeds it, 13 the
// isotherm options of block 313, whose bytes also go to its four converters of older
// blocks, 14 the DFT options of blocks 328, 329 and 340 with the next byte choosing
// which; a value with no record is ignored), the rest is one record of it. A report type's record that does not read leaves the type's
// defaults (BET: five table rows, fit range 0.05 to 0.30; summary: page and BET item on,
// every test off); one that reads writes its stated size and reads back to the same
// image. Returns 0; a broken promise aborts.
int FuzzReportTypeRecord(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the records of every version and damaged variants, each behind the
// byte that chooses its type.
std::vector<std::pair<std::string, std::string>> MakeReportTypeRecordSeeds();
