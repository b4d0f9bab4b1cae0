// SCAFFOLD: replaced by the selector bar before this branch lands.
#include "reports/output/gui/select/TBRptSel.h"

CTBRptSel::CTBRptSel(CReportModel&, CReportFrame&) {}
CTBRptSel::~CTBRptSel() = default;
bool CTBRptSel::Create() { return false; }
void CTBRptSel::Refresh() {}
void CTBRptSel::EnableControl(int, bool) {}
bool CTBRptSel::IsControlEnabled(int) const { return false; }
