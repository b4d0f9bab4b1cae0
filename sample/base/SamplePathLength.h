#pragma once
// The length, in characters, a sample file's path is shortened to where the event log
// and the report titles name the file.

inline constexpr int kSampleCompactPathLength = 54;
