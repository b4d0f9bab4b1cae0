#pragma once
// CFileCommands: the main frame's File commands that open and create sample-family
// documents: open or create sample files (1035) and new sample (1293), plus the creation
// of a document of a type for other windows. One is made for the frame by
// BindFileCommands when the first document type is registered; it lives as long as the
// frame.
//
// The file choice runs the program's file selector unless a chooser is set (tests answer
// it there).

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/text/Str.h"

class CContainer;
class CCoordSubset;
class CFileSpec;
class CMainFrameBase;
struct zEvent;

class CFileCommands : public QObject {
public:
    static constexpr unsigned kOpenSampleFilesCommand = 1035;
    static constexpr unsigned kNewSampleCommand = 1293;
    // Messages.
    static constexpr unsigned kCannotOpen = 2719;           // path
    static constexpr unsigned kOtherModelFile = 1400;       // model text of the default sample
    static constexpr unsigned kOpenSampleTitle = 1613;
    static constexpr unsigned kOtherKindFile = 38563;       // file name, what it is, what its name says
    // The selection kind of File > Open or Create (several files, new names allowed).
    static constexpr int kOpenSelectKind = 3;

    // The files the user chose for the proposal (full paths); empty: cancelled.
    using FileChooser = std::function<std::vector<CStr>(const CFileSpec& proposal)>;

    explicit CFileCommands(CMainFrameBase& frame);

    void RegisterCommandHandlers();
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    // Command 1035; always handled.
    int OpenSampleFiles(zEvent* event = nullptr);
    // Command 1293; not handled when no sample type was chosen.
    int NewSample(zEvent* event = nullptr);
    // A new document of the type in its window; null when none was made.
    CContainer* CreateAndShowDocument(std::uint16_t type);

private:
    CFileSpec MakeProposal() const;
    std::vector<CStr> RunFileSelector(const CFileSpec& proposal);
    // Opens or makes the document of one chosen file and shows it (steps per file).
    void OpenChosenFile(const CFileSpec& file, bool proposalTaken);
    void CheckModelOfFile(CCoordSubset& document) const;
    // A stored file whose name says one kind of document while it holds another (a method
    // file named as a sample) is refused with what it is: taken by its name it would be
    // shown and saved as what it is not.
    bool RefusesOtherKindOfFile(const CFileSpec& file) const;

    CMainFrameBase& m_frame;
    FileChooser m_chooser;
};

// Makes the frame's file commands (once; later calls only return them) and binds 1035 and 1293.
CFileCommands& BindFileCommands(CMainFrameBase& frame);
// The frame's file commands; null before BindFileCommands.
CFileCommands* FindFileCommands(const CMainFrameBase& frame);
