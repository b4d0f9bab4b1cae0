// The diagnostic schedule of a unit: block 1615 byte for byte, damaged records, the default
// window, the run folders, the done flags of windows that have closed and the reset of an
// entry.

#include <algorithm>

#include "core/text/Str.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "storage/selection/FileSelectorInfo.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

using Schedule = CScrScheduleDiagnosticData;

constexpr std::int64_t kHour = 3600;
// Sunday 1 November 2026 00:00:00 UTC.
constexpr std::int64_t kSundayFirst = 1793491200;
// 365 whole days after the epoch, 1 January 1971 at 00:00 UTC. As an exact multiple of 86400 it
// has a time of day of zero.
constexpr std::int64_t kDefaultWindowUtc = 31536000;

// Appends the value little-endian in eight bytes. The cast to unsigned comes before the shift, so
// a negative value gives its two's complement bytes. For example, 31536000 (0x01E13380) becomes 80
// 33 E1 01 00 00 00 00.
void PutI64(std::string& bytes, std::int64_t value)
{
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}
void PutU16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// A file specification as records store it: marker, form 1, then the path as a stored
// text (marker, form 1, byte count with the closing zero, UTF-16LE).
std::string StoredFileSpec(const std::string& path)
{
    // The explicit length keeps the zero bytes inside the literal, which a plain C string would
    // end at. The same holds for the two closing zeros below.
    std::string bytes("\xE0\x01\x00\xE0\x01\x00", 6);
    // The count is in bytes and includes the closing zero: "/t/A.SVT" has 8 characters, so 18
    // bytes follow, and the whole specification takes 6 + 4 + 18 = 28. The loop pads every char
    // with a zero byte, which is correct UTF-16 for ASCII paths only.
    PutI32(bytes, static_cast<std::int32_t>((path.size() + 1) * 2));
    for (char c : path) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    bytes += std::string("\0\0", 2);
    return bytes;
}

// The stored fields of one frequency. The initial values are those of an untouched entry, so a
// test sets only what it is about.
struct SEntryBytes {
    std::int64_t start = kDefaultWindowUtc;
    std::int64_t end = kDefaultWindowUtc;
    std::vector<std::string> tests;
    std::uint16_t wait = 0;
    std::uint16_t minutes = 15;
    std::uint16_t done = 0;
};

// Builds the expected block independently of the schedule's own writer: a version byte, four
// entries in frequency order, then the three selection indexes. An entry without tests takes 8 + 8
// + 4 + 2 + 2 + 2 = 26 bytes, so an empty record is 1 + 4 * 26 + 8 = 113.
std::string Record(const std::array<SEntryBytes, 4>& entries, std::int32_t selected, std::uint16_t weekday,
                   std::uint16_t day)
{
    std::string bytes("\x01", 1);
    for (const SEntryBytes& entry : entries) {
        PutI64(bytes, entry.start);
        PutI64(bytes, entry.end);
        PutI32(bytes, static_cast<std::int32_t>(entry.tests.size()));
        for (const std::string& test : entry.tests) bytes += StoredFileSpec(test);
        PutU16(bytes, entry.wait);
        PutU16(bytes, entry.minutes);
        PutU16(bytes, entry.done);
    }
    PutI32(bytes, selected);
    PutU16(bytes, weekday);
    PutU16(bytes, day);
    return bytes;
}

class ScheduleTest : public DiagTest {
protected:
    std::unique_ptr<Schedule> MakeSchedule() { return std::make_unique<Schedule>(GetHub(), file, unit); }
    std::string Stored() const { return test_support::StoredBlockBytes(file, Schedule::kBlockId); }
    // A void helper of its own because ASSERT_TRUE returns without a value, which ReadBack could
    // not do.
    void Store(const std::string& bytes) { ASSERT_TRUE(test_support::WriteBlockBytes(file, Schedule::kBlockId, bytes)); }
    // A schedule read from the stored bytes.
    std::unique_ptr<Schedule> ReadBack(const std::string& bytes)
    {
        // The bytes must be in the file before the schedule is made and loaded, or it would find
        // no record to read.
        Store(bytes);
        auto schedule = MakeSchedule();
        schedule->Load(CFileSpec(), 3);
        return schedule;
    }

