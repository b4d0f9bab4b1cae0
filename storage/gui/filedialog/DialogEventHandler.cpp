/*
 * Checks the user's choice in the file dialog and reacts to folder and type changes. An OK runs
 * through OnFileOk, which hands ordinary file names to CheckFile one by one; the first refusal
 * keeps the dialog open. OnTypeChange writes the selector's current pattern, and CompleteExtension
 * later reads it to finish a typed name. The first folder change differs from later ones: its
 * folder is not tested against the allowed area, and it places the focus and restores the columns.
 * Attributes of a file come from the dialog's model, the rules from the selector and its kind
 * record.
 */
#include "storage/gui/filedialog/DialogEventHandler.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>

#include "core/gui/QtText.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "platform/gui/Wnd.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/FileDialogModel.h"
#include "storage/gui/filedialog/IdentityLists.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kFolderMissing = 1932;
constexpr unsigned int kTypeNotOffered = 1423;
constexpr unsigned int kIdentityRefused = 1418;
constexpr unsigned int kRelatedProgram = 1383;
constexpr unsigned int kReplaceRefused = 1503;
constexpr unsigned int kMustExist = 1504;
constexpr unsigned int kStatusRefused = 1523;
constexpr unsigned int kOutsideDataArea = 3690;
// The second value of this text is itself a text, kNotDataFile or kPartsUnreadable.
constexpr unsigned int kDamagedFile = 36502;
constexpr unsigned int kNotDataFile = 36503;
constexpr unsigned int kPartsUnreadable = 36504;
constexpr unsigned int kOtherProgramFileRefusal = 39206;  // path, what it is
// Kinds below this one, except 2, ask before a missing file is created.
constexpr std::int32_t kFirstSaveKind = 14;
constexpr std::int32_t kRelatedKind = 2;
// DescribeIdentity marks an identity only while the attribute texts of both keys are filled.
constexpr std::uint16_t kRelatedKeyA = 300;
constexpr std::uint16_t kRelatedKeyB = 501;

bool IsDescribedIdentity(const CStr& identity)
{
    // Without a file subsystem no identity counts as described; the include list and the kind
    // record then decide alone.
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return false;
    for (const SFileAttr& descriptor : subsystem->GetFileManager().GetAttributeList()) {
        if (descriptor.text.CompareNoCase(identity) == 0)
            return true;
    }
    return false;
}

// The extension of the current pattern; empty for "*.*" and for no pattern.
CStr CurrentExtension(const CFileSelector& selector)
{
    // The pattern is parsed like a file name: "*.SMP" gives ".SMP".
    const CStr extension = CFileSpec(selector.GetFilterList().currentPattern).GetExtension();
    return extension == L".*" ? CStr() : extension;
}

// Warnings over the dialog window.
void WarnOver(QWidget* window, const CStr& text)
{
    CWnd owner(window);
    CLogMessage().Warning(text, window ? &owner : nullptr);
}

}  // namespace

CStr DescribeIdentity(const CFileSpec& spec, const CStr& identity)
{
    CStr text = identity;
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return text;
    CFileManager& manager = subsystem->GetFileManager();
    if (!manager.GetAttributeText(kRelatedKeyA).IsEmpty() && !manager.GetAttributeText(kRelatedKeyB).IsEmpty() &&
        subsystem->IsIdentityOfKind(spec, kRelatedKind))
        text += CStr(kRelatedProgram);
    return text;
}

CDialogEventHandler::CDialogEventHandler(CFileSelector& selector) : m_selector(selector) {}

// ---- OK ---------------------------------------------------------------------------------------

