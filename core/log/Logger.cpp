#include "core/log/Logger.h"

#include "core/log/HeadlessLogUI.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include "core/files/FileSpec.h"
#include "core/files/FileSpecPath.h"
#include "core/log/ArchiveAppend.h"
#include "core/log/AuditCut.h"
#include "core/log/AuditTrail.h"
#include "core/log/CutLineEnd.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Utf16LineReader.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "platform/AtomicFile.h"
#include "platform/DescriptorRead.h"
#include "platform/DescriptorWrite.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned int kLogNotOpenedText = 1565;
constexpr unsigned int kCutLineEndedText = 39736;  // the file
constexpr int kWarningKind = 3;
constexpr std::size_t kChunkBytes = 64 * 1024;  // even, so UTF-16 units never straddle chunks
constexpr char kByteOrderMark[2] = {'\xFF', '\xFE'};

CFileSpec LogFileWithExtension(const fs::path& path, const wchar_t* extension) {
    CFileSpec spec(CStr::FromUtf8(path.string()));
    spec.SetExtension(CStr(extension));
    return spec;
}

int OpenFile(const fs::path& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The file the rewritten log is built in before it replaces the log. It lies in the
// folder of the log itself (of its target when it is a link), so the final rename never
// crosses file systems; when no unique file can be made there, the log's own name with
// the extension "CPY" serves.
fs::path MakeCopyPath(const fs::path& log) {
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::absolute(log, ec), ec).parent_path();
    CFileSpec temp;
    if (!ec && temp.MakeTempFile(CStr::FromUtf8(folder.string()), CStr(L"log"))) return FileSystemPath(temp);
    return FileSystemPath(LogFileWithExtension(log, L"CPY"));
}

// A copy file being written; remembers the first error.
class CopyWriter {
public:
    explicit CopyWriter(const fs::path& path) : m_fd(OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC)) {
        if (m_fd < 0) m_error = errno;
    }
    ~CopyWriter() { Close(); }

    bool IsOpen() const { return m_fd >= 0; }
    bool IsGood() const { return m_error == 0; }
    int Error() const { return m_error; }

    void Write(const char* data, std::size_t size) {
        if (m_error == 0 && !platform::WriteAll(m_fd, std::string_view(data, size))) m_error = errno;
    }
    void Fail(int error) {
        if (m_error == 0) m_error = error;
    }
    // Closes the file; a failing close counts as a write error.
    void Close() {
        if (m_fd < 0) return;
        if (::close(m_fd) != 0) Fail(errno);
        m_fd = -1;
    }

private:
    int m_fd;
    int m_error = 0;
};

// Copies the log from offset to its end into the copy.
void CopyRest(int logFd, off_t offset, CopyWriter& copy) {
    std::string buffer(kChunkBytes, '\0');
    while (copy.IsGood()) {
        ssize_t got = platform::ReadAt(logFd, buffer.data(), buffer.size(), offset);
        if (got < 0) {
            copy.Fail(errno);
            return;
        }
        if (got == 0) return;
        copy.Write(buffer.data(), static_cast<std::size_t>(got));
        offset += got;
    }
}

// The offset just past the first U+000A at or after offset (an even offset, so that
// units are read on their own boundaries); the size when there is none.
off_t FindLineStart(int logFd, off_t offset, off_t size) {
    std::string buffer(kChunkBytes, '\0');
    while (offset < size) {
        ssize_t got = platform::ReadAt(logFd, buffer.data(), buffer.size(), offset);
        if (got <= 1) break;
        for (ssize_t i = 0; i + 1 < got; i += 2) {
            if (buffer[i] == '\n' && buffer[i + 1] == '\0') return offset + i + 2;
        }
        offset += got - got % 2;
    }
    return size;
}

std::int64_t SystemTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

CWnd* MainOrDesktopWindow() {
    CWnd* window = platform::GetMainWnd();
    return window ? window : platform::GetDesktopWindow();
}

std::shared_ptr<CLogger>& ProcessLogger() {
    static std::shared_ptr<CLogger> logger = std::make_shared<CLogger>();
    return logger;
}

}  // namespace

CLogger::CLogger() : m_timeSource(SystemTime) {}

CLogger::~CLogger() {
    m_pending.clear();
    m_display.reset();
    if (m_fd >= 0) ::close(m_fd);
}

