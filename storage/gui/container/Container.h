#pragma once
// CContainer: the document window, the MDI child frame in which one stored document (a
// sample, a method, a service test...) is edited. It shows the document's editors one at
// a time (with a tab strip to switch between the section editors), a button bar (save,
// close, the reports button and a view selector) and a status bar. It keeps the save
// button in step with its editors' modified and error states, saves the document (with
// the save-as decision and the change record of the audit rule), asks before closing
// with unsaved changes and answers what reaches the document through the hub.
//
// A top-level window is made by the document's OpenWindow and usually owns the document.
// An editor may ask for child windows beside it (role 1: a document of its own; role 2:
// sharing the parent's document), which close with the parent.
//
// Views: 0 the basic editor, 1 the section editors, 2 and up the report pages of a
// sample-like document (with view choices 1 the section view is not offered and view 1 is
// the first page).

#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "storage/gui/editors/NotifyVXI.h"
#include "storage/hub/HubCode.h"
#include "ui/frames/VXViewFrame.h"

class CBaseRequest;
class CCoordSubset;
class CTabPanel;
class CVXButtonField;
class CVXView;
class Editor;
struct SDescriptionNode;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;

class CContainer : public CVXViewFrame {
public:
    // Control ids of the button bar.
    static constexpr int kSaveButtonId = 1422;
    static constexpr int kCloseButtonId = 2;
    static constexpr int kReportsButtonId = 1428;
    static constexpr int kViewSelectorId = 1474;
    // Captions of the save button: a document with a file saves, an untitled one saves as.
    static constexpr unsigned int kSaveCaption = 1717;
    static constexpr unsigned int kSaveAsCaption = 1718;
    // Show commands of ShowChild, as on Windows.
    static constexpr int kHide = 0;
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMaximized = 3;
    static constexpr int kShow = 5;

    enum ERole : int { kTopLevel = 0, kChildWithDocument = 1, kChildSharingDocument = 2 };
    enum EViewChoices : int { kAllViews = 0, kNoSectionView = 1, kChildViews = 2 };

    // Follows a window: every operation does nothing unless overridden.
    class CObserver {
    public:
        virtual ~CObserver();
        virtual void OnCreated(CContainer* container);
        virtual void OnClosed(CContainer* container);
        virtual void OnSaved(CContainer* container);
        virtual void OnDocumentChanged(CContainer* container);
        virtual void OnReplaced(CContainer* oldContainer, CContainer* newContainer);
    };

    // Top-level window; view choices 1 while the "RestrictUser" setting is on.
    CContainer(CCoordSubset* document, bool ownsDocument);
    // A child window with a document of its own.
    CContainer(CCoordSubset* document, CContainer* parent, bool ownsDocument);
    // A child window sharing the parent's document.
    explicit CContainer(CContainer* parent);
    ~CContainer() override;

    // ---- Set-up ---------------------------------------------------------------------------
    // Creates the window and builds it; false when it could not be made. When the views
    // could not be built the container is deleted with its window (do not touch it then).
    bool CreateFrame(const QRect& rect = QRect());
    // Called by every editor made inside this window.
    void AddEditor(Editor* editor);
    void AddObserver(CObserver* observer);
    void RemoveObserver(CObserver* observer);
    void SetMode(bool ownsDocument) { m_ownsDocument = ownsDocument; }
    void SetCloseAfterSave() { m_closeAfterSave = true; }
    // Sets the view, refills the selector and rebuilds the editors.
    void SetView(int view);
    // Fills the view selector again, as when a page's caption changed (the title of a report
    // type's interactive page).
    void FillViewCombo();

    // ---- State ----------------------------------------------------------------------------
    bool IsModified() const;
    bool HasError() const;
    void SetModified(bool modified);
    bool IsUntitled() const { return m_untitled; }
    void SetUntitled(bool untitled);
    // Empty: the fitted document caption (a child and an untitled document keep theirs).
    void SetCaption(const CStr& text);
    CStr GetCaption() const;
    // The document a question about its changes names: the window's caption, a page's
    // parent's ("Untitled n" for a new file), else the document's path.
    CStr GetDocumentName() const;
    // Resets the caption and reloads every editor, and the same in every child.
    void RefreshAll();
    void UpdateCommandState(Editor* editor);
    void OnEditorError(Editor* editor);
    Editor* GetCurrentEditor() const;
    // Rebuilds the current page: its editors are made afresh and laid out (without resize
    // they are made but not placed, as before a later layout). Never from inside one of
    // those editors' own handlers, which would run on in a destroyed editor.
    void RefreshPage(bool resize = true);
    // Shows the editor at the index (the tab strip calls it when a tab is chosen).
    void SelectEditor(int index, bool focus);
    CContainer* GetTopContainer();
    CContainer* FindContainer(QWidget* window);

    CCoordSubset* GetDocument() const { return m_document; }
    // The other owner of the document this window shows lets go of it while the window
    // closes (and deletes it): the window forgets it, so that nothing reaches the deleted
    // document through the window while it goes.
    void ForgetDocument(const CCoordSubset* document);
    // Agreed to close, or going: no longer a window that shows its document, nor one that
    // takes part in the hub.
    bool IsClosing() const { return m_closing; }
    CContainer* GetParentContainer() const { return m_parent; }
    int GetRole() const { return m_role; }
    int GetViewChoices() const { return m_viewChoices; }
    int GetView() const { return m_view; }
    const std::vector<Editor*>& GetEditors() const { return m_editors; }
    CTabPanel* GetTabPanel() const { return m_tabPanel; }
    CVXView* GetButtonBar() const { return m_buttonBar; }
    CVXButtonField* GetSaveButton() const { return m_saveButton; }
    CVXButtonField* GetCloseButton() const { return m_closeButton; }
    // The keyboard to the window's Close (a page's Cancel), marked as after Tab: where nothing
    // of its editor can take it (every field greyed, as on a page shown read-only).
    void FocusCloseButton();
    CVXButtonField* GetReportsButton() const { return m_reportsButton; }
    CVXComboBoxTypedField<int>* GetViewSelector() const { return m_viewSelector; }
    unsigned int GetIconId() const { return m_iconId; }
    const SHubCode& GetHubCode() const { return m_hubCode; }
    bool HasBaseline() const { return m_baseline != nullptr; }
    bool OffersReportPages() const;
    // The Reports button works: the window offers report pages and, for a sample-like
    // document, its reports can be shown (the report windows are there).
    bool CanShowReports() const;

