/*
 * Decides by time whether a received calibration entry replaces the stored one. The time rules sit
 * in a single template; the overloads hand it a group's two times and two lambdas that compare and
 * copy the values going with them. The result's flags add up over the groups and over several
 * calls, so a fresh result is needed to learn the outcome of one entry.
 */
#include "scripts/editing/CalRecordMerge.h"

#include <ctime>

namespace {

// Merges one timed group: storedTime and the values that go with it. equal compares the
// values (floats as numbers), take copies the incoming ones. True when they were taken.
template <class Equal, class Take>
bool MergeTimed(SCalMergeResult& result, std::int64_t& storedTime, std::int64_t incomingTime, std::int64_t now,
                Equal equal, Take take)
{
    std::int64_t time = incomingTime;
    if (time == kCalNoTime) {
        // Stored time 100, no incoming time and now 500: the group counts as 500, which is later
        // than 100, so it is replaced and both timeFilled and changed are set.
        time = now;
        result.timeFilled = 1;
    }
    if (storedTime > time) {
        result.older = 1;
        return false;
    }
    // A stored group without a time holds -1 and so gives way to an incoming time of 0 or later.
    if (storedTime < time) {
        storedTime = time;
        take();
        result.changed = 1;
        return true;
    }
    if (equal())
        return false;
    take();
    return true;
}

}  // namespace

void MergeCalEntry(SCalMergeResult& result, SCalOneValue& stored, const SCalOneValue& incoming, std::int64_t now)
{
    MergeTimed(
        result, stored.time, incoming.time, now, [&] { return stored.value == incoming.value; },
        [&] {
            stored.value = incoming.value;
            // At equal times with an equal value this copy is not reached, so a differing extra
            // stays as stored.
            stored.extra = incoming.extra;
        });
}

void MergeCalEntry(SCalMergeResult& result, SCalTwoValues& stored, const SCalTwoValues& incoming, std::int64_t now)
{
    MergeTimed(
        result, stored.time, incoming.time, now, [&] { return stored.values == incoming.values; },
        [&] { stored.values = incoming.values; });
}

void MergeCalEntry(SCalMergeResult& result, SCalTwoWordsTwoValues& stored, const SCalTwoWordsTwoValues& incoming,
                   std::int64_t now)
{
    MergeTimed(
        result, stored.time, incoming.time, now,
        [&] { return stored.words == incoming.words && stored.values == incoming.values; },
        [&] {
            stored.words = incoming.words;
            stored.values = incoming.values;
        });
}

void MergeCalEntry(SCalMergeResult& result, SCalTwoTimedValues& stored, const SCalTwoTimedValues& incoming,
                   std::int64_t now)
{
    MergeTimed(
        result, stored.time, incoming.time, now, [&] { return stored.value == incoming.value; },
        [&] { stored.value = incoming.value; });
    const bool secondTaken = MergeTimed(
        result, stored.secondTime, incoming.secondTime, now,
        [&] { return stored.secondValue == incoming.secondValue; }, [&] { stored.secondValue = incoming.secondValue; });
    if (secondTaken)
        stored.third = incoming.third;
}

template <class Entry>
void MergeCalEntry(SCalMergeResult& result, Entry& stored, const Entry& incoming)
{
    MergeCalEntry(result, stored, incoming, static_cast<std::int64_t>(std::time(nullptr)));
}

// The template's body is in this file, so other files can link it for these four types; a further
// entry type needs its own line here.
template void MergeCalEntry(SCalMergeResult&, SCalOneValue&, const SCalOneValue&);
template void MergeCalEntry(SCalMergeResult&, SCalTwoValues&, const SCalTwoValues&);
template void MergeCalEntry(SCalMergeResult&, SCalTwoWordsTwoValues&, const SCalTwoWordsTwoValues&);
template void MergeCalEntry(SCalMergeResult&, SCalTwoTimedValues&, const SCalTwoTimedValues&);