std::shared_ptr<CLogger> CLogger::Get() { return ProcessLogger(); }

std::shared_ptr<CLogger> CLogger::Replace(std::shared_ptr<CLogger> logger) {
    if (!logger) logger = std::make_shared<CLogger>();
    ProcessLogger().swap(logger);
    return logger;
}

void CLogger::SetTimeSource(TimeSource source) { m_timeSource = source ? std::move(source) : SystemTime; }

bool CLogger::AttachUI() {
    const fs::path module = platform::ModulePath();
    return AttachUI(MakeLogUI(LogFileWithExtension(module, L"LOG"), LogFileWithExtension(module, L"INI")));
}

bool CLogger::AttachHeadlessUI() {
    const fs::path module = platform::ModulePath();
    return AttachUI(
        std::make_unique<CHeadlessLogUI>(LogFileWithExtension(module, L"LOG"), LogFileWithExtension(module, L"INI")));
}

bool CLogger::AttachUI(std::unique_ptr<CLogUIInterface> display) {
    m_display = std::move(display);
    if (!m_display) {
        m_open = false;
        if (m_fd >= 0) CloseLogFile();
        return false;
    }
    const int error = OpenLogFile();
    if (m_open) {
        // Questions asked before anyone could answer them are only logged now.
        std::vector<PendingMessage> queued;
        queued.swap(m_pending);
        for (const PendingMessage& message : queued) {
            const int kind = message.kind >= 0 && message.kind <= 3 ? message.kind : 0;
            Show(message.text, kind, nullptr, 1);
        }
        for (const fs::path& file : TakeEndedFiles())
            Show(EndedText(file), kWarningKind, nullptr, 1);
    } else {
        const CStr text(LoadFormat(kLogNotOpenedText) % error % GetRuntimeErrorText(error));
        WriteLine(text);
        m_display->ShowMessage(text, kWarningKind, MainOrDesktopWindow(), 1);
    }
    return m_open;
}

std::uint32_t CLogger::GetSizeLimit() const { return m_display ? m_display->GetLogSizeLimit() : 0; }

bool CLogger::CloseLogFile() {
    if (m_fd < 0) {
        m_failed = true;
        return false;
    }
    const int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0) {
        m_failed = true;
        return false;
    }
    return true;
}

bool CLogger::ReopenLogFile(const fs::path& path, OpenMode mode) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = OpenFile(path, mode == OpenMode::Truncate ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR);
    m_failed = m_fd < 0;
    return !m_failed;
}

int CLogger::OpenLogFile() {
    m_open = false;
    if (!m_display) return 0;
    const fs::path log = FileSystemPath(m_display->GetLogFileSpec());
    const std::uint32_t limit = m_display->GetLogSizeLimit();

    std::error_code ec;
    const bool isNew = !fs::exists(log, ec);
    if (!ReopenLogFile(log, isNew ? OpenMode::Truncate : OpenMode::AtEnd)) return errno;

    if (isNew) {
        if (!platform::WriteAll(m_fd, std::string_view(kByteOrderMark, sizeof kByteOrderMark))) {
            const int error = errno;
            CloseLogFile();
            return error;
        }
    } else {
        char mark[2] = {};
        const ssize_t got = platform::ReadAt(m_fd, mark, sizeof mark, 0);
        if (got != 2 || mark[0] != kByteOrderMark[0] || mark[1] != kByteOrderMark[1]) {
            if (const int error = ConvertLegacyLog(log)) return error;
        }
    }

    NAuditTrail::RecoverInterruptedCut(log);
    // Before the seal is read: a log without one counts the ended line among its old ones.
    if (EndCutLastLine(log))
        m_endedFiles.push_back(log);
    if (NAuditTrail::EndCutArchiveLine(log))
        m_endedFiles.push_back(NAuditTrail::ArchivePath(log));
    LoadSeal(log);
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        const int error = errno;
        CloseLogFile();
        return error;
    }
    if (status.st_size >= static_cast<std::int64_t>(limit) + kTrimSlack) {
        TrimLog(log, status.st_size, limit);
        if (m_fd < 0) return errno;
    }
    m_open = true;
    return 0;
}

