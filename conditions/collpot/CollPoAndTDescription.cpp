// Member description of the collected Po and temperature block: what the change record
// of a sample lists when the options are edited after the run. The links to the owner,
// the Psat-gas section and the analysis gas's list are not described.

#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/collpot/GasCollPoAndT.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/psat/PsatVsTDescription.h"

namespace {

// Text ids of the names.
constexpr unsigned int kBlockName = 8680;
// These ids are building blocks for names. 3460 goes into the names of both the entered Po and the
// entered temperature, and 3466 ends the names of all five reading tables, so changing one id
// renames every member built from it.
constexpr unsigned int kEntered = 3460;
constexpr unsigned int kPo = 3582;
constexpr unsigned int kOverSample = 8753;
constexpr unsigned int kTemperature = 3509;
constexpr unsigned int kAtIntervals = 8750;
constexpr unsigned int kPort3 = 8752;
constexpr unsigned int kFromPsat = 8751;
constexpr unsigned int kEachPoint = 8754;
constexpr unsigned int kOverSource = 8757;
constexpr unsigned int kSteps = 3466;
constexpr unsigned int kType = 3465;
constexpr unsigned int kAmbient = 3551;
constexpr unsigned int kPsatTable = 3491;

// The order of the arguments is the order of the joined texts: the qualifier goes first, as in
// 3460 then 3582 for the entered Po.
NMeta::NameFunction Pair(unsigned int first, unsigned int second)
{
    return NMeta::JoinNames(NMeta::TextOfId(first), NMeta::TextOfId(second));
}

// The five reading tables share one row layout, so only the offset and the first half of the name
// differ. The row record starts at offset 0 of its element and has no name of its own.
NMeta::SMemberInfo ReadingTableMember(std::uint32_t offset, unsigned int name)
{
    return NMeta::MemberTable<PoTable>(offset, Pair(name, kSteps), NMeta::MemberRecord<PoPoint>(0, {}));
}

}  // namespace

void RegisterCollPoAndTDescriptions()
{
    // The Po table and Psat table descriptions are registered before the block that has members of
    // those kinds.
    RegisterPoTableDescriptions();
    RegisterPsatVsTDescriptions();
    // A sample instance that serves only to measure where members lie. Null links are enough
    // because no reading or model is asked of it, and it ends with this function.
    const CGasCollPoAndT block(nullptr, nullptr, nullptr);
    const auto at = [&block](const auto& member) { return MemberOffset(block, member); };
    // An offset carries no type, so the template argument of each entry must be kept in step with
    // its field by hand. The two type fields are described as 16-bit numbers, with a function
    // turning the number into display text. The over-sample flag and time have empty names.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberQuantity<DPoPress>(at(block.enteredPo), Pair(kEntered, kPo)),
        NMeta::MemberQuantity<DPoPress>(at(block.poOverSample), Pair(kOverSample, kPo)),
        NMeta::MemberQuantity<DBathTemp>(at(block.enteredTemperature), Pair(kEntered, kTemperature)),
        ReadingTableMember(at(block.measureIntervalTable), kAtIntervals),
        ReadingTableMember(at(block.measurePort3Table), kPort3),
        ReadingTableMember(at(block.psatTable), kFromPsat),
        ReadingTableMember(at(block.measureEachTable), kEachPoint),
        NMeta::MemberEnum16(at(block.PoType), Pair(kType, kPo),
                            [](int value) { return CStr(PoTypeDisplayTextId(value)); }),
        NMeta::MemberInteger<std::uint16_t>(at(block.havePoOverSample), {}),
        NMeta::MemberInteger<std::uint16_t>(at(block.poOverSampleTime), {}),
        NMeta::MemberEnum16(at(block.temperatureType), Pair(kType, kTemperature),
                            [](int value) { return CStr(TempTypeDisplayTextId(value)); }),
        NMeta::MemberQuantity<DAmbientTemperature>(at(block.ambientTemperature), Pair(kAmbient, kTemperature)),
        NMeta::MemberPsatTable(at(block.psatGasPsatVsT), NMeta::TextOfId(kPsatTable)),
        ReadingTableMember(at(block.measureOverSourceTable), kOverSource),
    };
    // The list is moved into the registration, so it must not be used after this call.
    RegisterTypeDescription<CGasCollPoAndT>(NMeta::TextOfId(kBlockName), std::move(members));
}
