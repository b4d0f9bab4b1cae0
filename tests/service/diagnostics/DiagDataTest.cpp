// The diagnostic data of a unit: the stored block 1616 byte for byte, reading damaged
// blocks, the counts, the outgas LEDs, the service item's days and the Po statistic.

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "instrument/channels/CommOperation.h"
#include "instrument/unit/Instrument.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagDataKTV.h"
#include "tests/service/diagnostics/DiagFixture.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

constexpr double kDay = 86400.0;

// The analyser's block: counts, the service item (version only), the rate, the statistic.
std::string AnalyserBlock(std::int32_t started, std::int32_t completed, float rate, std::int32_t full,
                          std::int32_t next, float last, const std::vector<float>& ring)
{
    std::string bytes("\x01\x01", 2);
    PutI32(bytes, started);
    PutI32(bytes, completed);
    bytes += std::string("\x01\x01", 2);
    PutF32(bytes, rate);
    bytes.push_back('\x01');
    PutI32(bytes, full);
    PutI32(bytes, next);
    PutF32(bytes, last);
    for (int i = 0; i < 100; ++i) PutF32(bytes, i < static_cast<int>(ring.size()) ? ring[static_cast<std::size_t>(i)] : 0.0f);
    return bytes;
}

CAnalysisCountDiag& Counts(CDiagData& data) { return *static_cast<CAnalysisCountDiag*>(data.GetItem(0)); }
CServiceDueDiag& Service(CDiagData& data) { return *static_cast<CServiceDueDiag*>(data.GetItem(1)); }
CManifoldOutgasRateDiag& Outgas(CDiagData& data) { return *static_cast<CManifoldOutgasRateDiag*>(data.GetItem(2)); }
CStatisticDiag& Po(CDiagData& data) { return *static_cast<CStatisticDiag*>(data.GetItem(3)); }

// Another section of the unit's schedule file, held for writing as well (as the script
// log monitors hold theirs); it stores one byte.
class COtherSection : public CCoordSubset {
public:
    COtherSection(Hub* hub, const CFileSpec& file, int mode = 4) : CCoordSubset(hub, file, mode, 0) {}
    std::uint16_t GetBlockId() const override { return 1056; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
};

class CountingObserver : public CDiagData::CObserver {
public:
    void OnDiagChanged() override { ++calls; }
    int calls = 0;
};

}  // namespace

TEST_F(DiagTest, AnalyserBlockIsStoredByteForByte)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    ASSERT_TRUE(data.IsOpen());
    EXPECT_EQ(data.GetStoredSize(), 429u);
    data.RecordAnalysisStart();
    data.RecordAnalysisEnd();
    data.RecordAnalysisStart();
    data.OnGeneralValue(5e-5f);
    data.RecordNitrogenPo(77.3f);
    const std::string stored = StoredBlock();
    ASSERT_EQ(stored.size(), 429u);
    EXPECT_EQ(stored, AnalyserBlock(2, 1, 5e-5f, 0, 1, 77.3f, {77.3f}));
}

TEST_F(DiagTest, StationBlockIsSevenBytes)
{
    CDiagDataKTV data(GetHub(), unit);
    EXPECT_EQ(data.GetStoredSize(), 7u);
    const std::uint8_t reply[4] = {0x02, 0xAF, 0xAB, 0x37};
    data.GetSink().OnReply(104, reply, 4);
    std::string expected("\x01\x01\x01", 3);
    PutF32(expected, std::bit_cast<float>(0x37ABAF02u));
    EXPECT_EQ(StoredBlock(), expected);
    // 0 is not passed on; other replies are not the rate.
    const std::uint8_t zero[4] = {0, 0, 0, 0};
    data.GetSink().OnReply(104, zero, 4);
    data.GetSink().OnReply(103, reply, 4);
    EXPECT_EQ(static_cast<CManifoldOutgasRateDiag*>(data.GetItem(1))->GetRate(), std::bit_cast<float>(0x37ABAF02u));
}

TEST_F(DiagTest, StoredBlockIsLoadedAtConstruction)
{
    WriteBlock(AnalyserBlock(7, 5, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f}));
    CDiagData4810 data(GetHub(), unit, nullptr);
    EXPECT_EQ(Counts(data).GetStarted(), 7);
    EXPECT_EQ(Counts(data).GetCompleted(), 5);
    EXPECT_EQ(Outgas(data).GetRate(), 1e-5f);
    EXPECT_EQ(Po(data).GetNextIndex(), 2);
    EXPECT_EQ(Po(data).GetRingValue(1), 77.5f);
    // The service item reads its settings with the block.
    EXPECT_TRUE(Service(data).IsValid());
    EXPECT_EQ(Service(data).GetDaysLeft(), 365);
    // The statistic of the loaded ring (77.3 and 77.5: mean 77.4, two standard deviations
    // of 0.1), not the defaults, before any new reading.
    EXPECT_NEAR(Po(data).GetMean(), 77.4, 1e-5);
    EXPECT_NEAR(Po(data).GetSpread(), 0.2, 1e-5);
    EXPECT_NEAR(Po(data).GetMinimum(), 77.3, 1e-5);
    EXPECT_NEAR(Po(data).GetMaximum(), 77.5, 1e-5);
    data.RecordNitrogenPo(77.4f);
    EXPECT_NEAR(Po(data).GetMean(), (77.3 + 77.5 + 77.4) / 3, 1e-5);
}

