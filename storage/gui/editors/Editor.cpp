/*
 * Ties a form view to the container that frames it and to the data it edits. Changes and field
 * errors go first to the form view and then to the container, which updates its buttons from the
 * editor's state. Snapshots of the data let changes be put back. Without a container the editor
 * still works as a form, and the container steps are skipped.
 */
#include "storage/gui/editors/Editor.h"

#include "core/data/DataContainer.h"
#include "storage/gui/container/Container.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"

namespace {

// The form view takes Windows' rectangle: right and bottom lie outside.
int Right(const QRect& rect) { return rect.isEmpty() ? 0 : rect.left() + rect.width(); }
// For top 20 and height 50 this gives 70, where QRect::bottom() would give 69.
int Bottom(const QRect& rect) { return rect.isEmpty() ? 0 : rect.top() + rect.height(); }
int Left(const QRect& rect) { return rect.isEmpty() ? 0 : rect.left(); }
int Top(const QRect& rect) { return rect.isEmpty() ? 0 : rect.top(); }

}  // namespace

Editor::Editor(unsigned int templateId, CVXViewFrame* frame, CDataContainer* defaultData, const QRect& rect)
    : CVXFormView(frame, templateId, Left(rect), Top(rect), Right(rect), Bottom(rect), true)
{
    Join(frame, defaultData);
}

Editor::Editor(const res::DialogTemplate& dialogTemplate, CVXViewFrame* frame, CDataContainer* defaultData,
               const QRect& rect)
    : CVXFormView(frame, dialogTemplate, Left(rect), Top(rect), Right(rect), Bottom(rect), true)
{
    Join(frame, defaultData);
}

void Editor::Join(CVXViewFrame* frame, CDataContainer* defaultData)
{
    // Null when the frame is not a CContainer, hence the tests of m_container throughout.
    m_container = dynamic_cast<CContainer*>(frame);
    m_defaultData = defaultData;
    m_errorMessage = CStr(kErrorMessageId);
    m_scrollSize = GetTemplateSize();
    CreateTabStops();
    if (m_container)
        m_container->AddEditor(this);
}

Editor::~Editor()
{
    // Closes the child windows that were created with this editor as their owner.
    if (m_container)
        m_container->ReleaseChildrenOf(this);
}

void Editor::FocusCurrentField()
{
    CVXFormView::FocusCurrentField();
    // A form with no fields at all keeps the keyboard where its window put it; a hidden one
    // is given it again when it is shown.
    if (!m_container || GetFieldCount() == 0 || !isVisible())
        return;
    // The close button gets the keyboard when there is no current field, or when it is inactive or
    // a tab stop field.
    const CVXField* current = GetCurrentField();
    if (!current || !current->IsActive() || IsTabStopField(current))
        m_container->FocusCloseButton();
}

CDataContainer* Editor::GetActiveSubEditor() const
{
    // Edited data goes before the default data while it is alive. The returned pointer does not
    // keep it alive.
    if (const std::shared_ptr<CDataContainer> edited = m_editedData.lock())
        return edited.get();
    return m_defaultData;
}

void Editor::PushSnapshot()
{
    if (CDataContainer* data = GetActiveSubEditor())
        data->PushSnapshot();
}

void Editor::ClearSnapshots()
{
    CDataContainer* data = GetActiveSubEditor();
    if (data && m_snapshotsEnabled)
        data->ClearSnapshots();
}

bool Editor::CanRevert() const
{
    const CDataContainer* data = GetActiveSubEditor();
    return data && m_snapshotsEnabled && data->HasSnapshot();
}

void Editor::RevertChanges()
{
    // Without a usable snapshot the data stays as it is, and the fields are just loaded from it
    // again.
    if (CanRevert())
        GetActiveSubEditor()->RestoreSnapshot();
    LoadFields();
}

void Editor::SetScrollSize(const QSize& size)
{
    // The form view scrolls over its template; the size is kept for the window's layout.
    m_scrollSize = size;
}

void Editor::DestroyEditor()
{
    // The flag keeps the closing steps from running twice. The editor must have been made with
    // new, and the caller must not use it afterwards.
    if (!m_viewDestroyed)
        OnViewDestroy();
    delete this;
}

void Editor::OnViewDestroy()
{
    // Set before the event is fired, so that a DestroyEditor during it does not come back here.
    m_viewDestroyed = true;
    ClearSnapshots();
    Fire(this, kEventFrameClosing, kFrameClosingId);
}

void Editor::SetModified(bool modified)
{
    // The form view's state changes first because the container reads it to set the save button.
    // CContainer::SetModified calls the form view's version directly and so does not pass through
    // here.
    CVXFormView::SetModified(modified);
    if (m_container)
        m_container->UpdateCommandState(this);
}

void Editor::ShowMessage(const CStr& text)
{
    if (!m_container)
        return;
    // Clearing the status text while an error is active brings the error message back.
    if (text.IsEmpty() && HasActiveError())
        m_container->SetStatusText(m_errorMessage);
    else
        m_container->SetStatusText(text);
}

void Editor::OnFieldError(CVXField* field)
{
    CVXFormView::OnFieldError(field);
    if (m_container)
        m_container->OnEditorError(this);
}

void Editor::OnFieldErrorCleared(CVXField* field)
{
    CVXFormView::OnFieldErrorCleared(field);
    // Other fields may still be in error, so the container works its state out anew instead of
    // simply enabling its buttons.
    if (m_container)
        m_container->UpdateCommandState(this);
}
