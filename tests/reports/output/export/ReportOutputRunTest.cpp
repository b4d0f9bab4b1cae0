// The report files of one run of a command: two sources never share one.
#include <gtest/gtest.h>

#include <string>

#include "core/files/FileSpec.h"
#include "reports/output/export/ReportOutputRun.h"

namespace VESTRA_TEST_FILE {

std::string Claimed(const char16_t* file, const char16_t* source)
{
    return ClaimReportOutputFile(CFileSpec(CStr(file)), CFileSpec(CStr(source))).GetFullPath().ToUtf8();
}

// In the order of the run: the file each source's report goes to.
TEST(ReportOutputRun, ASourceWhoseFileIsTakenGetsTheFirstFreeNumberedName)
{
    const CReportOutputRun run;
    const struct {
        const char16_t* file;
        const char16_t* source;
        const char* expected;
    } cases[] = {
        {u"/out/A 1.5.TXT", u"/data/A 1.5.SMP", "/out/A 1.5.TXT"},
        {u"/out/A 1.6.TXT", u"/data/A 1.6.SMP", "/out/A 1.6.TXT"},
        // A sample of the same name in another folder, and a third.
        {u"/out/A 1.5.TXT", u"/old/A 1.5.SMP", "/out/A 1.5 (2).TXT"},
        {u"/out/A 1.5.TXT", u"/new/A 1.5.SMP", "/out/A 1.5 (3).TXT"},
        // Names compare without regard to case: "a 1.5 (2).txt" is taken as well.
        {u"/out/a 1.5.txt", u"/data/a 1.5.smp", "/out/a 1.5 (4).txt"},
        // A source met again keeps the file it had.
        {u"/out/A 1.5.TXT", u"/old/A 1.5.SMP", "/out/A 1.5 (2).TXT"},
        {u"/out/A 1.5.TXT", u"/data/A 1.5.SMP", "/out/A 1.5.TXT"},
        // Another type of file of the same stem is another file.
        {u"/out/A 1.5.PDF", u"/old/A 1.5.SMP", "/out/A 1.5.PDF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Claimed(c.file, c.source), c.expected) << CStr(c.source).ToUtf8();
}

TEST(ReportOutputRun, OutsideARunEveryFileIsItsOwnAndARunInsideARunJoinsIt)
{
    EXPECT_EQ(CReportOutputRun::Current(), nullptr);
    EXPECT_EQ(Claimed(u"/out/X.TXT", u"/a/X.SMP"), "/out/X.TXT");
    EXPECT_EQ(Claimed(u"/out/X.TXT", u"/b/X.SMP"), "/out/X.TXT");
    {
        const CReportOutputRun outer;
        EXPECT_EQ(Claimed(u"/out/X.TXT", u"/a/X.SMP"), "/out/X.TXT");
        {
            const CReportOutputRun inner;
            EXPECT_EQ(CReportOutputRun::Current(), &outer);
            EXPECT_EQ(Claimed(u"/out/X.TXT", u"/b/X.SMP"), "/out/X (2).TXT");
        }
        EXPECT_EQ(CReportOutputRun::Current(), &outer);
        EXPECT_EQ(Claimed(u"/out/X.TXT", u"/c/X.SMP"), "/out/X (3).TXT");
    }
    EXPECT_EQ(CReportOutputRun::Current(), nullptr);
    // A new run starts afresh: the same choice maps to the same files.
    const CReportOutputRun again;
    EXPECT_EQ(Claimed(u"/out/X.TXT", u"/b/X.SMP"), "/out/X.TXT");
}

}  // namespace VESTRA_TEST_FILE
