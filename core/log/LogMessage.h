#pragma once
// CLogMessage: the one way in which any part of the program reports a message or asks
// the user a question. Every message goes to the message log and is shown according to
// its display kind by the log's display side; before that side exists messages are
// queued and questions get fixed default answers.

class CStr;
class CFileSpec;
class CWnd;

class CLogMessage {
public:
    enum Answer { Yes = 0, Ok = 0, No = 1, Cancel = 2, NoAnswer = 3 };

    CLogMessage() = default;

    void Log(const CStr& text);
    void Notice(const CStr& text, int style = 1);
    void Notice(unsigned int stringId, int style = 1);
    void Message(const CStr& text, int style = 1);
    void Message(unsigned int stringId, int style = 1);
    void Warning(const CStr& text, CWnd* owner = nullptr);
    void Warning(unsigned int stringId, CWnd* owner = nullptr);
    void AskYesNo(const CStr& text, CWnd* owner = nullptr);
    void AskYesNo(unsigned int stringId, CWnd* owner = nullptr);
    // The same with No as the default button: for a question whose Yes abandons something
    // under way (a running analysis).
    void AskYesNoDefaultNo(unsigned int stringId, CWnd* owner = nullptr);
    void AskYesNoCancel(const CStr& text, CWnd* owner = nullptr);
    void AskYesNoCancel(unsigned int stringId, CWnd* owner = nullptr);
    void AskOkCancel(const CStr& text, CWnd* owner = nullptr);
    int FileError(int errorNumber, const CFileSpec& file);
    void SocketError(int code, int operation);

    bool IsYes() const { return m_answer == 0; }
    bool IsNo() const { return m_answer == 1; }
    bool IsCancel() const { return m_answer == 2; }
    int GetAnswer() const { return m_answer; }

    static bool AttachUI();
    static bool IsLogFileOpen();
    static CFileSpec GetLogFileSpec();
    static void ShowLogWindow(bool show);

private:
    int m_answer = NoAnswer;
};

// The C library's own words for an error number ("No such file or directory").
CStr GetRuntimeErrorText(int number);
// The system's text for an error code, through string 3151; empty when it has none.
CStr GetSystemErrorText(int code);
// The same for a socket error; empty for 0 and for "would block".
CStr GetSocketErrorText(int code);
