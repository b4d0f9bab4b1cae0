#pragma once
// The registration of the micropore and isotherm report library, called once at
// start-up (after the pore-size library's): the member descriptions and the catalogue
// rows of the isotherm, Dubinin, Horvath-Kawazoe, MP, options, sample-log, reference-isotherm and
// validation report types.

#include "sample/document/MethodWizardRecipes.h"

void RegisterReportsMicroporeLibrary();

// The Horvath-Kawazoe report's geometry and adsorbent for the wizard's material; the
// program installs it at start-up.
WizardReportAdjuster HKWizardAdjuster();
