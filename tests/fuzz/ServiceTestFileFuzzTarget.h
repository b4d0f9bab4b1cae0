#pragma once
// The entry point of the service_test_file fuzz target (a service-test file: the
// document of either instrument kind with its sections, rows and reports, and the
// stand-alone conditions and report-options files) and its seeds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes as a file opened as a service-test document of kind 0 and of kind 1 (every
// row read, the reports and the set-up summary generated) and as a stand-alone "*.SAC"
// and "*.SRO". A corrupt file never changes on disk. Returns 0; a broken promise aborts.
int FuzzServiceTestFile(const std::uint8_t* data, std::size_t size);

// {name, bytes}: whole files of both kinds with a script, reports and rows, and the
// stand-alone section files.
std::vector<std::pair<std::string, std::string>> MakeServiceTestFileSeeds();
