// A cut of the message log interrupted between its two steps (the archive's append and
// the log's rewrite), by a crash or by a copy that cannot be written, never reads as
// tampering: the next start rolls the append back or finishes the cut, and every line
// stands once in archive and log.
#include "core/log/AuditCut.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "tests/core/log/AuditTrailReading.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace NAuditTrail;
using audit_trail_test::TrailLines;

namespace {

// 2023-03-07 14:05:09 UTC.
constexpr std::int64_t kFixedTime = 1678197909;
// 446 bytes a line (222 characters and the feed): 1,200 lines make 535,202 bytes with
// the mark, over the default limit and its slack, so opening the log cuts it.
constexpr int kLines = 1200;
constexpr std::size_t kWidth = 200;

std::u16string Numbered(int i)
{
    std::string text = "03/07/23 02:05:09 PM  line " + std::to_string(1000000 + i).substr(1);
    text.resize(kWidth + 22, '.');
    return std::u16string(text.begin(), text.end());
}

EState CheckState(const fs::path& log) { return audit_trail_test::Check(log).state; }

class AuditCutTest : public ::testing::Test {
protected:
    ~AuditCutTest() override { SetCutStepObserver(nullptr); }

    // A chained log of kLines lines written under a limit it does not reach.
    void WriteLongLog()
    {
        CLogger logger;
        logger.SetTimeSource([] { return kFixedTime; });
        ASSERT_TRUE(logger.AttachUI(std::make_unique<FakeLogUI>(m_log, 4000000, m_record)));
        for (int i = 0; i < kLines; ++i) {
            const std::u16string line = Numbered(i).substr(22);
            logger.WriteLine(CStr(line));
        }
        ASSERT_GT(fs::file_size(m_log), kDefaultLogLimit + CLogger::kTrimSlack);
        ASSERT_FALSE(fs::exists(ArchivePath(m_log)));
    }

    // Opens the log as the program does at its start (which cuts it).
    bool Start()
    {
        CLogger logger;
        logger.SetTimeSource([] { return kFixedTime; });
        return logger.AttachUI(std::make_unique<FakeLogUI>(m_log, kDefaultLogLimit, m_record));
    }

    void ExpectEveryLineOnceAndVerified()
    {
        const auto lines = TrailLines(m_log);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
        for (int i = 0; i < kLines; ++i)
            ASSERT_EQ(lines[i], Numbered(i)) << i;
        EXPECT_EQ(CheckState(m_log), EState::kVerified);
        EXPECT_FALSE(fs::exists(CutMarkerPath(m_log)));
    }

    UtcTimeZone m_utc;
    TempFolder m_folder;
    fs::path m_log = m_folder / "vestra.LOG";
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
};

void EndAfterArchiving(ECutStep step)
{
    if (step == ECutStep::Archived)
        ::_exit(0);
}

void EndAfterRewriting(ECutStep step)
{
    if (step == ECutStep::Rewritten)
        ::_exit(0);
}

TEST_F(AuditCutTest, ACrashAfterTheArchivesAppendIsRolledBackAtTheNextStart)
{
    WriteLongLog();
    const std::string crashed = RunInChildProcess([this] {
        SetCutStepObserver(EndAfterArchiving);
        Start();
        return std::string("the cut did not reach the crash point");
    });
    ASSERT_EQ(crashed, "");
    // What the crash left: the cut lines in the archive and still in the log.
    ASSERT_TRUE(fs::exists(CutMarkerPath(m_log)));
    ASSERT_GT(TrailLines(m_log).size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(CheckState(m_log), EState::kChanged) << "as it would read without the marker";

    ASSERT_TRUE(Start());
    ExpectEveryLineOnceAndVerified();
    EXPECT_LT(fs::file_size(m_log), kDefaultLogLimit + CLogger::kTrimSlack) << "cut again";
}

TEST_F(AuditCutTest, ACrashAfterTheRewriteIsFinishedAtTheNextStart)
{
    WriteLongLog();
    const std::string crashed = RunInChildProcess([this] {
        SetCutStepObserver(EndAfterRewriting);
        Start();
        return std::string("the cut did not reach the crash point");
    });
    ASSERT_EQ(crashed, "");
    ASSERT_TRUE(fs::exists(CutMarkerPath(m_log)));
    const std::string archive = [this] {
        const std::u16string text = ReadUtf16File(ArchivePath(m_log));
        return std::string(text.begin(), text.end());
    }();

    ASSERT_TRUE(Start());
    ExpectEveryLineOnceAndVerified();
    const std::u16string after = ReadUtf16File(ArchivePath(m_log));
    EXPECT_EQ(std::string(after.begin(), after.end()), archive) << "the finished cut stays";
}

// The copy cannot be written (the file-size limit lets the archive's append through but
// not the rewritten log): the archive gives the lines back and the log keeps them.
TEST_F(AuditCutTest, ACopyThatCannotBeWrittenGivesTheArchivedLinesBack)
{
    WriteLongLog();
    const std::string result = RunInChildProcess(
        [this]() -> std::string {
            if (!Start())
                return "the log did not open";
            if (fs::exists(ArchivePath(m_log)))
                return "the archive kept the lines";
            if (TrailLines(m_log).size() != static_cast<std::size_t>(kLines))
                return "lines lost or doubled";
            if (CheckState(m_log) != EState::kVerified)
                return "the trail does not verify";
            if (fs::exists(CutMarkerPath(m_log)))
                return "the marker stayed";
            return "";
        },
        false, 300000);
    EXPECT_EQ(result, "");
}

TEST(AuditCutMarkerTest, TheMarkerTextReadsBackAndAnythingElseIsRefused)
{
    SCutMarker marker;
    marker.archiveBytes = 1234;
    marker.logBytes = 535202;
    marker.seal.base = 2;
    marker.seal.lines = 1202;
    marker.seal.digest[0] = 0xab;
    marker.seal.archivedLines = 7;
    const std::string text = CutMarkerText(marker);
    EXPECT_EQ(text.substr(0, 31), "vestra audit cut 1\n1234 535202\n");
    const auto back = ParseCutMarker(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->archiveBytes, 1234u);
    EXPECT_EQ(back->logBytes, 535202u);
    EXPECT_EQ(SealText(back->seal), SealText(marker.seal));
    for (const std::string& bad : {std::string(), text.substr(0, 30), "vestra audit cut 1\n12x4 5\n" + SealText(marker.seal),
                                   "vestra audit cut 2\n1 2\n" + SealText(marker.seal), text.substr(0, text.size() - 1)})
        EXPECT_FALSE(ParseCutMarker(bad)) << bad;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
