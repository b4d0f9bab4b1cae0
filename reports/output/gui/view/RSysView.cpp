/*
 * Keeps a tab strip and one splitter page in step, and turns Save As into an export of all
 * reports. Each report tab carries its report's address as data and the placeholder tab carries 0;
 * a tab change arrives in OnReportTabChanged, which has ShowReport build a new splitter.
 * m_tabsState records which kind of tab the strip holds. Saving runs from OnSaveAs, which settles
 * the path, through Export, which publishes the progress box in m_rowsProgress, to ExportWith,
 * which picks the writer by extension.
 */
#include "reports/output/gui/view/RSysView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QResizeEvent>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/hooks/SeamSlot.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/ControlInfo.h"
#include "reports/model/dest/PdfLibraryPresent.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/RowsProgress.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/select/TBRptSel.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/ReportFileMessages.h"
#include "reports/output/gui/view/ReportSaveChooser.h"
#include "resources/StyleFlags.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kEmptyTabText = 3074;
using NReportFileMessages::kReportFileNotice;
using NReportFileMessages::kCannotWrite;
// The report folder's category and the kind of a file selection that saves.
constexpr std::int32_t kReportCategory = 10;
constexpr std::int32_t kSaveKind = 2;
constexpr unsigned int kSaveReportTitle = 3886;
// File types offered by Save As: *.REP, *.XLS, *.XML, *.TXT, then *.PDF when it can be written.
constexpr std::int32_t kReportFileTypes[] = {26, 27, 28, 25};
constexpr std::int32_t kPdfFileType = 24;
// The frame border metric the tab control's display area leaves on each side.
constexpr int kTabBorder = 2;
// "Writing the report: row %1% of %2%": the label of a file's rows (a PDF's are laid out).
constexpr unsigned int kWritingRows = 34562;

// The address serves as the tab's key: FindTab and SelectData look it up, and OnReportTabChanged
// casts it back. A null report gives 0, the data of the empty tab.
std::uintptr_t Handle(const CReportTypeData* report)
{
    return reinterpret_cast<std::uintptr_t>(report);
}

// Set while a flag says a run is under way; cleared on every way out.
class CBusy {
public:
    // Sets the flag without testing it, so the caller tests first, as OnSaveAs does. The flag is
    // held by reference and must outlive this object.
    explicit CBusy(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CBusy() { m_flag = false; }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    bool& m_flag;
};

// The program's own file selector for saving a report.
CFileSpec ChooseFileToSave(const CFileSpec& start, const std::vector<std::int32_t>& fileTypes, QWidget* parent)
{
    SFileSelectType type;
    GetFileSelectType(type, kSaveKind);
    // The plain save kind has no title of its own: a dialog without one leaves the user
    // guessing what is saved.
    type.LoadTitle(kSaveReportTitle);
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelector selector(type, start.GetFullPath(), files ? &files->GetSelectorInfo(kReportCategory) : nullptr, 0,
                           CStr(), parent);
    for (std::int32_t fileType : fileTypes)
        selector.AddTypeFilter(fileType);
    // A false OnOK and an empty selection both end as an empty spec, which OnSaveAs takes as
    // nothing to save.
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return CFileSpec();
    return CFileSpec(selector.GetFirstSelection());
}

void WarnCannotWrite(const CFileSpec& file)
{
    CLogMessage().Warning(CStr(LoadFormat(kCannotWrite) % file.GetFullPath()));
}

}  // namespace

void SetReportSaveChooser(ReportSaveChooser chooser)
{
    GetReportSaveChooser() = std::move(chooser);
}

ReportSaveChooser& GetReportSaveChooser()
{
    return SeamSlot<ReportSaveChooser, SReportSaveChooserTag>();
}

CRSysView::CRSysView(CReportFrame* frame) : m_frame(frame) {}

