#pragma once
// CLogger: the message log. Every reported message becomes one dated line in a UTF-16LE
// text file beside the program ("<module>.LOG", beginning with the mark FF FE) and goes
// to the display side (the error-log window and message boxes). The file is kept below
// its size limit by cutting away its oldest lines, which go to the audit archive first
// (AuditTrail.h); every line extends the trail's chain of digests. Messages reported before a display
// side is attached are queued and replayed when it is.
//
// One logger serves the process (CLogger::Get); tests make their own instances or swap
// a fresh one in with CLogger::Replace. Only one thread reports at a time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/types.h>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CFileSpec;
class CLogUIInterface;
class CWnd;
namespace NAuditTrail {
struct SSeal;
}

class CLogger {
public:
    // Seconds since 1970-01-01 UTC; the logger's clock for the line dates.
    using TimeSource = std::function<std::int64_t()>;

    // How ReopenLogFile opens the file: created empty, or kept with writes at its end.
    enum class OpenMode { Truncate, AtEnd };

    // The file grows this many bytes past the limit before its oldest lines are cut.
    static constexpr std::int64_t kTrimSlack = 50000;

    CLogger();
    ~CLogger();
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    // The process-wide logger, made on first use.
    static std::shared_ptr<CLogger> Get();
    // Puts another logger in its place (null: a fresh one) and returns the previous one.
    static std::shared_ptr<CLogger> Replace(std::shared_ptr<CLogger> logger = nullptr);

    // Makes the display side (through the installed factory, else the headless one) from
    // the module path's "LOG" and "INI" files, opens the log and replays the queue.
    // Returns whether the log file is open; when it is not, a warning with the error
    // number is shown and the queue stays.
    bool AttachUI();
    // The same with a display side made by the caller.
    bool AttachUI(std::unique_ptr<CLogUIInterface> display);
    // The file-only display side, whatever display the program installed (at shut-down).
    bool AttachHeadlessUI();

    // Opens the display side's log file, converting a legacy 8-bit file to UTF-16, ending
    // a cut last line of the log or its archive (told once: a warning when the display
    // side attaches, a line in the log otherwise) and trimming an oversized one. Returns 0
    // or the error number of the failed open.
    int OpenLogFile();

    // Appends one dated line to the display side and the file; an empty text writes nothing.
    void WriteLine(const CStr& text);

    // Logs and shows a message by display kind (0-6) and returns the answer; without a
    // display side queues it and returns the default answer (1 for kind 4, 2 for kinds 5
    // and 6, 0 otherwise).
    int Show(const CStr& text, int kind, CWnd* window, int style);

    // The display side's log file; empty without a display side.
    CFileSpec GetLogFileSpec() const;

    // Shows or hides the error-log window; nothing without a display side.
    void ShowLogWindow(bool show);

    bool IsLogFileOpen() const { return m_open; }
    bool HasDisplay() const { return m_display != nullptr; }
    std::size_t GetPendingCount() const { return m_pending.size(); }

    // Closes the file; returns false (and sets the fail state) when the close fails.
    bool CloseLogFile();
    // Opens the file again; clears the fail state on success, sets it otherwise.
    bool ReopenLogFile(const std::filesystem::path& path, OpenMode mode);
    bool HasFailed() const { return m_failed; }

    // Replaces the clock (an empty source restores the system clock).
    void SetTimeSource(TimeSource source);

private:
    struct PendingMessage {
        CStr text;
        int kind;
    };

    std::uint32_t GetSizeLimit() const;
    int ConvertLegacyLog(const std::filesystem::path& log);
    void TrimLog(const std::filesystem::path& log, std::int64_t size, std::uint32_t limit);
    bool WriteAtEnd(const std::u16string& units);
    // Ends a last line that a broken-off write left cut (CutLineEnd.h), extending the
    // chain over it; true when it did.
    bool EndCutLastLine(const std::filesystem::path& log);
    std::vector<std::filesystem::path> TakeEndedFiles();
    static CStr EndedText(const std::filesystem::path& file);
    // The chain's state from the seal file; a log without one starts a chain after its
    // present lines.
    void LoadSeal(const std::filesystem::path& log);
    // Extends the chain over the written lines and records it.
    void SealLines(std::u16string_view units);
    // Appends the lines about to be cut (up to cut) to the archive; false when it fails.
    bool ArchiveCutLines(const std::filesystem::path& log, off_t cut);

    int m_fd = -1;
    bool m_failed = false;
    bool m_open = false;
    std::unique_ptr<CLogUIInterface> m_display;
    std::vector<PendingMessage> m_pending;
    TimeSource m_timeSource;
    std::filesystem::path m_logPath;
    std::unique_ptr<NAuditTrail::SSeal> m_seal;
    // The log and archive whose cut last line the last opening ended, not yet told.
    std::vector<std::filesystem::path> m_endedFiles;
};
