#include "service/ServiceLibrary.h"

#include <memory>

#include "sample/base/SectionEditorMakers.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportItemSelector.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"

namespace {

template <class Item>
std::unique_ptr<CScrRptItem> MakeItem(std::int32_t kind)
{
    return std::make_unique<Item>(kind);
}

// A service-test document or section opens its editors, windows of service/gui.
template <class Section>
NHooks::SHookEntry DocumentEditorHook(const char* name)
{
    return NHooks::HookWith<TSectionEditorMakers<Section>, TSectionEditorMakersTag<Section>>(
        name, "a service-test file's editors are windows of service/gui",
        [] { return static_cast<bool>(SectionEditorMakers<Section>().inDocumentWindow); });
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
        NHooks::Hook<ScrReportItemSelector, SScrReportItemSelectorTag>(
            "ScrReportItemSelectorHook", "a service-test file's reports are chosen in a dialog, a window of service/gui"),
        DocumentEditorHook<CScrSample>("SectionEditorMakers<CScrSample>"),
        DocumentEditorHook<CScrSampleInfo>("SectionEditorMakers<CScrSampleInfo>"),
        DocumentEditorHook<CScrAnalysisCond>("SectionEditorMakers<CScrAnalysisCond>"),
        DocumentEditorHook<CScrReportOpt>("SectionEditorMakers<CScrReportOpt>"),
    };
    return hooks;
}
