#pragma once
// Seed inputs of the pressure-point and pressure-table fuzz targets: a point of
// every stored form with its edge cases, and tables in the current and the old
// form, each also with one field made hostile.

#include <string>
#include <utility>
#include <vector>

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakePressurePointSeeds();
// The first byte of each seed chooses the form, as the target reads it.
std::vector<std::pair<std::string, std::string>> MakePressureTableSeeds();
