// Member description of a pressure table: what the change record of a document
// lists for it. The rows' class has no description of its own, so the rows give
// an empty node; the pressure mode is shown as a yes/no flag.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/tables/PressureTableBase.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

namespace {

constexpr unsigned int kPressureModeName = 8681;
constexpr unsigned int kPressureModeNote = 3466;

}  // namespace

void RegisterPressureTableDescriptions()
{
    RegisterPressureDataDescriptions();
    using RowTable = TDynamicTableDC<CPressureData, 0, 1>;
    const CPressureTableBase table{CTableReportList()};
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFixedRecord<RowTable>(MemberOffset(table, static_cast<const RowTable&>(table)), {}),
        NMeta::MemberFlag<std::uint16_t>(
            MemberOffset(table, table.m_pressureMode),
            NMeta::NameWithNote(NMeta::TextOfId(kPressureModeName), NMeta::TextOfId(kPressureModeNote))),
    };
    RegisterTypeDescription<CPressureTableBase>(NMeta::TextOfId(kPressureTableClassName), std::move(members));
}