// A damaged item of the stored block is set aside alone: the others keep what they stored,
// one question names what was set aside, and until it is answered Yes no byte of the file
// changes, not even with a later update.
TEST_F(DiagTest, DamagedItemIsSetAsideAloneAndTheFileKeptUntilAgreed)
{
    const std::string good = AnalyserBlock(7, 5, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f});
    std::string countsNewer = good;
    countsNewer[1] = '\x02';
    const struct {
        const char* what;
        std::string bytes;
        std::int32_t started, completed;
        float rate;
        std::int32_t poNext;
        std::vector<std::string> lines;  // the question's lines, each naming a part set aside
    } cases[] = {
        {"counts in version 2", countsNewer, 0, 0, 1e-5f, 2,
         {"- the counts of completed and started analyses: stored in a form this program does not read\n"}},
        {"cut short in the readings", good.substr(0, 200), 7, 5, 1e-5f, 0,
         {"- the nitrogen p\u00B0 readings: cut short\n"}},
        {"only the counts", good.substr(0, 10), 7, 5, 0.0f, 0,
         {"- the pump service record: cut short\n", "- the manifold outgas rate: cut short\n",
          "- the nitrogen p\u00B0 readings: cut short\n"}},
        {"next index 100", AnalyserBlock(7, 5, 1e-5f, 0, 100, 77.5f, {77.3f}), 7, 5, 1e-5f, 0,
         {"- the nitrogen p\u00B0 readings: the place of the next reading is stored as 100, where only 0 to 99 "
          "exist\n"}},
        {"next index -1", AnalyserBlock(7, 5, 1e-5f, 0, -1, 77.5f, {77.3f}), 7, 5, 1e-5f, 0,
         {"- the nitrogen p\u00B0 readings: the place of the next reading is stored as -1, where only 0 to 99 "
          "exist\n"}},
        // Values no analyser holds: a count below 0, a rate that is not a number (which
        // would light the over-limit LED).
        {"started -5", AnalyserBlock(-5, 3, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f}), 0, 0, 1e-5f, 2,
         {"- the counts of completed and started analyses: stored as 3 completed of -5 started, where no count "
          "is below 0\n"}},
        {"both counts negative", AnalyserBlock(-5, -3, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f}), 0, 0, 1e-5f, 2,
         {"- the counts of completed and started analyses: stored as -3 completed of -5 started, where no count "
          "is below 0\n"}},
        // More analyses completed than started: neither count says which is wrong.
        {"9 completed of 2 started", AnalyserBlock(2, 9, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f}), 0, 0, 1e-5f, 2,
         {"- the counts of completed and started analyses: stored as 9 completed of 2 started, where no more "
          "analyses complete than start\n"}},
        {"rate NaN", AnalyserBlock(7, 5, std::numeric_limits<float>::quiet_NaN(), 0, 2, 77.5f, {77.3f, 77.5f}), 7,
         5, 0.0f, 2, {"- the manifold outgas rate: stored as NaN, which is not a finite number\n"}},
        {"rate infinite", AnalyserBlock(7, 5, std::numeric_limits<float>::infinity(), 0, 2, 77.5f, {77.3f, 77.5f}),
         7, 5, 0.0f, 2, {"- the manifold outgas rate: stored as infinity, which is not a finite number\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(scheduleFile.GetFullPath().ToUtf8());
        WriteBlock(c.bytes);
        const std::string file = FileBytes();
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        {
            CDiagData4810 data(GetHub(), unit, nullptr);
            EXPECT_EQ(Counts(data).GetStarted(), c.started);
            EXPECT_EQ(Counts(data).GetCompleted(), c.completed);
            EXPECT_EQ(Outgas(data).GetRate(), c.rate);
            EXPECT_EQ(Po(data).GetNextIndex(), c.poNext);
            EXPECT_TRUE(Service(data).IsValid());
            // The rate set aside lights no LED.
            Outgas(data).UpdateLeds();
            if (c.rate == 0.0f) {
                EXPECT_EQ(Outgas(data).GetLeds()[4], CManifoldOutgasRateDiag::kEDark);
            }
            // Asked once, No the default; the damage is no file error of its own.
            ASSERT_EQ(shown->shown.size(), 1u);
            const std::string& question = shown->shown[0].text;
            EXPECT_EQ(shown->shown[0].style, CLogUIInterface::kNoDefault);
            EXPECT_EQ(question.find("The diagnostics stored in " + scheduleFile.GetFullPath().ToUtf8() +
                                    " are damaged in part:\n"),
                      0u)
                << question;
            std::string lines;
            for (const std::string& line : c.lines) lines += line;
            EXPECT_NE(question.find(":\n" + lines + "That part was set aside"), std::string::npos) << question;
            EXPECT_EQ(data.GetSetAside().size(), c.lines.size());
            // No: the file keeps its bytes, also after an analysis is counted.
            EXPECT_EQ(FileBytes(), file);
            data.RecordAnalysisStart();
            EXPECT_EQ(Counts(data).GetStarted(), c.started + 1);
            EXPECT_EQ(FileBytes(), file);
        }
        EXPECT_EQ(FileBytes(), file);
        // Yes: saved without the damaged part, the rest as it was stored.
        shown->answer = CLogMessage::Yes;
        CDiagData4810 agreed(GetHub(), unit, nullptr);
        const bool poKept = c.poNext == 2;
        EXPECT_EQ(StoredBlock(), AnalyserBlock(c.started, c.completed, c.rate, 0, c.poNext, poKept ? 77.5f : 0.0f,
                                               poKept ? std::vector<float>{77.3f, 77.5f} : std::vector<float>{}));
    }
}

