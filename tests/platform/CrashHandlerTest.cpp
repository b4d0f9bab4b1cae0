/*
 * Makes child processes crash in real ways and checks what CCrashHandler leaves behind. RunChild
 * forks, points the program folder at a temporary one, installs the process handlers and then the
 * thread handlers, and runs the failing body. The parent waits and then judges the exit status,
 * the dump in the Log folder and the text caught from standard error. Before a test calls
 * TakeLeftDump it sets the program folder in the parent too, because the child's setting ended
 * with the child.
 */
#include "platform/CrashHandler.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace fs = std::filesystem;

// A base whose constructor calls its pure operation, through a pointer the compiler
// cannot see through. Outside the unnamed namespace, so the compiler cannot know every
// class that overrides the operation and resolve the call statically.
namespace crash_test {
struct PureBase;
void CallRun(PureBase* object);
inline void (*volatile g_callRun)(PureBase*) = &CallRun;
inline volatile int g_runs = 0;
struct PureBase {
    // While this constructor runs, the object is still a PureBase and the override in PureDerived
    // is not yet in effect. The call therefore lands on the pure operation, which ends in
    // std::terminate.
    PureBase() { g_callRun(this); }
    virtual ~PureBase() = default;
    virtual void Run() = 0;
};
void CallRun(PureBase* object) { object->Run(); }
struct PureDerived : PureBase {
    void Run() override { g_runs = g_runs + 1; }
};
}  // namespace crash_test

namespace VESTRA_TEST_FILE {

namespace {

void PureVirtualCall() {
    // The process ends while this object is being constructed, so the call below it is not
    // reached.
    crash_test::PureDerived object;
    object.Run();
}


// The failures, each ending the child process.

void* volatile g_allocation = nullptr;  // keeps results the compiler would otherwise drop

// The faults are meant to reach the signal handlers: the undefined-behaviour checks of a
// sanitizer build must not stop them first.
#define REAL_FAULT __attribute__((no_sanitize("undefined")))

REAL_FAULT void NullWrite() {
    // The pointer itself is volatile, so the compiler has to read it at run time and cannot reason
    // from a known null.
    volatile int* volatile target = nullptr;
    *target = 1;
}

void Abort() { std::abort(); }

void UncaughtException() { throw std::runtime_error("boom"); }

#if !defined(__SANITIZE_ADDRESS__)
// Half of the largest size, 2^63 - 1 with 64 bits, is more than any allocation can get. Volatile
// hides the value from the compiler.
volatile std::size_t g_hugeSize = std::numeric_limits<std::size_t>::max() / 2;
void FailedAllocation() { g_allocation = ::operator new(g_hugeSize); }
#endif

volatile int g_depthLimit = 0;  // 0: no limit; keeps the recursion from looking endless
// The volatile frame makes each call use more than 1 KiB of stack. The addition after the inner
// call keeps it from becoming a tail call, which would reuse the frame and never run out.
int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (g_depthLimit > 0 && depth > g_depthLimit) return 0;
    return Recurse(depth + 1) + frame[0];
}
void StackOverflow() { (void)Recurse(0); }

#if defined(__x86_64__)
volatile int g_zero = 0;
// Reading g_zero at run time and storing the quotient in a volatile keeps the division in the
// code.
REAL_FAULT void DivideByZero() { g_allocation = reinterpret_cast<void*>(static_cast<std::intptr_t>(10 / g_zero)); }
#endif

// An exception escaping here ends in std::terminate, never in the test framework's catch.
void RunBody(void (*body)()) noexcept { body(); }

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// status is the raw value from waitpid, to be taken apart with WIFEXITED and its relatives, and it
// has meaning only when ended is true. A failed fork also leaves ended false.
struct ChildEnd {
    bool ended = false;  // false: killed after the time limit
    int status = 0;
};

class CrashHandlerTest : public ::testing::Test {
protected:
    // The program folder belongs to the whole process, so a changed one would carry over into
    // later tests.
    void TearDown() override { platform::SetProgramFolder(m_savedFolder, "vestra"); }

    // Runs body in a child process that prepares itself (setup), installs the crash
    // handler over the test's program folder and then runs body; its standard error
    // goes to a file. Waits at most 30 seconds.
    ChildEnd RunChild(void (*body)(), const std::function<void()>& setup = {}) {
        // The child is a copy of the test process, so its handlers, folder setting and crash do
        // not touch the parent.
        pid_t pid = ::fork();
        if (pid == 0) {
            int err = ::open(StandardErrorFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) ::dup2(err, STDERR_FILENO);
            ::unsetenv("ORX_MINI_DUMP_TYPE");
            platform::SetProgramFolder(m_folder.Path(), "vestra");
            // setup comes before the handlers are installed, so the variables, limits and hooks it
            // sets are already in force then. It also follows the unsetenv above, so a dump type
            // it chooses stands.
            if (setup) setup();
            CCrashHandler handler;
            handler.InstallProcessHandlers();
            handler.InstallThreadHandlers();
            // A body that returns leads to exit code 99, which tells it apart from a handled crash
            // with code 1. _exit skips destructors and the test framework's own exit work.
            RunBody(body);
            ::_exit(99);
        }
        ChildEnd end;
        if (pid < 0) return end;
        int status = 0;
        // Polling with WNOHANG allows a time limit. After it the child is killed and waited for
        // once more, so that no zombie process remains.
        if (WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(30))) {
            end.ended = true;
            end.status = status;
            return end;
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return end;
    }

