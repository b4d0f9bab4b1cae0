#pragma once
// The reflection descriptions of report objects, so that value trees list them as other
// data: a sub-report by its switch, and a report list as its report types in order, each
// by the description of its own class. Called once at start-up; later calls change nothing.

void RegisterBaseReportDescription();
void RegisterReportListBaseDescription();
