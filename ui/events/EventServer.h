#pragma once
// CEventServer: the list of handlers that listeners register on an event source
// (a field, a view, a frame, the main frame, the main menu) by event kind and id
// range. The source raises an event with Fire; the newest matching handler is
// asked first and the first non-zero answer ends the dispatch.
//
// A listener registers one of its member operations:
//     field.AddClickHandler(this, &CMyEditor::OnApply, kApplyId, kApplyId);
// and removes all of its handlers of a kind with RemoveHandlers, passing the same
// listener pointer it registered with.
//
// Handlers may register and remove handlers (their own included) and destroy the
// server while it dispatches: a handler added during a dispatch is first asked by
// the next one, a handler removed during a dispatch is not called any more, and a
// handler that removes itself finishes its call safely.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/events/Event.h"

// One registration.
struct SEventHandler {
    std::uint32_t idFirst = 0;     // 0: every id
    std::uint32_t idLast = 0;      // inclusive
    std::function<int(zEvent*)> handler;
    int kind = 0;
    const void* listener = nullptr;  // only compared, to remove the listener's handlers
};

class CEventServer {
public:
    CEventServer();
    virtual ~CEventServer();
    CEventServer(const CEventServer&) = delete;
    CEventServer& operator=(const CEventServer&) = delete;

    // Appends a copy of the entry; duplicates are kept and each is called.
    void AddHandler(const SEventHandler& entry);

    // Binds a member operation returning int or bool (counted as 0 or 1) to the
    // listener and registers it for the kind and id range. A null member
    // operation registers an empty callable: firing it throws std::bad_function_call.
    template <class Listener, class Owner, class Result>
        requires std::derived_from<Listener, Owner> &&
                 (std::same_as<Result, int> || std::same_as<Result, bool>)
    void Register(int kind, Listener* listener, Result (Owner::*operation)(zEvent*),
                  std::uint32_t idFirst, std::uint32_t idLast = 0) {
        SEventHandler entry;
        entry.idFirst = idFirst;
        entry.idLast = idLast;
        entry.kind = kind;
        entry.listener = static_cast<const void*>(listener);
        if (operation != nullptr) {
            Owner* target = listener;
            entry.handler = [target, operation](zEvent* event) {
                return static_cast<int>((target->*operation)(event));
            };
        }
        AddHandler(entry);
    }

    // One registration operation per event kind (see Event.h).
#define VESTRA_EVENT_REGISTRATION(name, kindValue)                                              \
    template <class Listener, class Owner, class Result>                                        \
    void name(Listener* listener, Result (Owner::*operation)(zEvent*), std::uint32_t idFirst,   \
              std::uint32_t idLast = 0) {                                                       \
        Register(kindValue, listener, operation, idFirst, idLast);                              \
    }
    VESTRA_EVENT_REGISTRATION(AddClickHandler, kEventClick)
    VESTRA_EVENT_REGISTRATION(AddKind2Handler, kEventUnused2)
    VESTRA_EVENT_REGISTRATION(AddSelChangeHandler, kEventSelChange)
    VESTRA_EVENT_REGISTRATION(AddCommitHandler, kEventCommit)
    VESTRA_EVENT_REGISTRATION(AddDoubleClickHandler, kEventDoubleClick)
    VESTRA_EVENT_REGISTRATION(AddCheckToggledHandler, kEventCheckToggled)
    VESTRA_EVENT_REGISTRATION(AddMenuUpdateHandler, kEventMenuUpdate)
    VESTRA_EVENT_REGISTRATION(AddMenuCommandHandler, kEventMenuCommand)
    VESTRA_EVENT_REGISTRATION(AddFrameMessageHandler, kEventFrameMessage)
    VESTRA_EVENT_REGISTRATION(AddFrameClosingHandler, kEventFrameClosing)
    VESTRA_EVENT_REGISTRATION(AddTextChangedHandler, kEventTextChanged)
#undef VESTRA_EVENT_REGISTRATION

    // Removes, keeping the order of the rest, every handler of the listener with
    // this kind; for kind 11 only those whose first id equals id. The member
    // operation takes no part in the comparison.
    void RemoveHandlers(const void* listener, int kind, std::uint32_t id = 0);
    template <class Listener, class Owner, class Result>
    void RemoveHandlers(Listener* listener, Result (Owner::*)(zEvent*), int kind, std::uint32_t id) {
        RemoveHandlers(static_cast<const void*>(listener), kind, id);
    }

    // Dispatches one event: newest handler first; a handler matches when its
    // first id is 0 or equals id, when id is 0, or when first < id <= last.
    // Returns the first non-zero result, else 0; 0 at once while switched off.
    int Fire(void* sender, int kind, std::uint32_t id, std::int32_t param = 0, std::int32_t value = 0);

    // The dispatch switch (on after construction). Read once at the start of each dispatch.
    bool AreEventsEnabled() const { return m_enabled; }
    void EnableEvents(bool enabled) { m_enabled = enabled; }

    std::size_t GetHandlerCount() const { return m_handlers.size(); }
    // Whether a handler of the kind would be asked for the id (matched as Fire matches).
    bool HasHandler(int kind, std::uint32_t id) const;

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> m_handlers;  // in order of registration
    std::shared_ptr<bool> m_alive;                   // made on the first dispatch; false once destroyed
    bool m_enabled = true;
};
