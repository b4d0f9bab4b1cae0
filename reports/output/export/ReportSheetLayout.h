#pragma once
// The spreadsheet export's layout: every report as a block of cells, the blocks side by
// side from column 0, one column apart, a column of "|" between neighbours.

#include <vector>

class CReportTypeData;
class CSheetWriter;

void WriteReportBlocks(CSheetWriter& sheet, const std::vector<CReportTypeData*>& reports);
