// Member description of a Po table's points: what the change record of a document
// lists for each reading.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/pot/PoTable.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

namespace {

// Text ids of the member names.
constexpr unsigned int kPoName = 3514;
constexpr unsigned int kMinutesName = 3537;

}  // namespace

void RegisterPoTableDescriptions()
{
    const PoPoint point;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberReal(MemberOffset(point, point.Po), NMeta::TextOfId(kPoName)),
        NMeta::MemberInteger<std::uint16_t>(MemberOffset(point, point.minutes), NMeta::TextOfId(kMinutesName)),
    };
    RegisterTypeDescription<PoPoint>({}, std::move(members));
}
