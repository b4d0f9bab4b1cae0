/*
 * Turns the report types selected in a sample's options into pages of a report model. CReportRun
 * works in stages: it collects the types, initialises them all, gathers their failures as error
 * lines in the run, and then writes the error page and the report pages. AddPage makes each page
 * together with its header, and a header that cannot be made ends the run with the pages written
 * so far. InstallSampleReportWriter hooks the entry function into the sample document code, and
 * PageHeaderMakerSeam lets a caller replace the making of headers.
 */
#include "reports/framework/reportgen/SampleReportGeneration.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/hooks/SeamSlot.h"
#include "core/text/Format.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/cache/WaitCursorGuard.h"

namespace {

constexpr char16_t kErrorReportName[] = u"Error Report";
constexpr unsigned kErrorTableTitle = 5072;
constexpr std::uint32_t kErrorColumnId = 48000;
constexpr std::int32_t kErrorTableLeft = 75;
constexpr std::int32_t kErrorTableRight = 775;
constexpr std::int32_t kErrorTableBottom = 50;
constexpr std::int32_t kErrorColumnWidth = 500;
// The header title of a provisional run, filled with the options' report title.
constexpr unsigned kProvisionalHeaderTitle = 8822;
// The line of a report whose run failed, filled with its title; its errors follow.
constexpr unsigned kReportFailedFormat = 37601;

// One report of the run. The type comes from the sample's options and is not released here;
// initialised keeps DoInitReport's answer, which later decides between the real pages and the
// single substitute page.
struct SSelectedReport {
    CReportType* type = nullptr;
    bool initialised = false;
};

// Holds references to the run and the model, so both must outlive it. The constructor only binds;
// Write does the work and is meant for one call, because SelectReports appends to m_reports
// without clearing it.
class CReportRun {
public:
    CReportRun(CGasAdsReportGen& run, CReportModel& model)
        : m_run(run), m_model(model), m_sample(run.GetSample()), m_options(m_sample.GetReportOptions())
    {
    }

    void Write()
    {
        SelectReports();
        // All reports are initialised before any page is written, because their errors must be
        // known when the error page is made, and that page comes first.
        for (SSelectedReport& report : m_reports) {
            const int count = report.type->GetDataItemCount(m_run);
            report.initialised = report.type->DoInitReport(m_run, static_cast<unsigned>(count));
        }
        // A report without pages gets its own line whether or not it was initialised. The failure
        // line is added just for an initialised report with an error page; one that was not
        // initialised explains itself on its substitute page.
        for (const SSelectedReport& report : m_reports) {
            if (PageCount(*report.type) == 0)
                m_run.AddErrorLine(CGasAdsReportGen::kReportWithoutPages, &m_sample, report.type->GetOptionsTitle(), 0);
            else if (report.initialised && report.type->HasErrorPage())
                m_run.AddErrorLine(CGasAdsReportGen::kReportFailed, &m_sample, FailureLine(*report.type), 0);
        }
        // Error lines that were in the run before Write count as well, so an error page can appear
        // even when no report is selected.
        if (!m_run.GetErrorLines().empty() && !WriteErrorPage())
            return;
        CWaitCursorGuard waitCursor;
        for (const SSelectedReport& report : m_reports)
            if (!WritePages(report))
                return;
    }

private:
    // The report part's page count, apart from the section's editor pages.
    static int PageCount(CReport& report) { return report.GetPageCount(); }

    // The report's name and the errors its own error page lists, one a line.
    static CStr FailureLine(const CReportType& report)
    {
        // The format is filled first and the errors are appended afterwards, so a percent sign in
        // an error text is never read as a placeholder.
        std::u16string line = CStr(LoadFormat(kReportFailedFormat) % report.GetName().ToWide()).Text();
        for (const CStr& error : report.GetErrors())
            if (!error.IsEmpty())
                line += u"\n" + error.Text();
        return CStr(std::move(line));
    }

    // Those selected and available, in report-list order; entries of the list that are no
    // report types of the framework are passed over.
    void SelectReports()
    {
        // A sample without report options selects nothing, which leaves at most the error page.
        if (!m_options)
            return;
        const int count = m_options->CountSelectedEnabled();
        for (int n = 0; n < count; ++n)
            if (auto* type = dynamic_cast<CReportType*>(m_options->GetSelectedEnabledReport(n)))
                m_reports.push_back({type, false});
    }

