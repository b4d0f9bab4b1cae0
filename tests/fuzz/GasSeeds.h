#pragma once
// Seed inputs of the gas-data fuzz targets: stored gas tables of every layout, gas
// property files of the old and new versions, and a mass-spectrometer definition.

#include <string>
#include <utility>
#include <vector>

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeGasTableSeeds();
std::vector<std::pair<std::string, std::string>> MakeGasPropertyFileSeeds();
std::vector<std::pair<std::string, std::string>> MakeMassSpecDefinitionSeeds();
