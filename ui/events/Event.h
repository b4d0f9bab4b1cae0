#pragma once
// The event a source hands to its listeners, and the closed table of event kinds
// that every subsystem registers with.

#include <cstdint>

class CEventServer;

// Event kinds. No kind 0 or 6 exists; nothing raises kind 2, but handlers are
// registered for it.
enum EEventKind : int {
    kEventClick = 1,             // button, check, radio click or Enter; combo drop-down; list-view click
    kEventUnused2 = 2,           // registered by spin-button fields and some views, never raised
    kEventSelChange = 3,         // selection changed; param = new index (-1 none)
    kEventCommit = 4,            // a changed value was accepted and written to the data
    kEventDoubleClick = 5,       // list double-click; param = caret index
    kEventCheckToggled = 7,      // check-list item check mark changed; param = item index
    kEventMenuUpdate = 8,        // a menu is about to be shown; raised with id 0
    kEventMenuCommand = 9,       // a menu or accelerator command; id = command id
    kEventFrameMessage = 10,     // a window message forwarded by the main frame; param = first parameter
    kEventFrameClosing = 11,     // id 16: the frame agreed to close; id 2: it is being destroyed
    kEventTextChanged = 12,      // an edit field's text changed by the user to a valid value
};

// Ids of the frame-closing event.
inline constexpr std::uint32_t kFrameClosingId = 16;
inline constexpr std::uint32_t kFrameDestroyedId = 2;

// Built by CEventServer::Fire for one handler call; valid only during that call.
struct zEvent {
    std::uint32_t id = 0;          // the raised id; the handler's first id when raised with 0
    void* sender = nullptr;        // the object that raised the event
    std::int32_t param = 0;        // the raised param; the handler's last id when raised with id 0
    std::int32_t value = 0;        // a second parameter
    CEventServer* server = nullptr;  // the server that dispatched the event
};