// A block that cannot be read at all (a version this program does not know, a stored
// length that differs from the file's directory) is named once, in the one question, and
// left as it is unless the user agrees to start afresh. Meanwhile the file's other sections
// go on saving around it.
TEST_F(DiagTest, UnreadableBlockIsKeptUntilAgreed)
{
    const std::string good = AnalyserBlock(7, 5, 1e-5f, 0, 2, 77.5f, {77.3f, 77.5f});
    std::string newer = good;
    newer[0] = '\x02';
    // The block header: "SUBSET", "1616" and two zeros, the id, then the length (429, 0x1AD)
    // 14 bytes after the tag; 300 (0x12C) there no longer matches the directory.
    const auto wrongLength = [](std::string file) {
        const std::size_t tag = file.find(std::string("SUBSET1616\0\0", 12));
        EXPECT_NE(tag, std::string::npos);
        EXPECT_EQ(file.substr(tag + 14, 4), std::string("\xAD\x01\x00\x00", 4));
        file.replace(tag + 14, 4, std::string("\x2C\x01\x00\x00", 4));
        return file;
    };
    const struct {
        const char* what;
        bool wrongLength;
        std::string block;
    } cases[] = {{"version 2", false, newer}, {"stored length 300", true, good}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(scheduleFile.GetFullPath().ToUtf8());
        WriteBlock(c.block);
        if (c.wrongLength) {
            const std::string damaged = wrongLength(FileBytes());
            std::ofstream(scheduleFile.GetFullPath().ToUtf8(), std::ios::binary | std::ios::trunc) << damaged;
        }
        const std::string file = FileBytes();
        const std::size_t damagedAt = file.find(std::string("SUBSET1616", 10));
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        {
            CDiagData4810 data(GetHub(), unit, nullptr);
            EXPECT_EQ(Counts(data).GetStarted(), 0);
            EXPECT_EQ(Po(data).GetNextIndex(), 0);
            EXPECT_TRUE(Service(data).IsValid());
            ASSERT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(shown->shown[0].text.find("The diagnostics stored in " + scheduleFile.GetFullPath().ToUtf8() +
                                                " cannot be read;"),
                      0u)
                << shown->shown[0].text;
            EXPECT_EQ(shown->shown[0].style, CLogUIInterface::kNoDefault);
            data.RecordAnalysisStart();
            EXPECT_EQ(FileBytes(), file);
            // Another section of the file saves, and the damaged block stays as it was.
            COtherSection other(GetHub(), scheduleFile, CDiagData::kCodeMode);
            other.Open();
            ASSERT_TRUE(other.IsOpen());
            EXPECT_EQ(other.Save(CFileSpec()), 1);
            EXPECT_EQ(shown->shown.size(), 1u);
            const std::string after = FileBytes();
            EXPECT_NE(after, file);
            EXPECT_NE(after.find(file.substr(damagedAt, 18)), std::string::npos);
            EXPECT_FALSE(test_support::StoredBlockBytes(scheduleFile, 1056).empty());
        }
        shown->shown.clear();
        shown->answer = CLogMessage::Yes;
        {
            CDiagData4810 agreed(GetHub(), unit, nullptr);
            EXPECT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(StoredBlock(), AnalyserBlock(0, 0, 0.0f, 0, 0, 0.0f, {}));
            // Storing goes on.
            agreed.RecordAnalysisStart();
            EXPECT_EQ(StoredBlock(), AnalyserBlock(1, 0, 0.0f, 0, 0, 0.0f, {}));
        }
        shown->shown.clear();
        CDiagData4810 later(GetHub(), unit, nullptr);
        EXPECT_TRUE(shown->shown.empty());
        EXPECT_EQ(Counts(later).GetStarted(), 1);
    }
}

// A unit file that as a whole is no data file (no byte at all, other bytes) is asked about
// once; No leaves it as it is, with the diagnostics, the pump service's days among them,
// shown from memory; Yes replaces it and the diagnostics are stored from then on.
TEST_F(DiagTest, UnreadableFileIsReplacedOnceAgreed)
{
    std::string other;
    for (int i = 0; i < 256; ++i) other.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"zero bytes", std::string()}, {"other bytes", other}};
    const std::string path = scheduleFile.GetFullPath().ToUtf8();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        {
            CDiagData4810 data(GetHub(), unit, nullptr);
            EXPECT_FALSE(data.IsOpen());
            EXPECT_TRUE(Service(data).IsValid());
            EXPECT_EQ(Service(data).GetDaysLeft(), 365);
            ASSERT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(shown->shown[0].text,
                      "The file " + path +
                          ", where this unit keeps its diagnostics and other records, cannot be read; the "
                          "diagnostics start from zero.\n\nReplace the file with a new one? No leaves the file as "
                          "it is and stores nothing in it until a start where you answer Yes: until then the "
                          "diagnostics, the last choices of the unit's analysis, evacuation and service windows and "
                          "the progress of a run under way are kept only until the program ends, and a run under "
                          "way is not taken up again when the program starts anew.");
            EXPECT_EQ(shown->shown[0].style, CLogUIInterface::kNoDefault);
            data.RecordAnalysisStart();
            EXPECT_EQ(Counts(data).GetStarted(), 1);
            EXPECT_EQ(FileBytes(), c.bytes);
        }
        EXPECT_EQ(FileBytes(), c.bytes);
        shown->shown.clear();
        shown->answer = CLogMessage::Yes;
        {
            CDiagData4810 agreed(GetHub(), unit, nullptr);
            EXPECT_TRUE(agreed.IsOpen());
            EXPECT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(StoredBlock(), AnalyserBlock(0, 0, 0.0f, 0, 0, 0.0f, {}));
            agreed.RecordAnalysisStart();
            agreed.RecordAnalysisEnd();
        }
        shown->shown.clear();
        CDiagData4810 later(GetHub(), unit, nullptr);
        EXPECT_TRUE(shown->shown.empty());
        EXPECT_EQ(StoredBlock(), AnalyserBlock(1, 1, 0.0f, 0, 0, 0.0f, {}));
    }
}

TEST_F(DiagTest, CountsTakeExactlyTwoBitsButEveryUpdateSaves)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    data.UpdateItemMessage(0, {true, false});
    data.UpdateItemMessage(0, {false, true});
    data.UpdateItemMessage(0, {true, true});
    EXPECT_EQ(Counts(data).GetStarted(), 2);
    EXPECT_EQ(Counts(data).GetCompleted(), 2);

    // One or three bits, and an outgas update with two values, change nothing but save: a
    // count set in memory alone reaches the file with each of them.
    Counts(data).SetCounts({9, 8});
    data.UpdateItemMessage(0, {true});
    EXPECT_EQ(StoredBlock(), AnalyserBlock(9, 8, 0.0f, 0, 0, 0.0f, {}));
    Counts(data).SetCounts({7, 6});
    data.UpdateItemMessage(0, {true, false, true});
    EXPECT_EQ(StoredBlock(), AnalyserBlock(7, 6, 0.0f, 0, 0, 0.0f, {}));
    Counts(data).SetCounts({5, 4});
    data.UpdateItem(2, {1e-5, 2e-5});
    EXPECT_EQ(Outgas(data).GetRate(), 0.0f);
    EXPECT_EQ(StoredBlock(), AnalyserBlock(5, 4, 0.0f, 0, 0, 0.0f, {}));
    // An index out of range is ignored, but the block is still saved.
    Counts(data).SetCounts({2, 2});
    data.UpdateItem(7, {1.0});
    EXPECT_EQ(StoredBlock(), AnalyserBlock(2, 2, 0.0f, 0, 0, 0.0f, {}));

    Counts(data).SetCounts({4, 3});
    EXPECT_EQ(Counts(data).GetStarted(), 4);
    Counts(data).SetCounts({1});
    EXPECT_EQ(Counts(data).GetCompleted(), 3);
}

