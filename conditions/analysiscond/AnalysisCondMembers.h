#pragma once
// The members of the analysis-condition record that live in their own allocation, in
// the order of construction: the four adsorptive child sections first (they join the
// record as children and read themselves from its file), then the option blocks, the
// three bound to an adsorptive of the same record.

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"

struct CGasAdsAnalysisCond::SMembers {
    explicit SMembers(CGasAdsAnalysisCond& record);

    CAnalysisCondAdsorptiveData analysisAdsorptive;
    CPrepBackfillAdsorptiveData prepBackfillAdsorptive;
    CPsatAdsorptiveData psatAdsorptive;
    CTermBackfillAdsorptiveData termBackfillAdsorptive;
    CGasAdsPressureOpt pressureOptions;
    CGasAdsDoseOpt doseOptions;
    CGasAdsAnalysisPrep preparation;
    CGasAdsFreespace freeSpace;
    CGasAdsAnalysisEquil equilibration;
    CGasAdsAnalysisBackf backfill;
    CPressureTable pressureTable;
    PoAndTDC poAndT;
};
