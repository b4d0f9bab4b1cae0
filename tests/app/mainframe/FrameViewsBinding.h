#pragma once
// Makes a frame a test made the program's main window, as the program's start-up makes its
// frame: the views reach it through the sources the start-up installs (document windows
// open in its MDI area and ask it for the status-bar size). Declare it after the frame;
// it lets go first.
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "platform/WindowHandles.h"

class FrameViewsBinding {
public:
    explicit FrameViewsBinding(CMainFrameBase& frame)
    {
        InstallMainFrameSources();
        platform::SetMainWnd(&frame.GetWnd());
    }
    ~FrameViewsBinding() { platform::SetMainWnd(nullptr); }
    FrameViewsBinding(const FrameViewsBinding&) = delete;
    FrameViewsBinding& operator=(const FrameViewsBinding&) = delete;
};
