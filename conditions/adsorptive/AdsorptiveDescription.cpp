// Member descriptions of the adsorptive sections: each is the adsorptive-property
// section's record and nothing more, so each registers one unnamed nested record of
// its base; the variants differ only in their type names.

#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"

namespace {

constexpr unsigned int kAnalysisGasName = 3468;
constexpr unsigned int kPrepBackfillName = 8683;
constexpr unsigned int kPsatGasName = 8684;
constexpr unsigned int kTermBackfillName = 8685;

template <class Variant>
void RegisterVariant(unsigned int nameId)
{
    RegisterTypeDescription<Variant>(NMeta::TextOfId(nameId),
                                     {NMeta::MemberBasePart<Variant, CGasAdsAdsorptiveData>({})});
}

}  // namespace

void RegisterAdsorptiveDescriptions()
{
    RegisterTypeDescription<CGasAdsAdsorptiveData>(
        {}, {NMeta::MemberBasePart<CGasAdsAdsorptiveData, CAdsorptiveDataSubset>({})});
    RegisterVariant<CAnalysisCondAdsorptiveData>(kAnalysisGasName);
    RegisterVariant<CPrepBackfillAdsorptiveData>(kPrepBackfillName);
    RegisterVariant<CTermBackfillAdsorptiveData>(kTermBackfillName);
    RegisterVariant<CPsatAdsorptiveData>(kPsatGasName);
    // The collected data's Psat gas shares the analysis gas's type name.
    RegisterVariant<CCollPsatAdsorptiveData>(kAnalysisGasName);
}
