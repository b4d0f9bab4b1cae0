// Member description of CPressureTable: the base's members shown expanded, then
// the absolute-only flag as a yes/no flag.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"

namespace {

constexpr unsigned int kAbsoluteOnlyName = 8681;
constexpr unsigned int kAbsoluteOnlyNote = 3438;

}  // namespace

void RegisterAnalysisPressureTableDescription()
{
    // The base's members are registered first, since the description below includes them as a
    // part.
    RegisterPressureTableDescriptions();
    // This table with an empty report list exists just to measure where the flag lies. The class
    // has virtual functions, so offsetof isn't guaranteed to work on it; the byte distance between
    // two addresses in one object gives the offset instead. Access to the private member comes
    // from the friend declaration.
    const CPressureTable table{CTableReportList()};
    const auto offset = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&table.m_absoluteOnly) -
                                                   reinterpret_cast<const char*>(&table));
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberBasePart<CPressureTable, CPressureTableBase>({}),
        NMeta::MemberFlag<std::uint16_t>(
            offset, NMeta::NameWithNote(NMeta::TextOfId(kAbsoluteOnlyName), NMeta::TextOfId(kAbsoluteOnlyNote))),
    };
    RegisterTypeDescription<CPressureTable>(NMeta::TextOfId(kPressureTableClassName), std::move(members));
}
