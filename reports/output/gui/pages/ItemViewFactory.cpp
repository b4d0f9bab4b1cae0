/*
 * Makes the window object for a report item from its kind number and names it with the item's key.
 * A maker in the seam, if set, replaces the whole table, and its null answer is final.
 */
#include "reports/output/gui/pages/ItemViewFactory.h"

#include <array>

#include "core/hooks/SeamSlot.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/image/ReportImageWin.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "reports/output/gui/pages/ReportTableWin.h"
#include "reports/output/gui/pages/ReportTextWin.h"

namespace {

struct ItemViewMakerTag;

template <class Window>
CReportDataItemViewBase* Make()
{
    return new Window();
}

using KindMaker = CReportDataItemViewBase* (*)();

// By kind: text, table, graph, picture, header. A window class registers by putting
// &Make<ItsClass> in its place.
constexpr std::array<KindMaker, 5> kMakers{&Make<CReportTextWin>, &Make<CReportTableWin>, &Make<CReportGraphWin>,
                                           &Make<CReportImageWin>, &Make<CReportHeaderWin>};

}  // namespace

ItemViewMaker& ItemViewMakerSeam()
{
    return SeamSlot<ItemViewMaker, ItemViewMakerTag>();
}

CReportDataItemViewBase* CreateItemView(std::uint32_t kind, const CStr& key)
{
    // The range is tested before the seam is asked, so a maker there is not called for a kind of 5
    // or more either. An unknown kind gives null, which the caller must expect.
    if (kind >= kMakers.size())
        return nullptr;
    CReportDataItemViewBase* view = nullptr;
    if (const ItemViewMaker& seam = ItemViewMakerSeam())
        view = seam(kind);
    else if (kMakers[kind] != nullptr)
        view = kMakers[kind]();
    if (view != nullptr)
        view->SetName(key);
    return view;
}
