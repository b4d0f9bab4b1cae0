#pragma once
// CCrashHandler: when the program fails in a way it cannot recover from (a fault signal,
// abort, std::terminate -- a pure virtual call or an uncaught exception among its causes --,
// or a failed allocation) it writes a crash dump into the folder "Log" of the program
// folder and ends the process with exit code 1.
//
// The dump is a text file named "log_%H.%M_%B-%d-%Y.dmp" after the local time (a second
// dump in the same minute replaces the first): the program and its version, the reason
// (signal, its code and the faulting address, or the uncaught exception), the registers
// and a symbolised backtrace of the failing thread; with the dump types that ask for more
// (the environment variable "ORX_MINI_DUMP_TYPE" names one of the Windows minidump types,
// MiniDumpWithFullMemory when unset or unknown) also the memory map and the failing
// thread's stack memory.
//
// The handler runs on the failing thread, often inside a signal handler: it only opens,
// writes and closes files, from texts and paths prepared when it is installed. A failure
// while a dump is being written ends the process at once. The user is told at the next
// start: the handler leaves a note beside the dump, which TakeLeftDump reads and removes.

#include <filesystem>
#include <optional>

class CCrashHandler {
public:
    CCrashHandler() = default;
    virtual ~CCrashHandler();

    // Process-wide, as early as possible: creates the "Log" folder, prepares the dump's
    // path parts and texts, reads the dump type and installs the failed-allocation
    // handler and the SIGABRT handler. Calling it again prepares everything afresh.
    void InstallProcessHandlers();
    // For the calling thread (every thread that wants stack overflows caught calls it):
    // an alternate signal stack, the terminate handler and the fault signals SIGSEGV,
    // SIGBUS, SIGFPE and SIGILL.
    void InstallThreadHandlers();

    // What the last crash left, as its note tells.
    enum class DumpStatus { Written, NotCreated, Incomplete };
    struct LeftDump {
        std::filesystem::path file;
        DumpStatus status = DumpStatus::Written;
    };
    // The dump a crash of an earlier run left in the program folder's "Log" folder, once:
    // the note is removed. Nothing when the last run ended without a crash.
    static std::optional<LeftDump> TakeLeftDump();

    // Tests only: called inside the handler once the dump file is open (null: nothing).
    static void SetWritingHookForTest(void (*hook)());
};
