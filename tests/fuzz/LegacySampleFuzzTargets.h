#pragma once
// The entry points of the legacy_sample and mgd_file fuzz targets: the bytes of an older
// sample record or of a ".MGD" file read as the importers read them - the averaged value
// of each legacy format (which must stay inside the record), the moved condition word, the
// state, the report selection taken from the record - and then imported whole into a
// sample document by each reader of the format (success leaves the record type's state,
// failure the reset document). libFuzzer drives them in the fuzz
// build; the corpus replay test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

int FuzzLegacySample(const std::uint8_t* data, std::size_t size);
int FuzzMgdFile(const std::uint8_t* data, std::size_t size);

// {name, bytes}: legacy records of types 1, 3 and 4 with the averaging on, records with
// points, and ".MGD" images.
std::vector<std::pair<std::string, std::string>> MakeLegacySampleSeeds();
std::vector<std::pair<std::string, std::string>> MakeMgdFileSeeds();
