/*
 * Installs two callbacks that answer questions about the main window. They look the frame up on
 * each call and store no pointer to it.
 */
#include "app/program/mainframe/MainFrameQueries.h"

#include "app/mainframe/MainFrameBase.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/SectionServices.h"

CMainFrameBase* FindProgramMainFrame()
{
    CWnd* main = platform::GetMainWnd();
    // The cast tests the Qt widget, not its CWnd wrapper; a main window of another class gives
    // null.
    return main ? dynamic_cast<CMainFrameBase*>(main->GetWidget()) : nullptr;
}

void InstallMainFrameQueries()
{
    SetMainFrameTest([] { return FindProgramMainFrame() != nullptr; });
    SetActiveDocumentSource([]() -> CCoordSubset* {
        const CMainFrameBase* frame = FindProgramMainFrame();
        const CContainer* window = frame ? frame->GetActiveContainer() : nullptr;
        return window ? window->GetDocument() : nullptr;
    });
}
