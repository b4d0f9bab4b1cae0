#pragma once
// The entry point of the service_wizard_record fuzz target and its seeds. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte is the run state the instrument reports (0 idle); the rest is a
// service-test wizard's stored block as the unit's data file holds it (version byte and
// body: the samples' record, the report destination, the file counter, the state id and in
// state 2 the run's saved state), read into a wizard whose data file opens nothing. A block
// that reads writes back in its stored size and reads again to the same counter and state.
// Returns 0; a broken promise aborts.
int FuzzServiceWizardRecord(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeServiceWizardRecordSeeds();
