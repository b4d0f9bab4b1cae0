#pragma once
// The message bus on the Qt event loop. A posted message travels as one custom event to the
// bus's own dispatcher object, so all posted messages keep one first-in first-out order
// whatever their targets; at delivery the target is looked up again, and a target that is
// gone by then drops the message. Sent messages call the handler at once.

#include "platform/Messages.h"

class QObject;

namespace platform {

// Installs the bus behind platform/Messages.h; needs the QApplication and is called on the
// user-interface thread. Idempotent; a message target installs it as well.
void InstallQtMessageBus();

// A window as far as messages go: the handler registered under a new handle. With a
// watched object (the window's widget) the handle dies with that object too; either way it
// dies with the target. A message already queued for a dead handle is dropped.
class MessageTarget {
public:
    explicit MessageTarget(IMessageHandler& handler, QObject* watched = nullptr);
    ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // The handle while the target lives and its watched object (if any) exists, else null.
    HWND Handle() const;

private:
    HWND m_handle;
};

// The handler registered under a live handle, or null. User-interface thread.
IMessageHandler* HandlerOf(HWND handle);

}  // namespace platform
