// The report-options section's part of the options report and of an export page.
#include "reports/model/options/ReportOptionsBase.h"

#include "core/quantities/QuantityTypes.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NPageTable::kTableLeft;
using NPageTable::kTableRight;
constexpr SReportRect kReportLineRect{30, 0, 775, 25};
// The gap a report's line keeps below the item before it.
constexpr std::uint32_t kLinkBelow = 6;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kHeadingsSwitch = 0;

constexpr unsigned int kHeaderTextRow = 1894;
constexpr unsigned int kTitleTextRow = 1895;
constexpr unsigned int kOverlayFileRow = 1896;
constexpr unsigned int kTitleShownRow = 1899;
constexpr unsigned int kLogoShownRow = 1900;
constexpr unsigned int kLogoFileRow = 1901;
constexpr unsigned int kLogoHeightRow = 1902;
constexpr unsigned int kLogoWidthRow = 1903;

// "        name: yes" (eight blanks), or ": no" for a report that is not selected.
CStr ReportLineText(const CStr& name, bool selected)
{
    // The cast selects the CStr constructor that takes a text number, the same one used for the
    // logo row labels below.
    const CStr answer(static_cast<unsigned int>(selected ? CReportParamTable::kYesText : CReportParamTable::kNoText));
    return CStr(u"        ") + name + u": " + answer;
}

}  // namespace

// Lays the section out as one chain of page items: the settings table first, then a line for each
// report type. The variable last holds the newest item, and whatever comes next hangs below it.
// The final value is returned so that the caller can continue the chain.
CReportDataItemBase* CReportOptionsBase::AddOptionsSummary(CReportTypeData* page, CReportModel& model,
                                                           const CExportOptions& options,
                                                           CReportDataItemBase* after) const
{
    // With no page nothing is added, and the caller's chain goes on from the item it passed in.
    if (page == nullptr)
        return after;
    CReportDataItemBase* last = after;
    {
        // The table gets the address of last so that it can move the chain on. The enclosing block
        // ends the table's life before the report lines below use last.
        CReportParamTable table(options.flags[kHeadingsSwitch] != 0, page, &last, CStr(), kTableLeft, kTableRight,
                                model);
        const SReportHeaderOptions& header = m_stored.header;
        table.AddRow(kHeaderTextRow, header.headerText);
        table.AddYesNoRow(kTitleShownRow, header.headerOn != 0);
        // The title is listed only when it is shown, just as the logo's file and sizes appear only
        // when the logo is on.
        if (header.headerOn != 0)
            table.AddRow(kTitleTextRow, header.headerTitle);
        table.AddYesNoRow(kLogoShownRow, header.pictureOn != 0);
        if (header.pictureOn != 0) {
            table.AddRow(kLogoFileRow, header.pictureFile);
            DBitmapHeight height;
            // The stored sizes are raw numbers; the quantity types wrap them so that AddValueLine
            // can print them as values.
            height.SetRawValue(header.pictureHeight);
            DBitmapWidth width;
            width.SetRawValue(header.pictureWidth);
            AddValueLine(table, CStr(kLogoHeightRow), height);
            AddValueLine(table, CStr(kLogoWidthRow), width);
        }
        AddOptionRows(table);
        // All slots are visited because an empty one may lie between filled ones. Each file gets
        // its own row under the same label.
        for (int i = 0; i < OverlayList::kMaxOverlays; ++i) {
            const CStr file = m_stored.overlays.GetFile(i);
            if (!file.IsEmpty())
                table.AddRow(kOverlayFileRow, file);
        }
    }
    for (int i = 0; i < m_reports.GetCount(); ++i) {
        CReportTypeBase* report = m_reports.GetAt(i);
        if (report == nullptr)
            continue;
        CReportTextData* line = page->AddTextItem();
        // Without an item before it, the line has nothing to hang from, so its links are reset
        // instead.
        if (last != nullptr)
            line->LinkTo(last, kLinkBelow);
        else
            line->ResetLinks();
        line->FitHeightToLines(1);
        line->SetRect(kReportLineRect, true);
        const bool selected = IsReportSelected(i);
        line->SetText(ReportLineText(report->GetReportName(), selected));
        last = line;
        // A selected report adds its details under its own line, and the item it returns becomes
        // the anchor. The next report's line therefore falls below those details and not on top of
        // them.
        if (selected)
            last = report->AddOptionsSummary(page, model, options, last);
    }
    return last;
}
