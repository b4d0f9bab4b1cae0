#include "core/units/BaseUnitsNotify.h"

#include <vector>

namespace {

CBaseUnitsNotify* g_first = nullptr;

// The next observer of every notification walk under way (walks nest when an
// observer changes units while it is told of a change). Detaching an observer
// that a walk is about to reach moves that walk on to the observer after it.
std::vector<CBaseUnitsNotify**>& Walks()
{
    static std::vector<CBaseUnitsNotify**> walks;
    return walks;
}

}  // namespace

CBaseUnitsNotify::CBaseUnitsNotify()
{
    Attach();
}

CBaseUnitsNotify::CBaseUnitsNotify(const CBaseUnitsNotify&)
{
    Attach();
}

CBaseUnitsNotify& CBaseUnitsNotify::operator=(const CBaseUnitsNotify&)
{
    return *this;  // each observer keeps its own place in the list
}

CBaseUnitsNotify::~CBaseUnitsNotify()
{
    Detach();
}

void CBaseUnitsNotify::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
}

void CBaseUnitsNotify::OnUnitsChanged()
{
}

void CBaseUnitsNotify::Attach()
{
    m_next = g_first;
    g_first = this;
}

void CBaseUnitsNotify::Detach()
{
    for (CBaseUnitsNotify** next : Walks()) {
        if (*next == this)
            *next = m_next;
    }
    for (CBaseUnitsNotify** link = &g_first; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
    m_next = nullptr;
}

template <class Call>
void CBaseUnitsNotify::Walk(Call call)
{
    CBaseUnitsNotify* next = g_first;
    Walks().push_back(&next);
    struct Pop {
        ~Pop() { Walks().pop_back(); }
    } pop;
    while (next) {
        CBaseUnitsNotify* observer = next;
        next = observer->m_next;
        call(*observer);
    }
}

// Observers made during a walk go to the front, behind the walk: they are not told.
void CBaseUnitsNotify::NotifyUnitChanged(const CUnitsType& type, std::uint16_t choice)
{
    Walk([&](CBaseUnitsNotify& observer) { observer.OnUnitChanged(type, choice); });
}

void CBaseUnitsNotify::NotifyUnitsChanged()
{
    Walk([](CBaseUnitsNotify& observer) { observer.OnUnitsChanged(); });
}
