#pragma once
// CDocumentSaveAs: the main frame's save-as of the document shown in a document window:
// the save-as command (1000), the save request of a window whose document must get a
// name (untitled, or the user chose another name in the window's save question), the
// file choice both use and the replacement of the window's document by the newly written
// file. One is made for the frame by BindDocumentSaveAs; it lives as long as the frame.
//
// The file choice runs the program's file selector unless a chooser is set (tests answer
// it there). Export files (reference files a sample writes from its data) are passed to
// the exporter when one is set; without one no file counts as an export file, so only
// whole documents (or a section of the target's type) are saved.

#include <QObject>
#include <cstdint>
#include <functional>

#include "core/files/FileSpec.h"
#include "app/program/mainframe/ReplacedWindowPlace.h"

class CContainer;
class CCoordSubset;
class CMainFrameBase;
struct zEvent;

class CDocumentSaveAs : public QObject {
public:
    static constexpr unsigned kSaveAsCommand = 1000;
    // Messages; 1711, 1398 and 2647 are the document window's own.
    static constexpr unsigned kFieldInError = 1711;   // none
    static constexpr unsigned kNotWritten = 1398;     // path
    static constexpr unsigned kUnknownType = 1406;    // file name
    static constexpr unsigned kOpenElsewhere = 1772;  // file name
    static constexpr unsigned kReadOnly = 2647;       // path
    static constexpr unsigned kSampleOnly = 3661;     // file name, user

    static constexpr std::uint16_t kSampleType = 300;

    enum EResult : int { kNotSaved = 0, kSavedToSameFile = 1, kSavedToOtherFile = 2, kExported = 3 };

    // The file the document is to be saved under; empty: cancelled.
    using FileChooser = std::function<CFileSpec(CCoordSubset& document)>;
    // Export-file answers: -1 the file is no export file of the document, 0 the export
    // failed, 1 it was exported.
    using Exporter = std::function<int(CCoordSubset& document, const CFileSpec& file)>;

    explicit CDocumentSaveAs(CMainFrameBase& frame);

    void RegisterCommandHandler();
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void SetExporter(Exporter exporter) { m_exporter = std::move(exporter); }

    // Command 1000; always handled.
    int SaveAsActiveDocument(zEvent* event = nullptr);
    // The window's save request: false, with a message and no file choice, when the
    // document's type is not registered; true when the document was written to a file.
    bool SaveContainerAsIfRegistered(CContainer& container, bool replace);
    EResult SaveContainerAs(CContainer* container, bool replace);
    CFileSpec ChooseSaveAsFile(CCoordSubset& document);
    // The file the choice proposes: the document's own; an untitled sample's named from
    // its sample id, another document's after its own name whole (dots kept), when it
    // has one.
    CFileSpec ProposeSaveAsFile(CCoordSubset& document) const;
    // Opens the file as a document of the type in a new window that takes over the old
    // window's place as the user left it (taken before the file was chosen); the new
    // window's document, null when it could not be opened.
    CCoordSubset* ReplaceContainerDocument(CContainer& container, std::uint16_t type, const CFileSpec& file,
                                           const SReplacedWindowPlace& place);

private:
    CFileSpec RunFileSelector(CCoordSubset& document);
    // The restricted-accounts rule: such users may save only sample files.
    bool MaySaveAs(const CFileSpec& file) const;

    CMainFrameBase& m_frame;
    FileChooser m_chooser;
    Exporter m_exporter;
};

// Makes the frame's save-as (once; later calls only return it) and binds command 1000.
CDocumentSaveAs& BindDocumentSaveAs(CMainFrameBase& frame);
// The frame's save-as; null before BindDocumentSaveAs.
CDocumentSaveAs* FindDocumentSaveAs(const CMainFrameBase& frame);
