#pragma once
// The entry points of the ads_parameters, fixed_pores, thk_file and als_file fuzz
// targets (the adsorptive-parameter table, the fixed pore-size table, the thickness-curve
// file text and the alpha-s reference file text) and their seeds. libFuzzer drives them in the fuzz build; the corpus replay
// test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as a stored table; whatever it reads writes a stored form of its own
// size that reads back to the same bytes, and the table stays eight entries. Returns 0;
// a broken promise aborts.
int FuzzAdsParameters(const std::uint8_t* data, std::size_t size);
// The same for the fixed pore-size table, then its report options rows.
int FuzzFixedPores(const std::uint8_t* data, std::size_t size);
// Reads the bytes as a thickness-curve file: every point taken is within the curve's
// ranges, and the text written for them reads back to the same points.
int FuzzThkFile(const std::uint8_t* data, std::size_t size);
// Reads the bytes as an alpha-s reference file: at most 10,000 points, every one within
// the table's ranges, and the text written for the area and points reads back to the
// same area and points.
int FuzzAlsFile(const std::uint8_t* data, std::size_t size);

// {name, bytes} seeds of each target.
std::vector<std::pair<std::string, std::string>> MakeAdsParametersSeeds();
std::vector<std::pair<std::string, std::string>> MakeFixedPoresSeeds();
std::vector<std::pair<std::string, std::string>> MakeThkFileSeeds();
std::vector<std::pair<std::string, std::string>> MakeAlsFileSeeds();
