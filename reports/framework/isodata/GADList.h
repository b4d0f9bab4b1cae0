#pragma once
// GADList: the isotherms of one report run, the sample's first and its overlays after
// it. The list owns its GADs: erasing, clearing and destroying it delete them.

#include <cstdint>
#include <memory>
#include <vector>

class GAD;

class GADList {
public:
    GADList();
    GADList(const GADList&) = delete;
    GADList& operator=(const GADList&) = delete;
    virtual ~GADList();

    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(m_items.size()); }
    // Null for an index past the end (and for a slot Resize left empty).
    GAD* GetAt(std::uint16_t index) const;
    // Takes the GAD before the index (index == count appends); false, and the GAD not
    // taken, past the end or when the list is full.
    bool Insert(std::uint16_t index, std::unique_ptr<GAD> item);
    virtual void EraseAt(std::uint16_t index);
    virtual void Clear();
    // Shrinking deletes the tail; growing appends empty slots.
    virtual void Resize(std::uint16_t count);

    // Whether the run over these isotherms may stop to ask the user: only a run whose
    // report goes to the screen, never one that prints, files or exports it.
    bool MayAskUser() const { return m_mayAskUser; }
    void SetMayAskUser(bool on) { m_mayAskUser = on; }

private:
    std::vector<std::unique_ptr<GAD>> m_items;
    bool m_mayAskUser = false;
};
