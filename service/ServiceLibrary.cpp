#include "service/ServiceLibrary.h"

#include <memory>

#include "service/reports/ScrRptDataEditorHook.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"

namespace {

template <class Item>
std::unique_ptr<CScrRptItem> MakeItem(std::int32_t kind)
{
    return std::make_unique<Item>(kind);
}

}  // namespace

void RegisterServiceLibrary()
{
    CScrRptItem::SetMaker(CScrRpt1DStat::kKind, &MakeItem<CScrRpt1DStat>);
    CScrRptItem::SetMaker(CScrRpt2DStat::kKind, &MakeItem<CScrRpt2DStat>);
}

NHooks::HookList ServiceLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScrRptDataEditor, SScrRptDataEditorTag>(
            "ScrRptDataEditorHook", "a data report's Edit runs its dialog, a window of service/gui"),
    };
    return hooks;
}
