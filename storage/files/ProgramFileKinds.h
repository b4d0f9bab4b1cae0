#pragma once
// The program's own files that are not data files (a saved calibration record, the report
// styles beside the program): each kind registers how its bytes are told and what it is
// called, so that such a file found under a data file's name (a calibration saved as
// "x.SMP") is named by its kind, not called damaged. Filled by the registration functions
// of the folders that write them; any folder may ask.

#include <filesystem>
#include <functional>
#include <string>

struct SProgramFileKind {
    unsigned kindName = 0;  // string id: what a file of the kind is ("a calibration file")
    unsigned listMark = 0;  // string id: what a file list shows for it ("calibration file")
    // Whether the file's bytes are a whole, sound file of the kind.
    std::function<bool(const std::filesystem::path&)> holds;
};

// Adds the kind under its key, or puts it in place of the one registered under that key.
void RegisterProgramFileKind(const std::string& key, SProgramFileKind kind);
// The first registered kind (by key) whose test the file passes; null when none does or
// the file cannot be read.
const SProgramFileKind* FindProgramFileKind(const std::filesystem::path& file);
// Forgets every kind (for tests that build the registry afresh).
void ClearProgramFileKinds();
