#pragma once
// Installs the SPC options editor (spc/gui) for the variable list's options command.

void InstallSPCOptionsEditor();