// A count a run adds to stops at the largest a stored count holds (2,147,483,647, bytes FF FF
// FF 7F) instead of wrapping below 0, and a completion never makes more completed than
// started: a run started before the counts were reset is not counted when it completes.
TEST_F(DiagTest, CountsNeverPassTheirLargestValueNorCompletionsTheStarts)
{
    WriteBlock(AnalyserBlock(2147483647, 2147483646, 0.0f, 0, 0, 0.0f, {}));
    CDiagData4810 data(GetHub(), unit, nullptr);
    EXPECT_TRUE(shown->shown.empty());
    data.RecordAnalysisStart();
    EXPECT_EQ(Counts(data).GetStarted(), 2147483647);
    EXPECT_EQ(StoredBlock().substr(2, 8), std::string("\xFF\xFF\xFF\x7F\xFE\xFF\xFF\x7F", 8));
    data.RecordAnalysisEnd();
    data.RecordAnalysisEnd();
    EXPECT_EQ(Counts(data).GetCompleted(), 2147483647);
    EXPECT_EQ(StoredBlock().substr(2, 8), std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8));

    // Reset while a run goes on: its completion leaves 0 of 0; the next run counts 1 of 1.
    Counts(data).SetCounts({0, 0});
    data.RecordAnalysisEnd();
    EXPECT_EQ(StoredBlock(), AnalyserBlock(0, 0, 0.0f, 0, 0, 0.0f, {}));
    data.RecordAnalysisStart();
    data.RecordAnalysisEnd();
    EXPECT_EQ(StoredBlock(), AnalyserBlock(1, 1, 0.0f, 0, 0, 0.0f, {}));
    EXPECT_TRUE(shown->shown.empty());
}

TEST_F(DiagTest, ObserversAreToldOnceAHundredMillisecondsAfterTheLastUpdate)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    CountingObserver observer;
    data.AddObserver(&observer);
    data.AddObserver(&observer);
    EXPECT_EQ(observer.calls, 1);
    Tick(200);
    observer.calls = 0;
    // A burst repaints once, after its last update.
    data.RecordAnalysisStart();
    data.RecordNitrogenPo(77.0f);
    data.OnGeneralValue(1e-5f);
    EXPECT_EQ(observer.calls, 0);
    Tick(100);
    EXPECT_EQ(observer.calls, 1);
    Tick(300);
    EXPECT_EQ(observer.calls, 1);
    data.RemoveObserver(&observer);
    data.RecordAnalysisStart();
    Tick(300);
    EXPECT_EQ(observer.calls, 1);
}

TEST_F(DiagTest, ResetOfTheMenuItemAsksAndSavesOnlyWhenAccepted)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    data.RecordAnalysisStart();
    struct NoMenu : IDiagMenuWindow {
        void TrackCardMenu(int, int, bool enabled) override { resetEnabled = enabled; }
        bool resetEnabled = false;
    } window;
    data.ShowItemMenu(0, 10, 10, window);
    EXPECT_TRUE(window.resetEnabled);
    EXPECT_EQ(data.GetMenuItem(), 0);

    // A refused reset saves nothing: the count set in memory alone stays out of the file.
    shown->answer = CLogMessage::No;
    Counts(data).SetCounts({5, 5});
    data.ResetMenuItem();
    EXPECT_EQ(Counts(data).GetStarted(), 5);
    EXPECT_EQ(StoredBlock(), AnalyserBlock(1, 0, 0.0f, 0, 0, 0.0f, {}));

    shown->answer = CLogMessage::Yes;
    data.ResetMenuItem();
    EXPECT_EQ(Counts(data).GetStarted(), 0);
    EXPECT_EQ(StoredBlock(), AnalyserBlock(0, 0, 0.0f, 0, 0, 0.0f, {}));

    // The service card's reset is for service mode only.
    data.ShowItemMenu(1, 10, 10, window);
    EXPECT_FALSE(window.resetEnabled);
    // Out of range: nothing, and the remembered item stays.
    data.ShowItemMenu(9, 10, 10, window);
    EXPECT_EQ(data.GetMenuItem(), 1);
}

// Each reset throws a value away on Yes: its question has No as the default, so that Enter
// keeps the value, and No resets nothing.
TEST_F(DiagTest, EveryResetQuestionDefaultsToNo)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    shown->answer = CLogMessage::No;
    std::vector<std::string> asked;
    for (int i = 0; i < data.GetItemCount(); ++i) {
        CDiagData::CDiag* item = data.GetItem(i);
        ASSERT_NE(item, nullptr);
        shown->shown.clear();
        EXPECT_FALSE(item->Reset(true)) << "item " << i;
        // An item without a reset asks nothing.
        if (shown->shown.empty()) continue;
        ASSERT_EQ(shown->shown.size(), 1u) << "item " << i;
        EXPECT_EQ(shown->shown[0].kind, 4) << shown->shown[0].text;
        EXPECT_EQ(shown->shown[0].style, CLogUIInterface::kNoDefault) << shown->shown[0].text;
        asked.push_back(shown->shown[0].text.substr(0, 19));
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"Clear the manifold ", "Clear the nitrogen ", "Record the roughing",
                                               "Set the counts of s"}));
}

