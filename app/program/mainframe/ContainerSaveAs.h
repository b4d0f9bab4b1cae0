#pragma once
// A document window's Save As (storage/gui) runs the save-as of the program's main frame:
// installed once at start-up, it asks the frame that stands at the time (none: nothing is
// saved).

void InstallContainerSaveAs();
