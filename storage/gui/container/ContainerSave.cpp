// CContainer: saving, closing, the hub's requests and notifications, and the bar's buttons.
#include <QMdiSubWindow>
#include <QMetaObject>
#include <functional>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/attributes/FileAttr.h"
#include "storage/files/FileNotWritable.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/ChangeAudit.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/container/SaveAsMessageBox.h"
#include "storage/hub/CodeRequest.h"
#include "storage/gui/editors/Editor.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ObjectDescription.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/views/MainFrameHooks.h"

namespace {

constexpr unsigned int kSaveWithErrors = 1711;       // warning
constexpr unsigned int kDiscardWithErrors = 1712;    // Yes/No
constexpr unsigned int kSaveChanges = 1710;          // caption; Yes/No/Cancel
constexpr unsigned int kKeepPageChanges = 38550;     // a page's caption; Yes/No/Cancel
constexpr unsigned int kSaveUnderNewName = 2391;     // creating program
constexpr unsigned int kSaveFolderMissing = 2646;    // path
constexpr unsigned int kNotSaved = 1714;             // path
constexpr unsigned int kAuditRefused = 3662;         // file name, user
constexpr unsigned int kAuditFailed = 3663;          // file name, user
constexpr unsigned int kAuditEntry = 3669;           // user

constexpr std::int32_t kServiceTestCategory = 3;
constexpr std::int32_t kSampleCategory = 1;

// Either extension counts. WriteDocument uses the answer twice: to choose which remembered folder
// to update, and to set OriginalIdentity before the commit.
bool IsServiceTestFile(const CFileSpec& spec)
{
    return spec.HasExtensionOf(CStr(u"*.SVT")) || spec.HasExtensionOf(CStr(u"*.SVT-Q38"));
}

}  // namespace

// ---- Saving -----------------------------------------------------------------------------------

bool CContainer::NeedsSaveAs() const
{
    if (!m_document || m_document->IsDefaultDocument())
        return false;
    const CSubsetFile* file = m_document->GetFile();
    const CFileManager* manager = m_document->GetFileManager();
    // A document with no file on disk yet is not a case for a new name; Save treats it as untitled
    // or writes it directly.
    if (!file || !manager || !m_document->GetFileSpec().Exists())
        return false;
    const CStr identity = file->GetAttribute(FileAttrId::Identity);
    // The file's own identity differs from the one the manager holds for its block, so it must not
    // be written over in place. A file without an identity is saved normally.
    return !identity.IsEmpty() && identity != manager->GetAttributeText(m_document->GetBlockId());
}

bool CContainer::Save(bool reopen)
{
    // Nothing to save counts as success. A child still closes, because saving is how the user
    // finishes with a page; a top-level window stays open.
    if (!IsModified()) {
        if (IsChild())
            PostClose();
        return true;
    }
    QMdiSubWindow* sub = GetSubWindow();
    // Errors stop a child too, before anything is passed to its parent.
    if (HasError()) {
        if (sub)
            sub->raise();
        CLogMessage().Warning(kSaveWithErrors);
        return false;
    }

    if (IsChild()) {
        // The parent's document holds the changes; the parent saves them.
        if (m_parent)
            m_parent->SetModified(true);
        // The flag is cleared before the close is posted: a page sharing its parent's document
        // that is still modified would have its changes discarded by QueryClose.
        SetModified(false);
        PostClose();
    } else if (NeedsSaveAs()) {
        if (sub)
            sub->raise();
        const CStr identity = m_document->GetFile()->GetAttribute(FileAttrId::Identity);
        CSaveAsMessageBox box(this, CStr(LoadFormat(kSaveUnderNewName) % identity), m_caption);
        if (!box.RunModal())
            return false;
        // What could not be saved stays modified, so that closing still asks.
        if (!SaveContainerAs(*this, reopen))
            return false;
        // Without reopening, the closing is left to the caller, so m_closeAfterSave is not looked
        // at. QueryClose, CloseWithPrompt and AnswerRequest all save this way.
        if (!reopen) {
            SetModified(false);
            NotifySaved();
            return true;
        }
    } else if (m_untitled) {
        // An untitled document is saved with reopening whatever the caller asked for. SetUntitled
        // then brings back the path as caption and the normal button text.
        if (!SaveContainerAs(*this, true))
            return false;
        SetUntitled(false);
    } else if (!WriteDocument()) {
        return false;
    }

    if (Editor* editor = GetCurrentEditor())
        editor->FocusCurrentField();
    NotifySaved();
    if (m_closeAfterSave) {
        // The result now also tells whether the window may close: false can mean that the save
        // worked and the closing was refused.
        const bool close = QueryClose();
        if (close)
            PostClose();
        return close;
    }
    return true;
}

