#pragma once
// The settings a fresh port evacuation starts from: the evacuation settings of the default
// sample's analysis conditions (the unrestricted-evacuation flag, the rate, the pressure and
// the vacuum set point of their preparation, and the preparation backfill gas as the inlet
// gas). Without a default sample the preparation's own defaults serve.

#include "operation/evac/AnalysisEvacRecord.h"

SEvacSettings GetDefaultEvacSettings();
