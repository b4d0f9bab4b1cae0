#pragma once
// CScrRpt1DStatView: the live window of a 1-D statistics item ("SVT 1-D Stat Report
// Model"), refilled by the item on every data item of its recording table.

#include "service/gui/ScrStatView.h"

class CScrRpt1DStat;

class CScrRpt1DStatView : public CScrStatView {
public:
    CScrRpt1DStatView(CVXViewFrame* frame, const QRect& rect, const CScrRpt1DStat& item, const ScrColumnList* columns,
                      CScrCollTableData* table);
};
