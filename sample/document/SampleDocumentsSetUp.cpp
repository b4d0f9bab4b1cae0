#include "sample/document/SampleDocumentsSetUp.h"

#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/document/SampleDocumentOpsEntries.h"
#include "sample/tube/SampleTube.h"

namespace {

// This model's tubes are blank-tube tubes.
constexpr std::uint16_t kModelTubeType = 1;

}  // namespace

void SetUpSampleDocuments()
{
    SetDefaultSampleTubeType(kModelTubeType);
    RegisterGasAdsDocumentTypes(false);
    RegisterGasAdsSampleDescriptions();
    AddGasAdsSampleDocumentOps();
}
