#pragma once
// A test seam on the reads of settings files: every read of a private-profile file
// (the program's settings file, the application profile, the registry file) reports the
// file and the number of bytes it read. Tests count through it that a setting never
// reads a file it has no business with (the executable, say). Empty: nothing is told.

#include <cstddef>
#include <filesystem>
#include <functional>

namespace platform {

using SettingsReadObserver = std::function<void(const std::filesystem::path& file, std::size_t bytes)>;

// Installs the observer (an empty one removes it). Not for the program itself.
void SetSettingsReadSeam(SettingsReadObserver observer);

// Called by the settings readers after each read.
void ReportSettingsRead(const std::filesystem::path& file, std::size_t bytes);

}  // namespace platform
