// Member description of the free-space conditions: what the change record of a sample
// lists when they change.

#include <utility>
#include <vector>

#include "conditions/freespace/GasAdsFreespace.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"

// Each entry ties the offset of a member to its kind of value and its name. The entries follow the
// member order of the class, and a member left out here would have no entry in the description.
void RegisterFreeSpaceConditionsType()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // Serves only to measure the member offsets; its values do not matter.
    const CGasAdsFreespace block;
    // The integer type given to a flag must match its member: MeasureSwitch is unsigned,
    // OutgasSwitch signed. The preset volumes reuse the name ids of the plain ones, 8701 and 8700,
    // with the note 3462 to keep them apart.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberEnum<EnumFreeSpaceType>(MemberOffset(block, block.FreeSpaceType), TextOfId(3465)),
        NMeta::MemberFlag<std::uint16_t>(MemberOffset(block, block.MeasureSwitch), TextOfId(8715)),
        NMeta::MemberQuantity<DEvacuationTime>(MemberOffset(block, block.EvacuationTime), TextOfId(8672)),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.OutgasSwitch), TextOfId(8716)),
        NMeta::MemberQuantity<DOutgasDuration>(MemberOffset(block, block.OutgasDuration), TextOfId(8717)),
        NMeta::MemberQuantity<DFreespaceVolume>(MemberOffset(block, block.WarmFreeSpace), TextOfId(8701)),
        NMeta::MemberQuantity<DFreespaceVolume>(MemberOffset(block, block.ColdFreeSpace), TextOfId(8700)),
        NMeta::MemberQuantity<DEvacuationTime>(MemberOffset(block, block.PresetEvacuationTime), TextOfId(8718)),
        NMeta::MemberQuantity<DFreespaceVolume>(MemberOffset(block, block.PresetWarmFreeSpace),
                                                NameWithNote(TextOfId(8701), TextOfId(3462))),
        NMeta::MemberQuantity<DFreespaceVolume>(MemberOffset(block, block.PresetColdFreeSpace),
                                                NameWithNote(TextOfId(8700), TextOfId(3462))),
    };
    RegisterTypeDescription<CGasAdsFreespace>(TextOfId(8692), std::move(members));
}
