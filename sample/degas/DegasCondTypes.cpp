// The member description of the degas conditions, for the value trees of the change
// record.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasCondLabels.h"

// Describes each member by its offset, its label and a describer that fits its type. The
// describer's type must match the member's declared type, since the offset alone carries none.
void CDegasCond::RegisterType()
{
    using namespace NDegasCondLabels;
    using NMeta::TextOfId;
    // A temporary object on which the offsets are measured. The cast gives the null pointer a type
    // and so selects the constructor.
    const CDegasCond c(static_cast<CCoordSubset*>(nullptr));
    // Offsets are taken relative to c, so the members passed in must be those of c itself.
    const auto at = [&c](const auto& member) { return MemberOffset(c, member); };
    // The heating ramp rate and temperature share labels 8665 and 8666 with the evacuation's, so a
    // label alone does not identify a member.
    RegisterTypeDescription<CDegasCond>(
        TextOfId(kClass),
        {NMeta::MemberText(at(c.m_description), TextOfId(kDescription)),
         NMeta::MemberRecord<CDegasTable>(at(c.m_degasTable), TextOfId(kTable)),
         NMeta::MemberEnum16(at(c.m_degasType), TextOfId(kDegasType),
                             [](int kind) { return EnumDisplayText(static_cast<EDegasType>(kind)); }),
         NMeta::MemberQuantity<DKTRampRate>(at(c.rampRate), TextOfId(kRampRate)),
         NMeta::MemberQuantity<DKTTempTarget>(at(c.tempTarget), TextOfId(kTempTarget)),
         NMeta::MemberQuantity<DKTEvacRate>(at(c.evacRate), TextOfId(kEvacRate)),
         NMeta::MemberQuantity<DKTUnresEvac>(at(c.unrestrictedEvac), TextOfId(kUnrestrictedEvac)),
         NMeta::MemberQuantity<DVacLevelStd>(at(c.vacuumLevel), TextOfId(kVacuumLevel)),
         NMeta::MemberQuantity<DKTEvacTime>(at(c.evacTime), TextOfId(kEvacTime)),
         NMeta::MemberQuantity<DPrepRampRate>(at(c.heatRampRate), TextOfId(kRampRate)),
         NMeta::MemberQuantity<DKTTempTarget>(at(c.heatTemp), TextOfId(kTempTarget)),
         NMeta::MemberQuantity<UISoakTime>(at(c.soakTime), TextOfId(kSoakTime)),
         NMeta::MemberQuantity<DKTHoldPress>(at(c.holdPressure), TextOfId(kHoldPressure)),
         NMeta::MemberFlag(at(c.backfill), TextOfId(kBackfill)),
         NMeta::MemberEnum16(at(c.backfillType), TextOfId(kBackfillType), [](int type) {
             // The backfill type has its own text function in NDegasCond, while the degas type
             // above uses the global one.
             return NDegasCond::EnumDisplayText(static_cast<NDegasCond::EBackfillType>(type));
         })});
}
