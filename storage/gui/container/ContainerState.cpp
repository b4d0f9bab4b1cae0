// CContainer: modified and error states, the save button, children and following the parent.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

#include "storage/gui/TabPanel.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/editors/Editor.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXView.h"
#include "ui/frames/WindowKeyboard.h"

namespace {

constexpr QPoint kFirstChildOffset(-30, 30);
constexpr int kChildOverhang = 30;

void EnableField(CVXField* field, bool enable)
{
    if (!field)
        return;
    if (enable)
        field->Enable(true);
    else
        field->Disable();
}

}  // namespace

// ---- Modified and error states --------------------------------------------------------------

bool CContainer::IsModified() const
{
    if (m_modified)
        return true;
    if (std::any_of(m_editors.begin(), m_editors.end(), [](const Editor* editor) { return editor->IsModified(); }))
        return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const SChild& entry) { return entry.child && entry.child->IsModified(); });
}

bool CContainer::HasError() const
{
    if (std::any_of(m_editors.begin(), m_editors.end(),
                    [](const Editor* editor) { return editor->HasActiveError(); }))
        return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const SChild& entry) { return entry.child && entry.child->HasError(); });
}

void CContainer::SetModified(bool modified)
{
    m_untouchedNew = false;
    m_modified = modified;
    for (Editor* editor : m_editors)
        editor->CVXFormView::SetModified(modified);
    for (const SChild& entry : m_children) {
        if (entry.child)
            entry.child->SetModified(modified);
    }
    if (!m_saveButton)
        return;
    if (HasError())
        m_saveButton->Disable();
    else if (modified)
        m_saveButton->Enable(true);
    else if (m_role == kTopLevel)
        m_saveButton->Disable();
}

void CContainer::UpdateSaveButton()
{
    if (!m_saveButton)
        return;
    if (HasError())
        m_saveButton->Disable();
    else if (m_role == kTopLevel)
        EnableField(m_saveButton, IsModified());
}

void CContainer::UpdateCommandState(Editor* editor)
{
    // An editor's change: its document has now been worked on. A page's change reaches the
    // windows above it only when the page keeps it (Save, Select, Yes at Close, each marks
    // the window it returns to); a page put back leaves them untouched.
    m_untouchedNew = false;
    for (CContainer* container = this; container; container = container->m_parent) {
        const bool error = container->HasError();
        if (error) {
            EnableField(container->m_saveButton, false);
            EnableField(container->m_viewSelector, false);
        } else {
            EnableField(container->m_viewSelector, true);
            EnableField(container->m_saveButton, container->IsModified() || container->IsChild());
        }
        if (!container->m_parent && container->m_tabPanel) {
            const int index = container->TabIndexOf(editor);
            if (index >= 0)
                container->m_tabPanel->SetErrorFlag(index, editor->HasActiveError());
        }
    }
}

void CContainer::OnEditorError(Editor* editor)
{
    for (CContainer* container = this; container; container = container->m_parent) {
        EnableField(container->m_saveButton, false);
        EnableField(container->m_viewSelector, false);
        if (container->m_tabPanel) {
            const int index = container->TabIndexOf(editor);
            if (index >= 0)
                container->m_tabPanel->SetErrorFlag(index, true);
        }
    }
}

void CContainer::RefreshAll()
{
    SetCaption(CStr());
    ShowSampleWindowNote(*this);
    for (Editor* editor : m_editors)
        editor->LoadFields();
    for (const SChild& entry : m_children) {
        if (entry.child)
            entry.child->RefreshAll();
    }
}

CContainer* CContainer::GetTopContainer()
{
    CContainer* container = this;
    while (container->m_parent)
        container = container->m_parent;
    return container;
}

CContainer* CContainer::FindContainer(QWidget* window)
{
    if (window == this || window == GetSubWindow())
        return this;
    for (const SChild& entry : m_children) {
        CContainer* child = entry.child;
        if (child && (window == child || window == child->GetSubWindow()))
            return child;
    }
    return nullptr;
}

// ---- Children ---------------------------------------------------------------------------------

int CContainer::FindChild(int templateId) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const CContainer* child = m_children[i].child;
        if (!child)
            continue;
        for (const Editor* editor : child->m_editors) {
            if (editor->GetTemplateId() == templateId)
                return static_cast<int>(i);
        }
    }
    return -1;
}

int CContainer::CreateChild(const void* owner, CCoordSubset* document)
{
    auto* child = document ? new CContainer(document, this, false) : new CContainer(this);
    // A failed frame takes the child object with it.
    if (!child->CreateFrame())
        return -1;
    child->m_deriveCaption = false;
    m_children.push_back({QPointer<CContainer>(child), owner});
    return static_cast<int>(m_children.size()) - 1;
}

