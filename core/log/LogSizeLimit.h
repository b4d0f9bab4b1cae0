#pragma once
// The size limit of the message log, read from the settings file: "LogSize" in section
// "public", in kilobytes. The engine's headless display side and the error-log window
// both read it here so they always agree.

#include <cstdint>

class CFileSpec;

// The limit in bytes: "LogSize" (default 400) with every value below 401 taken as 400,
// times 1024. A value too large for 32 bits gives the largest whole number of kilobytes
// that fits, never a wrapped (tiny) limit.
std::uint32_t ReadLogSizeLimit(const CFileSpec& settingsFile);
