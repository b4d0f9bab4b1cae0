#pragma once
// Installs the makers of the gas-adsorption report options' editors
// (sample/base/SectionEditorMakers.h): called once at start-up by the program's window side.

void InstallGasAdsReportOptEditorMakers();
