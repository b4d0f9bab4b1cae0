// Member description of the Po and temperature block: what the change record of a
// document lists for it. The Psat-gas section it points to is not described.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/psat/PsatVsTDescription.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

template <class Member>
std::uint32_t OffsetOf(const PoAndTDC& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}

}  // namespace

void RegisterPoAndTDCDescriptions()
{
    // The pairs of the Psat table are described by their own entry description.
    RegisterPsatVsTDescriptions();
    const PoAndTDC block(nullptr, nullptr);
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberEnum16(OffsetOf(block, block.PoType), NameWithNote(TextOfId(3582), TextOfId(3465)),
                            [](int value) { return CStr(PoTypeDisplayTextId(value)); }),
        NMeta::MemberEnum16(OffsetOf(block, block.temperatureType), NameWithNote(TextOfId(3509), TextOfId(3465)),
                            [](int value) { return CStr(TempTypeDisplayTextId(value)); }),
        // Named as the options report names it: 3536 is the equilibration interval.
        NMeta::MemberQuantity<DPoMeasurementInterval>(OffsetOf(block, block.measurementInterval), TextOfId(6240)),
        NMeta::MemberQuantity<DPoPress>(OffsetOf(block, block.enteredPo), NameWithNote(TextOfId(3582), TextOfId(3460))),
        NMeta::MemberQuantity<DBathTemp>(OffsetOf(block, block.enteredTemperature), TextOfId(3509)),
        NMeta::MemberQuantity<DPoPress>(OffsetOf(block, block.measureSamplePo),
                                        NameWithNote(TextOfId(8753), TextOfId(3462))),
        NMeta::MemberQuantity<DAmbientTemperature>(OffsetOf(block, block.ambientTemperature),
                                                   NameWithNote(TextOfId(3509), TextOfId(3551))),
        NMeta::MemberText(OffsetOf(block, block.psatGasName), TextOfId(3470)),
        NMeta::MemberText(OffsetOf(block, block.psatGasDescription), TextOfId(3531)),
        // Every pair of the table, so an edited Psat pair reaches the sample log.
        NMeta::MemberPsatTable(OffsetOf(block, block.psatGasPsatVsT), TextOfId(3491)),
        NMeta::MemberReal(OffsetOf(block, block.psatGasManifoldPressure), TextOfId(3482)),
        NMeta::MemberQuantity<DPoPress>(OffsetOf(block, block.calculatedTemperaturePo),
                                        NameWithNote(TextOfId(3582), TextOfId(3462))),
    };
    RegisterTypeDescription<PoAndTDC>(TextOfId(8680), std::move(members));
}
