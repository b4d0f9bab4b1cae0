// Member description of the collected points: one node per point (each described as
// its own class), the adsorption-point count and the entered type.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/collected/GasCollPressTable.h"

void RegisterGasCollPressTableDescription()
{
    using NMeta::TextOfId;
    constexpr unsigned kClassName = 8695;
    constexpr unsigned kPointsName = 3524;
    constexpr unsigned kAdsorptionNote = 8765;
    constexpr unsigned kTypeName = 3465;

    RegisterPressureDataDescriptions();
    // Member offsets are measured on a live object, so an empty table without reports is built
    // just for this call.
    const CGasCollPressTable table{CTableReportList()};
    const auto at = [&table](const auto& member) { return MemberOffset(table, member); };
    // The order and offsets here come from the members themselves, so a renamed or moved member
    // needs no other change. The shared-top and selection-source flags have no entry, so whatever
    // walks this description does not see them. A new member needs its own entry here to be
    // described.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberTable<CPressureTable>(at(table.m_points), {}, NMeta::MemberRecord<CPressureData>(0, {})),
        NMeta::MemberUInt16(at(table.m_adsorptionCount),
                            NMeta::NameWithNote(TextOfId(kPointsName), TextOfId(kAdsorptionNote))),
        NMeta::MemberEnum<NGasCollPressTable::EEnteredType>(at(table.m_enteredType), TextOfId(kTypeName)),
    };
    RegisterTypeDescription<CGasCollPressTable>(TextOfId(kClassName), std::move(members));
}