TEST_F(DiagTest, OutgasLedsFillTowardsTheLimit)
{
    const float limit = AnalyserOutgasLimit();
    EXPECT_FLOAT_EQ(limit, 2.046628289e-05f);
    EXPECT_FLOAT_EQ(StationOutgasLimit(), 9.983552632e-06f);
    CDiagData data(nullptr, CFileSpec(), CStr());
    CManifoldOutgasRateDiag item(data, CStr(u"Outgas"), limit);
    using I = CManifoldOutgasRateDiag;
    const struct {
        double factor;
        std::array<std::uint16_t, 5> leds;
    } cases[] = {
        {0.0, {I::kDark, I::kDark, I::kDark, I::kDDark, I::kEDark}},
        {0.3, {I::kLit, I::kDark, I::kDark, I::kDDark, I::kEDark}},
        {0.6, {I::kLit, I::kLit, I::kDark, I::kDDark, I::kEDark}},
        {1.09, {I::kLit, I::kLit, I::kLit, I::kDLit, I::kEDark}},
        {1.1, {I::kLit, I::kLit, I::kLit, I::kDDark, I::kELit}},
        {5.0, {I::kLit, I::kLit, I::kLit, I::kDDark, I::kELit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        item.OnValues({c.factor * static_cast<double>(limit)});
        item.UpdateLeds();
        EXPECT_EQ(item.GetLeds(), c.leds);
    }
}

TEST_F(DiagTest, ServiceItemCountsDaysFromTheLastService)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CServiceDueDiag item(data, unit, 365, CStr(u"Days to service"), CStr(u"Overdue by %d days"),
                         CStr(u"RoughingPumpServiceCycle"), CStr(u"PumpServiceResetTime"));
    // The first run records now as the last service.
    item.SetDefaults();
    EXPECT_TRUE(item.IsValid());
    EXPECT_EQ(item.GetDaysLeft(), 365);
    EXPECT_EQ(unit->ReadSetting(CStr(u"PumpServiceResetTime"), CStr()).ToUtf8(), "1700000000");

    const struct {
        double days;
        int left;
    } cases[] = {{365.4, 0}, {366.2, 0}, {366.6, -1}, {1.0, 364}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        g_wallClock = 1700000000 + static_cast<std::int64_t>(c.days * kDay);
        item.Recalculate();
        EXPECT_EQ(item.GetDaysLeft(), c.left);
    }
    g_wallClock = 1700000000 + static_cast<std::int64_t>(366.6 * kDay);
    item.Recalculate();
    EXPECT_EQ(item.GetCaptionText().ToUtf8(), "Overdue by 1 days");
}

TEST_F(DiagTest, ServiceIntervalOutsideItsRangeIsTheMaximum)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CServiceDueDiag item(data, unit, 365, CStr(), CStr(), CStr(u"RoughingPumpServiceCycle"),
                         CStr(u"PumpServiceResetTime"));
    for (const char* text : {"0", "-5", "abc", "400", ""}) {
        SCOPED_TRACE(text);
        unit->WriteSetting(CStr(u"RoughingPumpServiceCycle"), CStr::FromUtf8(text));
        item.SetDefaults();
        EXPECT_EQ(item.GetInterval(), 365);
    }
    unit->WriteSetting(CStr(u"RoughingPumpServiceCycle"), CStr(u"180"));
    item.SetDefaults();
    EXPECT_EQ(item.GetInterval(), 180);
}

TEST_F(DiagTest, ServiceResetTimeAfter2038IsRead)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CServiceDueDiag item(data, unit, 365, CStr(), CStr(), CStr(u"RoughingPumpServiceCycle"),
                         CStr(u"PumpServiceResetTime"));
    unit->WriteSetting(CStr(u"PumpServiceResetTime"), CStr(u"2200000000"));
    g_wallClock = 2200000000LL + 86400;
    item.SetDefaults();
    EXPECT_EQ(item.GetLastService(), 2200000000LL);
    EXPECT_EQ(item.GetDaysLeft(), 364);

    // A reset records now, as 64 bits.
    shown->answer = CLogMessage::Yes;
    g_wallClock = 2300000000LL;
    EXPECT_TRUE(item.Reset(true));
    EXPECT_EQ(unit->ReadSetting(CStr(u"PumpServiceResetTime"), CStr()).ToUtf8(), "2300000000");
    EXPECT_EQ(item.GetDaysLeft(), 365);
}

TEST_F(DiagTest, ServiceItemWithoutConfigurationNeverBecomesValid)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CServiceDueDiag item(data, nullptr, 365, CStr(), CStr(), CStr(u"A"), CStr(u"B"));
    item.SetDefaults();
    EXPECT_FALSE(item.IsValid());
    EXPECT_FALSE(item.Reset(false));
}

TEST_F(DiagTest, NitrogenPoStatisticOfTheRecordedReadings)
{
    auto data = std::make_unique<CDiagData4810>(GetHub(), unit, nullptr);
    for (float po : {77.3f, 77.3f, 0.0f, 77.5f, 77.1f, 77.1f, 77.4f}) data->RecordNitrogenPo(po);
    CStatisticDiag& item = Po(*data);
    EXPECT_EQ(item.GetNextIndex(), 4);
    EXPECT_EQ(item.GetRingValue(0), 77.3f);
    EXPECT_EQ(item.GetRingValue(1), 77.5f);
    EXPECT_EQ(item.GetRingValue(2), 77.1f);
    EXPECT_EQ(item.GetRingValue(3), 77.4f);
    EXPECT_NEAR(item.GetMean(), 77.325001, 1e-6);
    EXPECT_NEAR(item.GetMinimum(), 77.099998, 1e-6);
    EXPECT_NEAR(item.GetMaximum(), 77.5, 1e-6);
    EXPECT_NEAR(item.GetSpread(), 0.295805, 1e-6);

    // After a restart the recorded readings show at once, as before it.
    data.reset();
    {
        CDiagData4810 again(GetHub(), unit, nullptr);
        EXPECT_EQ(Po(again).GetNextIndex(), 4);
        EXPECT_NEAR(Po(again).GetMean(), 77.325001, 1e-6);
        EXPECT_NEAR(Po(again).GetMinimum(), 77.099998, 1e-6);
        EXPECT_NEAR(Po(again).GetMaximum(), 77.5, 1e-6);
        EXPECT_NEAR(Po(again).GetSpread(), 0.295805, 1e-6);
    }
}

namespace {

// A painter that keeps the texts drawn, the rectangles they were given and their fonts; each
// character takes 7 pixels in the caption font, 13 in the secondary font and 18 in the value
// font.
class TextPainter : public IDiagPainter {
public:
    struct SText {
        SDiagRect rect;
        std::string text;
        EDiagFont font;
    };
    std::vector<SText> texts;
    static int Width(const CStr& text, EDiagFont font)
    {
        const int perCharacter = font == EDiagFont::Value ? 18 : font == EDiagFont::Caption ? 7 : 13;
        return perCharacter * text.GetLength();
    }
    void RoundRect(const SDiagRect&, std::uint32_t) override {}
    int DrawText(const SDiagRect& rect, const CStr& text, EDiagFont font, unsigned) override
    {
        texts.push_back({rect, text.ToUtf8(), font});
        return Width(text, font);
    }
    int MeasureWidth(const CStr& text, EDiagFont font) override { return Width(text, font); }
    int MeasureHeight(const SDiagRect&, const CStr&, EDiagFont) override { return 10; }
    void DrawLed(char, int, int, std::uint16_t) override {}
};

}  // namespace