    // The expected times of day count from a UTC midnight, so this has to last for the whole test.
    UtcTimeZone utc;
    CFileSpec file{CStr::FromUtf8((program.Path() / "scheddiagtests17.dat").string())};
};

// Seconds since midnight, with no range check: At(8, 5) is 8 * 3600 + 5 * 60 = 29100.
std::uint32_t At(int hours, int minutes = 0, int seconds = 0)
{
    return static_cast<std::uint32_t>(hours * 3600 + minutes * 60 + seconds);
}

}  // namespace

TEST_F(ScheduleTest, AnEmptyScheduleIs113BytesWithTheDefaultWindows)
{
    EXPECT_EQ(Schedule::DefaultWindowTime(), kDefaultWindowUtc);
    auto schedule = MakeSchedule();
    ASSERT_TRUE(schedule->IsOpen());
    ASSERT_TRUE(schedule->Save(CFileSpec()));
    const std::string stored = Stored();
    EXPECT_EQ(stored.size(), 113u);
    // Comparing all the bytes also catches fields that are swapped or misplaced, which the size
    // alone would let through.
    EXPECT_EQ(stored, Record({}, 0, 0, 0));
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) {
        const Schedule::SEntry* entry = schedule->GetEntry(freq);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Schedule::TimeOfDay(entry->startTime), 0u);
        EXPECT_EQ(Schedule::TimeOfDay(entry->endTime), 0u);
        EXPECT_TRUE(entry->tests.empty());
        EXPECT_FALSE(schedule->IsWaitEnabled(freq));
        EXPECT_EQ(schedule->GetWaitMinutes(freq), 15);
        EXPECT_FALSE(schedule->IsDone(freq));
    }
    EXPECT_TRUE(schedule->HasNoTests());
}

// The path has 34 characters, so its text takes (34 + 1) * 2 = 70 bytes. With 6 marker bytes and
// the 4-byte count that is 80 more than the empty record: 113 + 80 = 193.
TEST_F(ScheduleTest, OneTestMakesTheRecord193Bytes)
{
    auto schedule = MakeSchedule();
    schedule->GetEntry(Schedule::Daily)->tests.push_back(CFileSpec(CStr(u"/srv/vestra/service/template/A.SVT")));
    schedule->GetEntry(Schedule::Daily)->startTime = kSundayFirst + 8 * kHour;
    schedule->GetEntry(Schedule::Daily)->endTime = kSundayFirst + 10 * kHour;
    schedule->GetEntry(Schedule::Daily)->waitEnabled = 1;
    schedule->GetEntry(Schedule::Daily)->waitMinutes = 45;
    schedule->SetDone(Schedule::Daily, true);
    *schedule->SelectedFreqMember() = Schedule::Daily;
    *schedule->WeekdayMember() = 3;
    *schedule->MonthDayIndexMember() = 30;
    // Asked before saving, so the announced size is checked on its own; the bytes really written
    // are compared further down.
    EXPECT_EQ(schedule->GetStoredSize(), 193u);
    ASSERT_TRUE(schedule->Save(CFileSpec()));

    std::array<SEntryBytes, 4> entries{};
    // Index 2 is Daily. The position of an entry in the record is its frequency number, and the
    // same number is expected as the selected index.
    entries[2] = {kSundayFirst + 8 * kHour, kSundayFirst + 10 * kHour, {"/srv/vestra/service/template/A.SVT"}, 1, 45, 1};
    const std::string expected = Record(entries, 2, 3, 30);
    ASSERT_EQ(expected.size(), 193u);
    EXPECT_EQ(Stored(), expected);
    EXPECT_FALSE(schedule->HasNoTests());
}

