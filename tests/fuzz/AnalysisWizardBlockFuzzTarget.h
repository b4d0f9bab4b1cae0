#pragma once
// The entry point of the analysis_wizard_block fuzz target and its seeds. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The input is the analysis wizard's stored block as the unit's data file holds it
// (version byte and body: the samples' record, both report destinations, Po, bath
// temperature, the state id and in state 2 the run's stream). The samples' file manager
// opens nothing. A block that reads writes back in its stored size and reads again to the
// same state id. Returns 0; a broken promise aborts.
int FuzzAnalysisWizardBlock(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeAnalysisWizardBlockSeeds();
