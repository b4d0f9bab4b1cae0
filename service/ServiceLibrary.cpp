#include "service/ServiceLibrary.h"

#include <memory>

#include "service/document/ScrReportItemSelector.h"
#include "service/document/ScrSample.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptEditorHook.h"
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
    CScrRptItem::SetMaker(CScrRptTable::kKind, &MakeItem<CScrRptTable>);
    CScrRptItem::SetMaker(CScrRptGraph::kKind, &MakeItem<CScrRptGraph>);
    CScrRptItem::SetMaker(CScrRptHistogram::kKind, &MakeItem<CScrRptHistogram>);
    CScrSample::RegisterFileTypes(0);
    CScrSample::RegisterFileTypes(1);
}

NHooks::HookList ServiceLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScrRptEditor, SScrRptEditorTag>(
            "ScrRptEditorHook", "a data or summary report's Edit runs its dialog, a window of service/gui"),
    };
    return hooks;
}
