/*
 * Turns gathered instrument log events into a report model and sends it to the chosen output. The
 * constructor does the whole job: BuildModel sets up title and header and has FillTable add the
 * rows, then the model goes to OutputReport. BuildModel needs no owner window or destination, so a
 * model can also be had without any output. LeftOutNote supplies the sentence FillTable puts above
 * the table when the event limit cut the span short.
 */
#include "logs/gui/InstLogReport.h"

#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "logs/gui/LogReportMargins.h"
#include "logs/view/LogReportEvents.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "storage/cache/WaitCursorGuard.h"

namespace {

// The two lines on the events left out: across the table's width, above it.
constexpr SReportRect kLeftOutNoteRect{kLogReportTableLeft, 0, kLogReportTableRight, 40};
constexpr int kLeftOutNoteLines = 2;
// Widths for date, time, category and text. Both sets add up to 670, so the 30 units the category
// gains for event numbers come off the text column.
constexpr std::int32_t kInstLogColumnWidths[] = {70, 100, 100, 400};
constexpr std::int32_t kInstLogColumnWidthsWithNumbers[] = {70, 100, 130, 370};

}  // namespace

CInstLogReport::CInstLogReport(QWidget* owner, const NInstLog::SLogReportLists& lists, const CFileSpec& file,
                               const CReportDest& destination, const CStr& serial, std::uint16_t unitNumber)
{
    // Declared first so that it covers both building the model and the output.
    CWaitCursorGuard wait;
    OutputReport(owner, BuildModel(lists, serial, unitNumber), destination, file);
}

std::shared_ptr<CReportModel> CInstLogReport::BuildModel(const NInstLog::SLogReportLists& lists, const CStr& serial,
                                                         std::uint16_t unitNumber)
{
    auto model = std::make_shared<CReportModel>();
    const CStr title(kTitleId);
    model->SetTitle(title);
    CReportTypeData* report = model->AddReportType(title);
    // Without a report part there is nothing to fill, so the caller gets a model that carries only
    // its title, not null.
    if (!report)
        return model;
    if (CReportHeaderData* header = report->AddHeaderItem()) {
        const CStr program = CStr::FromUtf8(VESTRA_PRODUCT_NAME);
        header->SetTitle(title);
        header->SetProgramName(program);
        header->SetSampleInfo(program, serial, unitNumber, 0);
        header->SetPageNumber(1);
    }
    FillTable(*report, *model, lists);
    return model;
}

CStr CInstLogReport::LeftOutNote(const NInstLog::SLogReportLists& lists)
{
    // The empty text is the signal by which FillTable adds no note at all.
    if (lists.leftOut == 0)
        return CStr();
    CTimeStamp start = lists.start;
    CTimeStamp oldest = lists.oldestListed;
    return CStr(LoadFormat(kLeftOutFormat) % lists.leftOut % start.GetDateTimeText() % lists.GetCount() %
                oldest.GetDateTimeText());
}

void CInstLogReport::FillTable(CReportTypeData& report, CReportModel& model, const NInstLog::SLogReportLists& lists)
{
    const bool withNumbers = !lists.numbers.empty();
    CReportDataItemBase* last = nullptr;
    // The limit keeps the newest events: the report says first what it leaves out of the
    // span asked for, and where its rows begin, above a table that may run for pages.
    if (const CStr text = LeftOutNote(lists); !text.IsEmpty()) {
        if (CReportTextData* note = report.AddTextItem()) {
            note->SetText(text);
            note->SetRect(kLeftOutNoteRect, true);
            note->FitHeightToLines(kLeftOutNoteLines);
            note->ResetLinks();
            last = note;
        }
    }
    // The table takes the address of last, which is the note or null when there is none, so the
    // note has to be added before this line.
    CReportColumnTable table(&report, &last, CStr(), 4, kLogReportTableLeft, kLogReportTableRight, model);
    for (std::uint16_t c = 0; c < 4; ++c) {
        // The title ids run on from the first: column 3 takes 2261 + 3 = 2264.
        table.SetColumnTitle(c, CStr(kFirstColumnTitleId + c));
        if (STableColumnInfo* info = table.GetColumnInfo(c)) {
            // Clears just the centre and right alignment bits and leaves the column's other flags
            // as they were.
            info->flags = static_cast<std::uint8_t>(info->flags & ~(kColumnAlignCenter | kColumnAlignRight));
            info->columnWidth = (withNumbers ? kInstLogColumnWidthsWithNumbers : kInstLogColumnWidths)[c];
        }
    }
    // One index runs through all the lists, so dates, times, names and texts must each have an
    // entry for every event. Only numbers is checked for its own length.
    for (std::size_t i = 0; i < lists.GetCount(); ++i) {
        table.AddText(0, lists.dates[i]);
        table.AddText(1, lists.times[i]);
        CStr category = lists.names[i];
        // The number is left-justified in eight places after a space, so "12" adds a space, the
        // two digits and six spaces to the category.
        if (withNumbers && i < lists.numbers.size())
            category += CStr(MakeFormat(CStr(u" %-8s")) % lists.numbers[i].ToWide());
        table.AddText(2, category);
        table.AddText(3, lists.texts[i]);
    }
}
