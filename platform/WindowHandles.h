#pragma once
// Window handles as engine code passes them along: the application's main window and
// the desktop. CWnd is defined by the GUI side (platform/gui/Wnd.h); engine code only
// hands the pointers on. Both are null until the GUI side installs them.

class CWnd;

namespace platform {

CWnd* GetMainWnd();
void SetMainWnd(CWnd* window);

CWnd* GetDesktopWindow();
void SetDesktopWindow(CWnd* window);

}  // namespace platform