bool CDialogEventHandler::OnFileOk(CShellFileDialog& dialog, const QStringList& files)
{
    const SFileSelectType& type = m_selector.GetKindRecord();
    // A folder choice needs nothing but existing directories, so the file tests below do not apply
    // to it.
    if (type.kind == SFileSelectType::kFolderKind) {
        for (const QString& path : files) {
            CFileSpec folder;
            folder.SetDirectory(FromQString(path));
            if (!folder.DirectoryExists()) {
                CLogMessage().Warning(CStr(LoadFormat(kFolderMissing) % folder.GetLocation()));
                return false;
            }
        }
        SaveColumns(dialog);
        return true;
    }
    for (const QString& path : files) {
        // A name with a backslash is one file name here (see NameHoldsBackslash): it is
        // there or it is not; a file specification made of it could name another file.
        if (NameHoldsBackslash(path)) {
            if (type.mustExist && !QFileInfo::exists(path)) {
                WarnOver(&dialog, CStr(LoadFormat(kMustExist) % FromQString(path)));
                return false;
            }
            continue;
        }
        // Only a lone file may have its name completed: the name box is rewritten for it, which
        // would wipe out a list of several names.
        if (!CheckFile(dialog, CFileSpec(FromQString(path)), files.size() == 1))
            return false;
    }
    // Reached only when no file was refused, so a refused OK leaves the stored columns as they
    // were.
    SaveColumns(dialog);
    return true;
}

// The tests build on one another: the folder, the name, the file's existence and damage, and last
// the identity and status. An incomplete name ends this pass with false and queues a second OK,
// which runs all tests again on the completed name.
bool CDialogEventHandler::CheckFile(CShellFileDialog& dialog, const CFileSpec& chosen, bool single)
{
    const SFileSelectType& type = m_selector.GetKindRecord();
    CFileSpec spec = chosen;
    CFileSpec folder;
    folder.SetDirectory(spec.GetLocation());
    if (!folder.DirectoryExists()) {
        CLogMessage().Warning(CStr(LoadFormat(kFolderMissing) % spec.GetLocation()));
        return false;
    }
    if (!type.mustExist) {
        CFileSpec completed = spec;
        // The second pass gets beyond this point because CompleteExtension leaves a name with a
        // known, offered extension alone. The current pattern therefore has to carry such an
        // extension.
        if (single && CompleteExtension(completed)) {
            // The completed name goes into the name box and OK is pressed once more.
            QLineEdit* nameBox = dialog.NameBox();
            if (nameBox) {
                // A typed path stays a path and a bare name stays bare: under "*.SMP", "probe"
                // becomes "probe.SMP" without its folder.
                const bool withFolder = nameBox->text().contains(QLatin1Char('/'));
                nameBox->setText(ToQString(withFolder ? completed.GetFullPath() : completed.GetFileName()));
            }
            // Queued, so that accept() starts after the present one has returned and not inside
            // it. The pointer is null if the dialog has gone by then.
            QPointer<CShellFileDialog> again(&dialog);
            QMetaObject::invokeMethod(
                &dialog,
                [again] {
                    if (again)
                        again->accept();
                },
                Qt::QueuedConnection);
            return false;
        }
    } else {
        // Tested before existence, so a missing file of a type not offered gets the message about
        // its type.
        if (!m_selector.GetFilterList().MatchesAny(spec)) {
            WarnOver(&dialog, CStr(kTypeNotOffered));
            return false;
        }
        // The dialog's own "file not found" box is the program's message here.
        if (!spec.Exists()) {
            WarnOver(&dialog, CStr(LoadFormat(kMustExist) % spec.GetFullPath()));
            return false;
        }
    }
    if (dialog.IsSaveDialog() && spec.Exists() && !OnOverwrite(dialog, spec))
        return false;
    if (!dialog.IsSaveDialog() && spec.Exists()) {
        const SItemAttributes::EDamage damage = dialog.Model()->AttributesOf(ToQString(spec.GetFullPath())).damage;
        // A file whose own list entry alone is damaged still opens: its parts are read then,
        // and what could not be read is said by the part it belongs to.
        if (damage == SItemAttributes::kOtherProgramFile) {
            const unsigned kind = dialog.Model()->AttributesOf(ToQString(spec.GetFullPath())).otherKindName;
            WarnOver(&dialog, CStr(LoadFormat(kOtherProgramFileRefusal) % spec.GetFullPath() % CStr(kind)));
            return false;
        }
        if (damage != SItemAttributes::kNotDamaged && damage != SItemAttributes::kListEntryUnreadable) {
            const unsigned what = damage == SItemAttributes::kNotDataFile ? kNotDataFile : kPartsUnreadable;
            WarnOver(&dialog, CStr(LoadFormat(kDamagedFile) % spec.GetFullPath() % CStr(what)));
            return false;
        }
    }
    // Called before the identity and status tests, so it has taken place even when one of them
    // refuses the file.
    m_selector.ChangeDirectory(spec);
    if (!IsIdentityAllowed(dialog, spec)) {
        const CStr identity = dialog.Model()->AttributesOf(ToQString(spec.GetFullPath())).identity;
        WarnOver(&dialog, CStr(LoadFormat(kIdentityRefused) % spec.GetFileName() % DescribeIdentity(spec, identity)));
        return false;
    }
    // A mustExist type has already refused a missing file above, so the question comes only for
    // types that accept new names. Kind 12 asks; kinds 2 and 14 go on without asking.
    if (type.kind < kFirstSaveKind && type.kind != 2 && !spec.Exists()) {
        CWnd owner(&dialog);
        CLogMessage question;
        question.AskOkCancel(CStr(LoadFormat(CFileSelector::kCreateQuestion) % spec.GetFileName()), &owner);
        if (question.IsCancel())
            return false;
    }
    if (!IsStatusAllowed(dialog, spec)) {
        WarnOver(&dialog, CStr(kStatusRefused));
        return false;
    }
    return true;
}

