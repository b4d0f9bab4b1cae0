#pragma once
// Registers the default report styles beside the program ("font.dta", the text styles;
// "curve.dta", the curve style) as files of the program that are not data files, so that
// one found under another kind's name is named a report styles file.

void RegisterReportStyleFileKinds();
