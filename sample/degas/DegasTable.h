#pragma once
// CDegasTable: the heating steps of a degas, at most five, and the kind of degassing
// device they are written for. Only the first GetCount() of the five slots are steps;
// the others keep whatever they last held and are not stored.
//
// Stored form (version 2): version byte, u16 count, count step records (35 bytes
// each), u16 kind. A version-1 table has no kind and keeps the one it was made with.

#include <array>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "sample/degas/DegasTableEntry.h"
#include "sample/degas/DegasType.h"

class CReportDataItemBase;
class CStr;
struct SReportTablePlace;

class CDegasTable : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::uint16_t kMaxSteps = 5;

    // No steps, five default slots, the owner's kind.
    explicit CDegasTable(EDegasType kind);

    // One default step; the kind stays. A table that cannot be read ends up so.
    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Places a copy of the step at index, moving the steps from there on up by one.
    // Refused (false, nothing changed) when the table is full or index lies past the
    // last step.
    bool Insert(const CDegasTableEntry& entry, std::uint16_t index);
    // Removes the step at index, moving the later ones down; false when there is none.
    bool Remove(std::uint16_t index);
    void Clear() { m_count = 0; }

    // The slot at index (a step when below GetCount()); null past the five slots.
    CDegasTableEntry* GetEntry(std::uint16_t index);
    const CDegasTableEntry* GetEntry(std::uint16_t index) const;

    // The count, the first count steps and the kind of the other table.
    void CopyFrom(const CDegasTable& other);

    std::uint16_t GetCount() const { return m_count; }
    // The last read was refused for a stored count above five (and read no further);
    // an owner that reads its own fields after the table stops there.
    bool WasRefusedForCount() const { return m_refusedForCount && ReadsVersion(GetVersionMember()); }
    EDegasType GetDegasType() const { return m_degasType; }
    void SetDegasType(EDegasType kind) { m_degasType = kind; }

    // The ramp rate of the step at index that the table's kind uses; null past the
    // slots or for a kind outside the known ones.
    const TFormattedNumeric<double>* GetRampRate(std::uint16_t index) const;
    // Sets that ramp rate as its field would (TFormattedNumeric::SetValue); false
    // when there is none.
    bool SetRampRate(std::uint16_t index, double rate);

    // Adds the table of steps to a report: step number, soak temperature, the ramp
    // rate of the table's kind and soak time, each in its report format, all four
    // columns right-aligned. Returns the table item.
    CReportDataItemBase* WriteReportTable(const SReportTablePlace& place, const CStr& title) const;

    // Registers the member descriptions of the table and its steps; see DegasTableTypes.h.
    static void RegisterType();

private:
    std::uint16_t m_count = 0;
    std::array<CDegasTableEntry, kMaxSteps> m_entries;
    EDegasType m_degasType;
    bool m_refusedForCount = false;
};