CContainer* CContainer::GetChild(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        return nullptr;
    return m_children[static_cast<std::size_t>(index)].child;
}

void CContainer::ShowChild(int index, int showCommand)
{
    CContainer* child = GetChild(index);
    QMdiSubWindow* sub = child ? child->GetSubWindow() : nullptr;
    if (!sub)
        return;
    if (sub->isMinimized() && showCommand == kShow) {
        const bool maximized = GetSubWindow() && GetSubWindow()->isMaximized();
        showCommand = maximized ? kShowMaximized : kShowNormal;
    }
    switch (showCommand) {
    case kHide: sub->hide(); break;
    case kShowMaximized: sub->showMaximized(); break;
    case kShowNormal: sub->showNormal(); break;
    default: sub->show(); break;
    }
    if (showCommand != kHide) {
        sub->raise();
        PlaceChild(child);
    }
    const bool show = showCommand != kHide;
    if (Editor* editor = child->GetCurrentEditor())
        child->ShowEditorAndChildren(editor, show);
}

void CContainer::RecalcChildLayout(int index)
{
    if (CContainer* child = GetChild(index))
        child->RecalcLayout(true);
}

void CContainer::CloseChild(int index)
{
    if (CContainer* child = GetChild(index))
        child->DestroyFrame();
}

void CContainer::ReleaseChildrenOf(const void* owner)
{
    const std::vector<SChild> children = m_children;
    for (const SChild& entry : children) {
        if (entry.owner == owner && entry.child)
            entry.child->DestroyFrame();
    }
}

void CContainer::DestroyChildren()
{
    const std::vector<SChild> children = std::move(m_children);
    m_children.clear();
    for (const SChild& entry : children) {
        if (entry.child) {
            entry.child->m_parent = nullptr;
            entry.child->DestroyFrame();
        }
    }
}

void CContainer::OnChildClosing(CContainer* child)
{
    std::erase_if(m_children, [child](const SChild& entry) { return entry.child == child || !entry.child; });
    // A page whose changes were put back leaves nothing to save: Save says so again.
    if (!m_closing)
        UpdateSaveButton();
}

// ---- Following the parent -----------------------------------------------------------------------

void CContainer::PlaceChild(CContainer* child)
{
    QMdiSubWindow* own = GetSubWindow();
    QMdiSubWindow* sub = child ? child->GetSubWindow() : nullptr;
    // A maximised child keeps the whole workspace wherever its parent (restored behind it)
    // moves: moved with it, it would slide out of sight and give the workspace scroll bars.
    if (!own || !sub || own->isMinimized() || sub->isMinimized() || sub->isMaximized())
        return;
    if (!child->m_hasChildOffset) {
        child->m_childOffset = kFirstChildOffset;
        if (own->x() + kFirstChildOffset.x() < 0)
            child->m_childOffset.setX(own->width() + kChildOverhang - sub->width());
        child->m_hasChildOffset = true;
    }
    sub->move(own->pos() + child->m_childOffset);
}

void CContainer::OnFrameMove(int x, int y)
{
    for (const SChild& entry : m_children) {
        if (entry.child)
            PlaceChild(entry.child);
    }
    QMdiSubWindow* own = GetSubWindow();
    // Where a window stands beside its parent is taken from the user's moves of restored
    // windows; a maximised one stands nowhere beside it.
    if (m_parent && own && !own->isMinimized() && !own->isMaximized()) {
        QMdiSubWindow* parent = m_parent->GetSubWindow();
        if (parent && !parent->isMinimized() && !parent->isMaximized()) {
            m_childOffset = QPoint(x, y) - parent->pos();
            m_hasChildOffset = true;
        }
    }
    // A window with children stays just below its first child.
    if (own && !m_children.empty() && m_children.front().child) {
        if (QMdiSubWindow* first = m_children.front().child->GetSubWindow())
            own->stackUnder(first);
    }
}

void CContainer::OnFrameMDIActivate(bool activate)
{
    if (!activate)
        return;
    // A page with nothing the user may change hands the keyboard to its Close (the editor's).
    if (Editor* editor = GetCurrentEditor())
        editor->FocusCurrentField();
    else if (m_buttonBar)
        m_buttonBar->setFocus();
    else if (m_tabPanel && m_tabPanel->GetViewWindow())
        m_tabPanel->GetViewWindow()->setFocus();
}

void CContainer::FocusCloseButton()
{
    if (!m_closeButton || !m_closeButton->IsActive())
        return;
    m_closeButton->SetFocus();
    // Given by the program, not by Tab: marked all the same, so that the user sees where
    // Space and Enter go.
    window_keyboard::ShowKeyboardPlace(m_closeButton->GetWindow());
}
