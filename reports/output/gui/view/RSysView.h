#pragma once
// CRSysView: the view inside a report frame. A tab strip carries one tab per shown report;
// under it a splitter shows the current report's header above a movable bar and its body
// below. The view prints (all reports on the default printer, or those chosen in its print
// dialog), answers Save As and exports the model to a file whose extension picks the format.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "reports/output/gui/controls/RptTabCtrl.h"

class CFileSpec;
class CReportFrame;
class CReportModel;
class CReportTypeData;
class CReportTypeWin;
class CRowsProgress;
class CRSPrintDlg;
class CRSysSplitterWnd;
class QPainter;
class QPrinter;
struct SPixelRect;

// (index, report name) pairs: which reports a print or an export covers, in order.
using CSelectedReportList = std::vector<std::pair<std::int32_t, CStr>>;

class CRSysView : public QWidget, public CRptTabCtrlNotify {
public:
    static constexpr int kTabControlId = 1184274;

    explicit CRSysView(CReportFrame* frame);
    ~CRSysView() override;

    // Creates the window as a child of parent with the id; shows the empty page.
    bool Create(QWidget* parent, std::int32_t id);

    // The frame's model, else a shared empty model; never null.
    CReportModel& GetModel() const;

    void ShowEmptyPage();
    // Shows the report's page; the tab strip takes the keyboard unless told to leave it.
    void ShowReport(CReportTypeData* report);
    // Whether a page brought forward takes the keyboard (not in a window behind another).
    void SetPagesTakeKeyboard(bool take) { m_pagesTakeKeyboard = take; }
    void AddReportTab(CReportTypeData* report);
    void SelectReportTab(CReportTypeData* report);
    void RebuildTabs(CReportTypeData* report);
    bool IsShownInSplitter(const CReportTypeData* report) const;
    // Brings the next (step 1) or previous (-1) tab's page to the front, round the ends; the
    // keyboard stays where it was when that was the tab strip or the selector bar, else it
    // goes to the tab strip.
    void SwitchPage(int step);
    void CollectReportTypes(std::vector<CReportTypeData*>& reports) const;
    void SetSelectedReports(const CSelectedReportList& reports);
    // Every report of the model, in model order.
    CSelectedReportList AllReports() const;
    const CSelectedReportList& GetSelectedReports() const { return m_selected; }

    // Every report on the default printer, without a dialog.
    void Print();
    // The print dialog first; ignored while a job runs.
    void PrintWithDialog();
    // The print hooks, in the order the job calls them; false stops the job.
    bool OnPreparePrinting(QPrinter& printer);
    void OnBeginPrinting(QPainter& dc, QPrinter& printer);
    void OnPrintPage(QPainter& dc, std::int32_t page);
    void OnEndPrinting();

    void OnSaveAs();
    // Writes the model to the file; its extension picks the format. False when nothing
    // could be written (the user has been told) or the user cancelled its progress box (a
    // model whose rows stay in their source): the file then is as it was.
    bool Export(const CFileSpec& file);

    // The export formats, each for the listed reports in list order (names without a
    // report are skipped); XML writes the whole model. Each writes its file whole or not
    // at all; false when nothing could be written (the user has been told).
    bool ExportXml(const CStr& path);
    bool ExportText(const CStr& path, const CSelectedReportList& reports);
    bool ExportEcd(const CStr& path, const CSelectedReportList& reports);
    bool ExportXls(const CStr& path, const CSelectedReportList& reports);
    bool ExportPdf(const CStr& path, const CSelectedReportList& reports);
    // A hidden page window per selected report, laid out for the device's drawing
    // rectangle and paginated; the page windows wait in the print page list. The total.
    std::int32_t LayoutPagesForDevice(QPainter& dc, const SPixelRect& drawing);

    void OnReportTabChanged(CRptTabCtrl& tabs) override;

    CRptTabCtrl& GetTabControl() { return m_tabs; }
    CRSysSplitterWnd* GetSplitter() const { return m_splitter.get(); }
    // The progress box of the file command under way (none without one).
    CRowsProgress* GetRowsProgress() const { return m_rowsProgress; }
    CReportFrame* GetFrame() const { return m_frame; }
    // 1 while the tabs are the report tabs, 0 while only the empty tab shows.
    std::int32_t GetTabsState() const { return m_tabsState; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Whether the model holds the report.
    bool HoldsReport(const CReportTypeData* report) const;
    // Puts the splitter into the area under the tabs.
    void PlaceSplitter();
    // Clears the empty tab before the first report tab.
    void LeaveEmptyTabs();
    // The framework's print command: prepare, begin, each page, end.
    void RunPrintJob();
    // OnBeginPrinting before the printer's job opens, on a stand-in of its measures.
    void LayOutBeforeTheJob(QPrinter& printer);
    // The listed reports the model holds, in list order.
    std::vector<CReportTypeData*> ListedReports(const CSelectedReportList& reports) const;
    // The page text (or the ECD rows) of the listed reports, through a hidden page window.
    void WritePages(const CSelectedReportList& reports, bool ecd, std::wostream& out);
    // The file written by `write` (false: it failed) beside the file, which it replaces only
    // when whole and not cancelled; a failure is told, and the file stays as it was.
    bool WriteReplacing(const CStr& path, const std::function<bool(std::ostream&)>& write);
    // Those pages to the file as they are written, the file replaced only when whole.
    bool WritePagesToFile(const CStr& path, const CSelectedReportList& reports, bool ecd);
    // Export under the command's progress.
    bool ExportWith(const CFileSpec& file, CRowsProgress& progress);
    // Whether the user cancelled the progress of the command under way.
    bool Cancelled() const;

    CRptTabCtrl m_tabs;
    CSelectedReportList m_selected;
    std::list<std::unique_ptr<CReportTypeWin>> m_printPages;
    std::unique_ptr<CRSysSplitterWnd> m_splitter;
    CReportFrame* m_frame = nullptr;
    std::int32_t m_tabsState = 0;
    // Print job state.
    std::int32_t m_pageCounter = 0;
    std::int32_t m_totalPages = 0;
    std::int32_t m_reportStartPage = 0;
    CReportTypeWin* m_currentPrintPage = nullptr;
    CRSPrintDlg* m_printDialog = nullptr;  // a child of the view, kept from prepare to the next job
    bool m_toldNoPrinter = false;          // a window without a printer says so once
    bool m_printAllWithoutDialog = false;
    bool m_printing = false;
    bool m_savingAs = false;
    // The progress of the print or file under way (a model whose rows stay in their source).
    CRowsProgress* m_rowsProgress = nullptr;
    bool m_pagesTakeKeyboard = true;
};
