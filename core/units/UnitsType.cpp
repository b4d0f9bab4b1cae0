/*
 * Registers unit types in one shared table and converts values and labels through it. Constructing
 * and destroying handles adjusts a live count, which creates the table with the first handle and
 * deletes it with the last. A handle stores just an index; GetEntry() turns it into the table
 * entry, and conversions, factors and labels then share FindChoice() to pick the choice.
 */
#include "core/units/UnitsType.h"

#include <memory>

#include "core/units/UnitTypes.h"

namespace {

// The table lives while any handle does; a plain static could be destroyed
// at exit before a handle held by another static.
CUnitsControlTable* g_table = nullptr;
std::size_t g_liveHandles = 0;

// The invalid type's choice list; also the default element's.
const SUnitsChoice kInvalidChoices[] = {
    {kNoUnitsChoice, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
    {kUnitsEndMarker, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
};

void AddHandle()
{
    if (g_liveHandles == 0 && g_table == nullptr)
        g_table = new CUnitsControlTable();
    ++g_liveHandles;
}

void DropHandle()
{
    if (--g_liveHandles == 0) {
        delete g_table;
        g_table = nullptr;
    }
}

const SUnitsControlEntry& DefaultEntry()
{
    static const SUnitsControlEntry entry{100, CStr(), 1, 0, kInvalidChoices};
    return entry;
}

}  // namespace

CUnitsControlTable::CUnitsControlTable() : TDynamicTableBase<SUnitsControlEntry>(DefaultEntry())
{
}

const CUnitsControlTable* CUnitsControlTable::Get()
{
    return g_table;
}

// Delegates to the copy constructor, so if InvalidUnits_T has no instance yet the live count rises
// by two, once for that instance and once for this handle. InvalidUnits_T's own constructor must
// not come through here, or it would re-enter the initialisation of its static instance.
CUnitsType::CUnitsType() : CUnitsType(InvalidUnits_T::Instance())
{
}

CUnitsType::CUnitsType(std::uint16_t typeId, const SUnitsChoice* choices, const CStr& key, bool shown,
                       bool fixed)
{
    // Has to come first: the search below dereferences g_table, which is null until a handle is
    // counted.
    AddHandle();
    for (std::uint16_t i = 0; i < g_table->GetCount(); ++i) {
        if ((*g_table)[i].typeId == typeId) {
            m_index = i;
            return;
        }
    }
    SUnitsControlEntry entry{typeId, key, std::uint16_t(shown ? 1 : 0), std::uint16_t(fixed ? 1 : 0),
                             choices ? choices : kInvalidChoices};
    m_index = g_table->GetCount();
    if (!g_table->Append(entry))
        m_index = CUnitsControlTable::MaxCount;  // a full table: the handle reaches the default entry
}

CUnitsType::CUnitsType(const CUnitsType& other) : m_index(other.m_index)
{
    AddHandle();
}

CUnitsType& CUnitsType::operator=(const CUnitsType& other)
{
    // The live count stays as it is, since both handles were counted when they were constructed.
    m_index = other.m_index;
    return *this;
}

CUnitsType::~CUnitsType()
{
    DropHandle();
}

std::size_t CUnitsType::GetLiveHandleCount()
{
    return g_liveHandles;
}

const SUnitsControlEntry& CUnitsType::GetEntry() const
{
    return (*g_table)[m_index];
}

bool CUnitsType::operator==(const CUnitsType& other) const
{
    return GetTypeId() == other.GetTypeId();
}

const SUnitsChoice* CUnitsType::FindChoice(std::uint16_t choice) const
{
    const SUnitsControlEntry& entry = GetEntry();
    if (entry.fixed)
        return entry.choices->id == kUnitsEndMarker ? nullptr : entry.choices;
    for (const SUnitsChoice* c = entry.choices; c->id != kUnitsEndMarker; ++c) {
        if (c->id == choice)
            return c;
    }
    return nullptr;
}

std::span<const SUnitsChoice> CUnitsType::GetChoices() const
{
    const SUnitsChoice* first = GetEntry().choices;
    const SUnitsChoice* last = first;
    while (last->id != kUnitsEndMarker)
        ++last;
    return {first, last};
}

double CUnitsType::ConvertToDisplay(double value, std::uint16_t choice) const
{
    const SUnitsChoice* c = FindChoice(choice);
    return c ? value * c->factor + c->offset : value;
}

double CUnitsType::ConvertFromDisplay(double value, std::uint16_t choice) const
{
    const SUnitsChoice* c = FindChoice(choice);
    // The offset comes off before the division, reversing ConvertToDisplay(): with factor 1.8 and
    // offset 32, 100 shows as 212, and (212 - 32) / 1.8 gives 100 again.
    return c ? (value - c->offset) / c->factor : value;
}

// Leaves the offset out, which suits differences: with factor 1.8 and offset 32, 10 and 20 show as
// 50 and 68, and their gap of 18 is 10 x 1.8.
double CUnitsType::GetFactor(std::uint16_t choice) const
{
    const SUnitsChoice* c = FindChoice(choice);
    return c ? c->factor : 1.0;
}

void CUnitsType::GetLabel(CStr& text, std::uint16_t choice, bool secondForm) const
{
    if (const SUnitsChoice* c = FindChoice(choice))
        text = CStr(static_cast<unsigned>(secondForm ? c->secondLabelId : c->firstLabelId));
}
