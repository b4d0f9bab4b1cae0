#pragma once
// The entry point of the gas_description fuzz target and its seed inputs. libFuzzer
// drives it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the record: even, a gas description (either stored form);
// odd, a stoichiometry item. The rest is read as that record. A refused record holds
// its defaults and fails the stream; one that reads well writes the current form of
// its stored size, which reads back to the same bytes. Returns 0; a broken promise
// aborts.
int FuzzGasDescription(const std::uint8_t* data, std::size_t size);

// {name, bytes}: every version of the gas record, the old fixed form, a stoichiometry
// item and a refused newer version.
std::vector<std::pair<std::string, std::string>> MakeGasDescriptionSeeds();