CRSysView::~CRSysView()
{
    // Detached first, so that no change DeleteAllTabs may report reaches OnReportTabChanged, whose
    // branch for a strip without tabs would build a new splitter in a view being destroyed.
    m_tabs.ClearNotify();
    m_splitter.reset();
    m_tabs.DeleteAllTabs();
    m_printPages.clear();
    m_selected.clear();
}

bool CRSysView::Create(QWidget* parent, std::int32_t id)
{
    setParent(parent);
    platform::SetControlInfo(this, id, platform::ControlClass::None, res::style::WS_CHILD | res::style::WS_VISIBLE);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Report View"));
    m_tabs.setParent(this);
    platform::SetControlInfo(&m_tabs, kTabControlId, platform::ControlClass::Tab,
                             res::style::WS_CHILD | res::style::WS_VISIBLE);
    m_tabs.SetNotify(this);
    m_tabs.show();
    ShowEmptyPage();
    show();
    return true;
}

CReportModel& CRSysView::GetModel() const
{
    if (m_frame && m_frame->GetModel())
        return *m_frame->GetModel();
    static CReportModel empty;
    return empty;
}

bool CRSysView::HoldsReport(const CReportTypeData* report) const
{
    return report && GetModel().GetReportTypes().FindObject(report) != nullptr;
}

// ---- Tabs and pages ------------------------------------------------------------------------

void CRSysView::PlaceSplitter()
{
    if (!m_splitter)
        return;
    // For a view of 400 by 300 with a strip 24 high, the splitter gets x 2, y 26, width 396 and
    // height 272. A view only 20 high would give 20 - 24 - 4 = -8, which the lower bound turns
    // into 1.
    const int tabHeight = m_tabs.sizeHint().height();
    m_splitter->setGeometry(kTabBorder, tabHeight + kTabBorder, std::max(1, width() - 2 * kTabBorder),
                            std::max(1, height() - tabHeight - 2 * kTabBorder));
}

void CRSysView::ShowEmptyPage()
{
    m_splitter.reset();
    m_tabs.DeleteAllTabs();
    m_tabs.InsertTab(ToQString(CStr(kEmptyTabText)), 0, 0);
    m_splitter = std::make_unique<CRSysSplitterWnd>(this);
    m_splitter->SetReport(nullptr);
    PlaceSplitter();
    m_splitter->show();
    m_tabsState = 0;
}

void CRSysView::ShowReport(CReportTypeData* report)
{
    if (!HoldsReport(report))
        return;
    // Filled while still local: the move below then deletes the old splitter and puts the finished
    // one in its place.
    auto splitter = std::make_unique<CRSysSplitterWnd>(this);
    splitter->SetReport(report);
    m_splitter = std::move(splitter);
    PlaceSplitter();
    m_splitter->show();
    if (CReportTypeWin* top = m_splitter->GetTopPage())
        top->JoinFocusRing(&m_tabs);
    if (CReportTypeWin* bottom = m_splitter->GetBottomPage())
        bottom->JoinFocusRing(&m_tabs);
    // The selector bar follows the page's items.
    if (CTBRptSel* bar = m_frame ? m_frame->GetSelectorBar() : nullptr)
        bar->JoinFocusRing(m_tabs);
    if (m_pagesTakeKeyboard)
        m_tabs.TakeFocus();
}

void CRSysView::SwitchPage(int step)
{
    const int count = m_tabs.count();
    if (count < 2 || m_tabsState == 0)
        return;
    CTBRptSel* bar = m_frame ? m_frame->GetSelectorBar() : nullptr;
    // Noted before the switch, because selecting a tab can end in ShowReport, which gives the
    // keyboard to the strip.
    QWidget* focus = QApplication::focusWidget();
    const bool inBar = bar && focus && bar->isAncestorOf(focus);
    // Adding count keeps the left side of % from going negative: with 3 tabs, step -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2, and step 1 from index 2 gives 6 % 3 = 0.
    m_tabs.SelectIndex((m_tabs.currentIndex() + step + count) % count);
    if (inBar)
        focus->setFocus(Qt::OtherFocusReason);
}