// The nitrogen p° card: with no reading recorded it says so rather than show a measured 0;
// with readings it shows their mean (in room enough for its whole text), spread and range.
TEST_F(DiagTest, NitrogenPoCardSaysWhenNoneIsRecorded)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CNitrogenP0Diag item(data);
    const SDiagRect card{0, 0, 220, 90};
    TextPainter empty;
    item.Draw(card, empty);
    ASSERT_EQ(empty.texts.size(), 2u);
    EXPECT_EQ(empty.texts[1].text, "None recorded");
    for (const TextPainter::SText& drawn : empty.texts) EXPECT_EQ(drawn.text.find("0.00"), std::string::npos);

    item.OnValues({755.375});
    TextPainter shown;
    item.Draw(card, shown);
    ASSERT_EQ(shown.texts.size(), 4u);
    EXPECT_EQ(shown.texts[1].text, "755.38");
    // The mean's room reaches the card's edge: "755.38" in the value font is not cut.
    EXPECT_EQ(shown.texts[1].rect.right, 217);
    EXPECT_NE(shown.texts[2].text.find("0.00"), std::string::npos);
    EXPECT_NE(shown.texts[3].text.find("755.38/"), std::string::npos);
}

// Stored readings that are not a pressure (not finite, below 0) are left out of the mean,
// spread and range and counted on the card; the start's one question names them, and until
// it is answered Yes the stored ring keeps them as they are.
TEST_F(DiagTest, StoredReadingsThatAreNoPressureAreNotCounted)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::vector<float> ring;
        double mean, spread, minimum, maximum;
        int setAside;
        std::vector<std::string> drawn;  // after the caption
        const char* line;                // the question's line, none when empty
    } cases[] = {
        // 755 and 756: mean 755.5, population deviation 0.5, spread 2 x 0.5.
        {"two pressures among three others", {nan, 755.0f, inf, -755.0f, 756.0f}, 755.5, 1.0, 755.0, 756.0, 3,
         {"755.50", " \u00B1 1.00", "755.00/756.00", "3 not counted: not a pressure"},
         "- the nitrogen p\u00B0 readings: 3 of the 5 stored readings are not a pressure an analyser measures "
         "(above 0, up to 1000 mmHg) and are not counted: -755 mmHg, NaN, infinity\n"},
        {"none a pressure", {nan, inf, -755.0f}, 0.0, 0.0, 0.0, 0.0, 3,
         {"None recorded", "3 not counted: not a pressure"},
         "- the nitrogen p\u00B0 readings: 3 of the 3 stored readings are not a pressure an analyser measures "
         "(above 0, up to 1000 mmHg) and are not counted: -755 mmHg, NaN, infinity\n"},
        {"all pressures", {755.0f, 756.0f}, 755.5, 1.0, 755.0, 756.0, 0, {"755.50", " \u00B1 1.00", "755.00/756.00"},
         ""},
        // 1e30 mmHg lies beyond the 1000-Torr transducer, the analyser's largest.
        {"one beyond every transducer", {755.0f, 1e30f, 756.0f}, 755.5, 1.0, 755.0, 756.0, 1,
         {"755.50", " \u00B1 1.00", "755.00/756.00", "1 not counted: not a pressure"},
         "- the nitrogen p\u00B0 readings: 1 of the 3 stored readings is not a pressure an analyser measures "
         "(above 0, up to 1000 mmHg) and is not counted: 1e+30 mmHg\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(scheduleFile.GetFullPath().ToUtf8());
        const std::string block =
            AnalyserBlock(8, 7, 0.0f, 0, static_cast<std::int32_t>(c.ring.size()), c.ring.back(), c.ring);
        WriteBlock(block);
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        CDiagData4810 data(GetHub(), unit, nullptr);
        if (*c.line == '\0') {
            EXPECT_TRUE(shown->shown.empty());
        } else {
            ASSERT_EQ(shown->shown.size(), 1u);
            const std::string lines = " are damaged in part:\n" + std::string(c.line) + "That part was set aside";
            EXPECT_NE(shown->shown[0].text.find(lines), std::string::npos) << shown->shown[0].text;
        }
        EXPECT_EQ(Counts(data).GetStarted(), 8);
        CStatisticDiag& po = Po(data);
        EXPECT_EQ(po.GetSetAsideCount(), c.setAside);
        EXPECT_NEAR(po.GetMean(), c.mean, 1e-9);
        EXPECT_NEAR(po.GetSpread(), c.spread, 1e-9);
        EXPECT_NEAR(po.GetMinimum(), c.minimum, 1e-9);
        EXPECT_NEAR(po.GetMaximum(), c.maximum, 1e-9);
        EXPECT_EQ(StoredBlock(), block);
        TextPainter painter;
        po.Draw({15, 15, 235, 105}, painter);
        ASSERT_EQ(painter.texts.size(), c.drawn.size() + 1);
        for (std::size_t i = 0; i < c.drawn.size(); ++i) {
            EXPECT_EQ(painter.texts[i + 1].text, c.drawn[i]);
            EXPECT_GE(painter.texts[i + 1].rect.right - painter.texts[i + 1].rect.left,
                      TextPainter::Width(CStr::FromUtf8(c.drawn[i]), painter.texts[i + 1].font))
                << c.drawn[i];
        }
    }
}