bool CContainer::WriteDocument()
{
    const CFileSpec spec = m_document->GetFileSpec();
    const CStr& path = spec.GetFullPath();
    // The folder, the write permission and the audit are checked in turn before the document is
    // saved, so a refusal at these steps leaves the file on disk as it was.
    if (!spec.DirectoryExists()) {
        CLogMessage().Warning(CStr(LoadFormat(kSaveFolderMissing) % path));
        return false;
    }
    if (!spec.IsWritable(false)) {
        CLogMessage().Warning(FileNotWritableMessage(spec));
        return false;
    }

    const bool serviceTest = IsServiceTestFile(spec);
    if (!m_document->IsDefaultDocument()) {
        if (CFileSubsystem* subsystem = GetFileSubsystem()) {
            if (serviceTest)
                subsystem->GetSelectorInfo(kServiceTestCategory).StoreDirectory(spec.GetLocation());
            else if (spec.HasExtensionOf(CStr(u"*.SMP")))
                subsystem->GetSelectorInfo(kSampleCategory).StoreDirectory(spec.GetLocation());
        }
    }

    if (IsOptionSet(kUserAccountsOption)) {
        const CStr user = GetUserDescription();
        // This part applies only with user accounts switched on. The audit runs before the save
        // because it adds its log entry to the document, and the entry has to go out in the same
        // write.
        if (!IsAuditedSaveAllowed(m_document->GetBlockId())) {
            CLogMessage().Warning(CStr(LoadFormat(kAuditRefused) % spec.GetFileName() % user));
            return false;
        }
        if (!AuditChanges()) {
            CLogMessage().Warning(CStr(LoadFormat(kAuditFailed) % spec.GetFileName() % user));
            return false;
        }
    }

    // A write that fails leaves the document modified: nothing is reported as saved.
    CSubsetFile* file = m_document->GetFile();
    // A result of 0 means failure. The document's own error code gives the message if there is
    // one, otherwise a general text with the path is shown.
    if (!file || m_document->Save(CFileSpec::Empty()) == 0) {
        const int error = m_document->GetLastError();
        if (error != 0)
            CLogMessage().FileError(error, spec);
        else
            CLogMessage().Warning(CStr(LoadFormat(kNotSaved) % path));
        return false;
    }
    // The file has just changed, so what was remembered about this path no longer holds.
    ForgetFileAttributes(path);
    if (const CFileManager* manager = m_document->GetFileManager()) {
        // The file takes over the identity registered for its block. Left different, it would make
        // NeedsSaveAs demand a new name at the next save. An empty registration changes nothing.
        const CStr registered = manager->GetAttributeText(m_document->GetBlockId());
        if (!registered.IsEmpty() && file->GetAttribute(FileAttrId::Identity) != registered)
            file->SetAttribute(FileAttrId::Identity, registered);
    }
    // This follows the correction above, so that the copy takes the registered identity and not
    // the earlier one.
    if (serviceTest)
        file->SetAttribute(FileAttrId::OriginalIdentity, file->GetAttribute(FileAttrId::Identity));
    // The attributes set above are written only here, so a failed commit fails the whole save and
    // the document stays modified.
    if (!file->Commit()) {
        const int error = file->GetLastError();
        if (error != 0)
            CLogMessage().FileError(error, spec);
        else
            CLogMessage().Warning(CStr(LoadFormat(kNotSaved) % path));
        return false;
    }
    m_document->AfterSave();
    SetModified(false);
    return true;
}

