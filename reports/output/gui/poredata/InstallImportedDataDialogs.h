#pragma once
// Installs the windows of the imported pore data: the imported-data dialog that
// CImportedPoreDataSetList::EditImportedData runs, and the clipboard import with its
// prefix question that CImportedPoreDataSetList::ImportFromClipboard runs. Called once
// at start-up.
void InstallImportedDataDialogs();