// Stored readings no analyser measures are named in the start's one question, with whatever
// else is damaged: No keeps them in the file (and on the card, not counted) and stores
// nothing; Yes stores the ring without them, the other readings in the order recorded, and
// storing goes on from there.
TEST_F(DiagTest, ReadingsNoAnalyserMeasuresAreNamedAndDroppedOnceAgreed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A full ring whose next place is 1: its oldest reading (place 1) is not a number, its
    // newest (place 0) is 760, the 98 between are 750.
    std::vector<float> fullRing(100, 750.0f);
    fullRing[0] = 760.0f;
    fullRing[1] = nan;
    // Once agreed: the 99 others from place 0, oldest first, the next place 99.
    std::vector<float> fullKept(98, 750.0f);
    fullKept.push_back(760.0f);
    const std::string oneBeyond =
        "- the nitrogen p\u00B0 readings: 1 of the 3 stored readings is not a pressure an analyser measures "
        "(above 0, up to 1000 mmHg) and is not counted: 1e+30 mmHg\n";
    const struct {
        const char* what;
        std::string stored;
        std::string lines;   // the question's lines
        int notCounted;      // on the card after No
        std::string agreed;  // the block after Yes
        std::int32_t next;   // where the next reading goes after Yes
    } cases[] = {
        {"one reading of 1e30 mmHg", AnalyserBlock(8, 7, 0.0f, 0, 3, 756.0f, {755.0f, 1e30f, 756.0f}), oneBeyond, 1,
         AnalyserBlock(8, 7, 0.0f, 0, 2, 756.0f, {755.0f, 756.0f}), 2},
        // The newest went: the last reading is the newest kept, 755.
        {"two beyond, the newest among them", AnalyserBlock(8, 7, 0.0f, 0, 3, 20000.0f, {1001.0f, 755.0f, 20000.0f}),
         "- the nitrogen p\u00B0 readings: 2 of the 3 stored readings are not a pressure an analyser measures "
         "(above 0, up to 1000 mmHg) and are not counted: 1001 to 20000 mmHg\n",
         2, AnalyserBlock(8, 7, 0.0f, 0, 1, 755.0f, {755.0f}), 1},
        {"the oldest of a full ring not a number", AnalyserBlock(8, 7, 0.0f, 1, 1, 760.0f, fullRing),
         "- the nitrogen p\u00B0 readings: 1 of the 100 stored readings is not a pressure an analyser measures "
         "(above 0, up to 1000 mmHg) and is not counted: NaN\n",
         1, AnalyserBlock(8, 7, 0.0f, 0, 99, 760.0f, fullKept), 99},
        // With a count below 0: one question names both; Yes keeps the sound readings.
        {"with a negative count", AnalyserBlock(-5, 3, 0.0f, 0, 3, 756.0f, {755.0f, 1e30f, 756.0f}),
         "- the counts of completed and started analyses: stored as 3 completed of -5 started, where no count is "
         "below 0\n" +
             oneBeyond,
         1, AnalyserBlock(0, 0, 0.0f, 0, 2, 756.0f, {755.0f, 756.0f}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(scheduleFile.GetFullPath().ToUtf8());
        WriteBlock(c.stored);
        const std::string file = FileBytes();
        shown->shown.clear();
        shown->answer = CLogMessage::No;
        {
            CDiagData4810 data(GetHub(), unit, nullptr);
            ASSERT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(shown->shown[0].style, CLogUIInterface::kNoDefault);
            EXPECT_NE(shown->shown[0].text.find(" are damaged in part:\n" + c.lines + "That part was set aside"),
                      std::string::npos)
                << shown->shown[0].text;
            EXPECT_EQ(Po(data).GetSetAsideCount(), c.notCounted);
            data.RecordNitrogenPo(757.0f);
            EXPECT_EQ(FileBytes(), file);
        }
        EXPECT_EQ(FileBytes(), file);
        shown->shown.clear();
        shown->answer = CLogMessage::Yes;
        {
            CDiagData4810 agreed(GetHub(), unit, nullptr);
            EXPECT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(StoredBlock(), c.agreed);
            EXPECT_EQ(Po(agreed).GetSetAsideCount(), 0);
            agreed.RecordNitrogenPo(757.0f);
            EXPECT_EQ(Po(agreed).GetRingValue(c.next), 757.0f);
        }
        // Stored: the next start asks nothing and goes on after 757 (the ring of 100 full
        // once place 99 is taken).
        shown->shown.clear();
        CDiagData4810 later(GetHub(), unit, nullptr);
        EXPECT_TRUE(shown->shown.empty());
        EXPECT_EQ(Po(later).GetNextIndex(), (c.next + 1) % 100);
        EXPECT_EQ(Po(later).IsRingFull(), c.next == 99);
        EXPECT_EQ(Po(later).GetRingValue(c.next), 757.0f);
    }
}

// A new reading that is not a pressure is not recorded, as a reading of 0 is not.
TEST_F(DiagTest, NewReadingThatIsNoPressureIsNotRecorded)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CNitrogenP0Diag item(data);
    item.OnValues({755.0});
    for (double reading : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), -755.0, 0.0, 1e300, 1000.5})
        item.OnValues({reading});
    EXPECT_EQ(item.GetNextIndex(), 1);
    EXPECT_EQ(item.GetSetAsideCount(), 0);
    EXPECT_EQ(item.GetMean(), 755.0);
}

// The statistic card's mean, spread and range each show whole inside the card: a mean and
// spread too wide for the value font beside each other share the secondary font.
TEST_F(DiagTest, StatisticCardTextsFitTheCard)
{
    const struct {
        std::vector<double> readings;
        const char* spread;
        EDiagFont meanFont;
    } cases[] = {
        {{755.375}, " \u00B1 0.00", EDiagFont::Value},                    // 108 + 3 + 91 <= 212
        {{900.0, 600.0, 700.0}, " \u00B1 249.44", EDiagFont::Secondary},  // 108 + 3 + 117 > 212
    };
    const SDiagRect card{15, 15, 235, 105};
    for (const auto& c : cases) {
        CDiagData data(nullptr, CFileSpec(), CStr());
        CNitrogenP0Diag item(data);
        for (double reading : c.readings) item.OnValues({reading});
        TextPainter painter;
        item.Draw(card, painter);
        ASSERT_EQ(painter.texts.size(), 4u);
        EXPECT_EQ(painter.texts[1].font, c.meanFont) << painter.texts[1].text;
        EXPECT_EQ(painter.texts[2].text, c.spread);
        // The caption wraps in its rectangle; the numbers stand on one line each.
        for (std::size_t i = 1; i < painter.texts.size(); ++i) {
            const TextPainter::SText& drawn = painter.texts[i];
            EXPECT_GE(drawn.rect.left, card.left) << drawn.text;
            EXPECT_GE(drawn.rect.top, card.top) << drawn.text;
            EXPECT_LE(drawn.rect.right, card.right) << drawn.text;
            EXPECT_LE(drawn.rect.bottom, card.bottom) << drawn.text;
            const int width = TextPainter::Width(CStr::FromUtf8(drawn.text), drawn.font);
            EXPECT_GE(drawn.rect.right - drawn.rect.left, width) << drawn.text;
        }
        // The spread begins after the mean's text, not over it.
        const TextPainter::SText& mean = painter.texts[1];
        EXPECT_GE(painter.texts[2].rect.left, mean.rect.left + TextPainter::Width(CStr::FromUtf8(mean.text), mean.font));
    }
}

