#include "sample/document/SampleBathTemperature.h"

#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"

namespace {
// Opened for reading only, with the collected data.
constexpr int kReadOpenMode = 3;
}  // namespace

double ReadSampleBathTemperature(const CFileSpec& sampleFile)
{
    const std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(sampleFile, kReadOpenMode);
    if (!document || !document->IsOpen())
        return 0.0;
    const CGasAdsCollectedData* data = document->GetGasAdsCollectedData();
    return data ? data->GetAnalysisTemperature() : 0.0;
}
