#pragma once
// CFAttrGroup: the stored attribute block of a subset file (block 100's
// content). Written as the marker 0xFFFF and the attribute table as a versioned
// record; two legacy forms are read as well:
//   form A (204 bytes), read when the first word is not 0xFFFF: 12 entries
//     {u16 id, u16 length, u16 offset}, a 128-byte Windows-1252 text pool,
//     2 unused bytes and the u16 number of entries in use;
//   form B (136 bytes, subset files of format version 01, ReadVersion1):
//     12 entries counted in UTF-16 units and a pool of 32 units.
// Nothing is read outside a pool: a form-A entry whose text would leave its pool
// is skipped, as is a form-B entry longer than 63 units or starting outside the
// pool (a form-B text running past the pool's end is cut there). A form-A block
// claiming more than 12 entries in use is refused (the group reads as empty).

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "storage/attributes/FAttrTable.h"

class CFAttrGroup : public CBaseDataContainer {
public:
    static constexpr std::uint16_t Marker = 0xFFFF;
    static constexpr std::size_t LegacyASize = 204;
    static constexpr std::size_t LegacyBSize = 136;

    CFAttrGroup() = default;
    explicit CFAttrGroup(const CFAttrTable& attributes);
    CFAttrGroup(const CFAttrGroup& other);
    CFAttrGroup& operator=(const CFAttrGroup& other);
    ~CFAttrGroup() override;

    CFAttrTable& GetTable() { return m_table; }
    const CFAttrTable& GetTable() const { return m_table; }

    // Forwarded to the table.
    std::uint16_t GetCount() const { return m_table.GetCount(); }
    std::uint16_t GetIdAt(std::uint16_t index) const { return m_table.GetIdAt(index); }
    const CStr& GetValueAt(std::uint16_t index) const { return m_table.GetValueAt(index); }
    std::uint16_t FindIndex(std::uint16_t id) const { return m_table.FindIndex(id); }
    const CStr& GetValue(std::uint16_t id) const { return m_table.GetValue(id); }
    bool HasValue(std::uint16_t id) const { return m_table.HasValue(id); }
    bool SetAttribute(std::uint16_t id, const CStr& text) { return m_table.SetAttribute(id, text); }
    bool SetAttribute(const SFileAttr& attribute) { return m_table.SetAttribute(attribute); }
    std::size_t SetAttributes(const FileAttrList& attributes) { return m_table.SetAttributes(attributes); }
    void GetAttributes(FileAttrList& attributes) const { m_table.GetAttributes(attributes); }
    bool Matches(const SFileAttr& condition) { return m_table.Matches(condition); }
    bool MatchesNone(const FileAttrList& conditions, bool ignoreStatus)
    {
        return m_table.MatchesNone(conditions, ignoreStatus);
    }
    void Assign(const CFAttrTable& attributes) { m_table.Assign(attributes); }

    // Empties the table.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // Legacy form B into the table (no duplicate removal); non-zero while the
    // stream is good, otherwise the group is left empty.
    std::uint16_t ReadVersion1(std::istream& in);

private:
    std::uint16_t ReadLegacyA(std::istream& in, std::uint16_t firstId);

    CFAttrTable m_table;
};