TEST_F(ScheduleTest, AStoredScheduleReadsBack)
{
    std::array<SEntryBytes, 4> entries{};
    // The end, 02:00, carries the same date as the start, 22:00, and so lies before it. Such a
    // window crosses midnight and has to be read back without being put in order.
    entries[1] = {kSundayFirst + 22 * kHour, kSundayFirst + 2 * kHour, {"/t/B.SVT", "/t/C.SVT"}, 1, 60, 1};
    auto schedule = ReadBack(Record(entries, 1, 6, 30));
    EXPECT_EQ(schedule->GetSelectedFreq(), Schedule::Weekly);
    EXPECT_EQ(schedule->GetWeekday(), 6);
    EXPECT_EQ(schedule->GetMonthDayIndex(), 30);
    ASSERT_EQ(schedule->GetTestCount(Schedule::Weekly), 2u);
    // The second test is the one checked, so both the order of the list and the step from one
    // specification to the next are covered.
    EXPECT_EQ(schedule->GetEntry(Schedule::Weekly)->tests[1].GetFullPath(), CStr(u"/t/C.SVT"));
    EXPECT_TRUE(schedule->IsWaitEnabled(Schedule::Weekly));
    EXPECT_EQ(schedule->GetWaitMinutes(Schedule::Weekly), 60);
    EXPECT_TRUE(schedule->IsDone(Schedule::Weekly));
    EXPECT_EQ(Schedule::TimeOfDay(schedule->GetEntry(Schedule::Weekly)->startTime), At(22));
}

