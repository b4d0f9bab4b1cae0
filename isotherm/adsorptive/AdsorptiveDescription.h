#pragma once
// The adsorptive record and section in the reflection registry, and the texts of the
// record's three enumerations. The value trees built from these descriptions feed the
// change record of sample documents: member names are what a user reads in the sample
// log, value texts decide what counts as a change.

#include "core/text/Str.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"

// Text of each value (string 3433 for a value outside the enumeration).
CStr EDosingModeText(const EDosingMode& mode);
CStr ECompressibilityCorrectionText(const CAdsorptiveDataSubset::ECompressibilityCorrection& correction);
CStr EVaporPressureRelationText(const CAdsorptiveDataSubset::EVaporPressureRelation& relation);

// The record's 32 members, unnamed as a type; later calls change nothing.
void RegisterAdsorptiveRecordDescription();
// The section (named by string 3468): its record as one unnamed child.
void RegisterAdsorptiveSubsetDescription();
