// Member descriptions of the preparation block: what the change record of a sample
// lists when its preparation settings change. The backfill gas is a section of its
// own and is described there.

#include <vector>

#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

// The ids are not consecutive (value 1 is 3456, not 3455), so they are listed value by value
// instead of being added to a base. The table is built at the first call and reused afterwards.
CStr EnumDisplayText(CGasAdsAnalysisPrep::EElevatorOperation operation)
{
    static const NMeta::EnumTextFunction texts = NMeta::EnumTextTable({{0, 3454u}, {1, 3456u}, {2, 3457u}});
    return texts(static_cast<int>(operation));
}

// Pairs each listed field's offset with the text id of its name and registers the list for the
// type. A field added to the block appears in the description only once it has an entry here.
void CGasAdsAnalysisPrep::RegisterType()
{
    using NMeta::TextOfId;
    // 8714 is the free-space type's note "from blank".
    constexpr unsigned int kPerMinuteNote = 8719;
    // A temporary block gives MemberOffset real addresses to measure between. The list keeps
    // offsets, not pointers, so it stays valid after this block is gone.
    const CGasAdsAnalysisPrep block(nullptr, nullptr);
    // The describer chosen for an entry must fit the field's declared type, so changing a field's
    // type means changing its entry too. EvacRate and EvacRateMin share name 8667; the note 8719
    // on the second tells them apart.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.EvacRateOff), TextOfId(8669)),
        NMeta::MemberReal(MemberOffset(block, block.EvacRate), TextOfId(8667)),
        NMeta::MemberReal(MemberOffset(block, block.EvacPress), TextOfId(8668)),
        NMeta::MemberReal(MemberOffset(block, block.EvacTime), TextOfId(8672)),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.TimedStepOn), TextOfId(8686)),
        NMeta::MemberUInt16(MemberOffset(block, block.TimedStepTime), TextOfId(8687)),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.ExtraSwitch), TextOfId(8708)),
        NMeta::MemberQuantity<DVacSet>(MemberOffset(block, block.VacuumSetpoint), TextOfId(8671)),
        NMeta::MemberQuantity<DVacuumLevel>(MemberOffset(block, block.VacuumLevel), TextOfId(8670)),
        NMeta::MemberReal(MemberOffset(block, block.EvacRateMin), NMeta::NameWithNote(TextOfId(8667), TextOfId(kPerMinuteNote))),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.PrepBackfill), TextOfId(8689)),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.HeatingMantleOn), TextOfId(8690)),
        NMeta::MemberQuantity<DKTTempTarget>(MemberOffset(block, block.TempTarget), TextOfId(8666)),
        NMeta::MemberQuantity<DHeatingMantleRampRate>(MemberOffset(block, block.HeatingRampRate), TextOfId(8665)),
        NMeta::MemberQuantity<DKTHoldPress>(MemberOffset(block, block.HoldPress), TextOfId(8674)),
        NMeta::MemberRecord<CDegasTable>(MemberOffset(block, block.HeatingTable), TextOfId(8677)),
        NMeta::MemberEnum<EElevatorOperation>(MemberOffset(block, block.ElevatorOperation), TextOfId(3534)),
    };
    // The block's own name, 6665, is also the title of its report section.
    RegisterTypeDescription<CGasAdsAnalysisPrep>(TextOfId(6665), std::move(members));
}

// Forwards to the static member, which can name the block's fields from inside the class.
void RegisterAnalysisPrepDescriptions()
{
    CGasAdsAnalysisPrep::RegisterType();
}
