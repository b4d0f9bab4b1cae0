#pragma once
// The parameter pairs of a sample's report header: when the run started and ended, the
// adsorptive, the equilibration, the report time, the pressure or thermal correction and
// the mass, then the free space and the rest as the instrument model's files (file flag
// 1030) or the others show them.

#include "core/text/Str.h"

class CGasAdsSample;
class CReportHeaderData;

void AddHeaderParameters(const CGasAdsSample& sample, CReportHeaderData& header);

// The instrument model the collected data's instrument letter stands for.
CStr InstrumentModelText(char16_t letter);
