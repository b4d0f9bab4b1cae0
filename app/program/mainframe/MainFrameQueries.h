#pragma once
// What the layers below ask of the program's main frame, which they cannot include: is
// the main window the main frame, which document does its active window show. The entry
// point installs these answers with the program's other hooks; each asks the frame that
// stands at the time (none: no main frame, no document).

class CMainFrameBase;

// The main frame when it is the program's main window; null otherwise.
CMainFrameBase* FindProgramMainFrame();

void InstallMainFrameQueries();
