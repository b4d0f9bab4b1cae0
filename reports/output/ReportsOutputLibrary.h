#pragma once
// The report output library's registration: the default report styles beside the program
// ("font.dta", the text styles; "curve.dta", the curve style) join the program's own files
// that are not data files, so that one found under another kind's name is named a report
// styles file. Safe to repeat.

void RegisterReportsOutputLibrary();
