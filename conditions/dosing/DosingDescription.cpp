// Member descriptions of the dosing options, their rows and the end-of-analysis
// backfill: what the change record of a sample lists when these settings change. The
// editor-only settings of the simple layout are not described.

#include <memory>
#include <vector>

#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"

// Maps the dose type to a text id. Types 0 and 1 use the ids that also name the members DoseAmount
// and DosePercent, so the type and its value read alike in the change record.
CStr EnumDisplayText(CGasAdsDoseOptEntry::EnumDoseType type)
{
    // The table is built on the first call and kept, so later calls only look the number up.
    static const NMeta::EnumTextFunction texts = NMeta::EnumTextTable({{0, 8707u}, {1, 8749u}});
    return texts(static_cast<int>(type));
}

namespace {

// The row type is registered without a name of its own; its members carry the names.
void RegisterDoseOptEntry()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // This default row serves only to measure where the members lie; its values are not used.
    const CGasAdsDoseOptEntry row;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberQuantity<DPressureRel>(MemberOffset(row, row.Pressure), NameWithNote(TextOfId(3514), TextOfId(3542))),
        NMeta::MemberEnum<CGasAdsDoseOptEntry::EnumDoseType>(MemberOffset(row, row.DoseType),
                                                              NameWithNote(TextOfId(3471), TextOfId(3465))),
        NMeta::MemberQuantity<DDoseIncrement>(MemberOffset(row, row.DoseAmount), TextOfId(8707)),
        NMeta::MemberReal(MemberOffset(row, row.DosePercent), TextOfId(8749)),
    };
    RegisterTypeDescription<CGasAdsDoseOptEntry>({}, std::move(members));
}

// The limits share text 8737 and are told apart only by their notes, 3549 for the lower and 3550
// for the upper.
void RegisterDoseOpt()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using RowSlot = std::unique_ptr<CGasAdsDoseOptEntry>;
    // A block without an owner is enough here, since only member positions are taken from it.
    const CGasAdsDoseOpt block(nullptr);
    // All ten slots are described, whatever RowCount is. Each slot is a unique_ptr that is empty
    // from RowCount on, so the element is described as a pointer and not as a row held in place.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberUInt16(MemberOffset(block, block.RowCount), TextOfId(3548)),
        NMeta::MemberArray<RowSlot, CGasAdsDoseOpt::kMaxRows>(MemberOffset(block, block.Rows), {},
                                                              NMeta::MemberPointer<RowSlot>(0, {})),
        NMeta::MemberInteger<std::int16_t>(MemberOffset(block, block.LowPressureDoseOn), TextOfId(8735)),
        NMeta::MemberReal(MemberOffset(block, block.LowPressureDoseAmount), TextOfId(8736)),
        NMeta::MemberReal(MemberOffset(block, block.LowPressureDoseLowerLimit),
                          NameWithNote(TextOfId(8737), TextOfId(3549))),
        NMeta::MemberReal(MemberOffset(block, block.LowPressureDoseUpperLimit),
                          NameWithNote(TextOfId(8737), TextOfId(3550))),
    };
    RegisterTypeDescription<CGasAdsDoseOpt>(TextOfId(8697), std::move(members));
}

// BackfillGasData is not among the described members, so binding another adsorptive is not listed
// as a change of this block.
void RegisterAnalysisBackf()
{
    using NMeta::TextOfId;
    // The block and its switches are named with the words of its report table.
    constexpr unsigned int kBlockName = 6711;
    constexpr unsigned int kBackfillOnName = 6712;
    constexpr unsigned int kBackfillGasOnName = 6713;
    // Neither owner nor adsorptive is needed to measure offsets.
    const CGasAdsAnalysisBackf block(nullptr, nullptr);
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberInteger<std::int16_t>(MemberOffset(block, block.BackfillOn), TextOfId(kBackfillOnName)),
        NMeta::MemberInteger<std::int16_t>(MemberOffset(block, block.BackfillGasOn), TextOfId(kBackfillGasOnName)),
        NMeta::MemberText(MemberOffset(block, block.BackfillGasName), TextOfId(3469)),
    };
    RegisterTypeDescription<CGasAdsAnalysisBackf>(TextOfId(kBlockName), std::move(members));
}

}  // namespace

void RegisterDoseOptDescriptions()
{
    // The row type is registered ahead of the block whose slots point to it.
    RegisterDoseOptEntry();
    RegisterDoseOpt();
}

void RegisterAnalysisBackfDescriptions()
{
    RegisterAnalysisBackf();
}
