/*
 * Gathers the separate RegisterType calls, so that start-up code needs one call.
 */
#include "sample/info/SampleInformationTypes.h"

#include "sample/info/GasAdsSmpInfo.h"

void RegisterSampleInformationTypes()
{
    CSampleMass::RegisterType();
    CUserParameter::RegisterType();
    CSampleInformationBase::RegisterType();
    CGasAdsSmpInfo::RegisterType();
}
