#pragma once
// The six gas-inlet fields of the analyser's configuration dialog (controls 507 to 512):
// adsorptive mnemonic combo boxes listing the empty name and "He" with the adsorptive
// files' mnemonics; choosing one stores the inlet's name, and they are disabled while
// the unit is busy.

class CInstGasConfig;
class CMessageFormDlg;

void AddGasInletFields(CInstGasConfig& inlets, CMessageFormDlg* dialog);

// Installs AddGasInletFields for the gas inlets' part of the dialog.
void InstallGasInletFields();
