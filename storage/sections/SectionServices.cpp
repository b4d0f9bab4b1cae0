#include "storage/sections/SectionServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {
struct WindowFactoryTag;
struct MainFrameTag;

DocumentWindowFactory& WindowFactory() { return HookSlot<DocumentWindowFactory, WindowFactoryTag>(); }
MainFrameTest& MainFrame() { return HookSlot<MainFrameTest, MainFrameTag>(); }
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
    return test && test();
}
