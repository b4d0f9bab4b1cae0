#pragma once
// The gas-data records of the older program generation: "..\GASDAT.DAT" beside
// sample files and "..\GASDATM.DAT" beside method files hold the name and symbol of
// the user-defined gas ("Other"). Importing such a file reads its record and gives
// the matching legacy gas table's user-defined row that name and symbol.
//
// Record: bytes 0-31 the name, bytes 32-39 the symbol, each UTF-16LE and
// zero-terminated; the rest is gas data nothing here uses.

#include <cstddef>
#include <cstdint>
#include <span>

class CFileSpec;

namespace NLegacyGas {
constexpr std::size_t SampleRecordSize = 532;
constexpr std::size_t MethodRecordSize = 496;
}  // namespace NLegacyGas

// Reads the sample-file generation's record into record. The file is looked for in
// the parent of the imported file's folder, its name without regard to case. When
// it is missing or shorter than its record, the record takes the defaults (name
// "OTHER", symbol "OTH", the rest zero) and false is returned. Either way the sample
// table's user-defined row takes the record's name (at most 16 characters) and
// symbol (at most 4).
bool ReadLegacyGasData(const CFileSpec& importedFile, std::span<std::uint8_t, NLegacyGas::SampleRecordSize> record);

// The same for the method-file generation ("..\GASDATM.DAT") and the method table.
bool ReadLegacyMethodGasData(const CFileSpec& importedFile,
                             std::span<std::uint8_t, NLegacyGas::MethodRecordSize> record);
