#pragma once
// CAnalysisSamplesSubEditor: the lines of a view through which the user picks the sample
// of every port of a per-port sample list: per port the file, the identifier, optionally
// the mass, and the buttons new (550 + p), choose (600 + p), show (650 + p) and remove
// (700 + p). It follows the document windows in which samples are made or edited and the
// writes of samples, so the list stays in step with them. The analysis wizard's and the
// service tests' selection editors derive from it.
//
// With the method list (control 1169), choosing a method makes a new sample from it for
// every port. Measured data is never destroyed here: removing a port's sample (with the
// method list) or choosing a method deletes only a file the editor itself made for the
// port and that holds no analysis data, and a new sample never takes the place of a file
// that exists.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/hooks/BaseEvtNotify.h"
#include "core/text/Str.h"
#include "sample/info/SampleMass.h"
#include "storage/gui/container/Container.h"
#include "ui/views/SubEditor.h"

class CAnalysisSamplesData;
class CMassFieldsSubEditor;
class CMethodCombo;
class CSampleBase;
class CVXButtonField;
class CVXField;
class CVXTextEditField;
struct zEvent;

class CAnalysisSamplesSubEditor : public CSubEditor, public CBaseEvtNotify<CSampleBase>, public CContainer::CObserver {
public:
    static constexpr int kNewBase = 550;
    static constexpr int kChooseBase = 600;
    static constexpr int kShowBase = 650;
    static constexpr int kRemoveBase = 700;
    static constexpr int kFileBase = 750;
    static constexpr int kIdBase = 800;
    static constexpr int kMassBase = 260, kDensityBase = 290, kTareBase = 270, kGrossBase = 280;
    static constexpr int kShownPathLength = 54;
    static constexpr int kIdLength = 51;
    static constexpr int kMethodList = 1169;
    static constexpr unsigned kMethodCaption = 1834;
    // The sample information shown after a change: comment, line 2, and the service-test
    // number and flag.
    static constexpr int kCommentControl = 1117;
    static constexpr int kLine2Control = 1043;

    // methodList: the registered id of the default method the method list offers first
    // (used only when the owner dialog has control 1169).
    CAnalysisSamplesSubEditor(CVXBaseView* owner, CAnalysisSamplesData* list, std::shared_ptr<void> listOwner,
                              bool massFields, std::uint16_t methodList = 0);
    ~CAnalysisSamplesSubEditor() override;

    // The load and the store of a sub-editor.
    void Reload() override { RefreshPorts(); }
    virtual void RefreshPorts();
    virtual void StorePorts();

    virtual void LoadPort(int port);
    virtual void StorePort(int port);
    // Closes every port's window (false at the first refusal), stores the ports and saves
    // every held sample.
    virtual bool CommitSamples();
    // The same without the saving: the page's values are in the held samples, not yet in
    // their files (for a caller that checks them first).
    bool StoreIntoSamples();
    virtual void EnablePort(int port, bool enable);
    virtual bool ValidatePort(int port);
    virtual int OnChooseClicked(zEvent* event);
    virtual int OnRemoveClicked(zEvent* event);
    virtual int OnNewClicked(zEvent* event);
    virtual int OnShowClicked(zEvent* event);
    virtual void RemovePortSample(int port);
    virtual void MakeNewSampleSpec(CFileSpec& spec, const CFileSpec& method);
    virtual void UpdatePortControls(int port, bool hasSample, bool windowOpen);
    // A port's sample changed (chosen, made new, removed): the port's line is loaded again.
    virtual void OnPortChanged(int port) { LoadPort(port); }
    // A sample file made new from the page was put on a port; nothing here.
    virtual void OnNewSample(const CFileSpec& file, const std::shared_ptr<CSampleBase>& sample);

    bool ChoosePortSamples(int port, bool several);
    void NewSampleWindow(int port);
    void ShowPortSampleWindow(int port);
    bool HasPendingNewSample() const;
    // The new sample awaited on port from (its window open, not yet saved or not yet
    // closed) is now awaited on port to. When to awaits one of its own, from's is given up:
    // its window keeps its document and the port no longer waits for it.
    void MovePendingNewSample(int from, int to);
    void ShowSampleInfo(const std::shared_ptr<CSampleBase>& sample);
    void ObserveWindowsOfFile(const CFileSpec& file);
    // The method list's selection changed: a new sample from the chosen method file for
    // every port (ApplyMethod).
    int OnMethodChosen(zEvent* event);
    // New samples of every port from the method file (see the class comment about deleting).
    void ApplyMethod(const CFileSpec& method);
    CMethodCombo* GetMethodList() const { return m_methodList; }

    const CFileSpec& GetWaitingFile(int port) const { return m_ports[port].waiting; }
    const CFileSpec& GetSavedAsFile(int port) const { return m_ports[port].savedAs; }
    const CStr& GetFileText(int port) const { return m_ports[port].fileText; }
    const CStr& GetIdText(int port) const { return m_ports[port].idText; }
    CAnalysisSamplesData* GetList() const { return m_list; }

    // ---- Windows and sample writes ----------------------------------------------------
    void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) override;
    void OnCreated(CContainer* window) override;
    void OnClosed(CContainer* window) override;
    void OnSaved(CContainer* window) override;
    void OnDocumentChanged(CContainer* window) override;
    void OnReplaced(CContainer* oldWindow, CContainer* newWindow) override;

private:
    struct SPort {
        CStr fileText;
        CStr idText;
        CSampleMass mass;
        CFileSpec waiting;
        CFileSpec savedAs;
        CVXField* fileField = nullptr;
        CVXTextEditField* idField = nullptr;
        CVXButtonField* newButton = nullptr;
        CVXButtonField* chooseButton = nullptr;
        CVXButtonField* showButton = nullptr;
        CVXButtonField* removeButton = nullptr;
        CMassFieldsSubEditor* massEditor = nullptr;
    };

    bool HasControl(int controlId) const;
    bool HoldsSample(int port) const;
    bool WindowShows(int port) const;
    void Attach(CContainer* window);
    void ReopenKeyedFile();
    // A file may be deleted only when this editor made it and it holds no analysis data.
    // heldState: the state of the document the port held (0: none).
    bool MayDeleteFile(const CFileSpec& file, std::uint16_t heldState) const;
    std::uint16_t HeldState(int port) const;
    // After a port changed: the owner's error state to its frame, message 1425 when asked.
    void ReportPortChange(bool post);
    // The new-sample windows whose documents nobody else keeps (see m_newWindows).
    bool ListKeeps(const CCoordSubset* document) const;
    void HandOverNewWindowOf(const CCoordSubset* document);
    bool TakeBackNewWindow(CContainer* window);
    // A new sample's window closing after its document was saved under its own name.
    void AssignOnceClosed(int port, const CFileSpec& file);

    CAnalysisSamplesData* m_list;
    std::shared_ptr<void> m_listOwner;
    std::vector<SPort> m_ports;
    CMethodCombo* m_methodList = nullptr;
    CStr m_methodText;
    std::set<std::string> m_madeFiles;
    std::vector<QPointer<CContainer>> m_attached;
    // New-sample windows made here and told not to delete their documents: until the list
    // keeps such a document, the window must get it back when it closes or this editor goes,
    // also after the port stopped waiting for it (saved under another name).
    std::vector<QPointer<CContainer>> m_newWindows;
};

// The sample information a selection page shows of a file in whichever of these controls
// it has: the comment (1117), line 2 (1043), and a service-test file's number (1670) and
// flag text (1669, " " when the flag is clear).
void ShowSampleInformation(CVXBaseView& view, const CSampleBase& sample);
