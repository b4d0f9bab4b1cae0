// The merge of a received calibration entry into the stored one, for each entry shape.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "scripts/editing/CalRecordMerge.h"

namespace VESTRA_TEST_FILE {

namespace {

// Handed to the merge as the current time, so that the entries filled in for a missing time can be
// compared exactly.
constexpr std::int64_t kNow = 1'765'000'000;

// Plain copy of the three result flags with a comparison, so that one check covers them together.
struct Flags {
    int older;
    int changed;
    int timeFilled;
    bool operator==(const Flags&) const = default;
};

Flags Of(const SCalMergeResult& r) { return {r.older, r.changed, r.timeFilled}; }

// A time of -1 stands for an entry without time.
SCalTwoValues Two(std::int64_t time, float a, float b)
{
    SCalTwoValues e;
    e.time = time;
    e.values = {a, b};
    return e;
}

// The later side wins. An incoming entry without time first gets the current time and is then
// compared like any other, so under a stored entry at kNow + 10 it still loses and sets both older
// and timeFilled. At equal times differing values are taken over, but without setting changed.
TEST(CalRecordMergeTest, TwoValuesByTheTimeOfEachSide)
{
    struct Case {
        const char* name;
        SCalTwoValues stored;
        SCalTwoValues incoming;
        SCalTwoValues expected;
        Flags flags;
    };
    const std::vector<Case> cases = {
        {"no time over an older entry", Two(100, 1, 2), Two(-1, 3, 4), Two(kNow, 3, 4), {0, 1, 1}},
        {"newer", Two(100, 1, 2), Two(200, 3, 4), Two(200, 3, 4), {0, 1, 0}},
        {"equal time and values", Two(100, 1, 2), Two(100, 1, 2), Two(100, 1, 2), {0, 0, 0}},
        {"equal time, zero of either sign", Two(100, 0.0f, 2), Two(100, -0.0f, 2), Two(100, 0.0f, 2), {0, 0, 0}},
        {"equal time, other values", Two(100, 1, 2), Two(100, 1, 5), Two(100, 1, 5), {0, 0, 0}},
        {"stored later", Two(300, 1, 2), Two(200, 3, 4), Two(300, 1, 2), {1, 0, 0}},
        {"no time under a later stored entry", Two(kNow + 10, 1, 2), Two(-1, 3, 4), Two(kNow + 10, 1, 2), {1, 0, 1}},
        {"stored without time", Two(-1, 1, 2), Two(50, 3, 4), Two(50, 3, 4), {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCalMergeResult result;
        SCalTwoValues stored = c.stored;
        MergeCalEntry(result, stored, c.incoming, kNow);
        EXPECT_EQ(stored.time, c.expected.time) << c.name;
        EXPECT_EQ(stored.values, c.expected.values) << c.name;
        EXPECT_EQ(Of(result), c.flags) << c.name;
    }
}

// The merge only ever sets flags, so one result can gather the outcome of several entries. Here an
// equal entry changes nothing, and the two flags set beforehand must survive it.
TEST(CalRecordMergeTest, FlagsAreNeverCleared)
{
    SCalMergeResult result;
    result.older = 1;
    result.changed = 1;
    SCalTwoValues stored = Two(100, 1, 2);
    MergeCalEntry(result, stored, Two(100, 1, 2), kNow);
    EXPECT_EQ(Of(result), (Flags{1, 1, 0}));
}

TEST(CalRecordMergeTest, OneValueCarriesItsFourBytes)
{
    SCalOneValue stored;
    stored.time = 100;
    stored.value = 1.5f;
    stored.extra = {1, 2, 3, 4};
    SCalOneValue incoming = stored;
    incoming.extra = {9, 9, 9, 9};
    SCalMergeResult result;
    MergeCalEntry(result, stored, incoming, kNow);  // the bytes are no value: nothing new
    EXPECT_EQ(stored.extra, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    // One second later is enough to make the entry newer. The four bytes are then copied with the
    // rest, although a difference in them alone did not count above.
    incoming.time = 101;
    MergeCalEntry(result, stored, incoming, kNow);
    EXPECT_EQ(stored.extra, (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(stored.time, 101);
    EXPECT_EQ(Of(result), (Flags{0, 1, 0}));
}

// At equal time the words decide as the values do: 9 against 8 in the second word is enough to
// replace the entry, and as with values no flag is set.
TEST(CalRecordMergeTest, TwoWordsAndTwoValuesCompareTheWordsExactly)
{
    SCalTwoWordsTwoValues stored;
    stored.time = 100;
    stored.words = {7, 8};
    stored.values = {1, 2};
    SCalTwoWordsTwoValues incoming = stored;
    incoming.words = {7, 9};
    SCalMergeResult result;
    MergeCalEntry(result, stored, incoming, kNow);
    EXPECT_EQ(stored.words, (std::array<std::int32_t, 2>{7, 9}));
    EXPECT_EQ(Of(result), (Flags{0, 0, 0}));
}

// The two pairs are merged separately, each by its own time, and the third value goes with the
// second pair. An unchanged second pair therefore keeps the stored 7 even though the incoming
// third is 9. Both pairs report into the same flags, so a newer first and an older second pair
// give changed and older together.
TEST(CalRecordMergeTest, TheThirdValueFollowsOnlyAReplacedSecondPair)
{
    auto Entry = [](std::int64_t t1, float v1, std::int64_t t2, float v2, float third) {
        SCalTwoTimedValues e;
        e.time = t1;
        e.value = v1;
        e.secondTime = t2;
        e.secondValue = v2;
        e.third = third;
        return e;
    };
    struct Case {
        const char* name;
        SCalTwoTimedValues incoming;
        float value;
        float secondValue;
        float third;
        Flags flags;
    };
    // Stored: first pair at 100, second pair at 200, third 7.
    const std::vector<Case> cases = {
        {"second pair newer", Entry(100, 1, 300, 5, 9), 1, 5, 9, {0, 1, 0}},
        {"second pair equal time, other value", Entry(100, 1, 200, 5, 9), 1, 5, 9, {0, 0, 0}},
        {"second pair unchanged", Entry(100, 1, 200, 2, 9), 1, 2, 7, {0, 0, 0}},
        {"second pair older", Entry(100, 1, 150, 5, 9), 1, 2, 7, {1, 0, 0}},
        {"first newer, second older", Entry(150, 4, 150, 5, 9), 4, 2, 7, {1, 1, 0}},
        {"both without time", Entry(-1, 4, -1, 5, 9), 4, 5, 9, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the merge writes into the stored entry.
        SCalTwoTimedValues stored = Entry(100, 1, 200, 2, 7);
        SCalMergeResult result;
        MergeCalEntry(result, stored, c.incoming, kNow);
        EXPECT_EQ(stored.value, c.value) << c.name;
        EXPECT_EQ(stored.secondValue, c.secondValue) << c.name;
        EXPECT_EQ(stored.third, c.third) << c.name;
        EXPECT_EQ(Of(result), c.flags) << c.name;
    }
}

// Without the fourth argument the merge reads the system clock itself. The filled time is held
// between two readings, as the second may change during the call.
TEST(CalRecordMergeTest, WithoutTimeTheClockGivesNow)
{
    SCalTwoValues stored = Two(100, 1, 2);
    SCalMergeResult result;
    const std::int64_t before = std::time(nullptr);
    MergeCalEntry(result, stored, Two(-1, 3, 4));
    EXPECT_GE(stored.time, before);
    EXPECT_LE(stored.time, std::time(nullptr));
    EXPECT_EQ(Of(result), (Flags{0, 1, 1}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
