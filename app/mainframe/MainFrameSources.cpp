/*
 * Registers two callbacks with the view framework that look up the main frame at each call,
 * holding no pointer.
 */
#include "app/mainframe/MainFrameSources.h"

#include "app/mainframe/MainFrameBase.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "ui/frames/MdiClient.h"
#include "ui/views/MainFrameHooks.h"

void InstallMainFrameSources()
{
    SetViewFrameMdiAreaSource([]() -> QMdiArea* {
        const CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
        return frame ? frame->GetMdiArea() : nullptr;
    });
    // A null frame converts to null hooks, so this needs no test.
    SetMainFrameHooksSource([]() -> IMainFrameHooks* { return CMainFrameBase::FromMainWindow(); });
}
