#pragma once
// Where the account check's messages go: the message log (which shows them in its
// window, or in a box while it has none). Tests record them instead.

class CStr;

class IAccountMessages {
public:
    virtual ~IAccountMessages() = default;
    virtual void Log(const CStr& text) = 0;
    virtual void Warning(const CStr& text) = 0;
    virtual bool AskYesNo(const CStr& text) = 0;  // true for Yes
    // Whether the message log has its window (messages are then only written there).
    virtual bool HasLogWindow() = 0;
    // Makes the message log's window when it has none yet.
    virtual void EnsureLogWindow() = 0;
};

// Through CLogMessage.
IAccountMessages& LogAccountMessages();
