// The pages of the BJH and Dollimore-Heal reports: the error page first when some
// calculation failed, then the tabular page and the graph pages whose switches are set,
// their titles, and the dispatch to the page writers.
#include "core/text/Format.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

constexpr unsigned int kTabularTitle = 5432;
constexpr unsigned int kCumulativeVolumeTitle = 5433;
constexpr unsigned int kVolumeDensityTitle = 5434;
constexpr unsigned int kVolumeLogDensityTitle = 5435;
constexpr unsigned int kCumulativeAreaTitle = 5436;
constexpr unsigned int kAreaDensityTitle = 5437;
constexpr unsigned int kAreaLogDensityTitle = 5440;
using NPoreReportTexts::kFromSmallest;
using NPoreReportTexts::kFromLargest;

}  // namespace

// The error page adds one, and each set switch from the tabular page up to, but not including,
// BJHSummarySwitch adds another. A failed calculation with the table and two graphs selected gives
// four pages. PageToSlot must walk the same range.
int CBJHBaseReportType::GetPageCount() const
{
    int count = m_anyFailed ? 1 : 0;
    for (int index = BJHTabularPage; index < BJHSummarySwitch; ++index)
        count += m_reportSelection[static_cast<std::size_t>(index)] != 0 ? 1 : 0;
    return count;
}

// Turns a page number into the switch behind it. With an error page, the table and one graph, page
// 2 becomes 1 after the error page is taken off; the table uses that up, and the graph's slot is
// returned.
int CBJHBaseReportType::PageToSlot(int page) const
{
    if (m_anyFailed) {
        if (page == 0)
            return kErrorSlot;
        --page;
    }
    if (page < 0)
        return kNoSlot;
    for (int slot = BJHTabularPage; slot < BJHSummarySwitch; ++slot) {
        // The order of the two tests matters: page counts down only for switches that are set, so
        // switched-off pages do not use up a number.
        if (m_reportSelection[static_cast<std::size_t>(slot)] != 0 && page-- == 0)
            return slot;
    }
    return kNoSlot;
}

// Gives the number PageKindTitle understands: 0 for the table, the kind of graph for a plot,
// kErrorKind for the error page. A page past the end gives -1, which ends in an empty title.
int CBJHBaseReportType::PageKind(int page) const
{
    const int slot = PageToSlot(page);
    if (slot == kErrorSlot)
        return kErrorKind;
    if (slot == kNoSlot)
        return -1;
    if (slot == BJHTabularPage)
        return 0;
    // The kind comes from the plot's own setting, not from its slot, so two graph pages can have
    // the same kind.
    return GraphTitleKind(m_plots[static_cast<std::size_t>(slot - BJHFirstGraphPage)].graphKind);
}

CStr CBJHBaseReportType::PageKindTitle(int kind) const
{
    using NBJHUnits::PoreLabel;
    const std::wstring name = CStr(GetMethodName()).ToWide();
    const std::wstring branch = CStr(GetBranchName()).ToWide();
    const std::wstring direction = CStr(m_cumulativeFromSmall != 0 ? kFromSmallest : kFromLargest).ToWide();
    const std::wstring pore = PoreLabel(true).ToWide();
    // Cumulative titles name the direction of the sum; density titles name the pore label instead.
    switch (kind) {
    case 0: return CStr(LoadFormat(kTabularTitle) % name % branch);
    case 1: return CStr(LoadFormat(kCumulativeVolumeTitle) % name % branch % direction);
    case 2: return CStr(LoadFormat(kVolumeDensityTitle) % name % branch % pore);
    case 3: return CStr(LoadFormat(kVolumeLogDensityTitle) % name % branch % pore);
    case 4: return CStr(LoadFormat(kCumulativeAreaTitle) % name % branch % direction);
    case 5: return CStr(LoadFormat(kAreaDensityTitle) % name % branch % pore);
    case 6: return CStr(LoadFormat(kAreaLogDensityTitle) % name % branch % pore);
    case kErrorKind: return CStr(boost::wformat(L"%s %s Error Report") % name % branch);
    default: return CStr();
    }
}

// Pages of one kind would share a title, so repeats are numbered from the second on: the first
// keeps the plain title, the next one ends in 2.
CStr CBJHBaseReportType::GetPageTitle(int page) const
{
    const int kind = PageKind(page);
    const CStr title = PageKindTitle(kind);
    unsigned int earlier = 0;
    for (int before = 0; before < page; ++before)
        earlier += PageKind(before) == kind ? 1 : 0;
    if (earlier == 0)
        return title;
    return CStr(boost::wformat(L"%s %u") % title.ToWide() % (earlier + 1));
}

CReportDataItemBase* CBJHBaseReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                   GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The error page is attached to the item the caller passed in, while the other pages follow
    // whatever the validation notice returned.
    CReportDataItemBase* const passed = after;
    after = AddValidationNotice(isotherms, report, after);
    const int slot = PageToSlot(page);
    // This comes before the check for an empty list, so the error page can be written even when
    // there are no isotherms.
    if (slot == kErrorSlot && page == 0)
        return DoError(report, model, passed);
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    if (slot == BJHTabularPage)
        return WriteTablePage(model, report, isotherms, after);
    if (slot >= BJHFirstGraphPage && slot < BJHSummarySwitch)
        return WriteGraphPage(slot, model, report, isotherms, after);
    // A page number without a slot adds no page; only the validation notice may have moved the
    // position.
    return after;
}
