/*
 * Holds two upward hooks, each in a slot of its own told apart by a tag type. Setters replace the
 * callable, and the main-frame query runs its hook on each call.
 */
#include "storage/sections/SectionServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {
DocumentWindowFactory& WindowFactory() { return HookSlot<DocumentWindowFactory, SDocumentWindowFactoryTag>(); }
MainFrameTest& MainFrame() { return HookSlot<MainFrameTest, SMainFrameTestTag>(); }
}  // namespace

void SetDocumentWindowFactory(DocumentWindowFactory factory)
{
    WindowFactory() = std::move(factory);
}

const DocumentWindowFactory& GetDocumentWindowFactory()
{
    return WindowFactory();
}

void SetMainFrameTest(MainFrameTest test)
{
    MainFrame() = std::move(test);
}

bool IsMainFrameTestInstalled()
{
    return static_cast<bool>(MainFrame());
}

bool IsMainWindowMainFrame()
{
    const MainFrameTest& test = MainFrame();
    // Calling an empty std::function throws, so the hook is tested first.
    return test && test();
}
