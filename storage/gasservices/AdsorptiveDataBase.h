#pragma once
// What the file layer's adsorptive combos need of an adsorptive data subset, which the
// isotherm subsystem defines: the adsorptive's name, the data container behind it (for
// undo snapshots), copying another adsorptive's properties and clearing the
// compressibility data. The isotherm subsystem also installs the reader of stand-alone
// adsorptive files; without it no adsorptive file can be loaded.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/text/Str.h"

class CDataContainer;
class CFileManager;
class CFileSpec;

class CAdsorptiveDataBase {
public:
    virtual ~CAdsorptiveDataBase();

    // The first member of the adsorptive-property record.
    virtual CStr GetAdsorptiveName() const = 0;
    virtual void SetAdsorptiveName(const CStr& name) = 0;
    // The record as a data container: its undo snapshots are the combo's revert point.
    virtual CDataContainer& GetDataContainer() = 0;
    // Copies the whole adsorptive-property record of the other adsorptive into this one.
    virtual void CopyData(CAdsorptiveDataBase& other) = 0;
    // Replaces the compressibility data with an empty table.
    virtual void ClearCompressibility() = 0;
};

// The subset id of a stand-alone adsorptive data subset.
inline constexpr std::uint16_t kAdsorptiveSubsetId = 320;

// Reads a stand-alone adsorptive data subset from an "*.ADP" file through the file
// manager, holding the file in the code mode; defaultName names an adsorptive whose
// file has none. Null when the file could not be read: a reader never hands out
// defaults in place of a file's data (they would overwrite the user's adsorptive).
using AdsorptiveFileReader = std::function<std::unique_ptr<CAdsorptiveDataBase>(
    CFileManager& manager, const CFileSpec& file, int codeMode, std::uint16_t subsetId, const CStr& defaultName)>;
// Data link: the adsorptive record (conditions/adsorptive) ranks above the file layer; to be replaced.
void SetAdsorptiveFileReader(AdsorptiveFileReader reader);
// Null while no reader is installed.
std::unique_ptr<CAdsorptiveDataBase> ReadAdsorptiveFile(CFileManager& manager, const CFileSpec& file, int codeMode,
                                                        std::uint16_t subsetId, const CStr& defaultName);
