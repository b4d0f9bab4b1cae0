#pragma once
// The identities (file attributes 0 and 8) of the family's older analyser programs and
// of the programs their files move to when opened, the instrument-model texts that tell
// which analyser measured a sample, and the Po options such a move changes.

#include <cstdint>

// The family's first and second older analyser programs.
inline constexpr const char16_t* kFirstOlderProgram = u"4810";
inline constexpr const char16_t* kSecondOlderProgram = u"4815";
// The family's third analyser program (this program) and its fourth: samples of these
// programs take their Po option 5 where older files asked for 1.
inline constexpr const char16_t* kThirdProgram = u"4850";
inline constexpr const char16_t* kFourthProgram = u"4860";
// Files of the first measured on a Corvina analyser belong to that analyser's program.
inline constexpr const char16_t* kCorvinaModel = u"Corvina";
inline constexpr const char16_t* kCorvinaIdentity = u"V740";
// Files measured on a Palisade analyser: the model text and the identity are the same.
inline constexpr const char16_t* kPalisadeIdentity = u"Palisade";

// The Po options of the analysis conditions: measured at intervals, as older files ask
// for, becomes measured over the sample (the only one of the two that the third
// program's analysers offer).
inline constexpr std::uint16_t kMeasuredAtIntervalPoType = 1;
inline constexpr std::uint16_t kMeasuredOverSamplePoType = 5;
