#include "platform/gui/IdleService.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace platform {

class IdleService::Impl : public QObject {
public:
    std::vector<IIdleHandler*> handlers;
    long count = 0;
    bool pending = true;
    int suspended = 0;
    bool inCall = false;
    bool wakePosted = false;
    QPointF lastMousePosition{-1e9, -1e9};
    QPointer<QAbstractEventDispatcher> hookedDispatcher;
    const QEvent::Type wakeType = static_cast<QEvent::Type>(QEvent::registerEventType());

    // Hooks the event loop of the application's thread; done again if the application
    // object was replaced (tests).
    void EnsureHooked() {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread());
        if (!dispatcher || dispatcher == hookedDispatcher) return;
        hookedDispatcher = dispatcher;
        if (thread() != app->thread()) moveToThread(app->thread());
        app->installEventFilter(this);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnAboutToBlock(); });
    }

    bool Silenced() const {
        if (suspended > 0 || inCall) return true;
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
        return QApplication::activeModalWidget() || QApplication::activePopupWidget();
    }

    bool RunIdleCall() {
        if (!pending || Silenced()) return false;
        inCall = true;
        bool more = false;
        const std::vector<IIdleHandler*> snapshot = handlers;
        for (IIdleHandler* handler : snapshot) {
            // A handler removed by an earlier one in this call is not called any more.
            if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) continue;
            if (handler->OnIdle(count)) more = true;
        }
        inCall = false;
        if (more)
            ++count;
        else
            pending = false;
        return more;
    }

    void NoteMessage() {
        count = 0;
        pending = true;
    }

    void PostWake() {
        if (wakePosted) return;
        wakePosted = true;
        QCoreApplication::postEvent(this, new QEvent(wakeType));
    }

    void OnAboutToBlock() {
        // Another call is due: keep the loop from waiting so that it comes round again.
        if (RunIdleCall()) PostWake();
    }

    // The events that count as a processed message for the idle count: input, the program's
    // timers and posted messages and queued calls. Painting, layout, the widgets' own timers
    // (caret blinking) and the idle service's own wake-up do not.
    bool IsMessage(QObject* receiver, QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
        case QEvent::MetaCall:
            return true;
        case QEvent::MouseMove: {
            // A move that does not move (sent again after painting) is not a message.
            const QPointF position = static_cast<QMouseEvent*>(event)->globalPosition();
            if (position == lastMousePosition) return false;
            lastMousePosition = position;
            return true;
        }
        case QEvent::Timer:
            return !receiver->isWidgetType();
        default:
            return event->type() >= QEvent::User && event->type() != wakeType;
        }
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != this && IsMessage(receiver, event)) NoteMessage();
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() == wakeType) {
            wakePosted = false;
            return true;
        }
        return QObject::event(event);
    }
};

IdleService::IdleService() : m_impl(std::make_unique<Impl>()) { m_impl->EnsureHooked(); }

IdleService::~IdleService() = default;

IdleService& IdleService::Instance() {
    static IdleService service;
    service.m_impl->EnsureHooked();
    return service;
}

void IdleService::AddHandler(IIdleHandler* handler) {
    auto& handlers = m_impl->handlers;
    if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
        handlers.push_back(handler);
}

void IdleService::RemoveHandler(IIdleHandler* handler) {
    auto& handlers = m_impl->handlers;
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
}

long IdleService::Count() const { return m_impl->count; }

bool IdleService::IsIdlePending() const { return m_impl->pending; }

void IdleService::RequestIdle() {
    m_impl->NoteMessage();
    m_impl->PostWake();
}

bool IdleService::IsSilenced() const { return m_impl->Silenced(); }

bool IdleService::RunIdleCall() { return m_impl->RunIdleCall(); }

void IdleService::NoteMessage() { m_impl->NoteMessage(); }

IdleSuspender::IdleSuspender() { ++IdleService::Instance().m_impl->suspended; }

IdleSuspender::~IdleSuspender() { --IdleService::Instance().m_impl->suspended; }

}  // namespace platform
