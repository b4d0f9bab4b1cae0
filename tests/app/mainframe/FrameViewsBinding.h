#pragma once
// Points the view framework at a frame a test made, as the program's start-up points it
// at the main window's frame: document windows open in its MDI area and ask it for the
// status-bar size. Declare it after the frame; it lets go first.
#include "app/mainframe/MainFrameBase.h"
#include "ui/frames/MdiClient.h"
#include "ui/views/MainFrameHooks.h"

class FrameViewsBinding {
public:
    explicit FrameViewsBinding(CMainFrameBase& frame)
    {
        SetViewFrameMdiArea(frame.GetMdiArea());
        SetMainFrameHooks(&frame);
    }
    ~FrameViewsBinding()
    {
        SetMainFrameHooks(nullptr);
        SetViewFrameMdiArea(nullptr);
    }
    FrameViewsBinding(const FrameViewsBinding&) = delete;
    FrameViewsBinding& operator=(const FrameViewsBinding&) = delete;
};
