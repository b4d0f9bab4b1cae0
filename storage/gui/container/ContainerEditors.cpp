// CContainer: making, destroying and showing the editors of the current view.
#include <QApplication>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <algorithm>

#include "storage/cache/DeclinedBuilds.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/editors/Editor.h"
#include "storage/sections/CoordSubset.h"
#include "core/gui/QtText.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

// ---- Editors ------------------------------------------------------------------------------

bool CContainer::RebuildEditors(bool resize)
{
    // The combo's item data, not the position in its list, is the view number. With nothing
    // selected, m_view keeps its value and the same view is built again.
    if (m_viewSelector) {
        const int index = m_viewSelector->GetSelectedIndex();
        if (index >= 0)
            m_view = static_cast<int>(m_viewSelector->GetItemData(index));
    }
    // Here the choices are not views to rebuild: the editors stay as they are and only the layout
    // runs again.
    if (m_viewChoices == kChildViews) {
        RecalcLayout(true);
        return true;
    }

    // The editors of one view fill several lists from one library folder (a sample's
    // section combos, its tube's): a No to building that folder's cache holds for the view.
    const CDeclinedBuildScope declined;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both flags are read before the teardown and put back once the new editors stand, so that
    // changing views neither marks the document as edited nor loses an edit. QueryClose relies on
    // both to decide whether to ask.
    const bool wasModified = IsModified();
    const bool untouchedNew = m_untouchedNew;
    // The panel has to go too, not just its pages: AddEditor makes a strip only when m_tabPanel is
    // null, and would otherwise add the next view's editors to the old one.
    DestroyEditors();
    DestroyChildren();
    DestroyTabPanel();
    m_currentEditor = -1;

    const bool made = MakeEditors();
    if (made) {
        FillViewCombo();
        const bool reportPage = m_view >= 2 || (m_view == 1 && m_viewChoices == kNoSectionView);
        // A section view rebuilt in place keeps its frame; a change of view or a report page sizes
        // it anew. The layout also selects the first editor, since m_currentEditor is -1 by now.
        if (resize)
            RecalcLayout(reportPage || m_view != m_previousView);
        SetModified(wasModified);
        m_untouchedNew = untouchedNew;
        // This moves on only after a successful build, so the next comparison is with the last
        // view that was really built.
        m_previousView = m_view;
        SetCaption(CStr());
        ShowSampleWindowNote(*this);
    }
    // Qt stacks override cursors, so the one set above is taken off on failure as well.
    QApplication::restoreOverrideCursor();
    return made;
}

void CContainer::RefreshPage(bool resize)
{
    RebuildEditors(resize);
}

bool CContainer::MakeEditors()
{
    if (!m_document)
        return false;
    if (m_view == 0)
        return m_document->CreateBasicEditor(this) != 0;
    if (m_view == 1) {
        if (m_viewChoices == kAllViews)
            return m_document->CreateEditors(this) != 0;
        return m_document->CreatePageEditors(this, 0) != 0;
    }
    // Pages count from 0 after the views that come before them: view 3 is page 2 with
    // kNoSectionView, and page 1 otherwise.
    const int page = m_viewChoices == kNoSectionView ? m_view - 1 : m_view - 2;
    return m_document->CreatePageEditors(this, page) != 0;
}

void CContainer::DestroyEditors()
{
    // The members are emptied before the first editor is destroyed, so a call that comes back here
    // meanwhile finds no editors and GetCurrentEditor gives null.
    const std::vector<Editor*> editors = std::move(m_editors);
    m_editors.clear();
    m_editorRects.clear();
    m_currentEditor = -1;
    for (Editor* editor : editors) {
        RemoveView(editor);
        editor->DestroyEditor();
    }
    // The editor's place in the view list stays reserved.
    if (GetViews().size() > 1 && GetViews()[1] == nullptr)
        ReserveSlot(1);
}

void CContainer::DestroyTabPanel()
{
    if (!m_tabPanel)
        return;
    CTabPanel* panel = m_tabPanel;
    // The member is cleared before the delete, so layout code reached from the destructor does not
    // touch the dying panel.
    m_tabPanel = nullptr;
    m_editorTop = 0;
    delete panel;
    if (GetViews().size() > 0 && GetViews()[0] == nullptr)
        ReserveSlot(0);
}

