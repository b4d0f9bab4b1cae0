#pragma once
// Installs the routine the overlay list runs to let the user choose its files: the
// program's own multi-file dialog (selection kind 12) over the sample folder.
void InstallOverlaySelector();
