#pragma once
// The registration of the pore-size report library, called once at start-up (after the
// isotherm-fit library's): the member descriptions and the catalogue rows of the BJH
// and Dollimore-Heal report types and of the three DFT report types.

void RegisterReportsPoresizeLibrary();
