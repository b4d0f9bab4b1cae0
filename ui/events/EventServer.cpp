#include "ui/events/EventServer.h"

#include <algorithm>

// Entries are shared with the dispatch in progress, so that a handler removed
// while it runs (or while older handlers still wait) stays alive until the
// dispatch is done with it.
struct CEventServer::Entry {
    SEventHandler handler;
    bool removed = false;
};

CEventServer::CEventServer() = default;

CEventServer::~CEventServer() {
    if (m_alive) *m_alive = false;
    for (const auto& entry : m_handlers) entry->removed = true;
}

void CEventServer::AddHandler(const SEventHandler& entry) {
    m_handlers.push_back(std::make_shared<Entry>(Entry{entry}));
}

void CEventServer::RemoveHandlers(const void* listener, int kind, std::uint32_t id) {
    std::erase_if(m_handlers, [&](const std::shared_ptr<Entry>& entry) {
        const SEventHandler& h = entry->handler;
        const bool match = h.kind == kind && h.listener == listener &&
                           (kind != kEventFrameClosing || h.idFirst == id);
        if (match) entry->removed = true;
        return match;
    });
}

namespace {

bool Matches(const SEventHandler& h, std::uint32_t id) {
    return h.idFirst == 0 || h.idFirst == id || id == 0 || (h.idFirst < id && id <= h.idLast);
}

}  // namespace

bool CEventServer::HasHandler(int kind, std::uint32_t id) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const std::shared_ptr<Entry>& entry) {
        return !entry->removed && entry->handler.kind == kind && entry->handler.handler && Matches(entry->handler, id);
    });
}

int CEventServer::Fire(void* sender, int kind, std::uint32_t id, std::int32_t param, std::int32_t value) {
    if (m_handlers.empty() || !m_enabled) return 0;

    // The walk runs over the handlers present now: handlers added meanwhile wait
    // for the next event, removed ones are skipped, and the walk stops as soon as
    // a handler destroyed this server.
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    const std::shared_ptr<bool> alive = m_alive;
    const std::vector<std::shared_ptr<Entry>> snapshot = m_handlers;

    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const Entry& entry = **it;
        if (entry.removed || entry.handler.kind != kind || !Matches(entry.handler, id)) continue;

        zEvent event;
        event.id = id != 0 ? id : entry.handler.idFirst;
        event.param = id != 0 ? param : static_cast<std::int32_t>(entry.handler.idLast);
        event.sender = sender;
        event.value = value;
        event.server = this;
        const int result = entry.handler.handler(&event);  // an empty callable throws bad_function_call
        if (result != 0 || !*alive) return result;
    }
    return 0;
}
