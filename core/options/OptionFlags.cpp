#include "core/options/OptionFlags.h"

#include <string>

#include "core/log/LogMessage.h"
#include "core/text/Str.h"

// The flags and the observer list. Observers link themselves in, so attaching and
// detaching never allocate; every notification in progress keeps a cursor on the
// observer it tells next, which a detaching observer moves past itself.
struct OptionObserverList {
    struct Cursor {
        COptionKeyNotify* next;
        Cursor* outer;  // the notification this one runs inside, if any
    };

    // Trivially destructible, so observers that outlive static destruction can still
    // detach safely at exit.
    struct State {
        bool flags[kOptionCount];
        COptionKeyNotify* head;
        Cursor* cursors;  // innermost notification first
    };

    static State& Get() {
        static State state{};
        return state;
    }

    static void Attach(COptionKeyNotify* observer) {
        State& state = Get();
        observer->m_next = state.head;
        state.head = observer;
    }

    static void Detach(COptionKeyNotify* observer) {
        State& state = Get();
        for (COptionKeyNotify** link = &state.head; *link != nullptr; link = &(*link)->m_next) {
            if (*link == observer) {
                *link = observer->m_next;
                break;
            }
        }
        for (Cursor* cursor = state.cursors; cursor != nullptr; cursor = cursor->outer)
            if (cursor->next == observer) cursor->next = observer->m_next;
    }

    static void Change(int index, bool on) {
        State& state = Get();
        if (index < 0 || index >= kOptionCount) {
            CLogMessage().Log(CStr::FromUtf8("Option flag " + std::to_string(index) +
                                             " does not exist (flags are 0 to 27); nothing changed"));
            return;
        }
        state.flags[index] = on;

        Cursor cursor{state.head, state.cursors};
        struct Pop {
            State& state;
            Cursor& cursor;
            ~Pop() { state.cursors = cursor.outer; }
        } pop{state, cursor};
        state.cursors = &cursor;
        while (COptionKeyNotify* observer = cursor.next) {
            cursor.next = observer->m_next;
            observer->OnOptionChanged(index, on);
        }
    }
};

void SetOption(int index) { OptionObserverList::Change(index, true); }

void ClearOption(int index) { OptionObserverList::Change(index, false); }

bool IsOptionSet(int index) {
    return index >= 0 && index < kOptionCount && OptionObserverList::Get().flags[index];
}

COptionKeyNotify::COptionKeyNotify() { OptionObserverList::Attach(this); }

COptionKeyNotify::COptionKeyNotify(const COptionKeyNotify&) { OptionObserverList::Attach(this); }

COptionKeyNotify& COptionKeyNotify::operator=(const COptionKeyNotify&) { return *this; }

COptionKeyNotify::~COptionKeyNotify() { OptionObserverList::Detach(this); }
