#include "app/program/mainframe/MainFrameQueries.h"

#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/CacheHooks.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/SectionServices.h"

CMainFrameBase* FindProgramMainFrame()
{
    CWnd* main = platform::GetMainWnd();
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
    SetDocumentTypeFlagsFinder([](std::int32_t documentType) -> std::int32_t {
        const CMainFrameBase* frame = FindProgramMainFrame();
        if (!frame) return -1;
        return static_cast<std::int32_t>(frame->GetDocTypeFlags(static_cast<std::uint16_t>(documentType)));
    });
    SetUnsavedAttributeLookup([](const CStr& fullPath, std::uint16_t id) {
        const CMainFrameBase* frame = FindProgramMainFrame();
        const CDocumentWindowServices* services = frame ? FindDocumentWindowServices(*frame) : nullptr;
        const CFAttrGroup* attributes = services ? services->FindOpenFileAttributes(fullPath) : nullptr;
        return attributes ? attributes->GetValue(id) : CStr();
    });
}
