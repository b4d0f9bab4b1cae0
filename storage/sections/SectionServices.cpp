#include "storage/sections/SectionServices.h"

#include <utility>

namespace {

DocumentWindowFactory& WindowFactory()
{
    static DocumentWindowFactory factory;
    return factory;
}

RegisteredDocumentFinder& DocumentFinder()
{
    static RegisteredDocumentFinder finder;
    return finder;
}

MainFrameTest& MainFrame()
{
    static MainFrameTest test;
    return test;
}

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

bool IsMainWindowMainFrame()
{
    const MainFrameTest& test = MainFrame();
    return test && test();
}