TEST_F(DiagTest, HundredAndFirstReadingOverwritesTheFirst)
{
    CDiagData data(nullptr, CFileSpec(), CStr());
    CNitrogenP0Diag item(data);
    for (int i = 1; i <= 100; ++i) item.OnValues({static_cast<double>(i)});
    EXPECT_TRUE(item.IsRingFull());
    EXPECT_EQ(item.GetNextIndex(), 0);
    item.OnValues({101.0});
    EXPECT_EQ(item.GetRingValue(0), 101.0f);
    EXPECT_EQ(item.GetNextIndex(), 1);
    EXPECT_NEAR(item.GetMean(), (5050.0 - 1 + 101) / 100, 1e-9);
    EXPECT_EQ(item.GetMinimum(), 2.0);
}

TEST_F(DiagTest, AnalyserVariantFeedsItsItems)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    EXPECT_TRUE(data.IsReady());
    // The threshold is the same float on every unit.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(CDiagData4810::Threshold()), 0x37ABAF02u);
    EXPECT_EQ(Outgas(data).GetLimit(), CDiagData4810::Threshold());
    const struct {
        float value;
        float rate;
    } cases[] = {{1e-6f, 1e-6f}, {0.0f, 1e-6f}, {-1e-6f, -1e-6f}};
    for (const auto& c : cases) {
        data.OnGeneralValue(c.value);
        EXPECT_EQ(Outgas(data).GetRate(), c.rate);
    }
    data.RecordNitrogenPo(750.5f);
    EXPECT_EQ(Po(data).GetRingValue(0), 750.5f);
}

TEST_F(DiagTest, UnwritableFileLeavesTheDataClosedAndEventsHarmless)
{
    auto lost = std::make_shared<CTestUnit>(1, CFileSpec(CStr::FromUtf8((program.Path() / "missing/dir/17.sst").string())));
    CDiagData4810 data(GetHub(), lost, nullptr);
    EXPECT_FALSE(data.IsOpen());
    data.RecordAnalysisStart();
    data.OnGeneralValue(1e-5f);
    EXPECT_EQ(Counts(data).GetStarted(), 1);
    EXPECT_FALSE(std::filesystem::exists(program.Path() / "missing"));
}

TEST_F(DiagTest, SecondUnitKeepsItsOwnCounts)
{
    const CFileSpec otherFile(CStr::FromUtf8((program.Path() / "18.sst").string()));
    auto other = std::make_shared<CTestUnit>(2, otherFile);
    {
        CDiagData4810 first(GetHub(), unit, nullptr);
        CDiagData4810 second(GetHub(), other, nullptr);
        first.RecordAnalysisStart();
        // A completion counts only for a start counted: the second unit starts twice.
        second.RecordAnalysisStart();
        second.RecordAnalysisStart();
        second.RecordAnalysisEnd();
        second.RecordAnalysisEnd();
    }
    CDiagData4810 first(GetHub(), unit, nullptr);
    CDiagData4810 second(GetHub(), other, nullptr);
    EXPECT_EQ(Counts(first).GetStarted(), 1);
    EXPECT_EQ(Counts(first).GetCompleted(), 0);
    EXPECT_EQ(Counts(second).GetStarted(), 2);
    EXPECT_EQ(Counts(second).GetCompleted(), 2);
}

TEST_F(DiagTest, CardsFlowIntoRows)
{
    CDiagData4810 data(GetHub(), unit, nullptr);
    const std::vector<SDiagRect> wide = LayoutDiagCards(data, 600);
    const std::vector<SDiagRect> expectedWide = {
        {15, 15, 155, 105}, {170, 15, 310, 105}, {325, 15, 465, 105}, {15, 120, 235, 210}};
    EXPECT_EQ(wide, expectedWide);
    const std::vector<SDiagRect> narrow = LayoutDiagCards(data, 100);
    ASSERT_EQ(narrow.size(), 4u);
    const int tops[] = {15, 120, 225, 330};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(narrow[static_cast<std::size_t>(i)].top, tops[i]);
        EXPECT_EQ(narrow[static_cast<std::size_t>(i)].left, 15);
    }
}

TEST_F(DiagTest, OutgasRateComesFromTheOperationStatusOnceReady)
{
    constexpr std::uint8_t kStatusMessage = 100;
    auto status = [](float rate) {
        std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
        const auto bits = std::bit_cast<std::uint32_t>(rate);
        for (int i = 0; i < 4; ++i) record[960 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
        return record;
    };
    CInstrument instrument(nullptr, nullptr);
    const auto first = status(5e-5f);
    instrument.GetOperation()->ReceiveMessage(kStatusMessage, first.data(), static_cast<std::uint32_t>(first.size()));
    // The channel tells the new observer its last status while the data is being made:
    // before ready, that changes nothing.
    CDiagData4810 data(GetHub(), unit, &instrument);
    EXPECT_TRUE(data.IsAttached());
    EXPECT_EQ(Outgas(data).GetRate(), 0.0f);
    const auto second = status(6e-5f);
    instrument.GetOperation()->ReceiveMessage(kStatusMessage, second.data(), static_cast<std::uint32_t>(second.size()));
    EXPECT_EQ(Outgas(data).GetRate(), 6e-5f);
    const auto zero = status(0.0f);
    instrument.GetOperation()->ReceiveMessage(kStatusMessage, zero.data(), static_cast<std::uint32_t>(zero.size()));
    EXPECT_EQ(Outgas(data).GetRate(), 6e-5f);
}

TEST_F(DiagTest, SharesTheUnitsFileWithItsOtherSections)
{
    COtherSection other(GetHub(), scheduleFile);
    other.Open();
    ASSERT_TRUE(other.IsOpen());
    CDiagData4810 data(GetHub(), unit, nullptr);
    EXPECT_TRUE(data.IsOpen());
    EXPECT_TRUE(Service(data).IsValid());
}

}  // namespace VESTRA_TEST_FILE