void CContainer::AddEditor(Editor* editor)
{
    if (!editor)
        return;
    editor->hide();
    // The first editor of such a view brings the tab strip with it; the ones after it take the
    // branch below and become further pages.
    if (m_role == kTopLevel && m_viewChoices == kAllViews && m_view == 1 && !m_tabPanel) {
        m_tabPanel = new CTabPanel(this, QRect());
        AddView(m_tabPanel, 0);
        m_tabPanel->AddPage(editor);
        m_editorTop = m_tabPanel->sizeHint().height() + 4;
    } else if (m_tabPanel) {
        m_tabPanel->AddPage(editor);
    }
    if (m_view == 0)
        m_editorWidth = m_editorHeight = 0;
    // The common size is the largest width and the largest height, perhaps from different editors:
    // 400x300 and 350x500 give 400x500. View 0 starts from zero, so there it is the size of the
    // editor just added.
    m_editorWidth = std::max(m_editorWidth, editor->width());
    m_editorHeight = std::max(m_editorHeight, editor->height());
    // The two lists run in parallel: SelectEditor uses one index for both, so they must grow and
    // be cleared together.
    m_editors.push_back(editor);
    m_editorRects.push_back(editor->geometry());
    editor->CheckAllControlSizes();
}

Editor* CContainer::GetCurrentEditor() const
{
    if (m_currentEditor < 0 || m_currentEditor >= static_cast<int>(m_editors.size()))
        return nullptr;
    return m_editors[static_cast<std::size_t>(m_currentEditor)];
}

int CContainer::TabIndexOf(Editor* editor) const
{
    const auto found = std::find(m_editors.begin(), m_editors.end(), editor);
    return found == m_editors.end() ? -1 : static_cast<int>(found - m_editors.begin());
}

void CContainer::ShowEditorAndChildren(Editor* editor, bool show)
{
    // Null is expected here: OnFrameSize passes the current editor without checking that there is
    // one.
    if (!editor)
        return;
    editor->setVisible(show);
    for (const SChild& entry : m_children) {
        if (entry.owner == editor && entry.child && entry.child->GetSubWindow())
            entry.child->GetSubWindow()->setVisible(show);
    }
}

void CContainer::SelectEditor(int index, bool focus)
{
    // Choosing the current editor again does nothing, not even set the focus; RecalcLayout
    // therefore sets it by itself in that case.
    if (index < 0 || index >= static_cast<int>(m_editors.size()) || index == m_currentEditor)
        return;
    if (Editor* current = GetCurrentEditor()) {
        ShowEditorAndChildren(current, false);
        RemoveView(current);
    }
    m_currentEditor = index;
    Editor* editor = m_editors[static_cast<std::size_t>(index)];
    AddView(editor, 1);
    SetActiveView(editor);
    if (m_viewChoices == kChildViews)
        SetCaption(FromQString(editor->windowTitle()));
    const int statusHeight = GetStatusBarHeight();
    // With a button bar the editor gets what the other parts leave: height 600, bar 40, status 20
    // and top 28 leave 512. Without one it gets the common height.
    const int areaHeight = m_buttonBar ? height() - m_barHeight - statusHeight - m_editorTop : m_editorHeight;
    editor->setGeometry(0, m_editorTop, width() > 0 ? width() : m_editorWidth, std::max(areaHeight, 0));
    // The scroll size is this editor's own recorded size, not the common one that RecalcLayout and
    // OnFrameSize hand out.
    editor->SetScrollSize(m_editorRects[static_cast<std::size_t>(index)].size());
    ShowEditorAndChildren(editor, true);
    if (m_tabPanel)
        m_tabPanel->ShowCurrentPage(index);
    if (m_role != kTopLevel && m_closeButton) {
        // A page edits its part of the document in place: it keeps that part as it was found,
        // so that Cancel (and Esc, and the title bar's close) can put it back. Editors that
        // take their own snapshot when made keep theirs.
        if (editor->AreSnapshotsEnabled() && !editor->CanRevert())
            editor->PushSnapshot();
        if (editor->CanRevert())
            m_closeButton->Enable(true);
        else
            m_closeButton->Disable();
    }
    if (focus)
        editor->FocusCurrentField();
}

