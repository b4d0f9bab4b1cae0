#include "operation/analysis/PortSampleTexts.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "instrument/channels/CommOperation.h"
#include "sample/document/GasAdsSample.h"

void AnnouncePortSample(CCommOperation& operation, int port, const CSampleBase* sample)
{
    if (!sample) {
        operation.SetPortTexts(port, CStr(), CStr(), 0);
        return;
    }
    const auto* gas = dynamic_cast<const CGasAdsSample*>(sample);
    const CGasAdsAnalysisCond* conditions = gas ? gas->GetAnalysisCond() : nullptr;
    const bool absolute = conditions && conditions->AbsolutePressure != 0;
    operation.SetPortTexts(port, sample->GetFileSpec().GetFullPath(), sample->GetSampleID(), absolute ? 1 : 0);
}
