#pragma once
// TDynamicPtrTable: a table of pointers to data-container records, stored as one
// versioned record (version 1): the version byte, a u16 count, then per entry a u16
// that is 1 for an empty entry and 0 for a present one, a present entry followed by its
// own versioned record. An owning table deletes the entries it drops; a table that does
// not own its entries refuses to read (it could not free what reading replaces).
//
// Reading is all or nothing: entries are read into the objects already there (so a
// derived entry keeps its class) or into new ones from NewEntry, and the table changes
// only when every entry was read; after a failure every entry holds what it held.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/io/BinaryIO.h"

template <class T, int N = 0>
class TDynamicPtrTable : public CDataContainer, public NMeta::IsIterable {
    static_assert(std::is_base_of_v<CDataContainer, T>, "entries are versioned records");
    static_assert(N >= 0 && N <= 0xFFFF, "a table holds at most 65535 entries");

public:
    using value_type = T;
    static constexpr std::uint16_t kPresent = 0;
    static constexpr std::uint16_t kEmpty = 1;

    explicit TDynamicPtrTable(std::uint16_t initialSize = N, bool ownsEntries = true)
        : m_entries(N > 0 ? N : initialSize, nullptr), m_owns(ownsEntries)
    {
    }
    TDynamicPtrTable(const TDynamicPtrTable&) = delete;
    TDynamicPtrTable& operator=(const TDynamicPtrTable&) = delete;
    ~TDynamicPtrTable() override { SetEntriesFree(0); }

    bool OwnsEntries() const { return m_owns; }
    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(m_entries.size()); }
    // The entry at index; null for an empty entry or past the end. A reference, so the
    // reflection registry can walk the table as it walks the other tables.
    T* const& GetAt(std::uint16_t index) const
    {
        static T* const none = nullptr;
        return index < m_entries.size() ? m_entries[index] : none;
    }
    // Puts entry at index, deleting the one there when the table owns it; false (and
    // entry not taken) past the end.
    bool SetAt(std::uint16_t index, T* entry)
    {
        if (index >= m_entries.size())
            return false;
        if (m_entries[index] != entry && m_owns)
            delete m_entries[index];
        m_entries[index] = entry;
        return true;
    }
    // Appends entry; false (entry not taken) when the table is full or fixed in size.
    bool Append(T* entry)
    {
        if (N > 0 || m_entries.size() >= 0xFFFF)
            return false;
        m_entries.push_back(entry);
        return true;
    }
    // Drops the tail (deleting owned entries) or appends empty entries; the new count.
    std::uint16_t SetSize(std::uint16_t count)
    {
        if (N == 0 || count == N) {
            SetEntriesFree(count);
            m_entries.resize(count, nullptr);
        }
        return GetCount();
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // A new element that a present entry is read into where the table has none.
    virtual T* NewEntry() const { return new T(); }

    // Every present entry takes its defaults; the count stays.
    void SetDefaults() override
    {
        for (T* entry : m_entries)
            if (entry != nullptr)
                entry->SetDefaults();
    }

    std::size_t GetStoredSize() const override
    {
        std::size_t size = 3;
        for (const T* entry : m_entries)
            size += 2 + (entry != nullptr ? entry->GetStoredSize() : 0);
        return size;
    }

    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, GetCount());
        for (const T* entry : m_entries) {
            WriteLE(out, entry != nullptr ? kPresent : kEmpty);
            if (entry != nullptr && !entry->Write(out))
                return 0;
        }
        return StreamOk(out);
    }

    // The whole record; 0 with the table unchanged when it does not own its entries,
    // the version is not one this layout knows, or anything is missing or unreadable.
    std::uint16_t Read(std::istream& in) override
    {
        if (!m_owns)
            return 0;
        std::uint8_t version = 0;
        if (!ReadLE(in, version))
            return 0;
        if (version == 0 || (version > GetVersion() && !AcceptsNewerVersion(version))) {
            in.setstate(std::ios::failbit);
            return 0;
        }
        const std::uint16_t result = ReadBody(in);
        if (result != 0)
            SetVersionMember(version);
        return result;
    }

    std::uint16_t ReadBody(std::istream& in) override
    {
        if (!m_owns)
            return 0;
        std::uint16_t count = 0;
        if (!ReadLE(in, count))
            return 0;
        if (N > 0 && count != N) {
            in.setstate(std::ios::failbit);
            return 0;
        }
        std::vector<T*> read(count, nullptr);
        std::vector<std::unique_ptr<T>> created;
        std::vector<T*> touched;  // existing entries read over; their snapshot is on top
        auto undo = [&]() {
            for (T* entry : touched) {
                entry->RestoreSnapshot();
                entry->PopSnapshot();
            }
            in.setstate(std::ios::failbit);
            return std::uint16_t{0};
        };
        for (std::uint16_t i = 0; i < count; ++i) {
            std::uint16_t flag = 0;
            if (!ReadLE(in, flag))
                return undo();
            if (flag == kEmpty)
                continue;
            if (flag != kPresent)  // neither form: the bytes are not a table
                return undo();
            T* target = GetAt(i);
            if (target != nullptr) {
                target->PushSnapshot();
                touched.push_back(target);
            } else {
                created.emplace_back(NewEntry());
                target = created.back().get();
            }
            if (!target->Read(in) || in.fail())
                return undo();
            read[i] = target;
        }
        for (T* entry : touched)
            entry->PopSnapshot();
        for (auto& entry : created)
            entry.release();
        // Entries the record leaves out or stores empty go.
        for (T* entry : m_entries)
            if (entry != nullptr && std::find(read.begin(), read.end(), entry) == read.end())
                delete entry;
        m_entries = std::move(read);
        return StreamOk(in);
    }

private:
    // Deletes the owned entries from index on (they are about to be dropped).
    void SetEntriesFree(std::size_t from)
    {
        if (!m_owns)
            return;
        for (std::size_t i = from; i < m_entries.size(); ++i) {
            delete m_entries[i];
            m_entries[i] = nullptr;
        }
    }

    std::vector<T*> m_entries;
    bool m_owns;
};