bool CDialogEventHandler::OnOverwrite(CShellFileDialog& dialog, const CFileSpec& file)
{
    if (!m_selector.GetKindRecord().allowOverwrite) {
        WarnOver(&dialog, CStr(LoadFormat(kReplaceRefused) % file.GetFileName()));
        return false;
    }
    CWnd owner(&dialog);
    // Yes replaces the file: No is the default.
    return AskYesNoDefaultNo(CStr(LoadFormat(CFileSelector::kReplaceQuestion) % file.GetFullPath()), &owner) ==
           CLogMessage::Yes;
}

// With the pattern "*.SMP", "probe" becomes "probe.SMP", and "probe.v2" becomes "probe.v2.SMP" if
// .v2 is no offered type. With "*.*" or no pattern the name stays as typed.
bool CDialogEventHandler::CompleteExtension(CFileSpec& spec) const
{
    const CStr extension = CurrentExtension(m_selector);
    if (extension.IsEmpty() || spec.GetName().IsEmpty())
        return false;
    if (spec.GetExtension().IsEmpty()) {
        spec.SetExtension(extension);
        return true;
    }
    // Both conditions are needed: a type the program knows but this dialog does not offer gets the
    // extension appended too.
    if (CFileTypeData().FindType(spec.GetFileName()).typeId != FileTypeId::None &&
        m_selector.GetFilterList().MatchesAny(spec))
        return false;
    // An extension of no offered type stays part of the name.
    spec = CFileSpec(spec.GetFullPath() + extension);
    return true;
}

// Exclusion overrides the described identities and the include list, but not the last line: an
// excluded identity still passes when the kind record sets anyIdentity. A file without an identity
// passes as well.
bool CDialogEventHandler::IsIdentityAllowed(CShellFileDialog& dialog, const CFileSpec& spec) const
{
    const CStr identity = dialog.Model()->AttributesOf(ToQString(spec.GetFullPath())).identity;
    const bool excluded = ListHasIdentity(m_selector.GetExcludeList(), identity);
    if (IsDescribedIdentity(identity) && !excluded)
        return true;
    if (ListHasIdentity(m_selector.GetIncludeList(), identity) && !excluded)
        return true;
    return identity.IsEmpty() || m_selector.GetKindRecord().anyIdentity != 0;
}

