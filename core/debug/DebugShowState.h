#pragma once
// The debug-state report, a diagnostic aid for service engineers: long-lived objects that
// drive the instrument derive from CDebugShowStateItem and so register themselves; a menu
// command (see ui/debug/DebugShowStateCommand.h) writes the state of every registered
// item to the debugger output and the message log.

#include <cstdint>
#include <iosfwd>
#include <string>

class CStr;

class CDebugShowStateItem {
public:
    // Registers the item while the registry exists and holds fewer than 100 items.
    CDebugShowStateItem();
    // A copy is an item of its own and registers as any other.
    CDebugShowStateItem(const CDebugShowStateItem& other);
    CDebugShowStateItem& operator=(const CDebugShowStateItem&) { return *this; }
    // Removes the item's first occurrence from the registry, if any.
    virtual ~CDebugShowStateItem();

    virtual CStr GetName() const = 0;
    // Writes the item's state text (8-bit, lines ending in '\n').
    virtual void ShowState(std::ostream& out) const = 0;
};

// The registry: one per process between Create and Destroy; the items are not owned.
class CDebugShowState {
public:
    static constexpr int kMaxItems = 100;

    // Makes the registry when there is none; false when one exists already.
    static bool Create();
    // Deletes the registry; items made or destroyed afterwards find none.
    static void Destroy();
    // The registry; null outside Create and Destroy.
    static CDebugShowState* Get();

    // "CDebugShowState::OnShowStatus", then each item's name on a line of its own followed
    // by what its ShowState writes, in registration order.
    std::string BuildReport() const;
    // Writes the report to the debugger output in one piece and line by line into the
    // message log; answers 1 (handled).
    int OnShowStatus();

    int GetCount() const { return m_count; }
    const CDebugShowStateItem* GetItem(int index) const;

private:
    friend class CDebugShowStateItem;
    void Add(CDebugShowStateItem* item);
    void Remove(const CDebugShowStateItem* item);

    std::uint16_t m_count = 0;
    CDebugShowStateItem* m_items[kMaxItems] = {};
};
