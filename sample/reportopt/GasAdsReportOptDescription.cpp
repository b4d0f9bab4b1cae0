// The member description of the gas-adsorption report options: the section as its
// report-options part, under the label the change record of a sample shows.
#include "core/data/MemberDescribers.h"
#include "sample/reportopt/GasAdsReportOpt.h"

void RegisterGasAdsReportOptDescription()
{
    constexpr unsigned int kLabel = 3437;
    RegisterTypeDescription<CGasAdsReportOpt>(NMeta::TextOfId(kLabel),
                                              {NMeta::MemberBasePart<CGasAdsReportOpt, CReportOptionsSubset>({})});
}
