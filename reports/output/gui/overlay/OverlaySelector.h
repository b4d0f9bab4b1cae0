#pragma once
// Installs the routine the overlay list runs to let the user choose its files: the
// program's own file dialog (selection kind 12) over the sample folder with the ordered
// list of chosen files, which starts from the current list and takes at most its limit.
void InstallOverlaySelector();
