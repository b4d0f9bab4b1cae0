#pragma once
// Whether PDF output can be offered (Save As, the destinations' file types). The PDF
// writer is part of the program, so it always can.

bool IsPdfLibraryPresent();
