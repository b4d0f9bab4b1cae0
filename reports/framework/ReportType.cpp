/*
 * Connects a report type to the window side and to its page titles. The setters store the window
 * side's makers in hook slots; Edit and OpenInteractiveEditor read them back at each call, check
 * that the form is among the resources, and either hand the work over or open nothing. Page titles
 * come from a fixed table of string ids keyed by report number. How many isotherms a run uses
 * follows from the report's own switches and the length of the list.
 */
#include "reports/framework/ReportType.h"

#include <array>
#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/OptionsEditorMaker.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "resources/ResourceModule.h"

namespace {

struct STitle {
    std::uint16_t report;
    unsigned int title;
};

constexpr std::array<STitle, 23> kPageTitles{{
    {100, 6169}, {101, 6202}, {102, 5488}, {103, 5201}, {104, 5131}, {105, 5607}, {106, 5221}, {107, 5223},
    {108, 5791}, {109, 5626}, {110, 5951}, {111, 6481}, {113, 7211}, {114, 7241}, {116, 7286}, {117, 7322},
    {118, 7392}, {119, 7393}, {120, 7831}, {121, 7833}, {122, 7991}, {123, 8174}, {125, 7445},
}};

// The sample log is titled as an audit trail while option flag 8 is set.
constexpr std::uint16_t kSampleLogReport = 112;
constexpr int kAuditTrailOption = 8;
constexpr unsigned int kAuditTrailTitle = 3711;
constexpr unsigned int kSampleLogTitle = 3313;
constexpr std::uint16_t kIsothermReport = 102;

// Number 112 is tested before the table because its title depends on an option read at each call.
// A number in neither place, such as 115, gives 0, which ReportPageTitle takes as no title.
unsigned int TitleId(std::uint16_t report)
{
    if (report == kSampleLogReport)
        return IsOptionSet(kAuditTrailOption) ? kAuditTrailTitle : kSampleLogTitle;
    for (const STitle& entry : kPageTitles)
        if (entry.report == report)
            return entry.title;
    return 0;
}

}  // namespace

void SetInteractiveEditorMaker(InteractiveEditorMaker maker)
{
    // The setter and the getter must name the same pair of type and tag, or the getter would read
    // another slot.
    HookSlot<InteractiveEditorMaker, SInteractiveEditorMakerTag>() = std::move(maker);
}

const InteractiveEditorMaker& GetInteractiveEditorMaker()
{
    return HookSlot<InteractiveEditorMaker, SInteractiveEditorMakerTag>();
}

void SetOptionsEditorMaker(OptionsEditorMaker maker)
{
    HookSlot<OptionsEditorMaker, SOptionsEditorMakerTag>() = std::move(maker);
}

const OptionsEditorMaker& GetOptionsEditorMaker()
{
    return HookSlot<OptionsEditorMaker, SOptionsEditorMakerTag>();
}

CReportType::CReportType(CCoordSubset* owner, std::uint32_t optionIndex) : CReportTypeBase(owner, optionIndex) {}

CReportType::CReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportTypeBase(hub, spec, codeMode, optionIndex)
{
}

CReportType::~CReportType() = default;

int CReportType::GetDataItemCount(const GADList& isotherms) const
{
    const int count = isotherms.GetCount();
    if (count == 0)
        return 0;
    // In an interactive window only the overlay flag counts: with 3 isotherms and overlays off the
    // answer is 1, even when UsesAllDataItems is true.
    const bool all = IsInteractive() ? GetShowOverlays() : UsesAllDataItems();
    return all ? count : 1;
}

void CReportType::Edit(CContainer* window)
{
    if (res::FindDialog(GetEditorTemplateId()) == nullptr)
        return;
    if (const OptionsEditorMaker& maker = GetOptionsEditorMaker())
        (void)maker(*this, window);
}

int CReportType::OpenInteractiveEditor(CContainer* window, int page, const std::shared_ptr<GADList>& isotherms)
{
    if (const unsigned int form = GetInteractiveTemplateId(); form != 0 && res::FindDialog(form) == nullptr)
        return 0;
    const InteractiveEditorMaker& maker = GetInteractiveEditorMaker();
    // A null or empty list leaves this null, and a report of another class fails the cast below,
    // so these cases all end in the same 0.
    const GAD* first = isotherms && isotherms->GetCount() > 0 ? isotherms->GetAt(0) : nullptr;
    auto* isothermReport = first != nullptr ? dynamic_cast<CReportType*>(first->GetReportType(kIsothermReport)) : nullptr;
    if (!maker || isothermReport == nullptr)
        return 0;
    return maker(*this, *isothermReport, window, page, isotherms);
}

CStr CReportType::GetPageTitle(int page) const
{
    return ReportPageTitle(GetReportNumber(), page);
}

CStr ReportPageTitle(std::uint16_t reportNumber, int page)
{
    const unsigned int id = TitleId(reportNumber);
    CStr title = id != 0 ? CStr(id) : CStr();
    // Pages count from 0 and page 0 stays bare: report 102 with page 2 gives string 5488 followed
    // by " - 3".
    if (page > 0)
        title += MakeFormat(CStr(u" - %d")) % (page + 1);
    return title;
}
