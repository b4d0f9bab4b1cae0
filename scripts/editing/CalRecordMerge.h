#pragma once
// The merge of a calibration entry received from the analyser into the stored one. Each
// entry starts with a 64-bit time (seconds; -1: no time). An incoming entry without a
// time takes the current time; a stored entry that is later stays (older is noted); an
// earlier one is replaced (changed is noted); at an equal time differing values are
// taken over without counting as a change. The entry with two timed values merges its
// two pairs one after the other, each by its own time; its third value belongs to the
// second pair and is taken over whenever that pair's value is.

#include <array>
#include <cstdint>

// Flags of a merge: set to 1 by the merges, never cleared by them.
struct SCalMergeResult {
    std::uint8_t older = 0;       // an incoming entry was older than the stored one
    std::uint8_t changed = 0;     // an incoming entry was newer and replaced the stored one
    std::uint8_t timeFilled = 0;  // an incoming entry had no time and got the current time
};

inline constexpr std::int64_t kCalNoTime = -1;

struct SCalOneValue {
    std::int64_t time = kCalNoTime;
    float value = 0.0f;
    // Copied with the value; not compared.
    std::array<std::uint8_t, 4> extra{};
};

struct SCalTwoValues {
    std::int64_t time = kCalNoTime;
    std::array<float, 2> values{};
};

struct SCalTwoWordsTwoValues {
    std::int64_t time = kCalNoTime;
    std::array<std::int32_t, 2> words{};
    std::array<float, 2> values{};
};

struct SCalTwoTimedValues {
    std::int64_t time = kCalNoTime;
    std::int64_t secondTime = kCalNoTime;
    float value = 0.0f;        // of the first time
    float secondValue = 0.0f;  // of the second time
    float third = 0.0f;        // belongs to the second pair
};

// now: the current time (seconds) for an incoming entry without a time.
void MergeCalEntry(SCalMergeResult& result, SCalOneValue& stored, const SCalOneValue& incoming, std::int64_t now);
void MergeCalEntry(SCalMergeResult& result, SCalTwoValues& stored, const SCalTwoValues& incoming, std::int64_t now);
void MergeCalEntry(SCalMergeResult& result, SCalTwoWordsTwoValues& stored, const SCalTwoWordsTwoValues& incoming,
                   std::int64_t now);
void MergeCalEntry(SCalMergeResult& result, SCalTwoTimedValues& stored, const SCalTwoTimedValues& incoming,
                   std::int64_t now);

// The same at the current time of the clock.
template <class Entry>
void MergeCalEntry(SCalMergeResult& result, Entry& stored, const Entry& incoming);
