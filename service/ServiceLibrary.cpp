#include "service/ServiceLibrary.h"

#include <memory>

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

}  // namespace

void RegisterServiceLibrary()
{
    CScrRptItem::SetMaker(CScrRpt1DStat::kKind, &MakeItem<CScrRpt1DStat>);
    CScrRptItem::SetMaker(CScrRpt2DStat::kKind, &MakeItem<CScrRpt2DStat>);
    CScrRptItem::SetMaker(CScrRptTable::kKind, &MakeItem<CScrRptTable>);
    CScrRptItem::SetMaker(CScrRptGraph::kKind, &MakeItem<CScrRptGraph>);
    CScrRptItem::SetMaker(CScrRptHistogram::kKind, &MakeItem<CScrRptHistogram>);
}
