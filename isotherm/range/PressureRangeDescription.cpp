// The reflection description of a pressure range: what the change record of a
// document lists for each range a report type or data item holds.

#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "isotherm/range/PressureRange.h"

namespace {

constexpr unsigned kPressureId = 3514;
constexpr unsigned kMinimumId = 3541;
constexpr unsigned kMaximumId = 3542;
constexpr unsigned kRelativeId = 3543;

}  // namespace

void RegisterPressureRangeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberReal(CPressureRange::MinOffset(), NameWithNote(TextOfId(kMinimumId), TextOfId(kPressureId))),
        NMeta::MemberReal(CPressureRange::MaxOffset(), NameWithNote(TextOfId(kMaximumId), TextOfId(kPressureId))),
        NMeta::MemberFlag<std::uint16_t>(CPressureRange::RelativeOffset(), TextOfId(kRelativeId)),
    };
    RegisterTypeDescription<CPressureRange>(NMeta::FixedName(CStr(u"CPressureRange")), std::move(members));
}
