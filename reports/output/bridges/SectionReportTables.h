#pragma once
// The report side's makers for the column tables that document sections add to
// reports (the sample sections and the saturation-pressure table): the sections sit
// in lower layers and fill their tables through hooks; these makers build each one
// as a CReportColumnTable at the given place.

#include "conditions/prep/PrepReportHook.h"
#include "isotherm/psat/PsatReportTableHook.h"
#include "sample/degas/ReportColumnTableHook.h"

ReportColumnTableMaker MakeSectionColumnTableMaker();
PsatColumnTableMaker MakePsatColumnTableMaker();
// The name-and-value tables of the analysis-condition blocks (left 75, right 775).
PrepReportTableMaker MakeConditionParamTableMaker();

// Installs the makers (once at start-up).
void InstallSectionReportTables();
