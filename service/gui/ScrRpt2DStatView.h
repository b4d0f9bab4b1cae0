#pragma once
// CScrRpt2DStatView: the live window of a 2-D statistics item ("SVT 2-D Stat Report
// Model"), refilled by the item on every data item of its recording table.

#include "service/gui/ScrStatView.h"

class CScrRpt2DStat;

class CScrRpt2DStatView : public CScrStatView {
public:
    CScrRpt2DStatView(CVXViewFrame* frame, const QRect& rect, const CScrRpt2DStat& item, const ScrColumnList* columns,
                      CScrCollTableData* table);
};
