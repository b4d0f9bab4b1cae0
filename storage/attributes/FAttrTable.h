#pragma once
// CFAttrTable: the attribute set of a data file, an ordered list of {id, text}
// with the default element {0x7FFF, ""} that an index out of range reaches.
// Stored as a versioned record (version 1): u16 count, u16 0, the default
// element, then the attributes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DynamicTable.h"
#include "storage/attributes/FAttrDesc.h"
#include "storage/attributes/FileAttr.h"

class CFAttrTable : public TDynamicTableDC<CFAttrDesc, 0, 1> {
    using Base = TDynamicTableDC<CFAttrDesc, 0, 1>;

public:
    static constexpr std::uint16_t NotFound = 0xFFFF;

    CFAttrTable() = default;
    CFAttrTable(const CFAttrTable&) = default;
    CFAttrTable& operator=(const CFAttrTable& other);
    ~CFAttrTable() override;

    using Base::Assign;
    // Copies of the other set's attributes, in order (nothing for itself).
    void Assign(const CFAttrTable& other);

    std::uint16_t GetIdAt(std::uint16_t index) const { return GetAt(index).GetId(); }
    const CStr& GetValueAt(std::uint16_t index) const { return GetAt(index).GetValue(); }
    // Index of the first attribute with the id; NotFound when there is none.
    std::uint16_t FindIndex(std::uint16_t id) const;
    // The value; a shared empty text when the id is absent.
    const CStr& GetValue(std::uint16_t id) const;
    // The attribute exists and its value is not empty.
    bool HasValue(std::uint16_t id) const;

    // Replaces the first attribute with the id, or appends {id, text}. False
    // only when the table is full (65535 attributes).
    bool SetAttribute(std::uint16_t id, const CStr& text);
    bool SetAttribute(const SFileAttr& attribute) { return SetAttribute(attribute.id, attribute.text); }
    // SetAttribute for each entry in order; the list's length.
    std::size_t SetAttributes(const FileAttrList& attributes);
    // Appends {id, value, kind 0} for every attribute, in order.
    void GetAttributes(FileAttrList& attributes) const;
    // Removes every later attribute whose id an earlier one already has.
    void RemoveDuplicateIds();

    // Condition test: false without an attribute of the id; true for an empty
    // condition text; otherwise the texts must be equal (case-sensitive). For
    // the status (id 3) the stored value is first normalised and written back.
    bool Matches(const SFileAttr& condition);
    // True when the list is empty or none of its conditions matches; with
    // ignoreStatus, conditions on the status (id 3) are skipped.
    bool MatchesNone(const FileAttrList& conditions, bool ignoreStatus);

    // The stored body reads element by element, so a count that the data
    // cannot back costs nothing and fails at the first missing element.
    std::uint16_t ReadBody(std::istream& in) override;
};

// The status as a number: two-character codes "16" and "32" of files whose
// identity begins with '9' (or is the configured sibling identity) mean 256
// and 512; otherwise the decimal value of the leading digits (0 without any,
// saturating at the largest 32-bit value).
std::uint32_t NormaliseStatusValue(const CStr& identity, const CStr& status);

// The identity of the one sibling product whose two-character status codes are
// translated as above; empty (the default) names none.
void SetStatusTranslatingIdentity(const CStr& identity);
const CStr& GetStatusTranslatingIdentity();
