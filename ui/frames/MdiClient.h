#pragma once
// The MDI client area that view frames open in. The main frame owns it and installs it
// at start-up (and clears it before it goes); until then no frame can be created. Tests
// install an area of their own.

class QMdiArea;

// Upward hook: the MDI area belongs to the main frame (app/), which installs it while it lives.
void SetViewFrameMdiArea(QMdiArea* area);
// Null when none is installed or the installed area is gone.
QMdiArea* GetViewFrameMdiArea();
