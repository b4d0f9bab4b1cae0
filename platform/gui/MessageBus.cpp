#include "platform/gui/MessageBus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <mutex>
#include <unordered_map>

#include "platform/gui/Wnd.h"

namespace platform {
namespace {

struct Registration {
    IMessageHandler* handler = nullptr;
    QPointer<QObject> watched;
    bool watches = false;

    bool Alive() const { return !watches || !watched.isNull(); }
};

// Handles are numbers that are never reused; the table is locked because other threads may
// post (and so ask whether a handle is alive) while the user-interface thread registers.
class HandleTable {
public:
    HWND Add(IMessageHandler* handler, QObject* watched) {
        const std::lock_guard lock(m_mutex);
        const std::uintptr_t key = m_next++;
        m_entries[key] = Registration{handler, watched, watched != nullptr};
        return reinterpret_cast<HWND>(key);
    }
    void Remove(HWND handle) {
        const std::lock_guard lock(m_mutex);
        m_entries.erase(reinterpret_cast<std::uintptr_t>(handle));
    }
    bool Contains(HWND handle) {
        const std::lock_guard lock(m_mutex);
        return m_entries.count(reinterpret_cast<std::uintptr_t>(handle)) != 0;
    }
    // User-interface thread only: the watched object is read here.
    IMessageHandler* LiveHandler(HWND handle) {
        const std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(reinterpret_cast<std::uintptr_t>(handle));
        return it != m_entries.end() && it->second.Alive() ? it->second.handler : nullptr;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::uintptr_t, Registration> m_entries;
    std::uintptr_t m_next = 0x10;
};

// Never destroyed: windows held in statics may let go of their handles at exit, after
// other statics are gone.
HandleTable& Handles() {
    static auto* table = new HandleTable;
    return *table;
}

QEvent::Type PostedMessageType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class PostedMessage : public QEvent {
public:
    PostedMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(PostedMessageType()), target(target), message(message), wParam(wParam), lParam(lParam) {}
    HWND target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The one receiver of every posted message: Qt keeps the posted events of one receiver in
// the order they were posted.
class MessageDispatcher : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != PostedMessageType()) return QObject::event(event);
        const auto* posted = static_cast<PostedMessage*>(event);
        if (IMessageHandler* handler = Handles().LiveHandler(posted->target))
            handler->OnWindowMessage(posted->message, posted->wParam, posted->lParam);
        return true;
    }
};

class QtMessageBus : public IMessageBus {
public:
    QtMessageBus() : m_dispatcher(new MessageDispatcher) {
        m_dispatcher->moveToThread(QCoreApplication::instance()->thread());
        m_dispatcher->setParent(QCoreApplication::instance());
    }

    bool Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (!Handles().Contains(target) || m_dispatcher.isNull()) return false;
        QCoreApplication::postEvent(m_dispatcher.data(), new PostedMessage(target, message, wParam, lParam));
        return true;
    }

    LRESULT Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (m_dispatcher.isNull()) return 0;
        if (QThread::currentThread() == m_dispatcher->thread()) {
            IMessageHandler* handler = Handles().LiveHandler(target);
            return handler ? handler->OnWindowMessage(message, wParam, lParam) : 0;
        }
        // Another thread waits for the user-interface thread's answer, as a sent message does.
        LRESULT result = 0;
        QMetaObject::invokeMethod(
            m_dispatcher.data(),
            [&] {
                IMessageHandler* handler = Handles().LiveHandler(target);
                result = handler ? handler->OnWindowMessage(message, wParam, lParam) : 0;
            },
            Qt::BlockingQueuedConnection);
        return result;
    }

    bool IsWindow(HWND target) override { return Handles().Contains(target); }

    HWND HandleOf(CWnd* window) override { return window ? window->GetSafeHwnd() : nullptr; }

    QObject* Dispatcher() const { return m_dispatcher.data(); }

private:
    QPointer<MessageDispatcher> m_dispatcher;
};

}  // namespace

void InstallQtMessageBus() {
    static QtMessageBus* bus = nullptr;
    if (!QCoreApplication::instance()) return;
    if (!bus || !bus->Dispatcher()) {
        delete bus;  // its dispatcher went with an earlier application object
        bus = new QtMessageBus;
    }
    if (GetMessageBus() != bus) InstallMessageBus(bus);
}

MessageTarget::MessageTarget(IMessageHandler& handler, QObject* watched) {
    InstallQtMessageBus();
    m_handle = Handles().Add(&handler, watched);
    if (watched) {
        // The handle dies with the window even while this target still exists.
        const HWND handle = m_handle;
        QObject::connect(watched, &QObject::destroyed, [handle] { Handles().Remove(handle); });
    }
}

MessageTarget::~MessageTarget() { Handles().Remove(m_handle); }

HWND MessageTarget::Handle() const { return Handles().Contains(m_handle) ? m_handle : nullptr; }

IMessageHandler* HandlerOf(HWND handle) { return Handles().LiveHandler(handle); }

}  // namespace platform