bool CDialogEventHandler::IsStatusAllowed(CShellFileDialog& dialog, const CFileSpec& spec) const
{
    if (m_selector.IsStatusIgnored())
        return true;
    const SItemAttributes& attributes = dialog.Model()->AttributesOf(ToQString(spec.GetFullPath()));
    if (!attributes.hasStatus || attributes.statusText.IsEmpty())
        return true;
    // Only the low 16 bits of the status take part. With mask 6, status 0x10002 leaves 2 and
    // passes, while 0x10000 leaves 0 and is refused. Mask 0 accepts any status.
    const std::uint32_t mask = m_selector.GetStatusMask();
    return mask == 0 || (mask & (attributes.GetStatus() & 0xFFFFu)) != 0;
}

void CDialogEventHandler::SaveColumns(CShellFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    if (QHeaderView* header = dialog.DetailsHeader())
        NFileDialogColumns::SaveColumns(NFileDialogColumns::VisibleColumns(*header));
}

// ---- Folders and types --------------------------------------------------------------------------

bool CDialogEventHandler::OnFolderChanging(const CFileSpec& folder)
{
    // The folder shown first is let through untested. OnFolderChange clears the flag, and from
    // then on the option holds the user to the allowed area.
    if (!IsOptionSet(kUserAccountsOption) || m_firstNavigation)
        return true;
    if (!IsInAllowedArea(folder)) {
        CLogMessage().Warning(CStr(kOutsideDataArea));
        return false;
    }
    return true;
}

void CDialogEventHandler::OnFolderChange(CShellFileDialog& dialog)
{
    m_selector.SetInLibrary(false);
    const SFileSelectType& type = m_selector.GetKindRecord();
    // Has to come before FocusFirstControl, which looks at whether the name box is hidden.
    if (type.kind == SFileSelectType::kFolderKind)
        HideFileNameBox(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    // What follows happens once per handler; later folder changes leave the focus and the user's
    // column order alone.
    if (!m_firstNavigation)
        return;
    m_firstNavigation = false;
    FocusFirstControl(dialog);
    if (QHeaderView* header = dialog.DetailsHeader()) {
        std::vector<SColumnKey> columns = NFileDialogColumns::LoadColumns();
        if (columns.empty())
            columns = NFileDialogColumns::DefaultColumns(type.kind, type.withStatusFilter != 0);
        NFileDialogColumns::ApplyColumns(*header, columns);
    }
}

void CDialogEventHandler::FocusFirstControl(CShellFileDialog& dialog)
{
    // A dialog with a name box waits for a name: what the user types at once replaces the
    // proposed one, as in any desktop file dialog. With the focus on the accept button the
    // typed name was lost and its space pressed the button: a save went under the proposed
    // name, an open made a new sample of the proposed name, and the rest of the name
    // reached the window below once the dialog had closed.
    QLineEdit* nameBox = dialog.NameBox();
    // isHidden() tells whether the box itself was hidden; isVisible() would also be false while
    // the dialog is not yet on screen.
    if (nameBox && !nameBox->isHidden()) {
        dialog.SelectProposedName();
        return;
    }
    if (QAbstractButton* accept = dialog.AcceptButton())
        accept->setFocus();
}

void CDialogEventHandler::OnTypeChange(CShellFileDialog& dialog, int typeIndex)
{
    const SFileSelectType& type = m_selector.GetKindRecord();
    // The kind-10 selection offers no types of its own.
    const CStr pattern = type.kind == 10 ? CStr() : m_selector.GetFilterList().GetPattern(typeIndex - 1);
    CFileSpec spec;
    // A type may list several patterns, and the first one gives the extension: "*.SMP;*.MET" has
    // its separator at 5 and yields "*.SMP".
    const int separator = pattern.Find(u';');
    spec.SetFileName(separator >= 0 ? pattern.Left(separator) : pattern);
    // ".*" is no extension a new file could take, so .SMP replaces it, in the current pattern as
    // well.
    if (spec.GetExtension() == L".*")
        spec.SetExtension(CStr(u".SMP"));
    // CompleteExtension works from this pattern; an empty one, as for kind 10, switches the
    // completion off.
    m_selector.GetFilterList().currentPattern = spec.GetExtension().IsEmpty() ? CStr() : CStr(u"*") + spec.GetExtension();
    dialog.setDefaultSuffix(ToQString(spec.GetExtensionNoDot()));
    m_selector.FollowFileType(spec);
}
