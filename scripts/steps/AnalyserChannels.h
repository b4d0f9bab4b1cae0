#pragma once
// The analyser's 45 recording channels: the instrument channel number of each entry of
// its channel table (the entry's position), and the table the catalogue registers,
// whose entries name each channel by string id.

#include <cstdint>

struct SValueFormatEntry;

inline constexpr std::int32_t kAnalyserChannelCount = 45;

// kAnalyserChannelCount numbers, 0 to 44.
const std::int16_t* AnalyserChannelNumbers();
// kAnalyserChannelCount entries; valueId is the string id of the channel's name.
const SValueFormatEntry* AnalyserChannelTable();
