#pragma once
// CReportFileCommands: the main frame's File commands over reports: open stored report
// files in report windows (1030) and send the reports of chosen sample files to the
// screen, the printer or a file (1018). One is made for the frame by
// BindReportFileCommands; it lives as long as the frame. Command 1018 is bound only once
// a document type has file-state flags.
//
// Both file choices run the program's file selector unless a chooser is set (tests
// answer it there).

#include <QObject>
#include <functional>
#include <vector>

#include "app/mainframe/MenuStates.h"
#include "core/text/Str.h"

class CFileSpec;
class CMainFrameBase;
class CReportDest;
struct zEvent;

class CReportFileCommands : public QObject {
public:
    static constexpr unsigned kOpenReportFilesCommand = menu_states::kOpenReportFilesCommand;
    static constexpr unsigned kSampleReportsCommand = menu_states::kSampleReportsCommand;
    static constexpr unsigned kPrintCommand = menu_states::kPrintCommand;
    // Texts and messages.
    static constexpr unsigned kOpenReportTitle = 1590;
    static constexpr unsigned kSampleReportsTitle = 1618;
    static constexpr unsigned kSampleReportsButton = 34253;  // 2245 names log category 6
    static constexpr unsigned kNoReport = 1568;  // path

    // The report files chosen (full paths); empty: cancelled.
    using ReportFileChooser = std::function<std::vector<CStr>()>;
    // The sample files chosen from the initial file, and the destination their reports go
    // to (null: the selector's own); false: cancelled.
    using SampleFileChooser =
        std::function<bool(const CFileSpec& initial, std::vector<CStr>& files, CReportDest*& destination)>;

    explicit CReportFileCommands(CMainFrameBase& frame);

    void SetReportFileChooser(ReportFileChooser chooser) { m_reportChooser = std::move(chooser); }
    void SetSampleFileChooser(SampleFileChooser chooser) { m_sampleChooser = std::move(chooser); }

    // Command 1030; always handled.
    int OpenReportFiles(zEvent* event = nullptr);
    // One report file in a new report window; warning 1568 when it holds no report.
    void OpenReportFile(const CStr& path);
    // Command 1018; always handled.
    int ShowSampleReports(zEvent* event = nullptr);
    // Where the sample-report selection starts: the active sample when its state shares a
    // bit with its type's file-state flags, else "*.SMP" in the sample folder.
    CFileSpec SampleReportsInitialFile() const;
    // Binds 1018 when a document type has file-state flags and it is not bound yet.
    void BindSampleReports();

    // File > Print: the active report window prints through its own dialog (which reports,
    // which pages); the active saved sample sends the reports the user ticks to the
    // printer. Not handled (0) when neither is active.
    int PrintActive(zEvent* event = nullptr);
    // Whether File > Print has something to print.
    bool CanPrint() const;

private:
    std::vector<CStr> RunReportFileSelector();
    // The file of the active sample document window, when it is a sample saved on disk.
    CFileSpec ActiveSavedSample() const;
    void RunSampleFileSelector(const CFileSpec& initial);

    CMainFrameBase& m_frame;
    ReportFileChooser m_reportChooser;
    SampleFileChooser m_sampleChooser;
    bool m_sampleReportsBound = false;
};

// Makes the frame's report file commands (once; later calls only return them) and binds 1030.
CReportFileCommands& BindReportFileCommands(CMainFrameBase& frame);
// The frame's report file commands; null before BindReportFileCommands.
CReportFileCommands* FindReportFileCommands(const CMainFrameBase& frame);
