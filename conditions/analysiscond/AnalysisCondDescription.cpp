// The member description of the analysis-condition record: what the change record of a
// sample lists when its conditions change. The record's blocks and adsorptives live in
// one allocation of their own, so each member is reached through the record rather
// than by an offset.

#include <utility>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"

namespace {

using Record = CGasAdsAnalysisCond;

// Text id of the record type's own name; the other ids in this file name its members.
constexpr unsigned int kClassName = 3436;
// 3322, 8694 and 6711 (the description, equilibration and backfill words of the
// report) stand for member-name ids whose texts say something else elsewhere.
constexpr unsigned int kDescriptionName = 3322;
constexpr unsigned int kEquilibrationName = 8694;
constexpr unsigned int kBackfillName = 6711;

// A member described by `inner` at the address that `get` finds in the record.
template <class Member>
NMeta::SMemberInfo Via(const Member& (*get)(const Record&), NMeta::SMemberInfo inner)
{
    // The result carries just a name and a describe function. That function is handed the address
    // of the whole record and finds the member through the getter, which is why the inner
    // descriptions below are all built with offset 0.
    NMeta::SMemberInfo info;
    // The name has to be copied before the next statement, which moves the inner description into
    // the lambda.
    info.name = inner.name;
    auto describe = [get, inner = std::move(inner)](const NMeta::SMemberDesc& desc,
                                                    NMeta::STypeValue& node) -> NMeta::STypeValue& {
        // With no record to read, or no inner describe function, the getter is not called and the
        // element is appended through AppendElementValue instead.
        if (desc.address == nullptr || !inner.describe)
            return AppendElementValue(desc, node);
        // The cast is unchecked: the address must be that of a CGasAdsAnalysisCond, not of one of
        // its members.
        const auto& record = *static_cast<const Record*>(desc.address);
        // The inner description sees the member's real address together with the name the caller
        // passed. For the pressure table, the incoming address is the record's and the outgoing
        // one is the table's, wherever that is allocated.
        return inner.describe(NMeta::SMemberDesc{&get(record), desc.name}, node);
    };
    info.describe = std::move(describe);
    return info;
}

// Short form of Via for members that are records themselves; only the getter and the name id vary.
template <class Block>
NMeta::SMemberInfo Nested(const Block& (*get)(const Record&), unsigned int nameId)
{
    return Via(get, NMeta::MemberRecord<Block>(0, NMeta::TextOfId(nameId)));
}

}  // namespace

void RegisterAnalysisCondDescriptions()
{
    using NMeta::TextOfId;
    // The getters capture nothing, so they convert to the plain function pointers that Via stores.
    // The member type is spelled out because it cannot be deduced from a lambda. Each getter also
    // states a reference return type: without it the lambda would return a copy, and the address
    // taken in Via has to be that of the member itself. In the enum entry, value 0 takes text 8706
    // and value 1 takes text 8707. A new member of the record appears in the description only once
    // it has an entry here.
    std::vector<NMeta::SMemberInfo> members{
        Via<CStr>([](const Record& r) -> const CStr& { return r.Description; },
                  NMeta::MemberText(0, TextOfId(kDescriptionName))),
        Via<Record::EIsoCollectType>([](const Record& r) -> const Record::EIsoCollectType& { return r.IsoCollectType; },
                                     NMeta::MemberEnum<Record::EIsoCollectType>(
                                         0, TextOfId(8679), NMeta::EnumTextTable({{0, 8706u}, {1, 8707u}}))),
        Nested<CGasAdsAnalysisPrep>([](const Record& r) -> const CGasAdsAnalysisPrep& { return r.Preparation; }, 8691),
        Nested<CGasAdsFreespace>([](const Record& r) -> const CGasAdsFreespace& { return r.FreeSpace; }, 8692),
        Nested<CGasAdsAnalysisEquil>([](const Record& r) -> const CGasAdsAnalysisEquil& { return r.Equilibration; },
                                     kEquilibrationName),
        Nested<CGasAdsAnalysisBackf>([](const Record& r) -> const CGasAdsAnalysisBackf& { return r.Backfill; },
                                     kBackfillName),
        Via<CPressureTable>([](const Record& r) -> const CPressureTable& { return r.PressureTable; },
                            NMeta::MemberTable<CPressureTable>(0, TextOfId(8695),
                                                               NMeta::MemberRecord<CPressureData>(0, {}))),
        Nested<CGasAdsPressureOpt>([](const Record& r) -> const CGasAdsPressureOpt& { return r.PressureOptions; },
                                   8696),
        Nested<CGasAdsDoseOpt>([](const Record& r) -> const CGasAdsDoseOpt& { return r.DoseOptions; }, 8697),
        Nested<PoAndTDC>([](const Record& r) -> const PoAndTDC& { return r.PoAndT; }, 8680),
        Via<std::uint16_t>([](const Record& r) -> const std::uint16_t& { return r.AbsolutePressure; },
                           NMeta::MemberFlag<std::uint16_t>(0, TextOfId(8681))),
        Via<std::uint16_t>([](const Record& r) -> const std::uint16_t& { return r.ModelOptionFlag; },
                           NMeta::MemberFlag<std::uint16_t>(0, TextOfId(8682))),
        Nested<CAnalysisCondAdsorptiveData>(
            [](const Record& r) -> const CAnalysisCondAdsorptiveData& { return r.AnalysisAdsorptive; }, 3468),
        Nested<CPrepBackfillAdsorptiveData>(
            [](const Record& r) -> const CPrepBackfillAdsorptiveData& { return r.PrepBackfillAdsorptive; }, 8683),
        Nested<CPsatAdsorptiveData>([](const Record& r) -> const CPsatAdsorptiveData& { return r.PsatAdsorptive; },
                                    8684),
        Nested<CTermBackfillAdsorptiveData>(
            [](const Record& r) -> const CTermBackfillAdsorptiveData& { return r.TermBackfillAdsorptive; }, 8685),
    };
    // The list is moved into the registry, so it must be complete by this point.
    RegisterTypeDescription<CGasAdsAnalysisCond>(TextOfId(kClassName), std::move(members));
}