void CContainer::NotifySaved()
{
    // The loop runs over a copy, so an observer may add or remove itself in m_observers during the
    // call without invalidating the iteration.
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        observer->OnSaved(this);
}

bool CContainer::AuditChanges()
{
    // No baseline means that no changes are tracked, which is fine. A baseline with a document
    // that cannot be described is a failure, and WriteDocument then refuses to save.
    if (!m_baseline)
        return true;
    if (!m_document || !IsSampleLikeDocument(*m_document) || !HasObjectDescriber(*m_document))
        return false;
    SDescriptionNode now = DescribeObject(*m_document);
    CStr changes = DescribeChanges(*m_baseline, now);
    // The baseline moves on to the present state, so that the next save logs only what is new:
    // after a save that logged change A, one that adds B logs B alone. The texts must be compared
    // before the move empties the new description. Without differences no entry is made.
    if (!changes.IsEmpty()) {
        *m_baseline = std::move(now);
        changes.TrimRight();
        AddSampleLogEntry(*m_document, CTimeStamp(),
                          CStr(LoadFormat(kAuditEntry) % GetUserDescription()) + CStr(u"\r\n") + changes);
    }
    return true;
}

void CContainer::NotifyReplaced(CContainer* newContainer)
{
    // The user goes on in the new window as in the old one, closing it too.
    if (newContainer)
        newContainer->TakeOpenerOf(*this);
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        observer->OnReplaced(this, newContainer);
}

void CContainer::NotifyDocumentChanged()
{
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        observer->OnDocumentChanged(this);
}

// ---- Closing ------------------------------------------------------------------------------------

bool CContainer::DiscardChanges()
{
    // A page goes back to its editor's snapshot, the one SelectEditor may have taken when showing
    // it. A top-level window loads its document again, which drops the changes of all its pages.
    if (IsChild()) {
        if (Editor* editor = GetCurrentEditor())
            editor->RevertChanges();
    } else if (m_document) {
        m_document->Load(CFileSpec::Empty(), 3);
    }
    SetModified(false);
    // The result is true in every case, so QueryClose can return it directly as leave to close.
    return true;
}

bool CContainer::QueryClose()
{
    if (m_document)
        ForgetFileAttributes(m_document->GetFileSpec().GetFullPath());
    // A page of Select and Cancel closed otherwise than by Select (Cancel, Esc, its title
    // bar's close) is put back as it opened: only Select keeps what it shows, so there is
    // nothing to ask. A page of Save and Close promises nothing by Close: it asks below.
    if (m_role == kChildSharingDocument)
        return !IsModified() || DiscardChanges();
    // With errors, saving is not on offer: the user can only discard or stay. Without changes
    // there is no question, but the state is still put back.
    if (HasError()) {
        if (IsModified()) {
            CLogMessage question;
            question.AskYesNoDefaultNo(kDiscardWithErrors);
            if (question.IsNo())
                return false;
        }
        return DiscardChanges();
    }
    // A new document nobody has touched may carry the modified flag, yet holds nothing worth
    // asking about.
    if (!IsModified() || m_untouchedNew)
        return true;
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->raise();
    CLogMessage question;
    question.AskYesNoCancel(CStr(LoadFormat(IsChild() ? kKeepPageChanges : kSaveChanges) % GetDocumentName()));
    if (question.IsYes()) {
        // The outcome of the save decides: a failed or cancelled save keeps the window open.
        if (!IsChild())
            return Save(false);
        // Yes on a page writes no file. The change is handed to the parent as its own, and is
        // saved or asked about when the parent is.
        if (m_parent) {
            m_parent->m_untouchedNew = false;  // the page's change is now the document's
            if (Editor* editor = m_parent->GetCurrentEditor())
                editor->SetModified(true);
        }
        return true;
    }
    if (question.IsNo())
        return DiscardChanges();
    // Only Cancel gets here: nothing is saved or discarded, and the window stays.
    return false;
}

