/*
 * Connects an edit control with a folder text owned by the caller, adding a browse button and
 * checking that the folder exists. Typing passes through OnTextChanged, which validates and
 * reports but leaves the bound text alone. Commit and OnAfterUpdate write it, both through
 * TakeFolder, after validation has succeeded. SetDirectory is the program's way in: it writes
 * first and validates afterwards.
 */
#include "storage/gui/VXDirSelectEditField.h"

#include <QLineEdit>
#include <QStyle>
#include <optional>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "storage/gui/FolderPicker.h"

namespace {

// Title and accept button of the folder browser.
constexpr unsigned int kBrowseTitle = 3098;
constexpr unsigned int kBrowseAccept = 1716;

}  // namespace

CVXDirSelectEditField::CVXDirSelectEditField(int controlId, CStr* boundText)
    : CVXEditField(controlId), m_boundText(boundText)
{
    m_filter = 0;  // any character may be part of a folder name
    if (m_boundText)
        SetTextQuietly(*m_boundText);
}

CVXDirSelectEditField::~CVXDirSelectEditField()
{
    // The edit may outlive the field: its browse button must not call back.
    delete m_browseAction.data();
}

bool CVXDirSelectEditField::Attach(IFieldOwner* owner)
{
    if (m_attached && GetWindow())
        return true;
    if (!CVXEditField::Attach(owner))
        return false;
    AddBrowseButton();
    // Set only after the base class has attached, and before Load; until then Enable skips
    // validation.
    m_attached = true;
    Load();
    return true;
}

void CVXDirSelectEditField::AddBrowseButton()
{
    auto* edit = qobject_cast<QLineEdit*>(GetWindow());
    // Prevents a second button when the field is attached again. The QPointer turns null if the
    // action is destroyed with its edit, so a new control gets its own button.
    if (!edit || m_browseAction)
        return;
    m_browseAction = edit->addAction(edit->style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_browseAction->setToolTip(ToQString(CStr(kBrowseTitle)));
    // The action is also the context object, so the connection disappears with it when the
    // destructor deletes it.
    QObject::connect(m_browseAction.data(), &QAction::triggered, m_browseAction.data(), [this] { OnBrowse(); });
}

void CVXDirSelectEditField::Load()
{
    if (m_boundText)
        SetTextQuietly(*m_boundText);
    if (GetWindow())
        ShowValidation();
}

int CVXDirSelectEditField::Validate()
{
    // Before there is a control, the stored enable state decides.
    const bool enabled = GetWindow() ? IsEnabled() : m_enableState != 4;
    if (!enabled)
        return kNoError;
    const CStr text = GetText();
    // A pattern names no folder, though CFileSpec would take its folder part.
    if (text.IsEmpty() || text.Find(u'*') >= 0 || text.Find(u'?') >= 0)
        return kErrorNoSuchPath;
    CFileSpec folder;
    folder.SetDirectory(text);
    return folder.DriveExists() && folder.DirectoryExists() ? kNoError : kErrorNoSuchPath;
}

void CVXDirSelectEditField::ShowValidation()
{
    ApplyErrorCode(Validate());
}

void CVXDirSelectEditField::Enable(bool enable)
{
    CVXEditField::Enable(enable);
    // While attaching, the text is not shown yet: Load validates it.
    if (m_attached && GetWindow())
        ShowValidation();
}

bool CVXDirSelectEditField::TakeFolder(const CStr& text)
{
    // False means that nothing was written, not that the text is bad: there is no bound text, or
    // it already names this folder. The second comparison uses the location as CFileSpec writes
    // it, so another spelling of the same folder is no change.
    if (!m_boundText || m_boundText->Text() == text.Text())
        return false;
    CFileSpec folder;
    folder.SetDirectory(text);
    if (m_boundText->Text() == folder.GetLocation().Text())
        return false;
    *m_boundText = text;
    return true;
}

bool CVXDirSelectEditField::Commit()
{
    if (Validate() != kNoError)
        return false;
    if (!CVXField::Commit())
        return false;
    // The result is ignored on purpose: a valid text that names the bound folder already is still
    // a successful commit.
    TakeFolder(GetText());
    NoteWritten();
    return true;
}

bool CVXDirSelectEditField::SetDirectory(const CStr& text)
{
    if (!TakeFolder(text))
        return false;
    SetTextQuietly(text);
    SetModified(true);
    if (GetWindow())
        ShowValidation();
    return true;
}

void CVXDirSelectEditField::OnBrowse()
{
    const CStr start = m_boundText ? *m_boundText : GetText();
    const std::optional<CStr> chosen = PickFolder(GetWindow(), CStr(kBrowseTitle), CStr(kBrowseAccept), start);
    if (!chosen || chosen->IsEmpty())
        return;
    // Set quietly, so that picking a folder is handled once, by OnAfterUpdate, and not as typing
    // too.
    SetTextQuietly(*chosen);
    OnAfterUpdate();
}

void CVXDirSelectEditField::OnAfterUpdate()
{
    ShowValidation();
    // HasError reflects the validation just made, so ShowValidation has to come first.
    if (HasError() || !GetNotifyOwner()) {
        // Kept in the control only, as a typed text: losing the focus tries again.
        SetModified(true);
        return;
    }
    // The owner is marked modified only when the bound text changed, but the commit event below is
    // raised for an unchanged folder too.
    if (TakeFolder(GetText()))
        NotifyOwnerModified();
    SetModified(false);
    if (m_owner)
        Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
}

void CVXDirSelectEditField::OnTextChanged()
{
    if (!m_trackChanges)
        return;
    // Validation comes before the notifications, so whoever receives them finds the error state of
    // the new text.
    ShowValidation();
    SetModified(true);
    NotifyOwnerModified();
    if (m_owner)
        Fire(GetWindow(), kEventTextChanged, static_cast<std::uint32_t>(m_controlId));
}
