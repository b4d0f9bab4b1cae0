#include "storage/sections/SectionServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {
struct DocumentFinderTag;

DocumentWindowFactory& WindowFactory() { return HookSlot<DocumentWindowFactory, SDocumentWindowFactoryTag>(); }
RegisteredDocumentFinder& DocumentFinder() { return HookSlot<RegisteredDocumentFinder, DocumentFinderTag>(); }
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

void SetRegisteredDocumentFinder(RegisteredDocumentFinder finder)
{
    DocumentFinder() = std::move(finder);
}

const RegisteredDocumentFinder& GetRegisteredDocumentFinder()
{
    return DocumentFinder();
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

namespace {
struct TypeFlagsTag;
DocumentTypeFlagsFinder& TypeFlags() { return HookSlot<DocumentTypeFlagsFinder, TypeFlagsTag>(); }
}  // namespace

void SetDocumentTypeFlagsFinder(DocumentTypeFlagsFinder finder)
{
    TypeFlags() = std::move(finder);
}

std::int32_t GetDocumentTypeFlags(std::int32_t documentType, std::int32_t withoutMainFrame)
{
    const DocumentTypeFlagsFinder& finder = TypeFlags();
    const std::int32_t flags = finder ? finder(documentType) : -1;
    return flags >= 0 ? flags : withoutMainFrame;
}
