/*
 * Turns every log line, notice, warning and question into a Show call on the current logger, with
 * a kind number that selects how it is displayed. Texts are trimmed first; one passed as a string
 * is dropped when blank, while one loaded by string id is passed on without that test. Questions
 * keep the logger's answer in the object, where IsYes, IsNo and IsCancel read it. File and socket
 * errors are first made into a text, then sent as a warning or a plain log line.
 */
#include "core/log/LogMessage.h"

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/text/TrimmedText.h"
#include "platform/WindowHandles.h"
#include "platform/net/SocketErrors.h"

namespace {

// These numbers reach the logger and the display as plain ints. While no display is attached,
// CLogger::Show answers kind 4 with No and kinds 5 and 6 with Cancel, so renumbering here would
// change those answers.
enum Kind { LogOnly = 0, NoticeKind = 1, MessageKind = 2, WarningKind = 3, YesNoKind = 4, YesNoCancelKind = 5, OkCancelKind = 6 };

constexpr unsigned int kFileErrorText = 1392;
constexpr int kFirstOwnFileError = 1000;
constexpr unsigned int kOwnFileErrorTextOffset = 408;  // error 1000 is string 1408

struct SocketOperation {
    int code;
    const wchar_t* name;
};

constexpr SocketOperation kSocketOperations[] = {
    {0, L"Accept"},       {1, L"Bind"},           {2, L"CloseSocket"}, {3, L"Connect"},   {4, L"IoctlSocket"},
    {5, L"Listen"},       {6, L"Recv"},           {7, L"Send"},        {8, L"SendTo"},    {9, L"GetSockOpt"},
    {10, L"SetSockOpt"},  {11, L"Socket"},        {12, L"WSAStartup"}, {13, L"WSAAsyncSelect"}, {14, L"WSACleanup"},
};

CWnd* MainOrDesktop() {
    CWnd* window = platform::GetMainWnd();
    return window ? window : platform::GetDesktopWindow();
}

// Messages and notices always appear over the main window with the caller's layout.
int ShowOverMain(const CStr& text, int kind, int style) {
    return CLogger::Get()->Show(text, kind, MainOrDesktop(), style);
}

// Warnings and questions appear over their owner, else the main window.
int ShowOverOwner(const CStr& text, int kind, CWnd* owner, int style = CLogUIInterface::kYesDefault) {
    return CLogger::Get()->Show(text, kind, owner ? owner : MainOrDesktop(), style);
}

}  // namespace

void CLogMessage::Log(const CStr& text) {
    const CStr message = Trimmed(text);
    // The null window is filled in by CLogger::Show, which uses the main window or else the
    // desktop.
    if (!message.IsEmpty()) CLogger::Get()->Show(message, LogOnly, nullptr, 1);
}

void CLogMessage::Notice(const CStr& text, int style) {
    const CStr message = Trimmed(text);
    if (!message.IsEmpty()) ShowOverMain(message, NoticeKind, style);
}

void CLogMessage::Notice(unsigned int stringId, int style) { ShowOverMain(Trimmed(CStr(stringId)), NoticeKind, style); }

void CLogMessage::Message(const CStr& text, int style) {
    const CStr message = Trimmed(text);
    if (!message.IsEmpty()) ShowOverMain(message, MessageKind, style);
}

void CLogMessage::Message(unsigned int stringId, int style) {
    ShowOverMain(Trimmed(CStr(stringId)), MessageKind, style);
}

void CLogMessage::Warning(const CStr& text, CWnd* owner) {
    const CStr message = Trimmed(text);
    if (!message.IsEmpty()) ShowOverOwner(message, WarningKind, owner);
}

void CLogMessage::Warning(unsigned int stringId, CWnd* owner) {
    ShowOverOwner(Trimmed(CStr(stringId)), WarningKind, owner);
}

void CLogMessage::AskYesNo(const CStr& text, CWnd* owner) {
    const CStr message = Trimmed(text);
    // A blank text leaves m_answer as it was: NoAnswer in a fresh object, the earlier answer in
    // one that has already asked.
    if (!message.IsEmpty()) m_answer = ShowOverOwner(message, YesNoKind, owner);
}

void CLogMessage::AskYesNo(unsigned int stringId, CWnd* owner) {
    m_answer = ShowOverOwner(Trimmed(CStr(stringId)), YesNoKind, owner);
}

void CLogMessage::AskYesNoDefaultNo(unsigned int stringId, CWnd* owner) {
    m_answer = ShowOverOwner(Trimmed(CStr(stringId)), YesNoKind, owner, CLogUIInterface::kNoDefault);
}

void CLogMessage::AskYesNoCancel(const CStr& text, CWnd* owner) {
    const CStr message = Trimmed(text);
    if (!message.IsEmpty()) m_answer = ShowOverOwner(message, YesNoCancelKind, owner);
}

void CLogMessage::AskYesNoCancel(unsigned int stringId, CWnd* owner) {
    m_answer = ShowOverOwner(Trimmed(CStr(stringId)), YesNoCancelKind, owner);
}

void CLogMessage::AskOkCancel(const CStr& text, CWnd* owner) {
    const CStr message = Trimmed(text);
    // OK comes back as 0, the same number as Yes, so IsYes tests for it.
    if (!message.IsEmpty()) m_answer = ShowOverOwner(message, OkCancelKind, owner);
}

// Returns 0 whether or not it warned; a file without a path is not reported.
int CLogMessage::FileError(int errorNumber, const CFileSpec& file) {
    const CStr& path = file.GetFullPath();
    if (path.IsEmpty()) return 0;
    // Numbers below 1000 take the C library's text. From 1000 on they are the program's own: 1003
    // loads string 1003 + 408 = 1411.
    const CStr errorText = errorNumber < kFirstOwnFileError
                               ? GetRuntimeErrorText(errorNumber)
                               : CStr(static_cast<unsigned int>(errorNumber) + kOwnFileErrorTextOffset);
    const CStr message(LoadFormat(kFileErrorText) % path % errorNumber % errorText);
    Warning(message);
    return 0;
}

void CLogMessage::SocketError(int code, int operation) {
    // Would-block is the ordinary reply of a non-blocking socket that is not ready, so it is kept
    // out of the log.
    if (code == platform::net::kErrWouldBlock || code == 0) return;
    for (const SocketOperation& entry : kSocketOperations) {
        // An operation outside 0 to 14 matches no entry, and the loop ends with nothing logged.
        if (entry.code != operation) continue;
        const CStr text = GetSocketErrorText(code);
        // Operation 3 gives a line that begins "Connect - "; an error without a text is not
        // logged.
        if (!text.IsEmpty()) Log(CStr(entry.name) + L" - " + text);
        return;
    }
}

// The logger is fetched anew on each call, so after CLogger::Replace these functions reach the new
// one.
bool CLogMessage::AttachUI() { return CLogger::Get()->AttachUI(); }

bool CLogMessage::IsLogFileOpen() { return CLogger::Get()->IsLogFileOpen(); }

CFileSpec CLogMessage::GetLogFileSpec() { return CLogger::Get()->GetLogFileSpec(); }

void CLogMessage::ShowLogWindow(bool show) { CLogger::Get()->ShowLogWindow(show); }
