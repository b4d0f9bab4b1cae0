// CContainer: the layout of the window's parts, its size and its caption.
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/CaptionFit.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/editors/Editor.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/SubsetFile.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXView.h"

namespace {

constexpr unsigned int kProgramCaptionText = 2161;
constexpr unsigned int kUntitledCaption = 2922;

// The room a caption needs beyond its text, besides the window's borders.
constexpr int kCaptionMargin = 38;
// Where a child container opens beside its parent.
constexpr QPoint kChildContainerOffset(-50, 20);
constexpr int kChildContainerOverhang = 50;
// The room a frame gets beyond its parts, in each direction.
constexpr int kFrameSlack = 4;

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------

void CContainer::OnFrameSize(int type, int cx, int cy)
{
    // OnClosing sets this flag before it takes the window apart, so a late size event lays out
    // nothing.
    if (m_closing)
        return;
    // A minimized window hides its current editor together with the child windows opened from it;
    // the restoring size event shows them again below.
    if (type == kSizeMinimized) {
        ShowEditorAndChildren(GetCurrentEditor(), false);
    } else {
        if (m_tabPanel) {
            if (QWidget* strip = m_tabPanel->GetViewWindow()) {
                strip->setGeometry(0, 1, cx, std::max(m_editorTop - 1, 0));
                // The strip has its full width before FitTabs is called. A result above 1 is then
                // halved into a left offset: cx 600 with 100 spare puts the strip at x 50 with
                // width 550.
                const int spare = m_tabPanel->FitTabs();
                if (spare > 1)
                    strip->setGeometry(spare / 2, 1, cx - spare / 2, std::max(m_editorTop - 1, 0));
            }
        }
        if (m_buttonBar) {
            m_buttonBar->setGeometry(0, cy - m_barHeight, cx, m_barHeight);
            // The message line takes the lines its message needs; the editor the rest.
            const int statusHeight = GetStatusBarHeight();
            // The parts are stacked from the bottom up: cy 600, bar 40 and status 20 put the
            // status line at 540, and an editor starting at 28 gets 512. The limit at zero covers
            // a window too low for its parts.
            const int statusTop = cy - m_barHeight - statusHeight;
            if (QStatusBar* status = GetStatusBar())
                status->setGeometry(0, statusTop, cx, statusHeight);
            if (Editor* editor = GetCurrentEditor()) {
                editor->setGeometry(0, m_editorTop, cx, std::max(statusTop - m_editorTop, 0));
                ShowEditorAndChildren(editor, true);
            }
            // An empty text makes SetCaption derive the caption again, so that the path is fitted
            // to the new width.
            if (m_document)
                SetCaption(CStr());
        }
    }
    for (Editor* editor : m_editors)
        editor->SetScrollSize(QSize(m_editorWidth, m_editorHeight));
}

void CContainer::RecalcLayout(bool resizeFrame)
{
    QMdiSubWindow* sub = GetSubWindow();
    // A minimized window is left wholly alone: no editor is selected and no button updated until a
    // later layout.
    if (sub && sub->isMinimized())
        return;
    // The hidden editors get the common rectangle as well, not only the one in front.
    for (Editor* editor : m_editors) {
        editor->setGeometry(0, m_editorTop, m_editorWidth, m_editorHeight);
        editor->SetScrollSize(QSize(m_editorWidth, m_editorHeight));
        editor->CreateTabStops();
    }
    if (sub) {
        // A maximized window keeps its frame. In the others the slack is added on top of the
        // computed size, in both directions.
        if (resizeFrame && !sub->isMaximized()) {
            const QRect frame = ComputeFrameRect();
            SetClientRect(QRect(frame.topLeft(), frame.size() + QSize(kFrameSlack, kFrameSlack)));
        }
        if (!sub->isVisible())
            sub->show();
    }
    show();
    // This is called directly because Qt sends a resize event only when the size really changes,
    // and the parts must be placed even when the frame stays as it was.
    OnFrameSize(sub && sub->isMaximized() ? kSizeMaximized : kSizeRestored, width(), height());
    if (m_tabPanel) {
        if (QWidget* strip = m_tabPanel->GetViewWindow())
            strip->show();
    }
    if (m_buttonBar) {
        m_buttonBar->CreateTabStops();
        m_buttonBar->show();
    }
    if (!m_editors.empty()) {
        // After a rebuild the index is -1, so the first editor is selected. An editor already
        // current only gets the focus, since SelectEditor ignores a repeated index.
        const int index = m_currentEditor >= 0 ? m_currentEditor : 0;
        if (index != m_currentEditor)
            SelectEditor(index, true);
        else if (Editor* editor = GetCurrentEditor())
            editor->FocusCurrentField();
    }
    UpdateSaveButton();
    if (m_reportsButton) {
        if (CanShowReports())
            m_reportsButton->Enable(true);
        else
            m_reportsButton->Disable();
    }
    FillViewCombo();
}

QRect CContainer::ComputeFrameRect() const
{
    const QMdiSubWindow* sub = GetSubWindow();
    // The height is the sum of the stacked parts: top 28, editor 300, bar 40 and status 20 make
    // 388.
    QRect frame(sub ? sub->pos() : QPoint(), QSize(m_editorWidth, m_editorTop + m_editorHeight + m_barHeight +
                                                                      (GetStatusBar() ? GetStatusBar()->height() : 0)));
    if (m_viewChoices == kChildViews && m_parent && m_parent->GetSubWindow()) {
        const QRect parent = m_parent->GetSubWindow()->geometry();
        QPoint at = parent.topLeft() + kChildContainerOffset;
        // A child that would start left of the area goes to the parent's right edge instead.
        // QRect::right() is left + width - 1, so a parent at x 30, 600 wide, has 629; a child 400
        // wide then opens at 629 + 50 - 400 = 279.
        if (at.x() < 0)
            at.setX(parent.right() + kChildContainerOverhang - frame.width());
        frame.moveTopLeft(at);
    }
    const bool reportPage = m_view >= 2 || (m_view == 1 && m_viewChoices == kNoSectionView);
    const QMdiArea* area = GetViewFrameMdiArea();
    if (reportPage && area) {
        const QSize client = area->viewport()->size();
        // Report pages start from 80% of the area: 1000x800 gives 800x640. Multiplying before
        // dividing keeps the integer arithmetic from losing the fraction.
        QSize size(client.width() * 8 / 10, client.height() * 8 / 10);
        // A lone page may replace either measure with its template's, as long as that is below the
        // area's: in an area 1000 wide a template of 900 gives 900, while one of 1200 leaves the
        // 800.
        if (m_editors.size() == 1) {
            const QSize preferred = m_editors.front()->GetTemplateSize();
            if (preferred.width() < client.width())
                size.setWidth(preferred.width());
            if (preferred.height() < client.height())
                size.setHeight(preferred.height());
        }
        // A page switched to in a shown window keeps the room the window has (the user's
        // size, or the last page's): a page lays out to any size, so it never shrinks it.
        if (sub && sub->isVisible())
            size = size.expandedTo(this->size() - QSize(kFrameSlack, kFrameSlack)).boundedTo(client);
        frame.setSize(size);
    }
    return frame;
}

// ---- Caption ----------------------------------------------------------------------------------

CStr CContainer::FittedDocumentCaption() const
{
    if (!m_document)
        return CStr();
    const CFileSpec file = m_document->GetFileSpec();
    CStr caption = file.GetFullPath();
    const CFileManager* manager = m_document->GetFileManager();
    // Only a top-level window names the program after the path. OriginalIdentity comes first, and
    // Identity stands in when it is empty.
    if (m_role == kTopLevel && manager && manager->IsFamilyProgramFile(m_document->GetBlockId())) {
        const CSubsetFile* subset = m_document->GetFile();
        CStr program = subset ? subset->GetAttribute(FileAttrId::OriginalIdentity) : CStr();
        if (program.IsEmpty() && subset)
            program = subset->GetAttribute(FileAttrId::Identity);
        caption += CStr(u" ") + CStr(kProgramCaptionText) + CStr(u" ") + program;
    }
    const QMdiSubWindow* sub = GetSubWindow();
    // Without a frame that has a width there is nothing to measure against, so the caption goes
    // out unshortened.
    if (!sub || sub->width() <= 0)
        return caption;
    const QFontMetrics metrics(sub->font());
    // The border is the frame's width less the content's. With a border of 10 and a frame of 400,
    // a text fits while it is narrower than 400 - 10 - 38 = 352 pixels.
    const int border = sub->width() - width();
    const int available = sub->width();
    return FitDocumentCaption(file, caption, [&](const CStr& text) {
        return metrics.horizontalAdvance(ToQString(text)) + border + kCaptionMargin < available;
    });
}

void CContainer::SetCaption(const CStr& text)
{
    // Empty text asks for the derived caption. Children, untitled windows and those that do not
    // derive theirs ignore it and keep what they have; a text that is not empty is taken in every
    // case.
    if (text.IsEmpty() && (IsChild() || !m_deriveCaption || m_untitled))
        return;
    m_caption = text.IsEmpty() ? FittedDocumentCaption() : text;
    const QString title = ToQString(m_caption);
    setWindowTitle(title);
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->setWindowTitle(title);
}

CStr CContainer::GetCaption() const
{
    return m_caption;
}

CStr CContainer::GetDocumentName() const
{
    // A page that shares its parent's document answers with the parent's name, so questions speak
    // of the document and not of the page. The call climbs until a window has a document of its
    // own.
    if (m_role == kChildSharingDocument && m_parent)
        return m_parent->GetDocumentName();
    if (!m_caption.IsEmpty())
        return m_caption;
    return m_document ? m_document->GetFileSpec().GetFullPath() : CStr();
}

void CContainer::SetUntitled(bool untitled)
{
    // The flag has to change first: SetCaption ignores an empty text while the window is untitled,
    // so the path would not appear after the first save.
    m_untitled = untitled;
    if (untitled) {
        const int number = NextUntitledDocumentNumber();
        const CStr caption(LoadFormat(kUntitledCaption) % number);
        m_caption = caption;
        setWindowTitle(ToQString(caption));
        if (QMdiSubWindow* sub = GetSubWindow())
            sub->setWindowTitle(ToQString(caption));
    } else {
        SetCaption(CStr());
    }
    // A window sharing its parent's document does not save to a file itself, so its button keeps
    // its text.
    if (m_saveButton && m_role != kChildSharingDocument)
        m_saveButton->SetText(CStr(untitled ? kSaveAsCaption : kSaveCaption));
}
