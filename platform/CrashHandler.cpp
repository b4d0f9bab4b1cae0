/*
 * Turns a fatal signal, std::terminate or a failed operator new into a text dump, a short note
 * about it and exit code 1. Prepare fills a static record in ordinary context, because the later
 * code may run inside a signal handler, where most library calls are off limits. Each entry point
 * claims the crash through EnterCrash, builds a CrashReason and hands it to WriteDumpAndExit,
 * which doesn't return. WriteDump writes the sections in turn, and TakeLeftDump reads the note at
 * a later start. The static buffers rely on a single thread getting past EnterCrash.
 */
#include "platform/CrashHandler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <typeinfo>

#include "platform/CrashDumpText.h"
#include "platform/DescriptorWrite.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"

namespace fs = std::filesystem;
using platform::crash::FixedText;
using platform::crash::TextBuffer;
using platform::WriteAll;

namespace {

constexpr const char* kNoteName = "last-crash.txt";
// WriteNote and TakeLeftDump share these words. If one is changed, a note left by an earlier build
// is read as incomplete.
constexpr const char* kNoteWritten = "written";
constexpr const char* kNoteNotCreated = "not-created";
constexpr const char* kNoteIncomplete = "incomplete";

// Enough for the unwinder and the formatting, with a stack overflow's guard page hit.
constexpr std::size_t kAltStackSize = 256 * 1024;
// A dump that takes longer than this (a lock held by the crashed code) ends the process.
constexpr unsigned kWritingTimeLimitSeconds = 10;
// In a deeper call chain the outermost frames are the ones left out.
constexpr int kMaxFrames = 64;
constexpr std::size_t kStackBytes = 8 * 1024;

// Everything the handlers need, prepared when they are installed.
struct Prepared {
    // Set last by Prepare, and only if both paths fit. While it is false, WriteDumpAndExit skips
    // both the dump and the note.
    bool ready = false;
    char logFolder[PATH_MAX] = {};  // ends with '/'
    char notePath[PATH_MAX] = {};
    int dumpType = platform::crash::kMiniDumpWithFullMemory;
    platform::crash::LocalTimeTable times;
    platform::crash::MonthNames months;
};

// Built on first use, so it doesn't depend on the order of static initialisers. Prepare runs
// before a handler is installed, so the construction doesn't happen inside a signal handler.
Prepared& CrashState() {
    static Prepared prepared;
    return prepared;
}

// An atomic that takes a lock could deadlock when a signal interrupts the thread holding it, so
// the build stops where pid_t isn't lock-free.
static_assert(std::atomic<pid_t>::is_always_lock_free);
// 0 means that no thread has crashed yet; no thread id equals it. Once claimed, it isn't reset,
// since the process is about to end.
std::atomic<pid_t> g_crashingThread{0};
std::atomic<void (*)()> g_writingHook{nullptr};

// Why the process ends: a signal with its information and context, or a text.
struct CrashReason {
    // 0 marks a reason given by text instead of a signal; WriteReason and WriteRegisters branch on
    // it.
    int signal = 0;
    const siginfo_t* info = nullptr;
    const ucontext_t* context = nullptr;
    const char* text = nullptr;
};

pid_t ThreadId() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

void TellStandardError(std::string_view text) { (void)WriteAll(STDERR_FILENO, text); }

extern "C" void OnWritingTimeLimit(int) {
    TellStandardError(VESTRA_PRODUCT_NAME ": writing the crash dump took too long\n");
    ::_exit(1);
}

// Only one thread writes a dump. The same thread failing again while writing ends the
// process at once; another thread failing meanwhile waits for the first to end it.
void EnterCrash() {
    pid_t self = ThreadId();
    pid_t expected = 0;
    // The exchange picks the owner in one step. When it fails, expected holds the id already
    // stored, so comparing it with self tells a nested failure from one in another thread.
    if (!g_crashingThread.compare_exchange_strong(expected, self)) {
        if (expected == self) {
            TellStandardError(VESTRA_PRODUCT_NAME ": a second fatal error while writing the crash dump\n");
            ::_exit(1);
        }
        // 200 pauses of 100 ms make about 20 seconds, twice the writer's limit of 10, so the
        // writing thread normally ends the process first. Returning instead would let this thread
        // into the static buffers the writer is using.
        for (unsigned i = 0; i < 2 * kWritingTimeLimitSeconds * 10; ++i) {
            timespec pause{0, 100 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
        ::_exit(1);
    }
    // A dump stuck on a lock of the crashed code must not keep the process alive.
    struct sigaction onAlarm {};
    // The handler is set before the alarm is armed, because the default action of SIGALRM would
    // kill the process without the message and without exit code 1.
    onAlarm.sa_handler = &OnWritingTimeLimit;
    ::sigemptyset(&onAlarm.sa_mask);
    ::sigaction(SIGALRM, &onAlarm, nullptr);
    // The crashed thread may have SIGALRM blocked, and so may the others. Unblocking it here
    // leaves at least one thread that can take it.
    sigset_t alarmOnly;
    ::sigemptyset(&alarmOnly);
    ::sigaddset(&alarmOnly, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    ::alarm(kWritingTimeLimitSeconds);
}

// Remembers whether a write has failed, so the section writers needn't check each call and later
// sections are still tried. It doesn't own the descriptor: WriteDump opens and closes it.
class DumpFile {
public:
    explicit DumpFile(int fd) : m_fd(fd) {}
    void Write(std::string_view text) {
        if (!WriteAll(m_fd, text)) m_failed = true;
    }
    int Fd() const { return m_fd; }
    bool Failed() const { return m_failed; }

private:
    int m_fd;
    bool m_failed = false;
};

void WriteReason(DumpFile& file, const CrashReason& reason) {
    TextBuffer<1536> line;
    if (reason.signal == 0) {
        line.Add("Reason: ").Add(reason.text ? reason.text : "unknown").Add("\n");
        file.Write(line.View());
        return;
    }
    const char* name = platform::crash::SignalName(reason.signal);
    line.Add("Reason: signal ").AddDecimal(reason.signal).Add(" (").Add(name ? name : "?").Add(")");
    if (reason.info) {
        const char* code = platform::crash::SignalCodeName(reason.signal, reason.info->si_code);
        line.Add(", code ").AddDecimal(reason.info->si_code);
        if (code) line.Add(" ").Add(code);
    }
    line.Add("\n");
    // A positive si_code means the kernel raised the signal, so si_addr is the field to show.
    // Otherwise a process sent it and si_pid names the sender; abort ends up here, as it raises
    // SIGABRT in its own process.
    if (reason.info && reason.info->si_code > 0) {
        line.Add("Faulting address: 0x").AddHex(reinterpret_cast<std::uintptr_t>(reason.info->si_addr), 16).Add("\n");
    } else if (reason.info) {
        line.Add("Sent by process ").AddDecimal(reason.info->si_pid).Add("\n");
    }
    file.Write(line.View());
}

void AddRegister(FixedText& line, const char* name, std::uint64_t value) {
    line.Add(name).Add(" 0x").AddHex(value, 16).Add("  ");
}

// Returns 0 on a processor without a case here, which WriteStackMemory takes as having no stack to
// show.
std::uintptr_t StackPointer(const ucontext_t* context) {
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.sp);
#else
    return 0;
#endif
}

void WriteRegisters(DumpFile& file, const CrashReason& reason) {
    file.Write(reason.signal != 0 ? "\nRegisters:\n" : "\nRegisters (where the handler was called):\n");
    const ucontext_t* context = reason.context;
    if (context == nullptr) {
        file.Write("not available\n");
        return;
    }
    TextBuffer<512> line;
#if defined(__x86_64__)
    const greg_t* r = context->uc_mcontext.gregs;
    struct Named {
        const char* name;
        int index;
    };
    static constexpr Named kRows[][4] = {
        {{"RIP", REG_RIP}, {"RSP", REG_RSP}, {"RBP", REG_RBP}, {"EFL", REG_EFL}},
        {{"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX}, {"RDX", REG_RDX}},
        {{"RSI", REG_RSI}, {"RDI", REG_RDI}, {"R8 ", REG_R8}, {"R9 ", REG_R9}},
        {{"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13}},
        {{"R14", REG_R14}, {"R15", REG_R15}, {"ERR", REG_ERR}, {"TRP", REG_TRAPNO}},
    };
    for (const auto& row : kRows) {
        line.Clear();
        for (const Named& reg : row) AddRegister(line, reg.name, static_cast<std::uint64_t>(r[reg.index]));
        line.Add("\n");
        file.Write(line.View());
    }
#elif defined(__aarch64__)
    const auto& m = context->uc_mcontext;
    line.Clear();
    AddRegister(line, "PC", m.pc);
    AddRegister(line, "SP", m.sp);
    AddRegister(line, "PSTATE", m.pstate);
    line.Add("\n");
    file.Write(line.View());
    // There are 31 general registers, four to a row: i runs 0, 4 and so on to 28, and the second
    // bound on j ends the last row at X30.
    for (int i = 0; i < 31; i += 4) {
        line.Clear();
        for (int j = i; j < i + 4 && j < 31; ++j) {
            TextBuffer<8> name;
            name.Add("X").AddDecimal(j);
            AddRegister(line, name.c_str(), m.regs[j]);
        }
        line.Add("\n");
        file.Write(line.View());
    }
#else
    file.Write("not available on this processor\n");
#endif
}

void WriteBacktrace(DumpFile& file) {
    file.Write("\nBacktrace:\n");
    void* frames[kMaxFrames];
    // backtrace_symbols_fd writes straight to the descriptor. Unlike backtrace_symbols it doesn't
    // call malloc, which could hang on a heap lock held by the crashed code.
    int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, file.Fd());
}

void WriteMemoryMap(DumpFile& file) {
    file.Write("\nMemory map:\n");
    int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        file.Write("not available\n");
        return;
    }
    char chunk[4096];
    // The size of the map isn't known beforehand, so it is copied in pieces of up to 4096 bytes
    // until read returns 0.
    for (;;) {
        ssize_t n = ::read(maps, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        file.Write({chunk, static_cast<std::size_t>(n)});
    }
    ::close(maps);
}

// The bytes above the stack pointer, read through the kernel so that an unmapped page
// ends the reading instead of faulting again.
void WriteStackMemory(DumpFile& file, const CrashReason& reason) {
    // Without a context or a known stack pointer the whole section is left out, heading included.
    std::uintptr_t sp = reason.context ? StackPointer(reason.context) : 0;
    if (sp == 0) return;
    // Static, to keep 8 KB off the stack the handler runs on.
    static unsigned char bytes[kStackBytes];
    iovec local{bytes, sizeof bytes};
    iovec remote{reinterpret_cast<void*>(sp), sizeof bytes};
    ssize_t got = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    TextBuffer<128> line;
    line.Add("\nStack memory from 0x").AddHex(sp, 16).Add(":\n");
    file.Write(line.View());
    if (got <= 0) {
        file.Write("not readable\n");
        return;
    }
    // Sixteen bytes to a row, led by the address of the first. With got = 20 the rows start at
    // offsets 0 and 16, and the second holds four bytes.
    for (ssize_t row = 0; row < got; row += 16) {
        line.Clear();
        line.AddHex(sp + static_cast<std::uintptr_t>(row), 16).Add(":");
        for (ssize_t i = row; i < row + 16 && i < got; ++i) line.Add(" ").AddHex(bytes[i], 2);
        line.Add("\n");
        file.Write(line.View());
    }
}

const char* NoteStatusText(CCrashHandler::DumpStatus status) {
    switch (status) {
        case CCrashHandler::DumpStatus::Written: return kNoteWritten;
        case CCrashHandler::DumpStatus::NotCreated: return kNoteNotCreated;
        case CCrashHandler::DumpStatus::Incomplete: return kNoteIncomplete;
    }
    return kNoteIncomplete;
}

// The note the next start reads: the status on the first line, the dump's path on the second.
void WriteNote(CCrashHandler::DumpStatus status, const FixedText& path) {
    // Truncating matters because one crash can write the note twice, first as incomplete and then
    // with the final status.
    int fd = ::open(CrashState().notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)(WriteAll(fd, NoteStatusText(status)) && WriteAll(fd, "\n") && WriteAll(fd, path.View()) &&
           WriteAll(fd, "\n"));
    ::close(fd);
}

// Writes the dump file; its path is left in `path`.
CCrashHandler::DumpStatus WriteDump(const CrashReason& reason, FixedText& path) {
    Prepared& state = CrashState();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // localtime may take a lock or read time zone files, so the conversion uses the table that
    // Prepare built.
    platform::crash::LocalTime local = state.times.ToLocal(now.tv_sec);
    path.Clear();
    path.Add(state.logFolder);
    platform::crash::FormatDumpFileName(path, local, state.months.Name(local.month));
    // A path cut short could name some other file, which O_TRUNC would then empty.
    if (path.WasCut()) return CCrashHandler::DumpStatus::NotCreated;

    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return CCrashHandler::DumpStatus::NotCreated;
    // Should writing fail for good, the next start still learns of the dump.
    WriteNote(CCrashHandler::DumpStatus::Incomplete, path);
    if (auto hook = g_writingHook.load()) hook();

    DumpFile file(fd);
    TextBuffer<512> line;
    line.Add(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT " crash dump\n");
    line.Add("Time: ").AddDecimal(local.year, 4).Add("-").AddDecimal(local.month, 2).Add("-").AddDecimal(local.day, 2);
    line.Add(" ").AddDecimal(local.hour, 2).Add(":").AddDecimal(local.minute, 2).Add(":").AddDecimal(local.second, 2);
    line.Add("\nProcess: ").AddDecimal(::getpid()).Add(", thread: ").AddDecimal(ThreadId()).Add("\n");
    const char* typeName = platform::crash::MiniDumpTypeName(state.dumpType);
    line.Add("Dump type: ").Add(typeName ? typeName : "?").Add(" (").AddDecimal(state.dumpType).Add(")\n");
    file.Write(line.View());
    // Each write goes to the descriptor without buffering, so if a later section hangs or faults,
    // the earlier ones are already in the file.
    WriteReason(file, reason);
    WriteRegisters(file, reason);
    WriteBacktrace(file);
    if (platform::crash::DumpTypeWantsMemoryMap(state.dumpType)) WriteMemoryMap(file);
    if (platform::crash::DumpTypeWantsStackMemory(state.dumpType)) WriteStackMemory(file, reason);
    file.Write("\nEnd of dump\n");
    bool failed = file.Failed();
    // close can report a write error that surfaced late, so its result counts towards the status
    // too.
    if (::close(fd) != 0) failed = true;
    return failed ? CCrashHandler::DumpStatus::Incomplete : CCrashHandler::DumpStatus::Written;
}

// Ends through _exit, which skips atexit handlers, static destructors and the flushing of stdio,
// since these could run into the state that has just broken.
[[noreturn]] void WriteDumpAndExit(const CrashReason& reason) {
    static TextBuffer<PATH_MAX> path;
    CCrashHandler::DumpStatus status = CCrashHandler::DumpStatus::NotCreated;
    if (CrashState().ready) {
        status = WriteDump(reason, path);
        // Replaces the incomplete note left by WriteDump. If no dump file could be opened, this is
        // the crash's first note.
        WriteNote(status, path);
    }
    TextBuffer<PATH_MAX + 128> message;
    message.Add(VESTRA_PRODUCT_NAME ": fatal error; ");
    if (status == CCrashHandler::DumpStatus::Written) message.Add("crash dump written to ");
    else if (status == CCrashHandler::DumpStatus::Incomplete) message.Add("crash dump incomplete: ");
    else message.Add("no crash dump could be created at ");
    message.Add(path.View()).Add("\n");
    TellStandardError(message.View());
    ::_exit(1);
}

extern "C" void OnFaultSignal(int signal, siginfo_t* info, void* context) {
    EnterCrash();
    CrashReason reason;
    reason.signal = signal;
    reason.info = info;
    // info and context are valid only during this handler call. The reason may point at them
    // because WriteDumpAndExit doesn't return.
    reason.context = static_cast<const ucontext_t*>(context);
    WriteDumpAndExit(reason);
}

// The handlers outside signal context describe where they were called from.
[[noreturn]] void EndWithText(const char* text) {
    static ucontext_t context;
    CrashReason reason;
    reason.text = text;
    // If getcontext fails, the pointer stays null and the register section says "not available".
    if (::getcontext(&context) == 0) reason.context = &context;
    WriteDumpAndExit(reason);
}

[[noreturn]] void OnTerminate() {
    EnterCrash();
    static TextBuffer<1024> text;
    text.Clear();
    text.Add("std::terminate");
    // The type is checked first because a bare throw with no current exception would call
    // std::terminate again.
    if (std::type_info* type = abi::__cxa_current_exception_type()) {
        text.Add(" with an uncaught exception of type ").Add(type->name());
        // Rethrowing gives access to the exception object and its what(). A std::runtime_error
        // gives the type St13runtime_error, the mangled name, then a colon and its message; a type
        // not derived from std::exception gives the type name alone.
        try {
            throw;
        } catch (const std::exception& error) {
            text.Add(": ").Add(error.what());
        } catch (...) {
        }
    } else {
        text.Add(" without an exception (a pure virtual call, or terminate called directly)");
    }
    EndWithText(text.c_str());
}

// operator new calls this when it can't get memory and would try again if it returned, so ending
// the process here also prevents an endless loop.
[[noreturn]] void OnFailedAllocation() {
    EnterCrash();
    EndWithText("a failed memory allocation (operator new)");
}

void InstallSignal(int signal) {
    struct sigaction action {};
    action.sa_sigaction = &OnFaultSignal;
    // On the alternate stack, so a stack overflow is caught; not deferred, so a fault
    // while writing re-enters and ends the process instead of being held back.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// Refuses a source that leaves no room for the terminator: with a PATH_MAX of 4096, the longest
// accepted has 4095 characters. The + 1 copies the terminator as well.
bool CopyPath(char (&target)[PATH_MAX], const std::string& source) {
    if (source.size() >= PATH_MAX) return false;
    std::memcpy(target, source.c_str(), source.size() + 1);
    return true;
}

void Prepare() {
    Prepared& state = CrashState();
    // Cleared first, so that a crash while the record is being refilled doesn't use half-built
    // paths.
    state.ready = false;
    fs::path folder = platform::ProgramFolder() / "Log";
    std::error_code ec;
    // The error isn't checked here. If the folder is missing later, opening the dump fails and the
    // status becomes NotCreated.
    fs::create_directories(folder, ec);
    // WriteDump appends the file name directly to logFolder, hence the added slash.
    bool pathsFit = CopyPath(state.logFolder, folder.string() + "/") &&
                    CopyPath(state.notePath, (folder / kNoteName).string());
    state.dumpType = platform::crash::ParseMiniDumpType(std::getenv("ORX_MINI_DUMP_TYPE"));
    state.times.Build(std::time(nullptr));
    state.months.Build();
    // The first backtrace loads the unwinder, which must not happen inside a handler.
    void* frames[2];
    (void)::backtrace(frames, 2);
    state.ready = pathsFit;
}

}  // namespace

CCrashHandler::~CCrashHandler() = default;

void CCrashHandler::InstallProcessHandlers() {
    // Must come before the handlers, which read what it fills.
    Prepare();
    std::set_new_handler(&OnFailedAllocation);
    InstallSignal(SIGABRT);
}

void CCrashHandler::InstallThreadHandlers() {
    if (!CrashState().ready) Prepare();
    // Each thread's alternate stack, made once and kept for the thread's life: switched
    // off and freed when the thread ends.
    struct AltStack {
        std::unique_ptr<char[]> memory;
        ~AltStack() {
            // Without memory, this object registered no stack. Otherwise the stack is switched off
            // here, before the member's own destructor frees it, so that no signal is delivered
            // onto released memory.
            if (!memory) return;
            stack_t off{};
            off.ss_flags = SS_DISABLE;
            ::sigaltstack(&off, nullptr);
        }
    };
    // sigaltstack affects the calling thread alone, whereas the terminate handler and signal
    // actions set below apply to the whole process.
    thread_local AltStack altStack;
    if (!altStack.memory) {
        auto memory = std::make_unique<char[]>(kAltStackSize);
        stack_t stack{};
        stack.ss_sp = memory.get();
        stack.ss_size = kAltStackSize;
        stack.ss_flags = 0;
        // Ownership moves only on success. Otherwise the local pointer frees the block, and a
        // later call from this thread tries again.
        if (::sigaltstack(&stack, nullptr) == 0) altStack.memory = std::move(memory);
    }
    std::set_terminate(&OnTerminate);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) InstallSignal(signal);
}

std::optional<CCrashHandler::LeftDump> CCrashHandler::TakeLeftDump() {
    fs::path note = platform::ProgramFolder() / "Log" / kNoteName;
    std::ifstream in(note);
    if (!in) return std::nullopt;
    std::string status, file;
    std::getline(in, status);
    std::getline(in, file);
    in.close();
    std::error_code ec;
    fs::remove(note, ec);
    LeftDump left;
    left.file = file;
    // An empty or unknown first line falls through to Incomplete, so a note that was cut short is
    // still reported.
    if (status == kNoteWritten) left.status = DumpStatus::Written;
    else if (status == kNoteNotCreated) left.status = DumpStatus::NotCreated;
    else left.status = DumpStatus::Incomplete;
    return left;
}

void CCrashHandler::SetWritingHookForTest(void (*hook)()) { g_writingHook.store(hook); }
