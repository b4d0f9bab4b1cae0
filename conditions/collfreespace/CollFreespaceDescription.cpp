// Member description of the collected free-space block: what the change record of a
// sample lists when the conditions it took over change. The measured part, the tube
// copy and the table are listed but take no part (the analyser, not the user, sets them).

#include <utility>
#include <vector>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"

// A member added to the block needs an entry here too: described with a name if a user's change to
// it should be listed, or passed to MemberSkipped if not.
void RegisterFreeSpaceBlockType()
{
    using NMeta::MemberSkipped;
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // These are text ids, resolved through TextOfId when the description is registered.
    constexpr unsigned kBlockName = 8692;
    constexpr unsigned kColdName = 8700;
    constexpr unsigned kWarmName = 8701;
    constexpr unsigned kEnteredNote = 3460;
    constexpr unsigned kNonidealityName = 3484;
    constexpr unsigned kOnNote = 3526;
    constexpr unsigned kTypeName = 3465;

    // This default-built block serves only to locate the members and is gone when the function
    // returns, so the descriptions must not depend on its values or its address.
    const CGasCollFreespace block;
    // The lambda ties each entry to a real member, so renaming or removing a member breaks the
    // build here instead of leaving a stale position behind.
    const auto at = [&block](const auto& member) { return MemberOffset(block, member); };
    // The nonideality name is used twice: plain for the factor, and with the note kOnNote for the
    // switch, so the two changes can be told apart in a list. The entered volumes carry a note in
    // the same way.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberQuantity<DFreespaceVolume>(at(block.EnteredColdFreeSpace),
                                                NameWithNote(TextOfId(kColdName), TextOfId(kEnteredNote))),
        NMeta::MemberQuantity<DFreespaceVolume>(at(block.EnteredWarmFreeSpace),
                                                NameWithNote(TextOfId(kWarmName), TextOfId(kEnteredNote))),
        NMeta::MemberQuantity<DNonIdeality>(at(block.NonidealityFactor), TextOfId(kNonidealityName)),
        MemberSkipped(at(block.MeasuredColdFreeSpace), {}),
        MemberSkipped(at(block.MeasuredWarmFreeSpace), {}),
        MemberSkipped(at(block.SampleTube), {}),
        MemberSkipped(at(block.QuasiTable), {}),
        NMeta::MemberEnum<EnumFreeSpaceType>(at(block.FreeSpaceType), TextOfId(kTypeName)),
        MemberSkipped(at(block.WarmMeasuredState), {}),
        MemberSkipped(at(block.ColdMeasuredState), {}),
        MemberSkipped(at(block.WarmTag), {}),
        MemberSkipped(at(block.ColdTag), {}),
        MemberSkipped(at(block.TubeVolumeSwitch), {}),
        MemberSkipped(at(block.SpareWord), {}),
        MemberSkipped(at(block.BlankColdFreeSpace), {}),
        MemberSkipped(at(block.PortVolume), {}),
        NMeta::MemberInteger<std::uint16_t>(at(block.NonidealitySwitch),
                                            NameWithNote(TextOfId(kNonidealityName), TextOfId(kOnNote))),
    };
    RegisterTypeDescription<CGasCollFreespace>(TextOfId(kBlockName), std::move(members));
}