void CRSysView::LeaveEmptyTabs()
{
    if (m_tabsState != 0)
        return;
    m_tabs.DeleteAllTabs();
    m_tabsState = 1;
}

void CRSysView::AddReportTab(CReportTypeData* report)
{
    if (!HoldsReport(report) || m_tabs.FindTab(Handle(report)) >= 0)
        return;
    // The position is the number of reports before it in the model, shown or not.
    int position = 0;
    // With A, B and C in the model and only A in the strip, C gets position 2. The loop ends at
    // the break, since HoldsReport has already found the report.
    for (const CReportTypeNode& node : GetModel().GetReportTypes()) {
        if (node.GetObject() == report)
            break;
        ++position;
    }
    LeaveEmptyTabs();
    m_tabs.InsertTab(ToQString(report->GetName()), position, Handle(report));
}

void CRSysView::SelectReportTab(CReportTypeData* report)
{
    // SelectData runs even for a null report, whose handle 0 stands for the empty tab; no tab is
    // added for null.
    if (m_tabs.SelectData(Handle(report)) || !report)
        return;
    LeaveEmptyTabs();
    m_tabs.InsertTab(ToQString(report->GetName()), -1, Handle(report));
    m_tabs.SelectData(Handle(report));
}

void CRSysView::RebuildTabs(CReportTypeData* report)
{
    // The argument only decides whether to rebuild; which tabs appear comes from the frame's
    // IsReportTypeShown, and the first of them is selected.
    if (!HoldsReport(report))
        return;
    // This puts the state back to 0, so the first AddReportTab clears the placeholder. When the
    // frame shows no report, the empty page stays.
    ShowEmptyPage();
    CReportTypeData* first = nullptr;
    for (const CReportTypeNode& node : GetModel().GetReportTypes()) {
        CReportTypeData* each = node.GetObject();
        if (m_frame && m_frame->IsReportTypeShown(each)) {
            AddReportTab(each);
            if (!first)
                first = each;
        }
    }
    if (first)
        SelectReportTab(first);
}

bool CRSysView::IsShownInSplitter(const CReportTypeData* report) const
{
    CReportTypeWin* page = nullptr;
    // The bottom page is asked only when there is no top page. With neither, the answer is true
    // just for a null report.
    if (m_splitter)
        page = m_splitter->GetTopPage() ? m_splitter->GetTopPage() : m_splitter->GetBottomPage();
    if (!page)
        return report == nullptr;
    return page->GetReport() == report;
}

void CRSysView::CollectReportTypes(std::vector<CReportTypeData*>& reports) const
{
    reports.clear();
    for (const CReportTypeNode& node : GetModel().GetReportTypes())
        reports.push_back(node.GetObject());
}

CSelectedReportList CRSysView::AllReports() const
{
    CSelectedReportList all;
    std::vector<CReportTypeData*> reports;
    CollectReportTypes(reports);
    // The index is the place in the list, read before the element is added: reports A and B give
    // (0, A) and (1, B). The exports later find a report by its name, not by this index.
    for (CReportTypeData* report : reports)
        all.emplace_back(static_cast<std::int32_t>(all.size()), report->GetName());
    return all;
}

void CRSysView::SetSelectedReports(const CSelectedReportList& reports)
{
    // A repeated index keeps its first place but takes the last name: (0, A), (1, B), (0, C)
    // becomes (0, C), (1, B). Building a copy also lets a caller pass the list from
    // GetSelectedReports, which is m_selected itself.
    CSelectedReportList copy;
    for (const auto& [index, name] : reports) {
        auto known = std::find_if(copy.begin(), copy.end(), [index = index](const auto& e) { return e.first == index; });
        if (known != copy.end())
            known->second = name;
        else
            copy.emplace_back(index, name);
    }
    m_selected = std::move(copy);
}

