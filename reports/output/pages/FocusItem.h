#pragma once
// CFocusItem: one member of a circular ring of items that pass the keyboard focus on
// (Tab, Shift+Tab). A new item is a ring of one; an item leaving the ring joins its
// neighbours to each other.

#include <cstdint>

class CFocusItem {
public:
    CFocusItem();
    CFocusItem(const CFocusItem&) = delete;
    CFocusItem& operator=(const CFocusItem&) = delete;
    virtual ~CFocusItem();

    // Whether the member can take the focus; none can in the base.
    virtual bool CanFocus() const { return false; }
    // When it can: every other member holding the focus loses it and this one holds it.
    virtual void TakeFocus();
    virtual void ClearFocus() { m_hasFocus = 0; }
    // Taking the focus by Tab (forward) or Shift+Tab: a member with several controls of its
    // own enters at its first or last one. The base takes it as TakeFocus does.
    virtual void EnterFocus(bool forward);

    // Gives the focus to the next (previous) member that can take it; when none can, this
    // member keeps or takes it when it can, else loses it.
    void FocusNext();
    void FocusPrevious();
    // Splices the other member's ring in before this member, so both rings form one;
    // nothing when they are one ring already.
    void JoinRing(CFocusItem* other);
    // Leaves the ring (its neighbours join each other) and becomes a ring of one.
    void LeaveRing();

    bool HasFocus() const { return m_hasFocus != 0; }
    CFocusItem* GetNextFocusItem() const { return m_next; }
    CFocusItem* GetPreviousFocusItem() const { return m_previous; }
    bool IsInRingOf(const CFocusItem* other) const;

private:
    void FocusAlong(bool forward);

    CFocusItem* m_next;
    CFocusItem* m_previous;
    std::uint8_t m_hasFocus = 0;
};
