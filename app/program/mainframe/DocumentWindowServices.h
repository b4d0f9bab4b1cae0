#pragma once
// CDocumentWindowServices: what the main frame offers around its document windows beyond
// the window list itself: the attributes of new files not written yet (so the save-as path
// can drop them), showing a newly created document, and the menu commands built on these
// and on the open report windows (close all reports, edit the default sample). One is made for the frame by BindDocumentWindowServices from InitFrame; it
// lives as long as the frame and installs the frame's part of the document windows'
// services while it lives.

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CContainer;
class CCoordSubset;
class CFAttrGroup;
class CFileSpec;
class CMainFrameBase;
class CReportFrame;
struct zEvent;

class CDocumentWindowServices : public QObject {
public:
    static constexpr unsigned kCloseAllReportsCommand = 1019;
    static constexpr unsigned kEditDefaultSampleCommand = 1033;
    // The folder category of sample files.
    static constexpr int kSampleCategory = 1;
    // "Cannot create the document %1%."
    static constexpr unsigned kCannotCreateDocument = 1397;

    // Asks the user for a sample document type; 0 when none was chosen.
    using SampleTypeChooser = std::function<std::uint16_t()>;

    explicit CDocumentWindowServices(CMainFrameBase& frame);
    ~CDocumentWindowServices() override;

    // Binds the commands on the frame's main menu (with the frame as listener, so that the
    // frame's closing sequence takes them away with its own).
    void RegisterCommandHandlers();
    // Binds Save, Save As and Close for an active report window, ahead of the documents' own.
    void RegisterReportWindowHandlers();

    // ---- Attributes of files not written yet ----------------------------------------------
    // Stores a copy of the group unless the file exists or the path is held already (the
    // file layer's table, UnsavedAttributes.h, holds them while the frame stands).
    void AddOpenFileAttributes(const CStr& fullPath, const CFAttrGroup& group);
    void ForgetOpenFile(const CStr& fullPath);
    const CFAttrGroup* FindOpenFileAttributes(const CStr& fullPath) const;

    // ---- New documents -------------------------------------------------------------------
    // A new document of the type under the next free sample file name of the sample folder,
    // made from the type's default document as it is stored now; a sample also takes the
    // next sample id. Null, after warning 1397, when it cannot be made.
    std::unique_ptr<CCoordSubset> NewDocument(std::uint16_t type);
    // Opens the window of a new document, which then owns it, and marks it untitled. A
    // document that is not open or gets no window is deleted with warning 1397; null then.
    CContainer* ShowNewDocument(std::unique_ptr<CCoordSubset> document);

    // The type a new document of the file gets (the frame's type choice, which asks the
    // user only when several type groups hold the file's extension); false and 0 when
    // the file is not accepted, which needs no message.
    bool GetDocumentTypeOfFile(std::uint16_t& type, const CFileSpec& file) const;

    // The sample-type question of the edit-default-sample command; the frame's own choice
    // until replaced (none: it is not asked).
    void SetSampleTypeChooser(SampleTypeChooser chooser) { m_chooseSampleType = std::move(chooser); }

    // ---- Commands ------------------------------------------------------------------------
    int OnCloseAllReports(zEvent* event);
    // Save (1002) and Save As (1000) with a report window active reach the window as its
    // own Save and Save As; 0 (not handled) without one.
    int OnSaveReport(zEvent* event);
    // Close (1003) with a report window active closes that window; 0 (not handled) without one.
    int OnCloseReport(zEvent* event);
    int OnEditDefaultSample(zEvent* event);

private:
    // The registered default documents, each once, in id order.
    std::vector<CCoordSubset*> RegisteredDefaultDocuments() const;

    CMainFrameBase& m_frame;
    SampleTypeChooser m_chooseSampleType;
};

// Makes the frame's services (once; later calls only return them) and binds their commands.
CDocumentWindowServices& BindDocumentWindowServices(CMainFrameBase& frame);
// The report window that is the frame's active child; null when another window (or none) is.
CReportFrame* FindActiveReportFrame(const CMainFrameBase& frame);
// The frame's services; null before BindDocumentWindowServices.
CDocumentWindowServices* FindDocumentWindowServices(const CMainFrameBase& frame);