    fs::path LogFolder() const { return m_folder / "Log"; }
    fs::path StandardErrorFile() const { return m_folder / "stderr.txt"; }

    std::vector<fs::path> Dumps() const {
        std::vector<fs::path> dumps;
        // With an error code the walk is simply empty when Log is missing or is not a folder,
        // where the other form would throw.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(LogFolder(), ec)) {
            if (entry.path().extension() == ".dmp") dumps.push_back(entry.path());
        }
        return dumps;
    }

    // The one dump the child left, checked for what every dump holds; empty on failure.
    std::string TheDump() {
        std::vector<fs::path> dumps = Dumps();
        EXPECT_EQ(dumps.size(), 1u);
        // EXPECT_EQ records a failure but goes on, so the count is tested again before dumps[0] is
        // used.
        if (dumps.size() != 1) return {};
        // A fitting name is log_14.05_March-07-2023.dmp. The month may be any text without a
        // hyphen or slash, as its name depends on the locale.
        EXPECT_TRUE(std::regex_match(dumps[0].filename().string(),
                                     std::regex(R"(log_\d\d\.\d\d_[^-/]+-\d\d-\d{4}\.dmp)")))
            << dumps[0];
        std::string dump = ReadText(dumps[0]);
        // rfind from position 0 can match only at the very start, so this checks the first line.
        EXPECT_EQ(dump.rfind(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT " crash dump\n", 0), 0u) << dump;
        EXPECT_TRUE(Contains(dump, "\nRegisters")) << dump;
        // At least three lines in a row, each ending in a bracketed hexadecimal address, must
        // follow the heading.
        EXPECT_TRUE(std::regex_search(dump, std::regex(R"(\nBacktrace:\n(.*\[0x[0-9a-f]+\]\n){3,})"))) << dump;
        EXPECT_TRUE(dump.ends_with("\nEnd of dump\n")) << dump;
        EXPECT_TRUE(Contains(ReadText(StandardErrorFile()), "crash dump written to " + dumps[0].string()));
        return dump;
    }

    TempFolder m_folder;
    // Set when the fixture is built, before a test body can change the program folder.
    fs::path m_savedFolder = platform::ProgramFolder();
};

// A failed ASSERT leaves only this function, so the calling test goes on. The order matters,
// because WEXITSTATUS has meaning only after WIFEXITED has held.
void ExpectExitCodeOne(const ChildEnd& end) {
    ASSERT_TRUE(end.ended) << "the crashed child did not end";
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << (WIFSIGNALED(end.status) ? WTERMSIG(end.status) : 0);
    EXPECT_EQ(WEXITSTATUS(end.status), 1);
}

struct CrashCase {
    const char* name;
    void (*body)();
    std::vector<std::string> dumpHolds;
    // A null pointer becomes an empty std::function in RunChild, which then skips the call.
    void (*setup)() = nullptr;
};

// A stack of bounded size even where the shell allows an unlimited one.
void LimitStack() {
    // 8 << 20 is 8 MiB, so Recurse with its frames of over 1 KiB overflows before 8192 calls.
    rlimit limit{8 << 20, 8 << 20};
    ::setrlimit(RLIMIT_STACK, &limit);
}

class CrashCaseTest : public CrashHandlerTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashCaseTest, WritesADumpAndEndsWithExitCodeOne) {
    ExpectExitCodeOne(RunChild(GetParam().body, GetParam().setup));
    std::string dump = TheDump();
    for (const std::string& part : GetParam().dumpHolds) EXPECT_TRUE(Contains(dump, part)) << part << "\n" << dump;
}

