#pragma once
// Installs the SPC windows (spc/gui) for the model code of spc/.

#include "spc/variables/SPCVarList.h"

// The options editor of the SPC menu's options command, for the SPC manager.
SPCOptionsEditor MakeSPCOptionsEditor();
// The question of template 1260 a recalculating report asks before writing values back.
void InstallSPCSaveQuestion();
// The editors of the control chart and the regression chart, for the SPC manager.
struct SSPCReportEditors;
SSPCReportEditors MakeSPCReportEditors();
