#pragma once
// Reading and writing the heat-of-adsorption editor's files whole. A file is replaced whole
// or not at all, so a failed save never leaves half a file.

#include <optional>
#include <string>
#include <string_view>

class CStr;

// The file's bytes; nullopt when it cannot be opened for reading.
std::optional<std::string> ReadHOAFile(const CStr& path);
bool WriteHOAFile(const CStr& path, std::string_view bytes);
