#pragma once
// The entry point of the audit-trail fuzz target. libFuzzer drives it in the fuzz build;
// the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as an archive, a message log and a seal file (two little-endian u16
// byte counts, the archive's and the log's bytes, then the seal file's text), lists the
// rows of the trail from two start times and checks the chain. The three columns must
// stay in line, and a chain sealed over the texts as they stand must verify. Returns 0;
// a broken promise aborts.
int FuzzAuditTrail(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeAuditTrailSeeds();
