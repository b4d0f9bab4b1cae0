#include "sample/document/SampleBathTemperature.h"

#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"

namespace {
// Opened for reading only, with the collected data.
constexpr int kReadOpenMode = 3;

double BathTemperatureOf(const CGasAdsSample& document)
{
    const CGasAdsCollectedData* data = document.GetGasAdsCollectedData();
    return data ? data->GetAnalysisTemperature() : 0.0;
}
}  // namespace

double ReadSampleBathTemperature(const CFileSpec& sampleFile)
{
    const std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(sampleFile, kReadOpenMode);
    if (!document || !document->IsOpen())
        return 0.0;
    return BathTemperatureOf(*document);
}

SSampleTemperatureAndDescription ReadSampleTemperatureAndDescription(const CFileSpec& sampleFile)
{
    SSampleTemperatureAndDescription result;
    const std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(sampleFile, kOverlaySampleOpenMode);
    if (!document || !document->IsOpen())
        return result;
    result.temperature = BathTemperatureOf(*document);
    if (const CSampleInformationBase* info = document->GetSampleInformation())
        result.description = info->GetDescription(1);
    return result;
}
