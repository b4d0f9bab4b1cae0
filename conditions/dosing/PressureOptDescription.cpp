// Member description of the pressure-dosing options: what the change record of a
// sample lists when they change.

#include <utility>
#include <vector>

#include "conditions/dosing/GasAdsPressureOpt.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"

// Pairs each stored option with its display text; a field added to the block needs its own entry
// here to be described. Two texts serve twice and are told apart by a note: both limits use 8737,
// with 3549 for the lower and 3550 for the upper, and the increment switch is 8741 with note 3526
// while its value is plain 8741.
void RegisterPressureOptDescriptions()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // Offsets are measured on a real object because the class has virtual functions, for which the
    // standard does not guarantee offsetof.
    const CGasAdsPressureOpt block;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.SecondDoseOn), TextOfId(8735)),
        NMeta::MemberReal(MemberOffset(block, block.SecondDose), TextOfId(8736)),
        NMeta::MemberReal(MemberOffset(block, block.SecondLowerLimit), NameWithNote(TextOfId(8737), TextOfId(3549))),
        NMeta::MemberReal(MemberOffset(block, block.SecondUpperLimit), NameWithNote(TextOfId(8737), TextOfId(3550))),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.LowPressureDoseOn), TextOfId(8738)),
        NMeta::MemberReal(MemberOffset(block, block.LowPressureDose), TextOfId(8739)),
        NMeta::MemberFlag<std::int16_t>(MemberOffset(block, block.MaxIncrementOn),
                                        NameWithNote(TextOfId(8741), TextOfId(3526))),
        NMeta::MemberReal(MemberOffset(block, block.MaxVolumeIncrement), TextOfId(8741)),
        NMeta::MemberReal(MemberOffset(block, block.AbsPressureTolerance), TextOfId(8742)),
        NMeta::MemberReal(MemberOffset(block, block.RelPressureTolerance), TextOfId(8743)),
        NMeta::MemberQuantity<DMaxDecants>(MemberOffset(block, block.MaxDecants), TextOfId(8744)),
        NMeta::MemberQuantity<DHighPressureEquilDelay>(MemberOffset(block, block.HighPressureEquilDelay),
                                                       TextOfId(8745)),
    };
    // The list is moved in, so members must not be used after this call.
    RegisterTypeDescription<CGasAdsPressureOpt>(TextOfId(8696), std::move(members));
}
