#include "sample/document/SampleConditionsLoad.h"

#include <cstdint>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/files/FileSpec.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"

namespace {

constexpr std::uint16_t kNoDataState = 8;
constexpr std::uint16_t kEditableState = 64;
constexpr int kOpenReadOnly = 3;

}  // namespace

int LoadSampleConditionsFrom(CGasAdsSample& sample, const CFileSpec& other, bool force)
{
    const std::uint16_t state = sample.GetState();
    if (!force && state != kNoDataState && state != kEditableState)
        return 0;
    CGasAdsSmpInfo* info = sample.GetSmpInfo();
    const std::uint16_t flagWord = info ? info->m_flagWord : 0;
    const std::uint16_t collectedType = info ? info->m_collectedDataType : 0;

    const std::vector<CCoordSubset*> sections{info,
                                              sample.GetSampleTube(),
                                              sample.GetDegasCond(),
                                              sample.GetAnalysisCond(),
                                              sample.GetAnalysisAdsorptive(),
                                              sample.GetReportOptions()};
    for (CCoordSubset* section : sections)
        if (!section)
            return 0;
    // Every record as it was, taken back when any section cannot be read (a section may
    // read its children too, so all are kept before the first read).
    for (CCoordSubset* section : sections)
        section->PushSnapshot();
    int result = 1;
    for (CCoordSubset* section : sections) {
        if (!section->Load(other, kOpenReadOnly)) {
            result = 0;
            break;
        }
    }
    for (CCoordSubset* section : sections) {
        if (!result)
            section->RestoreSnapshot();
        section->PopSnapshot();
    }
    if (info) {
        info->m_flagWord = flagWord;
        info->m_collectedDataType = collectedType;
    }
    return result;
}
