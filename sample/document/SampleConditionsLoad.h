#pragma once
// Taking the conditions of another sample file into a sample (CGasAdsSample::
// LoadConditionsFrom, defined beside these helpers), and the other file's collected data
// read on its own.

#include <memory>

class CFileManager;
class CFileSpec;
class CGasAdsCollectedData;

// A stand-alone collected-data section over another file, read-only (mode 3); check
// IsOpen. Its point exclusions follow the sample report list.
std::unique_ptr<CGasAdsCollectedData> OpenCollectedDataFile(CFileManager& manager, const CFileSpec& spec);
