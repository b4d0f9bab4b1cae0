#pragma once
// The entry points of the fuzz targets of the sections every sample shares: the
// sample information, its mass record and the sample log. libFuzzer drives them in
// the fuzz build; the corpus replay test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one sample-information record (version byte first). The user-parameter
// list always holds three parameters; a record that reads writes an image of its stated
// size that reads back to the same image; a refused record newer than the current
// version leaves the defaults. Returns 0; a broken promise aborts.
int FuzzSampleInformation(const std::uint8_t* data, std::size_t size);

// The bytes are one mass record: the written image is always 37 bytes, and a record
// that reads writes an image that reads back to itself.
int FuzzSampleMass(const std::uint8_t* data, std::size_t size);

// The bytes are one log record, and then the body of a version-2 item block. Each entry
// costs at least 20 input bytes, so a hostile count never makes empty entries; a log
// that reads writes a version-3 image that reads back to the same entries.
int FuzzSampleLog(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the stored forms of the section tests and each with a field made hostile.
std::vector<std::pair<std::string, std::string>> MakeSampleInformationSeeds();
std::vector<std::pair<std::string, std::string>> MakeSampleMassSeeds();
std::vector<std::pair<std::string, std::string>> MakeSampleLogSeeds();