    // A new page under the header; null when no header could be made.
    CReportTypeData* AddPage(const CStr& title, bool provisionalTitle)
    {
        // The page enters the model before its header is made, so it is already there when a null
        // header makes this return null.
        CReportTypeData* page = m_model.AddReportType(title);
        const PageHeaderMaker& makeHeader = PageHeaderMakerSeam();
        CReportHeaderData* header = makeHeader ? makeHeader(*page) : page->AddHeaderItem();
        if (header == nullptr)
            return nullptr;
        CReportHeaderFill(m_sample).Fill(*header);
        const CStr optionsTitle = m_options ? m_options->GetTitleText() : CStr();
        // The provisional wording needs both the caller's request and a model that is a sample
        // report. The error page passes false and so shows the options' plain title, or a hidden
        // empty one without options.
        if (provisionalTitle && m_model.IsSampleReport()) {
            header->ShowTitle(true);
            header->SetTitle(CStr(LoadFormat(kProvisionalHeaderTitle) % optionsTitle.ToWide()));
        } else {
            header->ShowTitle(m_options && m_options->IsTitleShown());
            header->SetTitle(optionsTitle);
        }
        return page;
    }

    // Lists the run's error lines as one text column without a column title. False means the page
    // got no header, and Write then stops before any report page.
    bool WriteErrorPage()
    {
        CReportTypeData* page = AddPage(CStr(kErrorReportName), false);
        if (page == nullptr)
            return false;
        CReportTableData* table = page->AddTableItem();
        table->SetTitle(CStr(kErrorTableTitle));
        table->SetRect({kErrorTableLeft, 0, kErrorTableRight, kErrorTableBottom}, true);
        table->ResetLinks();
        table->ShowColumnTitles(false);
        table->SetOptionBit1(false);
        table->SetOptionBit2(false);
        // The column belongs to the model's data set and is found by its id, so an existing one is
        // reused and the lines are added behind what it holds.
        CDataSetColumn* column = m_model.FindDataSetColumn(kErrorColumnId);
        if (column == nullptr)
            column = m_model.GetDataSetColumns().Append(new CDataSetColumn(kErrorColumnId), kErrorColumnId, true)->GetObject();
        for (const CStr& line : m_run.GetErrorLines())
            column->AppendString(line);
        table->AddColumn(static_cast<std::uint32_t>(table->GetColumnCount()), CStr(), column);
        if (STableColumnInfo* info = table->FindColumn(static_cast<std::int32_t>(kErrorColumnId))) {
            info->columnWidth = kErrorColumnWidth;
            info->SetAlignment(kColumnAlignLeft);  // format bits 1 and 2 clear
        }
        return true;
    }

    // False when a page's header could not be made: the run stops there.
    bool WritePages(const SSelectedReport& report)
    {
        CReportType& type = *report.type;
        // A report that could not be initialised writes one page, which says so.
        const int pages = report.initialised ? PageCount(type) : 1;
        // An initialised report with 0 pages skips the loop and returns true, so the reports after
        // it are still written.
        for (int k = 0; k < pages; ++k) {
            const CStr title = report.initialised ? type.GetPageTitle(k) : type.GetOptionsTitle();
            CReportTypeData* page = AddPage(title, true);
            if (page == nullptr)
                return false;
            type.WritePage(k, m_model, page, m_run, nullptr);
        }
        return true;
    }

    CGasAdsReportGen& m_run;
    CReportModel& m_model;
    CGasAdsSample& m_sample;
    // Null when the sample has no report options. It is initialised from m_sample, so it must stay
    // declared after it.
    const CGasAdsReportOpt* m_options;
    std::vector<SSelectedReport> m_reports;
};

}  // namespace

void WriteSampleReports(CGasAdsReportGen& run, CReportModel& model)
{
    CReportRun(run, model).Write();
}

void InstallSampleReportWriter()
{
    SetSampleReportWriter(&WriteSampleReports);
}

PageHeaderMaker& PageHeaderMakerSeam()
{
    return SeamSlot<PageHeaderMaker, SPageHeaderMakerTag>();
}
