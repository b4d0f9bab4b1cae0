#pragma once
// Editor: the base of every editor of a stored document section. It is a form view that
// lives in a document window (CContainer) and joins it when it is made, edits one data
// record with undo snapshots, and tells the window when it was modified or a field raised
// or cleared an error, so that the window keeps its save button in step.
//
// The window destroys its editors (DestroyEditor) when it changes its view or closes; an
// editor going away closes the child windows it had opened.

#include <QRect>
#include <QSize>
#include <memory>

#include "ui/frames/VXFormView.h"

class CContainer;
class CDataContainer;
class CVXViewFrame;

class Editor : public CVXFormView {
public:
    static constexpr unsigned int kErrorMessageId = 1713;

    // The form over the resource module's template (an empty rectangle: the template's
    // size) inside the frame; a frame that is a document window is joined at once.
    Editor(unsigned int templateId, CVXViewFrame* frame, CDataContainer* defaultData, const QRect& rect = QRect());
    // The same over a template made in code, which must outlive the editor.
    Editor(const res::DialogTemplate& dialogTemplate, CVXViewFrame* frame, CDataContainer* defaultData,
           const QRect& rect = QRect());
    // Closes the child windows it opened.
    ~Editor() override;

    // The window the editor lives in; null when its frame is no document window.
    CContainer* GetContainer() const { return m_container; }

    // The data the snapshots act on: the edited data while it lives, else the default data.
    CDataContainer* GetActiveSubEditor() const;
    void SetEditedData(const std::shared_ptr<CDataContainer>& data) { m_editedData = data; }
    void SetSnapshotsEnabled(bool enabled) { m_snapshotsEnabled = enabled; }
    bool AreSnapshotsEnabled() const { return m_snapshotsEnabled; }

    virtual void PushSnapshot();
    virtual void ClearSnapshots();
    virtual bool CanRevert() const;
    // Restores the last snapshot (when there is one) and always reloads the fields.
    virtual void RevertChanges();
    // The size the editor's contents take, which the window keeps for every editor.
    virtual void SetScrollSize(const QSize& size);
    QSize GetScrollSize() const { return m_scrollSize; }

    // Destroys the editor now: it hears first that its view goes (OnViewDestroy).
    void DestroyEditor();

    // After the base: where none of the editor's fields can take the keyboard (every one
    // greyed, as on a page shown read-only), its window's Close takes it, so that it never
    // rests on the bare form or a greyed control, whichever way the window came in front.
    void FocusCurrentField() override;

    // ---- View operations reported to the window ---------------------------------------
    void SetModified(bool modified) override;
    // An empty text while a field is in error shows the editor's error message instead.
    void ShowMessage(const CStr& text) override;
    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;

    const CStr& GetErrorMessage() const { return m_errorMessage; }

protected:
    // Clears the snapshots and raises the frame-closing event (kind 11, id 16) on the
    // editor's own event server.
    void OnViewDestroy() override;

private:
    void Join(CVXViewFrame* frame, CDataContainer* defaultData);

    CContainer* m_container = nullptr;
    std::weak_ptr<CDataContainer> m_editedData;
    CDataContainer* m_defaultData = nullptr;
    CStr m_errorMessage;
    bool m_snapshotsEnabled = true;
    bool m_viewDestroyed = false;
    QSize m_scrollSize;
};
