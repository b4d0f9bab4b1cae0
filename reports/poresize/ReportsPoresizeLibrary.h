#pragma once
// The registration of the pore-size report library, called once at start-up (after the
// isotherm-fit library's): the member descriptions and the catalogue rows of the BJH
// and Dollimore-Heal report types and of the three DFT report types.

#include "sample/document/MethodWizardRecipes.h"

void RegisterReportsPoresizeLibrary();

// The BJH reports' pages for the method wizard: the table, the cumulative pore volume and
// the dV/dlog(D) distribution, and the summary's results.
WizardReportAdjuster BJHWizardAdjuster();

// The DFT pore-size report's setting for the method wizard: the model of the installed
// library that the wizard's choice picks for the material; none picked keeps the model.
WizardReportAdjuster DFTPoreSizeWizardAdjuster();
