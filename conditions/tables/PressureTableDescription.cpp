// Member description of a pressure table: what the change record of a document
// lists for it. The rows' class has no description of its own, so the rows give
// an empty node; the pressure mode is shown as a yes/no flag.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/tables/PressureTableBase.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"

namespace {

constexpr unsigned int kClassName = 8695;
constexpr unsigned int kPressureModeName = 8681;
constexpr unsigned int kPressureModeNote = 3466;

std::uint32_t OffsetOf(const void* owner, const void* member)
{
    return static_cast<std::uint32_t>(static_cast<const char*>(member) - static_cast<const char*>(owner));
}

}  // namespace

void RegisterPressureTableDescriptions()
{
    RegisterPressureDataDescriptions();
    using RowTable = TDynamicTableDC<CPressureData, 0, 1>;
    const CPressureTableBase table{CTableReportList()};
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFixedRecord<RowTable>(OffsetOf(&table, static_cast<const RowTable*>(&table)), {}),
        NMeta::MemberFlag<std::uint16_t>(
            OffsetOf(&table, &table.m_pressureMode),
            NMeta::NameWithNote(NMeta::TextOfId(kPressureModeName), NMeta::TextOfId(kPressureModeNote))),
    };
    RegisterTypeDescription<CPressureTableBase>(NMeta::TextOfId(kClassName), std::move(members));
}
