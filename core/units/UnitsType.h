#pragma once
// Unit types: one family of interchangeable display units for one kind of
// quantity. Values are held in a fixed base unit; each choice of a type shows
// them as base x factor + offset. Every unit type is registered once in the
// process-wide control table and reached through a small handle, CUnitsType.
// The concrete types (GasPressure_T, ...) are in core/units/UnitTypes.h.

#include <cstdint>
#include <span>

#include "core/data/DynamicTable.h"
#include "core/text/Str.h"

// Choice ids with a meaning of their own.
inline constexpr std::uint16_t kUnitsEndMarker = 32766;     // ends every choice list; never offered
inline constexpr std::uint16_t kNoUnitsChoice = 32767;      // the invalid type's choice; "no active choice"
inline constexpr std::uint16_t kSingleUnitsChoice = 32765;  // the one choice of a single-unit type

// Label string id of the end marker, the invalid type and the logarithmic types.
inline constexpr std::uint16_t kNoUnitsLabelId = 1100;

// One element of a type's choice list.
struct SUnitsChoice {
    std::uint16_t id = kUnitsEndMarker;          // shared by the types of one family
    std::uint16_t firstLabelId = kNoUnitsLabelId;
    std::uint16_t secondLabelId = kNoUnitsLabelId;
    double factor = 1.0;                         // display = base x factor + offset
    double offset = 0.0;
};

// One registered unit type.
struct SUnitsControlEntry {
    std::uint16_t typeId = 100;
    CStr key;                              // settings key of the user's choice; empty: not stored
    std::uint16_t shown = 1;               // contributes its label to compound labels
    std::uint16_t fixed = 0;               // always converts by its first choice; no active choice
    const SUnitsChoice* choices = nullptr; // static list ending with kUnitsEndMarker
};

// The registry of unit types, indexed by the handles. Any index past the end
// reaches the default element: the invalid type (id 100, shown, not fixed).
// It lives while any handle does: it is made by the first registration and
// destroyed with the last handle.
class CUnitsControlTable : public TDynamicTableBase<SUnitsControlEntry> {
public:
    CUnitsControlTable();

    // The table, or null while no handle exists.
    static const CUnitsControlTable* Get();
};

// A handle on one registered unit type; copies share the entry.
class CUnitsType {
public:
    // The invalid unit type (the handle used wherever a type is required but none applies).
    CUnitsType();
    CUnitsType(const CUnitsType& other);
    CUnitsType& operator=(const CUnitsType& other);
    virtual ~CUnitsType();

    // Same type id.
    bool operator==(const CUnitsType& other) const;
    bool operator!=(const CUnitsType& other) const { return !(*this == other); }

    // display = base x factor + offset of the choice; a fixed type always uses
    // its first choice; a choice the type does not have leaves the value unchanged.
    double ConvertToDisplay(double value, std::uint16_t choice) const;
    double ConvertFromDisplay(double value, std::uint16_t choice) const;
    // Factor of the choice (the first choice's for a fixed type); 1.0 for an unknown choice.
    double GetFactor(std::uint16_t choice) const;
    // The choice's label in its first or second form; a fixed type gives its
    // first choice's label; an unknown choice leaves text unchanged.
    void GetLabel(CStr& text, std::uint16_t choice, bool secondForm) const;

    // The choice with that id (the first choice for a fixed type); null when there is none.
    const SUnitsChoice* FindChoice(std::uint16_t choice) const;
    // The choices offered, in list order, without the end marker.
    std::span<const SUnitsChoice> GetChoices() const;

    const SUnitsControlEntry& GetEntry() const;
    std::uint16_t GetIndex() const { return m_index; }
    std::uint16_t GetTypeId() const { return GetEntry().typeId; }
    const CStr& GetKey() const { return GetEntry().key; }
    bool IsShown() const { return GetEntry().shown != 0; }
    bool IsFixed() const { return GetEntry().fixed != 0; }

    // Handles alive now (the control table exists while this is above 0).
    static std::size_t GetLiveHandleCount();

protected:
    // Registers a type and makes a handle on it: a type id registered before
    // gives a handle on the existing entry and the other arguments are ignored.
    CUnitsType(std::uint16_t typeId, const SUnitsChoice* choices, const CStr& key, bool shown, bool fixed);

private:
    std::uint16_t m_index = 0;
};
