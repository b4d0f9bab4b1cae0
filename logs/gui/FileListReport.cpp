/*
 * Builds a report with one row per file: number, name, date, time, description and state. The
 * constructor has the model built and sends it to the output; BuildModel sets the title and header
 * and has FillTable add the rows, each described through the file manager. The state is filled
 * only for files that the caller's test accepts, and its column is hidden when no file passes.
 * Widths are set after the rows, since they depend on that result.
 */
#include "logs/gui/FileListReport.h"

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/LeadingNumber.h"
#include "logs/gui/LogReportMargins.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/WaitCursorGuard.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileStatusTable.h"

namespace {

constexpr int kColumns = 6;
// Indexed by column, in step with the widths below and the AddText calls in FillTable;
// kStateColumn must follow any reordering.
constexpr unsigned int kTitles[kColumns] = {2289, 2290, 2261, 2262, 1674, 1675};
constexpr std::int32_t kFileListColumnWidths[kColumns] = {40, 200, 80, 80, 200, 100};
constexpr int kStateColumn = 5;

// The state name of attribute 3 (a decimal number, read as _wtoi reads it). No state
// (an empty attribute, 0) has no name: 0 names "all files" in the selection's filter.
CStr StateName(const CStr& attribute)
{
    const std::int64_t value = NInstLog::LeadingNumber(attribute, 0x7FFFFFFF);
    if (value == 0)
        return CStr();
    return GetFileStatusText(static_cast<std::int32_t>(value));
}

// What the list shows of a file besides its name.
struct SListedFile {
    std::int64_t time = 0;
    CStr status;
    CStr description;
};

// The cache's record of the file; a data file it does not hold (its folder's walk was
// stopped by the user, or the file was in use then) tells its own time and attributes.
SListedFile DescribeListedFile(CFileManager& manager, const CFileSpec& file)
{
    SListedFile listed;
    CFAttrGroup attributes;
    // On true, the time and both attributes come from this one call; on false, whatever it left in
    // listed.time is overwritten below.
    if (manager.PeekUncachedFile(file, attributes, listed.time)) {
        listed.status = attributes.GetValue(FileAttrId::Status);
        listed.description = attributes.GetValue(FileAttrId::Description);
        return listed;
    }
    listed.time = manager.GetFileTime(file);
    listed.status = manager.GetFileAttribute(file, FileAttrId::Status);
    listed.description = manager.GetFileAttribute(file, FileAttrId::Description);
    return listed;
}

}  // namespace

CFileListReport::CFileListReport(QWidget* owner, const CStr& title, const std::vector<CStr>& files,
                                 CReportDest* destination, CFileManager& manager,
                                 const KnownDocumentTest& isKnownDocument)
{
    CWaitCursorGuard wait;
    // Without a destination no model is built at all.
    if (destination)
        OutputReport(owner, BuildModel(title, files, manager, isKnownDocument), *destination, ReportFileSpec(files));
}

std::shared_ptr<CReportModel> CFileListReport::BuildModel(const CStr& title, const std::vector<CStr>& files,
                                                          CFileManager& manager,
                                                          const KnownDocumentTest& isKnownDocument)
{
    auto model = std::make_shared<CReportModel>();
    const CStr name(kNameId);
    model->SetTitle(name);
    CReportTypeData* report = model->AddReportType(name);
    // Without a report item there is nothing to hold a header or table, so the caller gets a model
    // with only its title.
    if (!report)
        return model;
    if (CReportHeaderData* header = report->AddHeaderItem()) {
        header->SetTitle(title);
        header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
        header->SetPageNumber(1);
    }
    FillTable(*report, *model, files, manager, isKnownDocument);
    return model;
}

void CFileListReport::FillTable(CReportTypeData& report, CReportModel& model, const std::vector<CStr>& files,
                                CFileManager& manager, const KnownDocumentTest& isKnownDocument)
{
    // Declared before the table, which is given its address, so that it outlives the table.
    CReportDataItemBase* last = nullptr;
    CReportColumnTable table(&report, &last, CStr(kNameId), kColumns, kLogReportTableLeft, kLogReportTableRight, model);
    bool anyDocument = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const CFileSpec file(files[i]);
        const SListedFile listed = DescribeListedFile(manager, file);
        CTimeStamp time;
        time.SetTime(listed.time);
        CStr state;
        // An empty test counts as no file being a known document. A known one keeps the state
        // column shown even if its state name is empty.
        if (isKnownDocument && isKnownDocument(file)) {
            anyDocument = true;
            state = StateName(listed.status);
        }
        // Numbers start at 1, so files[0] is row 1.
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % static_cast<int>(i + 1)));
        table.AddText(1, file.GetFileName());
        table.AddText(2, time.GetDateText());
        table.AddText(3, time.GetTimeText());
        table.AddText(4, listed.description);
        table.AddText(5, state);
    }
    std::int32_t widths[kColumns];
    std::copy(std::begin(kFileListColumnWidths), std::end(kFileListColumnWidths), widths);
    // The hidden state column's 100 is shared out: name and description go from 200 to 250 each,
    // and the shown widths still add up to 700.
    if (!anyDocument) {
        widths[1] += widths[kStateColumn] / 2;
        widths[4] += widths[kStateColumn] / 2;
    }
    for (std::uint16_t c = 0; c < kColumns; ++c) {
        table.SetColumnTitle(c, CStr(kTitles[c]));
        STableColumnInfo* info = table.GetColumnInfo(c);
        if (!info)
            continue;
        info->columnWidth = widths[c];
        // Number, date and time are aligned right. Clearing the centre bit as well keeps a column
        // from carrying two alignments; the other columns have both bits cleared.
        if (c == 0 || c == 2 || c == 3)
            info->flags = static_cast<std::uint8_t>((info->flags | kColumnAlignRight) & ~kColumnAlignCenter);
        else
            info->flags = static_cast<std::uint8_t>(info->flags & ~(kColumnAlignCenter | kColumnAlignRight));
        if (c == kStateColumn && !anyDocument)
            info->flags = static_cast<std::uint8_t>(info->flags & ~kColumnShown);
    }
}

// The first file's spec is the base and only its name is set to List, so the report is placed by
// that file even when the others lie elsewhere. No files give a default spec.
CFileSpec CFileListReport::ReportFileSpec(const std::vector<CStr>& files)
{
    if (files.empty())
        return CFileSpec();
    CFileSpec spec(files.front());
    spec.SetName(CStr(u"List"));
    return spec;
}
