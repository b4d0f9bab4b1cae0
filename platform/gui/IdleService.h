#pragma once
// Idle processing: whenever the event loop is about to wait, the registered idle handlers
// are called with the idle count, as the program's OnIdle expects. The count is 0 on the
// first call after a message or input was processed and grows by one for each further call;
// calls go on while some handler asks for more idle time and stop, until the next message,
// once none does. Nothing is called inside a modal loop, while a menu or another popup is
// open, or while an IdleSuspender lives.

#include <memory>

namespace platform {

class IIdleHandler {
public:
    virtual ~IIdleHandler() = default;
    // Returns whether the handler wants another idle call.
    virtual bool OnIdle(long count) = 0;
};

class IdleService {
public:
    // The service of the running QApplication (made on first use, on its thread).
    static IdleService& Instance();

    // Handlers are called in the order they were added; adding one twice adds nothing.
    void AddHandler(IIdleHandler* handler);
    void RemoveHandler(IIdleHandler* handler);

    // The count the next idle call will get.
    long Count() const;
    // Whether idle calls are due: a message came since the handlers last declined.
    bool IsIdlePending() const;

    // Starts idle calls again from count 0 without waiting for a message.
    void RequestIdle();

    // Whether idle calls are held back now (modal loop, menu or popup, a suspender).
    bool IsSilenced() const;

    // One idle call now, as the event loop makes it when it is about to wait; returns
    // whether some handler asked for more. Nothing happens while silenced or when no call
    // is due.
    bool RunIdleCall();

    // A message was processed: the count starts again at 0 (for code that pumps its own).
    void NoteMessage();

    class Impl;

private:
    IdleService();
    ~IdleService();
    friend class IdleSuspender;
    std::unique_ptr<Impl> m_impl;
};

// Holds idle calls back while it lives, for code that runs a message loop of its own.
class IdleSuspender {
public:
    IdleSuspender();
    ~IdleSuspender();
    IdleSuspender(const IdleSuspender&) = delete;
    IdleSuspender& operator=(const IdleSuspender&) = delete;
};

}  // namespace platform
