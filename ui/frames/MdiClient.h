#pragma once
// The MDI client area that view frames open in. The main frame owns it; the program
// installs at start-up a source that asks the live main frame, so until a frame stands
// no view frame can be created. Tests install an area of their own.

#include <functional>

class QMdiArea;
class QMdiSubWindow;

using MdiAreaSource = std::function<QMdiArea*()>;
struct SMdiAreaSourceTag;
// Upward hook: the MDI area belongs to the main frame (app/), which ranks above the views.
void SetViewFrameMdiAreaSource(MdiAreaSource source);
// Installs a source answering the one area while it lives (tests); null empties the slot.
void SetViewFrameMdiArea(QMdiArea* area);
// Null when no source is installed or it has no area.
QMdiArea* GetViewFrameMdiArea();

// Moves the window, and shrinks it where it is larger, so that its frame lies wholly inside
// its area's visible part: a window opened beside others never starts off the workspace.
void KeepSubWindowInArea(QMdiSubWindow* window);
