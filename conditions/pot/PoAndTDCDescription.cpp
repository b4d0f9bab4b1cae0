// Member description of the Po and temperature block: what the change record of a
// document lists for it. The Psat-gas section it points to is not described.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/psat/PsatVsTDescription.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

}  // namespace

void RegisterPoAndTDCDescriptions()
{
    // The pairs of the Psat table are described by their own entry description.
    RegisterPsatVsTDescriptions();
    const PoAndTDC block(nullptr, nullptr);
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberEnum16(MemberOffset(block, block.PoType), NameWithNote(TextOfId(3582), TextOfId(3465)),
                            [](int value) { return CStr(PoTypeDisplayTextId(value)); }),
        NMeta::MemberEnum16(MemberOffset(block, block.temperatureType), NameWithNote(TextOfId(3509), TextOfId(3465)),
                            [](int value) { return CStr(TempTypeDisplayTextId(value)); }),
        // Named as the options report names it: 3536 is the equilibration interval.
        NMeta::MemberQuantity<DPoMeasurementInterval>(MemberOffset(block, block.measurementInterval), TextOfId(6240)),
        NMeta::MemberQuantity<DPoPress>(MemberOffset(block, block.enteredPo),
                                        NameWithNote(TextOfId(3582), TextOfId(3460))),
        NMeta::MemberQuantity<DBathTemp>(MemberOffset(block, block.enteredTemperature), TextOfId(3509)),
        NMeta::MemberQuantity<DPoPress>(MemberOffset(block, block.measureSamplePo),
                                        NameWithNote(TextOfId(8753), TextOfId(3462))),
        NMeta::MemberQuantity<DAmbientTemperature>(MemberOffset(block, block.ambientTemperature),
                                                   NameWithNote(TextOfId(3509), TextOfId(3551))),
        NMeta::MemberText(MemberOffset(block, block.psatGasName), TextOfId(3470)),
        NMeta::MemberText(MemberOffset(block, block.psatGasDescription), TextOfId(3531)),
        // Every pair of the table, so an edited Psat pair reaches the sample log.
        NMeta::MemberPsatTable(MemberOffset(block, block.psatGasPsatVsT), TextOfId(3491)),
        NMeta::MemberReal(MemberOffset(block, block.psatGasManifoldPressure), TextOfId(3482)),
        NMeta::MemberQuantity<DPoPress>(MemberOffset(block, block.calculatedTemperaturePo),
                                        NameWithNote(TextOfId(3582), TextOfId(3462))),
    };
    RegisterTypeDescription<PoAndTDC>(TextOfId(8680), std::move(members));
}
