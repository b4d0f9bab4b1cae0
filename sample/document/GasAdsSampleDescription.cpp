// The type description of the gas-adsorption documents for their change record: the six
// sections in their order (the analysis adsorptive is part of the analysis conditions).
#include "sample/document/GasAdsSampleDescription.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/data/MemberDescribers.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"

namespace {

constexpr unsigned kDocumentCaption = 3434;

// A section reached through the document's getter, described as a record of its own
// run-time class; the placeholder while the document has none.
template <class Section, Section* (CGasAdsSample::*Get)() const>
NMeta::SMemberInfo SectionMember(unsigned caption)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        const auto* document = static_cast<const CGasAdsSample*>(desc.address);
        const Section* section = document ? (document->*Get)() : nullptr;
        if (section == nullptr)
            return AppendElementValue(desc, node);
        const NMeta::SMemberInfo record = NMeta::MemberRecord<Section>(0, {});
        return record.describe(NMeta::SMemberDesc{section, desc.name}, node);
    };
    return NMeta::SMemberInfo{std::move(describe), NMeta::TextOfId(caption), 0};
}

std::vector<NMeta::SMemberInfo> DocumentMembers()
{
    return {
        SectionMember<CGasAdsSmpInfo, &CGasAdsSample::GetSmpInfo>(3435),
        SectionMember<CSampleTube, &CGasAdsSample::GetSampleTube>(8650),
        SectionMember<CDegasCond, &CGasAdsSample::GetDegasCond>(8651),
        SectionMember<CGasAdsAnalysisCond, &CGasAdsSample::GetAnalysisCond>(3436),
        SectionMember<CGasAdsReportOpt, &CGasAdsSample::GetReportOptions>(3437),
        SectionMember<CGasAdsCollectedData, &CGasAdsSample::GetGasAdsCollectedData>(kCollectedDataCaption),
    };
}

}  // namespace

void RegisterGasAdsSampleDescriptions()
{
    RegisterTypeDescription<CGasAdsSample>(NMeta::TextOfId(kDocumentCaption), DocumentMembers());
    RegisterTypeDescription<CGasAdsMethod>(NMeta::TextOfId(kDocumentCaption), DocumentMembers());
    RegisterTypeDescription<CGasAdsDefaultSample>(NMeta::TextOfId(kDocumentCaption), DocumentMembers());
}
