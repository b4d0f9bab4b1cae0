#pragma once
// The entry points of the report-options fuzz targets: the report-options section's
// record (block 304 with its overlay and imported-data lists), the HK physical-parameter
// record, and the pore-data text import. libFuzzer drives them in the fuzz build; the
// corpus replay test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one section record read into a section offering reports 100 to 110:
// whatever it holds, at most 30 numbers are selected, each offered once, the diameter
// lies in 1.0 to 12.0, at most 25 data sets are held; a record that reads writes its
// stated size and reads back to the same image. Returns 0; a broken promise aborts.
int FuzzReportOptionsSection(const std::uint8_t* data, std::size_t size);

// The bytes are one HK record: both tables keep eight entries; a record that reads
// writes its stated size and reads back to the same image.
int FuzzHKParams(const std::uint8_t* data, std::size_t size);

// The bytes are a pore-data text: at most 25 sets, each with one increment fewer than
// sizes, sizes from large to small; no more accepted than held.
int FuzzPoreDataText(const std::uint8_t* data, std::size_t size);

// {name, bytes}: stored forms of the tests and hostile variants.
std::vector<std::pair<std::string, std::string>> MakeReportOptionsSectionSeeds();
std::vector<std::pair<std::string, std::string>> MakeHKParamsSeeds();
std::vector<std::pair<std::string, std::string>> MakePoreDataTextSeeds();
