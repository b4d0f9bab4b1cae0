#pragma once
// Installs the makers of the analysis-condition forms (conditions/analysiscond/
// AnalysisCondEditorMaker.h): the main form for the program's own models (capability 1028),
// the pressure-table form for the others; and the adsorptive form of the conditions' gases
// in front of the plain adsorptive makers. The program calls it once at start-up, after
// RegisterAdsorptiveEditors.

void RegisterAnalysisCondEditors();