    // ---- Children -------------------------------------------------------------------------
    int FindChild(int templateId) const;
    // A child (role 2 without a document, else role 1 not owning it) asked for by owner;
    // its index, or -1 when its window could not be made.
    int CreateChild(const void* owner, CCoordSubset* document = nullptr);
    CContainer* GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    // A show command; kShow restores a minimised child, maximised when this window is.
    void ShowChild(int index, int showCommand);
    void RecalcChildLayout(int index);
    void CloseChild(int index);
    void ReleaseChildrenOf(const void* owner);

    // ---- Saving and closing ---------------------------------------------------------------
    // reopen: the user asked for the save (not part of closing).
    virtual bool Save(bool reopen);
    // Asks about unsaved changes; false keeps the window.
    virtual bool QueryClose();
    // When QueryClose allows: closes now or after the current event.
    bool Close(bool now);
    // Yes/No instead of Yes/No/Cancel, then always closes at once.
    void CloseWithPrompt();
    // The file was written by another program and should be saved under a new name.
    bool NeedsSaveAs() const;
    void NotifyReplaced(CContainer* newContainer);
    void NotifyDocumentChanged();
    // The change record of the audit rule; false when it cannot be made.
    bool AuditChanges();

    // ---- Hub --------------------------------------------------------------------------------
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument);
    int AnswerRequest(const SHubCode& code, CBaseRequest& request);

    // ---- Frame ------------------------------------------------------------------------------
    bool CreateViews() override;
    void OnClosing() override;
    bool CanClose() override;
    void OnFrameSize(int type, int cx, int cy) override;
    void OnFrameMove(int x, int y) override;
    void OnFrameMDIActivate(bool activate) override;

    // Lays the window out again; with resizeFrame the frame takes the size that shows
    // every part.
    void RecalcLayout(bool resizeFrame);

    // Esc in a child window (a dialog of the document) is its Cancel, when it can cancel.
    bool OnEscape() override;

private:
    class CViewSlot;
    struct SChild {
        QPointer<CContainer> child;
        const void* owner;
    };

    void Init();
    // Puts the empty place holder back at the index of the view list.
    void ReserveSlot(int index);
    bool BuildWindow();
    void BuildFrame();
    void CreateBarControls();
    bool RebuildEditors(bool resize);
    bool MakeEditors();
    void DestroyEditors();
    void DestroyChildren();
    void DestroyTabPanel();
    int ChooseFirstView();
    QRect ComputeFrameRect() const;
    void PlaceChild(CContainer* child);
    void SetDocumentIcon();
    CStr FittedDocumentCaption() const;
    void UpdateSaveButton();
    void EnableChainForError(Editor* editor);
    bool DiscardChanges();
    bool WriteDocument();
    void PostClose();
    void SendClose();
    void NotifySaved();
    void OnChildClosing(CContainer* child);
    void ShowEditorAndChildren(Editor* editor, bool show);
    int TabIndexOf(Editor* editor) const;
    bool IsChild() const { return m_role != kTopLevel; }

    int OnSaveClicked(zEvent* event);
    int OnCloseClicked(zEvent* event);
    int OnReportsClicked(zEvent* event);
    int OnViewSelected(zEvent* event);

    CTabPanel* m_tabPanel = nullptr;
    CVXView* m_buttonBar = nullptr;
    int m_editorTop = 0;
    int m_clientWidth = 0;
    int m_barHeight = 0;
    int m_editorWidth = 0;
    int m_editorHeight = 0;
    std::vector<Editor*> m_editors;
    std::vector<QRect> m_editorRects;
    int m_currentEditor = -1;
    int m_viewChoices = kAllViews;
    int m_role = kTopLevel;
    int m_view = -1;
    int m_previousView = -1;
    CVXComboBoxTypedField<int>* m_viewSelector = nullptr;
    std::vector<SChild> m_children;
    CContainer* m_parent = nullptr;
    CVXButtonField* m_saveButton = nullptr;
    CVXButtonField* m_closeButton = nullptr;
    CVXButtonField* m_reportsButton = nullptr;
    QPoint m_childOffset;
    bool m_hasChildOffset = false;
    bool m_modified = false;
    // Modified only for being new (its file not written yet) and never changed since: it
    // closes without asking.
    bool m_untouchedNew = false;
    bool m_deriveCaption = true;
    bool m_untitled = false;
    std::unique_ptr<NotifyVXI<CContainer>> m_hubItem;
    SHubCode m_hubCode;
    std::vector<CObserver*> m_observers;
    CCoordSubset* m_document = nullptr;
    bool m_closeAfterSave = false;
    bool m_ownsDocument = false;
    std::unique_ptr<SDescriptionNode> m_baseline;
    std::unique_ptr<CViewSlot> m_slots[3];
    unsigned int m_iconId = 0;
    CStr m_caption;
    bool m_closing = false;
    bool m_closeAgreed = false;  // the next close request was agreed already
    bool m_registeredOwner = false;
};
