#include "operation/evac/AnalysisEvacDefaults.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "sample/document/GasAdsSample.h"
#include "storage/subsystem/FileSubsystem.h"

SEvacSettings GetDefaultEvacSettings()
{
    SEvacSettings settings;
    const CFileSubsystem* files = GetFileSubsystem();
    const auto* sample = files ? dynamic_cast<const CGasAdsSample*>(files->FindRegisteredSubset(0)) : nullptr;
    const CGasAdsAnalysisCond* conditions = sample ? sample->GetAnalysisCond() : nullptr;
    if (!conditions) return settings;
    const CGasAdsAnalysisPrep& prep = conditions->Preparation;
    settings.optionFlag = static_cast<std::uint16_t>(prep.EvacRateOff);
    settings.evacRate = prep.EvacRate;
    settings.evacPress = prep.EvacPress;
    settings.vacSet = prep.VacuumSetpoint.GetValue();
    settings.inletName = conditions->PrepBackfillAdsorptive.GetAdsorptiveName();
    return settings;
}
