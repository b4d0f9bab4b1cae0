#pragma once
// The registrations of the isotherm-fit and summary report library, called once at
// start-up (after the report model's): the member descriptions and the catalogue rows
// of its report types.

#include "sample/document/MethodWizardRecipes.h"
#include "sample/hoa/HOAReportEditorSource.h"

void RegisterReportsFitsLibrary();

// What the method wizard asks of the summary: all its items off, then those of each
// report it adds on. The program installs it at start-up.
SWizardReportTuning SummaryWizardTuning();
// The t-plot's settings for the wizard's material; the program installs it at start-up.
WizardReportAdjuster TPlotWizardAdjuster();

// What the heat-of-adsorption editor runs on confirmation: the report made over it,
// computed and, when that succeeds, produced. The program installs it at start-up.
HOAReportStarter HeatOfAdsorptionReportStarter();