bool CContainer::Close(bool now)
{
    if (!QueryClose())
        return false;
    // SendClose carries the agreement just given, so CanClose does not ask twice. PostClose
    // carries none, so CanClose goes through QueryClose again when the queued close arrives.
    if (now)
        SendClose();
    else
        PostClose();
    return true;
}

void CContainer::CloseWithPrompt()
{
    if (m_document)
        ForgetFileAttributes(m_document->GetFileSpec().GetFullPath());
    // Changes with errors cannot be saved and this close cannot be refused, so they are dropped
    // without a question.
    if (HasError()) {
        DiscardChanges();
    } else if (IsModified() && !m_untouchedNew) {
        CLogMessage question;
        // There is no Cancel here, unlike in QueryClose, because the answer decides only about the
        // changes and not about the closing.
        question.AskYesNo(CStr(LoadFormat(kSaveChanges) % GetDocumentName()));
        bool kept = false;
        if (question.IsYes() && IsChild()) {
            if (m_parent)
                m_parent->m_untouchedNew = false;  // the page's change is now the document's
            if (Editor* editor = m_parent ? m_parent->GetCurrentEditor() : nullptr)
                editor->SetModified(true);
            kept = true;
        } else if (question.IsYes()) {
            // A save that fails leaves this false, and the changes are then discarded like after a
            // No.
            kept = Save(false);
        }
        // The window closes whatever the answer.
        if (!kept)
            DiscardChanges();
    }
    SendClose();
}

bool CContainer::CanClose()
{
    // The agreement is good for one close only. If it stayed set, a later close would pass without
    // asking about newer changes.
    if (m_closeAgreed) {
        m_closeAgreed = false;
        return true;
    }
    return QueryClose();
}

void CContainer::PostClose()
{
    QMdiSubWindow* sub = GetSubWindow();
    if (!sub)
        return;
    // The close is queued because callers such as the button handlers are still running inside
    // this window. Qt drops the call if the frame is destroyed first, and the QPointer covers the
    // container going before its frame.
    QPointer<CContainer> self(this);
    QMetaObject::invokeMethod(
        sub, [self, sub] { if (self) sub->close(); }, Qt::QueuedConnection);
}

void CContainer::ForgetDocument(const CCoordSubset* document)
{
    // A document the window owns goes with the window.
    if (!document || m_document != document || m_ownsDocument)
        return;
    // The document goes away elsewhere, so the window must not use it any more; the other methods
    // check for null. One the window owns is kept, since OnClosing deletes it.
    m_document = nullptr;
    m_ownsDocument = false;
}

void CContainer::SendClose()
{
    if (QMdiSubWindow* sub = GetSubWindow()) {
        // The flag is set first because close() runs at once, and CanClose must find it there.
        m_closeAgreed = true;
        sub->close();
    }
}

void CContainer::OnClosing()
{
    // From here on size events and hub calls return at once, so nothing works with the
    // half-dismantled window. Editors and children go next, while the document they show still
    // exists.
    m_closing = true;
    DestroyEditors();
    DestroyChildren();
    // The window leaves the hub now, not when the deferred deletion comes: what happens
    // until then (a run taking the file, which deletes the document the window showed)
    // must not ask it anything.
    m_hubItem.reset();
    // A child signs off from its parent; only a window without one can be registered as a modeless
    // owner of its own.
    if (m_parent) {
        m_parent->OnChildClosing(this);
        m_parent = nullptr;
    } else if (m_registeredOwner) {
        RemoveModelessOwner(this);
        m_registeredOwner = false;
    }
    // An owned document goes last, after the editors and the hub entry that refer to it. Clearing
    // the pointer and the flag keeps it from being deleted twice.
    if (m_ownsDocument) {
        delete m_document;
        m_document = nullptr;
        m_ownsDocument = false;
    }
}