// Rewrites a log of 8-bit characters (written by older versions) as UTF-16: every old
// byte becomes one unit. The log is replaced only by a complete copy; when the copy
// cannot be written the old file stays as it was and the log is not opened.
int CLogger::ConvertLegacyLog(const fs::path& log) {
    const fs::path copyPath = MakeCopyPath(log);
    CopyWriter copy(copyPath);
    if (!copy.IsOpen()) {
        CloseLogFile();
        return copy.Error();
    }
    copy.Write(kByteOrderMark, sizeof kByteOrderMark);
    std::string buffer(kChunkBytes, '\0');
    off_t offset = 0;
    while (copy.IsGood()) {
        const ssize_t got = platform::ReadAt(m_fd, buffer.data(), buffer.size(), offset);
        if (got < 0) {
            copy.Fail(errno);
            break;
        }
        if (got == 0) break;
        std::string units(static_cast<std::size_t>(got) * 2, '\0');
        for (ssize_t i = 0; i < got; ++i) units[2 * i] = buffer[i];
        copy.Write(units.data(), units.size());
        offset += got;
    }
    CloseLogFile();
    copy.Close();
    if (!copy.IsGood()) {
        std::error_code ec;
        fs::remove(copyPath, ec);
        return copy.Error();
    }
    if (!platform::CommitTempFile(copyPath, log)) return errno ? errno : EIO;
    if (!ReopenLogFile(log, OpenMode::AtEnd)) return errno;
    return 0;
}

// Cuts the oldest lines so that at most the last `limit` bytes of text remain, starting
// at a line start, behind a new mark. The log is left open (m_fd) unless it cannot be
// reopened.
void CLogger::TrimLog(const fs::path& log, std::int64_t size, std::uint32_t limit) {
    // The units of the log begin at even offsets (after the two-byte mark): an odd cut
    // would read every later unit across two characters and miss the line feeds.
    off_t cut = static_cast<off_t>(size - limit);
    cut += cut % 2;
    const off_t lineStart = FindLineStart(m_fd, cut, static_cast<off_t>(size));
    if (!m_seal) LoadSeal(log);
    // The archive and the seal as they were, kept in a marker: a cut interrupted by a
    // crash is rolled back (or finished) at the next start, never read as tampering.
    std::error_code ec;
    const auto archiveBytes = fs::file_size(NAuditTrail::ArchivePath(log), ec);
    const NAuditTrail::SCutMarker marker{ec ? 0 : static_cast<std::uint64_t>(archiveBytes),
                                         static_cast<std::uint64_t>(size), *m_seal};
    if (!NAuditTrail::BeginCut(log, marker)) return;
    // Nothing is cut that the archive has not taken: the log grows instead.
    if (!ArchiveCutLines(log, lineStart)) {
        NAuditTrail::EndCut(log);
        return;
    }
    NAuditTrail::ReportCutStep(NAuditTrail::ECutStep::Archived);

    const fs::path copyPath = MakeCopyPath(log);
    bool rewritten = false;
    {
        CopyWriter copy(copyPath);
        if (copy.IsOpen()) {
            copy.Write(kByteOrderMark, sizeof kByteOrderMark);
            CopyRest(m_fd, lineStart, copy);
            CloseLogFile();
            copy.Close();
            rewritten = copy.IsGood() && platform::CommitTempFile(copyPath, log);
        }
    }
    if (rewritten) {
        NAuditTrail::ReportCutStep(NAuditTrail::ECutStep::Rewritten);
        NAuditTrail::EndCut(log);
    } else {
        // A copy that failed while being written is removed, since every later line
        // retries the trim and on a full disk each try would leave another one; the log
        // keeps its contents, so the archive gives back the lines it took.
        fs::remove(copyPath, ec);
        if (NAuditTrail::RollBackCut(log, marker)) *m_seal = marker.seal;
    }
    ReopenLogFile(log, OpenMode::AtEnd);
}

// The line a write broken off left is the logger's own, written but not yet sealed: ended,
// it extends the chain as every line does, so the trail still checks; the line telling
// of it follows in the log.
bool CLogger::EndCutLastLine(const fs::path& log) {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) return false;
    const off_t size = status.st_size;
    const std::string ending = NAuditTrail::CutLineEnding(m_fd, size);
    if (ending.empty()) return false;
    const off_t start = NAuditTrail::LastLineStart(m_fd, size);
    if (::lseek(m_fd, 0, SEEK_END) != size) return false;
    if (!platform::WriteAll(m_fd, ending)) {
        // What did not fit is taken back: the file stays as it was.
        (void)::ftruncate(m_fd, size);
        return false;
    }
    if (auto seal = NAuditTrail::ReadSeal(log)) {
        const off_t feed = size + static_cast<off_t>(ending.size()) - 2;
        if (const auto digest = NAuditTrail::ExtendChainOverBytes(seal->digest, m_fd, start, feed)) {
            seal->digest = *digest;
            ++seal->lines;
            NAuditTrail::WriteSeal(log, *seal);
        }
    }
    return true;
}

