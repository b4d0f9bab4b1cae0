// Member descriptions of the equilibration block: what the change record of a
// document lists for it. Every table slot is listed, whatever the count, so a
// change of the count alone shows as such.

#include <cstddef>
#include <utility>
#include <vector>

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

void RegisterEntry()
{
    using NGasAdsAnalysisEquil::SEquil;
    RegisterTypeDescription<SEquil>(
        {}, {
                NMeta::MemberUInt16(offsetof(SEquil, Interval), TextOfId(3536)),
                NMeta::MemberReal(offsetof(SEquil, PressureLimit), NameWithNote(TextOfId(3514), TextOfId(3543))),
            });
}

}  // namespace

void RegisterEquilibrationDescriptions()
{
    // The table is named as its report table is.
    constexpr unsigned int kEntriesName = 6702;
    RegisterEntry();
    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    using NGasAdsAnalysisEquil::SEquil;
    const CGasAdsAnalysisEquil block;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberUInt16(MemberOffset(block, block.EntryCount), TextOfId(3536)),
        NMeta::MemberArray<SEquil, NGasAdsAnalysisEquil::kMaxEntries>(MemberOffset(block, block.Entries),
                                                                       TextOfId(kEntriesName),
                                                                       NMeta::MemberRecord<SEquil>(0, {})),
        NMeta::MemberUInt16(MemberOffset(block, block.HighPressureDelay), TextOfId(3538)),
        NMeta::MemberEnum<Method>(MemberOffset(block, block.AnalysisMethod), TextOfId(3539),
                                  NMeta::EnumTextTable({{0, 8693}, {1, 3535}})),
        NMeta::MemberUInt16(MemberOffset(block, block.MethodParameter), TextOfId(3540)),
    };
    RegisterTypeDescription<CGasAdsAnalysisEquil>(TextOfId(8694), std::move(members));
}
