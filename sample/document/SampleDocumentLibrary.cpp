#include "sample/document/SampleDocumentLibrary.h"

#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/tube/SampleTube.h"

namespace {

// This model's tubes are blank-tube tubes.
constexpr std::uint16_t kModelTubeType = 1;

}  // namespace

void RegisterSampleDocumentLibrary()
{
    SetDefaultSampleTubeType(kModelTubeType);
    // The first description of a class and the first registration of a document type
    // stay, so a repeated call changes nothing.
    RegisterGasAdsDocumentTypes(false);
    RegisterGasAdsSampleDescriptions();
}
