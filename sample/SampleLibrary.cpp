#include "sample/SampleLibrary.h"

#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTableTypes.h"
#include "sample/info/SampleInformationTypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTubeTypes.h"

void RegisterSampleLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterDegasTableTypes();
    CDegasCond::RegisterType();
    RegisterSampleTubeTypes();
    RegisterSampleInformationTypes();
    RegisterGasAdsReportOptDescription();
}
