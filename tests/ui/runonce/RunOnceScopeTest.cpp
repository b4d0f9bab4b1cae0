/*
 * Exercises a counted run-once scope inside a temporary folder: the first enter writes an
 * autostart entry, the matching last leave deletes it, and destroying the scope resets the count
 * but leaves the entry on disk. The fixture redirects the process-wide program and autostart
 * folders before a test and sets them back afterwards. The tests call the scope's free functions
 * and check two things side by side, the count through IsInRunOnceScope and the entry as a file.
 * The last test swaps in another logger whose UI records the question asked on closing.
 */
#include "ui/runonce/RunOnceScope.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "platform/RunOnce.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RunOnceScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next call replaces it, since TearDown rebuilds both folders from
        // this value.
        m_savedFolder = platform::ProgramFolder();
        platform::SetProgramFolder(folder / "Vestra 4850", "vestra");
        platform::SetAutostartFolder(folder / "autostart");
        // The count belongs to the process, not to the fixture, so an enter left from an earlier
        // test would make the first enter here count as the second.
        DestroyRunOnceScope();
    }
    void TearDown() override {
        DestroyRunOnceScope();
        platform::SetAutostartFolder(m_savedFolder / "autostart");
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }
    bool Registered() const { return std::filesystem::exists(folder / "autostart" / "vestra.desktop"); }

    TempFolder folder;
    std::filesystem::path m_savedFolder;
};

TEST_F(RunOnceScopeTest, TheFirstOperationRegistersAndTheLastRemoves) {
    EXPECT_FALSE(IsInRunOnceScope());
    EnterRunOnceScope();
    EXPECT_TRUE(IsInRunOnceScope());
    ASSERT_TRUE(Registered());
    // The entry starts this executable, its path quoted for the blank in it.
    const std::string entry = ReadAll(folder / "autostart" / "vestra.desktop");
    EXPECT_NE(entry.find("\nExec=\"" + (folder / "Vestra 4850" / "vestra").string() + "\"\n"), std::string::npos)
        << entry;

    // The count runs 1, 2, 1, 0 here: the inner leave keeps the entry, and the leave that reaches
    // 0 deletes it.
    EnterRunOnceScope();
    LeaveRunOnceScope();
    EXPECT_TRUE(IsInRunOnceScope());
    EXPECT_TRUE(Registered());
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
    EXPECT_FALSE(Registered());
}

TEST_F(RunOnceScopeTest, AnUnmatchedLeaveChangesNothing) {
    // An entry left by someone else is not touched by a leave without an enter.
    ASSERT_TRUE(platform::WriteRunOnceEntry("vestra", {"/opt/vestra"}));
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
    EXPECT_TRUE(Registered());
    // And the count did not go below zero: one enter is one operation.
    EnterRunOnceScope();
    EXPECT_TRUE(IsInRunOnceScope());
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(RunOnceScopeTest, AFailedRegistrationStillCountsTheOperation) {
    // A regular file now has the path that is used as the autostart folder, so no entry can be
    // created beneath it.
    std::ofstream(folder / "blocked") << "x";
    platform::SetAutostartFolder(folder / "blocked");
    EnterRunOnceScope();
    EXPECT_TRUE(IsInRunOnceScope());
    LeaveRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(RunOnceScopeTest, DestroyingTheScopeForgetsTheCountButKeepsTheRegistration) {
    EnterRunOnceScope();
    EnterRunOnceScope();
    DestroyRunOnceScope();
    EXPECT_FALSE(IsInRunOnceScope());
    // A program ended in the middle of an operation comes back at the next logon...
    EXPECT_TRUE(Registered());
    // ...where its start clears the registration.
    ClearRunOnceRegistration();
    EXPECT_FALSE(Registered());
}

TEST_F(RunOnceScopeTest, ClosingWhileOperationsRunAsksFirst) {
    const auto savedLogger = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, record)));

    // With a count of 0 closing is allowed at once and no question is recorded.
    EXPECT_TRUE(MayCloseInRunOnceScope());
    EXPECT_TRUE(record->shown.empty());

    EnterRunOnceScope();
    // The answer has to be in place before the call, because the question is asked and answered
    // within it.
    record->answer = CLogMessage::No;
    EXPECT_FALSE(MayCloseInRunOnceScope());
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].text, CStr(kRunOnceCloseQuestionId).ToUtf8());
    EXPECT_FALSE(record->shown[0].text.empty());
    // Yes may end the operation: Enter answers No.
    EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
    record->answer = CLogMessage::Yes;
    EXPECT_TRUE(MayCloseInRunOnceScope(1988));
    LeaveRunOnceScope();

    CLogger::Replace(savedLogger);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
