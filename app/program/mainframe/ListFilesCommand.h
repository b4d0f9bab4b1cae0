#pragma once
// CListFilesCommand: the main frame's list of chosen files (command 1011). One file
// selection asks for the files and for where the report goes; the file-list report lists
// them there. The selection starts at the active document's file when it is a sample file
// (".SMP", compared exactly), else at "*.SMP" in the sample folder. One is made for the
// frame by BindListFilesCommand; it lives as long as the frame.
//
// The choice runs the program's file selector unless a chooser is set (tests answer it
// there); the report is the file-list report unless a report maker is set.

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "app/mainframe/MenuStates.h"
#include "core/text/Str.h"
#include "storage/reportservices/ReportDestRecord.h"

class CFileSpec;
class CMainFrameBase;
struct zEvent;

class CListFilesCommand : public QObject {
public:
    static constexpr unsigned kListFilesCommand = menu_states::kListFilesCommand;
    static constexpr unsigned kSelectionTitle = 1603;
    static constexpr int kSelectionKind = 7;

    struct SChoice {
        std::vector<CStr> files;
        CReportDest destination;
    };
    // The files and destination the user accepted, starting from the initial file (the
    // list file's path is where the destination starts); none: cancelled. With
    // emptySelectsAll, accepting nothing chooses every listed file.
    using FileChooser =
        std::function<std::optional<SChoice>(const CFileSpec& initial, const CFileSpec& listFile, bool emptySelectsAll)>;
    using ReportMaker = std::function<void(const CStr& title, const std::vector<CStr>& files, CReportDest& destination)>;

    explicit CListFilesCommand(CMainFrameBase& frame);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void SetReportMaker(ReportMaker maker) { m_reportMaker = std::move(maker); }

    // Command 1011; always handled.
    int OnListFiles(zEvent* event = nullptr);

    // The active document window's file; empty without one.
    CFileSpec ActiveFile() const;
    // Where the selection starts for an active file.
    static CFileSpec InitialFile(const CFileSpec& active);
    // "LIST.LST" beside the initial file.
    static CFileSpec ListFile(const CFileSpec& initial);

private:
    std::optional<SChoice> RunFileSelector(const CFileSpec& initial, const CFileSpec& listFile, bool emptySelectsAll);
    void MakeReport(const CStr& title, const std::vector<CStr>& files, CReportDest& destination);

    CMainFrameBase& m_frame;
    FileChooser m_chooser;
    ReportMaker m_reportMaker;
};

// Makes the frame's list-files command and binds 1011 (once; later calls only return it).
CListFilesCommand& BindListFilesCommand(CMainFrameBase& frame);
CListFilesCommand* FindListFilesCommand(const CMainFrameBase& frame);