// Indexes outside their ranges read as their defaults; the rest of the record stays.
TEST_F(ScheduleTest, StoredIndexesOutsideTheirRangesReadAsDefaults)
{
    struct Case {
        std::int32_t selected;
        std::uint16_t weekday;
        std::uint16_t day;
        std::uint16_t minutes;
        Schedule::EScheduleFreq wantSelected;
        std::uint16_t wantWeekday;
        std::uint16_t wantDay;
        std::uint16_t wantMinutes;
    };
    // Every field is judged by itself. In the last row 5 and 12 are kept although 14 minutes turn
    // into 15. The first row holds the highest selection, weekday and day that are accepted; the
    // second goes one past each of them, and all three fall back to 0.
    const Case cases[] = {
        {3, 6, 30, 60, Schedule::Once, 6, 30, 60},
        {4, 7, 31, 20, Schedule::Monthly, 0, 0, 15},
        {-1, 0xFFFF, 0xFFFF, 0, Schedule::Monthly, 0, 0, 15},
        {2, 0, 0, 30, Schedule::Daily, 0, 0, 30},
        {1, 5, 12, 14, Schedule::Weekly, 5, 12, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        std::array<SEntryBytes, 4> entries{};
        // The minutes go into entry 0, which is why they are read back through Monthly below.
        entries[0].minutes = c.minutes;
        entries[0].tests = {"/t/A.SVT"};
        auto schedule = ReadBack(Record(entries, c.selected, c.weekday, c.day));
        EXPECT_EQ(schedule->GetSelectedFreq(), c.wantSelected);
        EXPECT_EQ(schedule->GetWeekday(), c.wantWeekday);
        EXPECT_EQ(schedule->GetMonthDayIndex(), c.wantDay);
        EXPECT_EQ(schedule->GetWaitMinutes(Schedule::Monthly), c.wantMinutes);
        // The test stored in the entry must survive a bad index elsewhere in the record.
        EXPECT_EQ(schedule->GetTestCount(Schedule::Monthly), 1u);
    }
}

// A damaged record gives the defaults: nothing of it is half taken.
TEST_F(ScheduleTest, DamagedRecordsGiveTheDefaults)
{
    // The good record sets a test, a done flag, selection 2 and weekday 3. All of these differ
    // from the defaults, so a value taken from a rejected record would show in the checks below.
    std::array<SEntryBytes, 4> entries{};
    entries[0].tests = {"/t/A.SVT"};
    entries[0].done = 1;
    const std::string good = Record(entries, 2, 3, 4);
    // The count sits at offset 17, behind the version byte and two 8-byte times. A reader that
    // trusted it would try to make room for over four billion tests.
    std::string hugeCount = Record({}, 2, 3, 4);
    // The first entry's count: 0xFFFFFFFF tests, none of which follow.
    hugeCount.replace(1 + 16, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    // Complete and well formed except for its version byte, 2 instead of 1.
    std::string newer = good;
    newer[0] = 2;
    // The good record has 113 + 28 = 141 bytes. Cut to 140 it lacks just the high byte of the
    // month day index; cut to 40 it ends inside the path, whose text starts at offset 31.
    const std::string damaged[] = {good.substr(0, good.size() - 1), good.substr(0, 40), hugeCount, newer,
                                   std::string("\x01", 1)};
    for (const std::string& bytes : damaged) {
        // The five sizes, 140, 40, 113, 141 and 1, all differ, so the size tells which record
        // failed.
        SCOPED_TRACE(bytes.size());
        auto schedule = ReadBack(bytes);
        EXPECT_TRUE(schedule->HasNoTests());
        EXPECT_FALSE(schedule->IsDone(Schedule::Monthly));
        EXPECT_EQ(schedule->GetSelectedFreq(), Schedule::Monthly);
        EXPECT_EQ(schedule->GetWeekday(), 0);
        EXPECT_EQ(schedule->GetStoredSize(), 113u);
    }
}

TEST_F(ScheduleTest, AFileThatCannotBeOpenedIsNoticedWithItsShortenedPath)
{
    // The folders are never created, so the file cannot be either. The parts named here already
    // come to 74 characters, more than the 54 allowed in the message, so the path has to be
    // shortened.
    const CFileSpec nowhere(CStr::FromUtf8((program.Path() / "no folder here" / "a rather long folder name for the test" /
                                            "scheddiagtests17.dat").string()));
    Schedule schedule(GetHub(), nowhere, unit);
    EXPECT_FALSE(schedule.IsOpen());
    // Making the schedule is enough to raise the message, and it must come once.
    ASSERT_EQ(shown->shown.size(), 1u);
    const std::string path = nowhere.GetCompactPath(54).ToUtf8();
    EXPECT_LE(nowhere.GetCompactPath(54).GetLength(), 54);
    EXPECT_NE(shown->shown[0].text.find(path), std::string::npos);
    // The settings still work in memory.
    schedule.SetDone(Schedule::Daily, true);
    EXPECT_TRUE(schedule.IsDone(Schedule::Daily));
}

TEST_F(ScheduleTest, EachFrequencyHasItsRunFolderBelowTheUserDiagnostics)
{
    auto schedule = MakeSchedule();
    const CStr base = subsystem->GetSelectorInfo(4).GetLocationSpec().GetDirectory();
    ASSERT_FALSE(base.IsEmpty());
    // The base folder is made beforehand, which leaves the four folders directly below it to
    // CreateRunDirectories.
    std::filesystem::create_directories(base.ToUtf8());
    schedule->CreateRunDirectories();
    // In frequency order, since the loop uses one index for both the name and the folder.
    const char* names[] = {"Monthly", "Weekly", "Daily", "Once"};
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) {
        const CFileSpec directory = schedule->GetRunDirectory(freq);
        EXPECT_EQ(directory.GetDirectory(), base + CStr::FromUtf8(names[freq]) + CStr(u"/"));
        EXPECT_TRUE(directory.DirectoryExists()) << names[freq];
    }
    // 4 is the first number past the last frequency and gives an empty specification.
    EXPECT_TRUE(schedule->GetRunDirectory(4).IsEmpty());
}

// The done flag of a frequency stays while its window is open and goes at the first check
// outside it, also for a window across midnight.
TEST_F(ScheduleTest, DoneFlagsClearOnlyOutsideTheirWindows)
{
    auto schedule = MakeSchedule();
    // The windows are dated 30 days before the Sunday, on 2 October. The flags can therefore
    // survive in November only if the check compares times of day and ignores the date.
    auto setWindow = [&](int freq, std::uint32_t start, std::uint32_t end) {
        schedule->GetEntry(freq)->startTime = kSundayFirst - 30 * 86400 + start;
        schedule->GetEntry(freq)->endTime = kSundayFirst - 30 * 86400 + end;
    };
    setWindow(Schedule::Daily, At(8), At(10));
    // A start later than its end means that the window runs over midnight, here from 22:00 to
    // 02:00.
    setWindow(Schedule::Weekly, At(22), At(2));
    struct Case {
        std::int64_t now;
        bool dailyDone;
        bool weeklyDone;
    };
    // The end belongs to the window: at 10:00:00 the daily flag stays and one second later it
    // goes, and likewise at 02:00:00 for the weekly one. 07:59:59 lies outside both windows.
    const Case cases[] = {
        {kSundayFirst + At(8, 5), true, false},
        {kSundayFirst + At(10), true, false},
        {kSundayFirst + At(10, 0, 1), false, false},
        {kSundayFirst + At(22, 5), false, true},
        {kSundayFirst + At(23, 30), false, true},
        {kSundayFirst + 86400 + At(1), false, true},
        {kSundayFirst + 86400 + At(2), false, true},
        {kSundayFirst + 86400 + At(2, 0, 1), false, false},
        {kSundayFirst + At(7, 59, 59), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // Both flags are set again for every case, as one cleared by an earlier case would
        // otherwise stay cleared.
        schedule->SetDone(Schedule::Daily, true);
        schedule->SetDone(Schedule::Weekly, true);
        g_wallClock = c.now;
        schedule->ClearPassedDoneFlags();
        EXPECT_EQ(schedule->IsDone(Schedule::Daily), c.dailyDone);
        EXPECT_EQ(schedule->IsDone(Schedule::Weekly), c.weeklyDone);
    }
}

// Started at 08:05 in 08:00 to 10:00: done through 10:00, cleared at the first check after.
TEST_F(ScheduleTest, AWindowStartedAtFivePastEightStaysDoneThroughTen)
{
    auto schedule = MakeSchedule();
    schedule->GetEntry(Schedule::Daily)->startTime = kSundayFirst + At(8);
    schedule->GetEntry(Schedule::Daily)->endTime = kSundayFirst + At(10);
    g_wallClock = kSundayFirst + At(8, 5);
    schedule->SetDone(Schedule::Daily, true);
    // One check every five minutes from 08:05 to 10:00 makes 24 checks, the last exactly on the
    // end of the window.
    for (std::int64_t t = kSundayFirst + At(8, 5); t <= kSundayFirst + At(10); t += 300) {
        g_wallClock = t;
        schedule->ClearPassedDoneFlags();
        ASSERT_TRUE(schedule->IsDone(Schedule::Daily)) << t;
    }
    g_wallClock = kSundayFirst + At(10, 0, 1);
    schedule->ClearPassedDoneFlags();
    EXPECT_FALSE(schedule->IsDone(Schedule::Daily));
}

TEST_F(ScheduleTest, ResettingTheOnceEntryLeavesTheOthers)
{
    auto schedule = MakeSchedule();
    // All four entries move away from their defaults, so the checks show both what the reset
    // restores and that it reaches no further than Once.
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) {
        schedule->GetEntry(freq)->tests.push_back(CFileSpec(CStr(u"/t/A.SVT")));
        schedule->GetEntry(freq)->waitEnabled = 1;
        schedule->GetEntry(freq)->waitMinutes = 30;
        schedule->GetEntry(freq)->startTime = kSundayFirst + At(9);
        schedule->SetDone(freq, true);
    }
    schedule->ResetOnceEntry();
    EXPECT_EQ(schedule->GetTestCount(Schedule::Once), 0u);
    EXPECT_FALSE(schedule->IsDone(Schedule::Once));
    EXPECT_FALSE(schedule->IsWaitEnabled(Schedule::Once));
    EXPECT_EQ(schedule->GetWaitMinutes(Schedule::Once), 15);
    EXPECT_EQ(schedule->GetEntry(Schedule::Once)->startTime, kDefaultWindowUtc);
    for (int freq : {Schedule::Monthly, Schedule::Weekly, Schedule::Daily}) {
        EXPECT_EQ(schedule->GetTestCount(freq), 1u);
        EXPECT_TRUE(schedule->IsDone(freq));
    }
    // Frequencies outside 0 to 3 have nothing.
    schedule->SetDone(4, true);
    EXPECT_FALSE(schedule->IsDone(4));
    // An index out of range gives null, so a caller has to check the pointer unless its frequency
    // is known to lie in 0 to 3.
    EXPECT_EQ(schedule->GetEntry(-1), nullptr);
}

}  // namespace VESTRA_TEST_FILE
