#pragma once
// The registration of the micropore and isotherm report library, called once at
// start-up (after the pore-size library's): the member description and the catalogue
// rows of the isotherm, options, sample-log, reference-isotherm and validation report
// types.

void RegisterReportsMicroporeLibrary();