std::vector<fs::path> CLogger::TakeEndedFiles() {
    std::vector<fs::path> files;
    files.swap(m_endedFiles);
    return files;
}

CStr CLogger::EndedText(const fs::path& file) {
    return CStr(LoadFormat(kCutLineEndedText) % CStr::FromUtf8(file.string()).ToWide());
}

bool CLogger::WriteAtEnd(const std::u16string& units) {
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end < 0) return false;
    const std::string bytes = NAuditTrail::ToUtf16LE(units);
    if (platform::WriteAll(m_fd, bytes)) return true;
    // A line that did not fit completely is taken back, so the file stays whole units.
    (void)::ftruncate(m_fd, end);
    return false;
}

void CLogger::WriteLine(const CStr& text) {
    if (text.IsEmpty()) return;
    CTimeStamp now;
    now.SetTime(m_timeSource());
    CStr line = now.GetDateTimeTextFixed();
    line += CStr(L"  ");
    line += text;
    if (m_display) m_display->AddLine(line);
    if (!m_open || m_fd < 0) return;

    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end >= static_cast<std::int64_t>(GetSizeLimit()) + kTrimSlack) {
        CloseLogFile();
        if (OpenLogFile() != 0) return;
    }
    std::u16string units = line.Text();
    units.push_back(u'\n');
    if (WriteAtEnd(units)) SealLines(units);
    // A reopening here found a cut line: told in the log (no box from wherever this runs).
    for (const fs::path& file : TakeEndedFiles()) WriteLine(EndedText(file));
}

void CLogger::LoadSeal(const fs::path& log) {
    m_logPath = log;
    if (auto seal = NAuditTrail::ReadSeal(log)) {
        m_seal = std::make_unique<NAuditTrail::SSeal>(*seal);
        return;
    }
    // The lines already there were written without a chain: it starts after them. They
    // are counted line by line, as archive and log may be any size.
    std::uint64_t archived = 0;
    NAuditTrail::ForEachUtf16Line(NAuditTrail::ArchivePath(log), [&](std::u16string_view line) {
        if (!NAuditTrail::IsSealLine(line)) ++archived;
    });
    std::uint64_t logged = 0;
    NAuditTrail::ForEachUtf16Line(log, [&](std::u16string_view) { ++logged; });
    m_seal = std::make_unique<NAuditTrail::SSeal>();
    m_seal->base = m_seal->lines = archived + logged;
    m_seal->archivedLines = archived;
    NAuditTrail::WriteSeal(log, *m_seal);
}

void CLogger::SealLines(std::u16string_view units) {
    if (!m_seal) return;
    for (std::u16string_view line : NAuditTrail::SplitLines(units)) {
        m_seal->digest = NAuditTrail::ExtendChain(m_seal->digest, line);
        ++m_seal->lines;
    }
    NAuditTrail::WriteSeal(m_logPath, *m_seal);
}

bool CLogger::ArchiveCutLines(const fs::path& log, off_t cut) {
    const off_t first = sizeof kByteOrderMark;
    if (cut <= first) return true;
    if (!m_seal) LoadSeal(log);
    if (!NAuditTrail::AppendToArchive(log, m_fd, first, cut, *m_seal)) return false;
    NAuditTrail::WriteSeal(log, *m_seal);
    return true;
}

int CLogger::Show(const CStr& text, int kind, CWnd* window, int style) {
    if (m_display) {
        WriteLine(text);
        return m_display->ShowMessage(text, kind, window ? window : MainOrDesktopWindow(), style);
    }
    m_pending.push_back({text, kind});
    if (kind == 4) return 1;
    if (kind == 5 || kind == 6) return 2;
    return 0;
}

CFileSpec CLogger::GetLogFileSpec() const { return m_display ? m_display->GetLogFileSpec() : CFileSpec(); }

void CLogger::ShowLogWindow(bool show) {
    if (m_display) m_display->ShowLogWindow(show);
}
