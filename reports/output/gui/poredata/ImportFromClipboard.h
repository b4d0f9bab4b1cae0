#pragma once
// The clipboard import of pore data: the clipboard's text is parsed into the list, a
// problem report is shown as a warning, and pasted intrusion cycles get the prefix
// the user gives in dialog 1330.

class CImportedPoreDataSetList;
class QWidget;

// True when at least one data set was imported.
bool ImportPoreDataFromClipboard(CImportedPoreDataSetList& list, QWidget* parent);

