#pragma once
// Installs the column chooser (CColumnArrayDialog) as the maker the column arrays of
// reports/framework open it through.
void InstallColumnChooser();
