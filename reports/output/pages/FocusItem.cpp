/*
 * Passes the keyboard focus round a doubly linked ring of items. A Tab step searches from a
 * member's neighbour until it is back at that member, and the item found clears the others before
 * it sets its own flag. A lone member points at itself, so the links are never null and a walk
 * ends at its start.
 */
#include "reports/output/pages/FocusItem.h"

CFocusItem::CFocusItem() : m_next(this), m_previous(this) {}

CFocusItem::~CFocusItem()
{
    // Without this the neighbours would keep pointers to a destroyed member.
    LeaveRing();
}

void CFocusItem::LeaveRing()
{
    m_previous->m_next = m_next;
    m_next->m_previous = m_previous;
    m_next = this;
    m_previous = this;
}

void CFocusItem::EnterFocus(bool)
{
    TakeFocus();
}

void CFocusItem::TakeFocus()
{
    if (!CanFocus())
        return;
    for (CFocusItem* member = m_next; member != this; member = member->m_next)
        if (member->HasFocus())
            member->ClearFocus();
    m_hasFocus = 1;
}

void CFocusItem::FocusNext()
{
    FocusAlong(true);
}

void CFocusItem::FocusPrevious()
{
    FocusAlong(false);
}

void CFocusItem::FocusAlong(bool forward)
{
    for (CFocusItem* member = forward ? m_next : m_previous; member != this;
         member = forward ? member->m_next : member->m_previous) {
        if (member->CanFocus()) {
            member->EnterFocus(forward);
            return;
        }
    }
    if (!CanFocus())
        ClearFocus();
    else if (!HasFocus())
        TakeFocus();
}

bool CFocusItem::IsInRingOf(const CFocusItem* other) const
{
    const CFocusItem* member = this;
    do {
        if (member == other)
            return true;
        member = member->m_next;
    } while (member != this);
    return false;
}

void CFocusItem::JoinRing(CFocusItem* other)
{
    if (other == nullptr || IsInRingOf(other))
        return;
    CFocusItem* before = m_previous;
    CFocusItem* otherLast = other->m_previous;
    // Joining ring A, B with X, Y from A gives A, B, X, Y: B leads to X and Y back to A.
    before->m_next = other;
    other->m_previous = before;
    otherLast->m_next = this;
    m_previous = otherLast;
}