// St13runtime_error is the mangled type name: St stands for std, and 13 is the length of
// runtime_error.
const CrashCase kCrashCases[] = {
    {"NullWrite", &NullWrite,
     {"Reason: signal 11 (SIGSEGV), code 1 SEGV_MAPERR", "Faulting address: 0x0000000000000000"}},
    {"StackOverflow", &StackOverflow, {"Reason: signal 11 (SIGSEGV)"}, &LimitStack},
    // The C library's exported names are symbolised in any build.
    {"Abort", &Abort, {"Reason: signal 6 (SIGABRT), code -6 SI_TKILL", "(abort+0x"}},
    {"UncaughtException", &UncaughtException,
     {"Reason: std::terminate with an uncaught exception of type St13runtime_error: boom",
      "Registers (where the handler was called)"}},
    {"PureVirtualCall", &PureVirtualCall, {"Reason: std::terminate without an exception"}},
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's operator new reports a failed allocation itself and never calls
    // the new handler.
    {"FailedAllocation", &FailedAllocation, {"Reason: a failed memory allocation"}},
#endif
#if defined(__x86_64__)
    {"DivideByZero", &DivideByZero, {"Reason: signal 8 (SIGFPE), code 1 FPE_INTDIV"}},
#endif
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Failures, CrashCaseTest, ::testing::ValuesIn(kCrashCases),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

TEST_F(CrashHandlerTest, DefaultDumpTypeAddsMemoryMapAndStack) {
    // RunChild clears ORX_MINI_DUMP_TYPE first, so a value from the calling shell cannot change
    // this result.
    ExpectExitCodeOne(RunChild(&NullWrite));
    std::string dump = TheDump();
    EXPECT_TRUE(Contains(dump, "Dump type: MiniDumpWithFullMemory (2)"));
    EXPECT_TRUE(Contains(dump, "\nMemory map:\n"));
    EXPECT_TRUE(Contains(dump, "\nStack memory from 0x"));
}

TEST_F(CrashHandlerTest, NormalDumpTypeWritesOnlyTheEssentials) {
    ExpectExitCodeOne(RunChild(&NullWrite, [] { ::setenv("ORX_MINI_DUMP_TYPE", "MiniDumpNormal", 1); }));
    std::string dump = TheDump();
    EXPECT_TRUE(Contains(dump, "Dump type: MiniDumpNormal (0)"));
    EXPECT_FALSE(Contains(dump, "Memory map:"));
    EXPECT_FALSE(Contains(dump, "Stack memory"));
}

TEST_F(CrashHandlerTest, OtherCaseOfANameGivesTheFullDump) {
    ExpectExitCodeOne(RunChild(&NullWrite, [] { ::setenv("ORX_MINI_DUMP_TYPE", "minidumpnormal", 1); }));
    EXPECT_TRUE(Contains(TheDump(), "Dump type: MiniDumpWithFullMemory (2)"));
}

TEST_F(CrashHandlerTest, LogFolderIsMadeWhenInstalled) {
    // The empty body returns at once, so the folder found below comes from installing the
    // handlers, not from a crash.
    ChildEnd end = RunChild([] {});
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(WEXITSTATUS(end.status), 99);
    EXPECT_TRUE(fs::is_directory(LogFolder()));
    EXPECT_TRUE(Dumps().empty());
    platform::SetProgramFolder(m_folder.Path(), "vestra");
    EXPECT_FALSE(CCrashHandler::TakeLeftDump().has_value());
}

TEST_F(CrashHandlerTest, NextStartFindsTheLeftDumpOnce) {
    ExpectExitCodeOne(RunChild(&Abort));
    std::vector<fs::path> dumps = Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    platform::SetProgramFolder(m_folder.Path(), "vestra");
    auto left = CCrashHandler::TakeLeftDump();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->file, dumps[0]);
    EXPECT_EQ(left->status, CCrashHandler::DumpStatus::Written);
    // The first call uses up the record of the crash, so one crash is not reported at two starts.
    EXPECT_FALSE(CCrashHandler::TakeLeftDump().has_value());
}

void CrashWhileWriting() { NullWrite(); }

TEST_F(CrashHandlerTest, FailureWhileWritingEndsWithoutHanging) {
    // The hook causes a SIGSEGV while the dump for SIGABRT is being written. The handler must
    // notice that it is already at work and end; a hang would run into RunChild's time limit.
    ExpectExitCodeOne(RunChild(&Abort, [] { CCrashHandler::SetWritingHookForTest(&CrashWhileWriting); }));
    EXPECT_TRUE(Contains(ReadText(StandardErrorFile()), "a second fatal error while writing the crash dump"));
    platform::SetProgramFolder(m_folder.Path(), "vestra");
    auto left = CCrashHandler::TakeLeftDump();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->status, CCrashHandler::DumpStatus::Incomplete);
}

TEST_F(CrashHandlerTest, UnwritableLogFolderStillEndsTheProcess) {
    // A plain file named Log blocks the folder even for root, whom folder permissions would not
    // stop.
    std::ofstream(LogFolder()) << "a file where the folder belongs";
    ExpectExitCodeOne(RunChild(&NullWrite));
    EXPECT_TRUE(Contains(ReadText(StandardErrorFile()), "no crash dump could be created at "));
    platform::SetProgramFolder(m_folder.Path(), "vestra");
    EXPECT_FALSE(CCrashHandler::TakeLeftDump().has_value());
}

TEST_F(CrashHandlerTest, DumpCutShortIsReportedIncomplete) {
    ExpectExitCodeOne(RunChild(&NullWrite, [] {
        // Files may grow to 400 bytes: the note fits, the dump does not.
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process, so the handler still reaches its own exit with code 1.
        rlimit limit{400, 400};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }));
    platform::SetProgramFolder(m_folder.Path(), "vestra");
    auto left = CCrashHandler::TakeLeftDump();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->status, CCrashHandler::DumpStatus::Incomplete);
    EXPECT_EQ(left->file.parent_path(), LogFolder());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
