#pragma once
// Seed inputs of the subset-file fuzz targets: small files written through
// CSubsetFile, a legacy image, and copies of them with one field made hostile.

#include <string>
#include <utility>
#include <vector>

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeSubsetFileSeeds();
