// SCAFFOLD: replaced by the print job before this branch lands.
#include "reports/output/gui/view/RSysView.h"

void CRSysView::Print() {}
void CRSysView::PrintWithDialog() {}
bool CRSysView::OnPreparePrinting() { return false; }
void CRSysView::OnBeginPrinting(QPainter&, QPrinter&) {}
void CRSysView::OnPrintPage(QPainter&, std::int32_t) {}
void CRSysView::OnEndPrinting() {}
