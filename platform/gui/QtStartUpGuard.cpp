#include "platform/gui/QtStartUpGuard.h"

#include <QString>
#include <QtGlobal>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct GuardState {
    std::mutex mutex;
    std::string failureLine;  // with its line end; set before the handler is installed
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

GuardState& State() {
    static GuardState state;
    return state;
}

void WriteStandardError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& state = State();
    if (type == QtFatalMsg) {
        // Qt's details (which plugin, which display) stay back: the line says it plainly.
        WriteStandardError(state.failureLine);
        std::_Exit(CQtStartUpGuard::kExitCode);
    }
    const std::lock_guard lock(state.mutex);
    state.held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

CQtStartUpGuard::CQtStartUpGuard(std::string failureLine) {
    GuardState& state = State();
    const std::lock_guard lock(state.mutex);
    state.failureLine = std::move(failureLine) + "\n";
    state.held.clear();
    state.previous = qInstallMessageHandler(&HoldOrFail);
}

CQtStartUpGuard::~CQtStartUpGuard() { End(); }

void CQtStartUpGuard::End() {
    if (m_ended) return;
    m_ended = true;
    GuardState& state = State();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        held.swap(state.held);
        previous = state.previous;
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace platform
