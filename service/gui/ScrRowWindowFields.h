#pragma once
// The row-window fields the graph and the table editors share: step (2000), start and
// end times with their check boxes (2001 to 2006), and the first or last count
// (2009 to 2014), each time and count field enabled only while it applies.

class CVXFormDialog;
struct SScrRowWindow;

void ScrAddRowWindowFields(CVXFormDialog& dialog, SScrRowWindow& rows, int startWidth, int endWidth);
