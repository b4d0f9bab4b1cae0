#include "sample/document/gui/BlankFreeSpaceReader.h"

#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/tube/gui/BlankFreeSpaceImport.h"

namespace {
constexpr int kOpenBlankFileReadOnly = 3;
}

void InstallBlankFreeSpaceReader()
{
    SetBlankFreeSpaceReader([](const CFileSpec& file, SBlankFreeSpace& values) {
        std::unique_ptr<CGasAdsSample> sample = OpenGasAdsSample(file, kOpenBlankFileReadOnly);
        const CGasAdsCollectedData* data = sample && sample->IsOpen() ? sample->GetGasAdsCollectedData() : nullptr;
        if (!data)
            return false;
        double warm = values.ambient;
        double cold = values.analysis;
        data->GetFreeSpace(warm, cold, true);
        values = SBlankFreeSpace{warm, cold, data->GetNonidealityCorrection()};
        return true;
    });
}