void CRSysView::OnReportTabChanged(CRptTabCtrl& tabs)
{
    if (const std::uintptr_t data = tabs.CurrentData()) {
        ShowReport(reinterpret_cast<CReportTypeData*>(data));
    } else if (tabs.count() > 0) {
        // The empty tab shows the empty page already.
        if (tabs.currentIndex() != 0)
            tabs.SelectIndex(0);
    } else {
        ShowEmptyPage();
    }
}

void CRSysView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_tabs.setGeometry(0, 0, width(), m_tabs.sizeHint().height());
    PlaceSplitter();
}

void CRSysView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_tabs.HasFocus())
        m_tabs.setFocus(event->reason());
    else if (m_splitter)
        m_splitter->setFocus(event->reason());
}

// ---- Save As and export ----------------------------------------------------------------------

void CRSysView::OnSaveAs()
{
    // The file chooser can run an event loop, in which a second Save As could arrive.
    if (m_savingAs)
        return;
    CBusy busy(m_savingAs);

    CFileSpec start(m_frame ? m_frame->GetReportPath() : CStr());
    if (!start.DirectoryExists()) {
        CFileSpec folder;
        // Only the folder is replaced; the name from the report path is kept. Without a file
        // subsystem the start is that name alone.
        if (CFileSubsystem* files = GetFileSubsystem())
            folder = files->GetSelectorInfo(kReportCategory).GetLocationSpec();
        folder.SetFileName(start.GetFileName());
        start = folder;
    }
    start.SetExtension(CStr(u"*.REP"));

    std::vector<std::int32_t> fileTypes(std::begin(kReportFileTypes), std::end(kReportFileTypes));
    if (IsPdfLibraryPresent())
        fileTypes.push_back(kPdfFileType);

    // An installed chooser takes the place of the dialog and gets the same start and types; either
    // way an empty result ends the command quietly.
    const ReportSaveChooser& seam = GetReportSaveChooser();
    const CFileSpec chosen = seam ? seam(start, fileTypes) : ChooseFileToSave(start, fileTypes, this);
    if (chosen.IsEmpty())
        return;
    if (!chosen.IsWritable(false)) {
        WarnCannotWrite(chosen);
        return;
    }
    if (GetModel().WarnOnReportFile())
        CLogMessage().Notice(kReportFileNotice, 1);
    Export(chosen);
}

bool CRSysView::Export(const CFileSpec& file)
{
    // A long export shows its progress in a box with a Cancel; the wait cursor until then.
    CRowsProgress progress(this, GetModel());
    // Cancelled and the PDF export reach the progress box through this pointer. It points at a
    // local, so it is cleared before that goes out of scope.
    m_rowsProgress = &progress;
    const bool written = ExportWith(file, progress);
    m_rowsProgress = nullptr;
    return written;
}

bool CRSysView::ExportWith(const CFileSpec& file, CRowsProgress& progress)
{
    progress.SetRowsLabel(file.HasExtensionOf(CStr(u"*.PDF")) ? CRowsProgress::kLayingOutRows : kWritingRows);
    if (file.HasExtensionOf(CStr(u"*.REP")))
        return WriteReplacing(file.GetFullPath(), [&](std::ostream& out) { return GetModel().Write(out); });
    // Every report of the model is listed, with or without a tab. The *.REP and *.XML formats
    // write the model itself and do not use the list.
    const CSelectedReportList all = AllReports();
    const CStr path = file.GetFullPath();
    if (file.HasExtensionOf(CStr(u"*.XLS")))
        return ExportXls(path, all);
    if (file.HasExtensionOf(CStr(u"*.XML")))
        return ExportXml(path);
    if (file.HasExtensionOf(CStr(u"*.TXT")))
        return ExportText(path, all);
    if (file.HasExtensionOf(CStr(u"*.ECD")))
        return ExportEcd(path, all);
    if (file.HasExtensionOf(CStr(u"*.PDF")))
        return ExportPdf(path, all);
    return false;
}
