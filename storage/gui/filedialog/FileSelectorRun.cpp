// Running a file selection in the file dialog: setting the dialog up from the selector
// and collecting what the user chose.
#include <QDir>
#include <algorithm>
#include <QLineEdit>
#include <QUrl>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "platform/ProgramFolder.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/gui/filedialog/FileDialogModel.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/gui/selector/SelectorLibraries.h"
#include "storage/files/FileTypeData.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kSaveButton = 2422;
constexpr std::int32_t kConvertKind = 10;

// Kind 2 and the kinds from 15 up save; kind 14 still opens.
bool IsSaveKind(std::int32_t kind)
{
    return kind == 2 || kind > 14;
}

// Drops an empty location, one already listed and one that is not on disk, so callers can pass
// whatever they have. The first call for a folder decides its position in the sidebar.
void AddPlace(QList<QUrl>& places, const CStr& location)
{
    if (location.IsEmpty())
        return;
    const QUrl url = QUrl::fromLocalFile(ToQString(location));
    if (!places.contains(url) && QDir(ToQString(location)).exists())
        places << url;
}

// Without a file subsystem the location is empty, which AddPlace drops.
CStr CategoryFolder(std::int32_t category)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    return subsystem ? subsystem->GetSelectorInfo(category).GetLocationSpec().GetLocation() : CStr();
}

// With shell libraries: the folders of each library (of the chosen kinds, when the selection
// names any), the program folder, then the data root (restricted accounts) or the home and
// root folders.
void AddLibraryPlaces(QFileDialog& dialog, const std::vector<std::int32_t>& kinds)
{
    QList<QUrl> places;
    for (std::int32_t category = 0; category < NoLibraryCategory; ++category) {
        if (!NLibraries::IsLibraryCategory(category))
            continue;
        // An empty list of kinds means every library, not none.
        if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), category) == kinds.end())
            continue;
        // One library can span several folders, and each gets its own place.
        for (const CFileSpec& folder : FoldersOfLocation(NLibraries::GetLibrarySelectorInfo(category).GetLocationSpec()))
            AddPlace(places, folder.GetLocation());
    }
    AddPlace(places, CStr::FromUtf8(platform::ProgramFolder().string()));
    // With user accounts on, the sidebar offers the restricted data root in place of the home and
    // root folders.
    if (IsOptionSet(kUserAccountsOption)) {
        AddPlace(places, GetRestrictedDataRoot());
    } else {
        AddPlace(places, FromQString(QDir::homePath()));
        AddPlace(places, FromQString(QDir::rootPath()));
    }
    dialog.setSidebarUrls(places);
}

// Without libraries: the sample folder first, then the parameter and start folders.
void AddFolderPlaces(QFileDialog& dialog)
{
    QList<QUrl> places;
    AddPlace(places, CategoryFolder(DirectoryCategory::Sample));
    AddPlace(places, CStr::FromUtf8(platform::ProgramFolder().string()));
    AddPlace(places, CategoryFolder(DirectoryCategory::Param));
    AddPlace(places, CategoryFolder(DirectoryCategory::Start));
    dialog.setSidebarUrls(places);
}

// Where the dialog opens: the directory text, or for a library its first folder.
QString StartFolder(const CStr& directoryText)
{
    // A directory text that yields no folders is handed to the dialog as it stands.
    const std::vector<CFileSpec> folders = FoldersOfLocation(CFileSpec(directoryText));
    return ToQString(folders.empty() ? directoryText : folders.front().GetLocation());
}

}  // namespace

// Sets the dialog up from the selection type, runs it and appends the chosen paths to m_selection.
// Choosing several files to open fills firstPath and m_selection but leaves result alone; the
// single choice sets result too, unless the name holds a backslash.
int CFileSelector::RunShellDialog(CFileSpec& result, CStr& firstPath, const CStr& title)
{
    const SFileSelectType& type = Type();
    const bool save = IsSaveKind(type.kind);
    CShellFileDialog dialog(*this, GetParentWindow(), save);
    // Saving takes the program's own button text and ignores the type's; an empty text leaves Qt's
    // label in place.
    const CStr acceptText = save ? CStr(kSaveButton) : type.buttonText;
    if (!acceptText.IsEmpty())
        dialog.setLabelText(QFileDialog::Accept, ToQString(acceptText));
    SetDefaultExtension(dialog);
    dialog.setWindowTitle(ToQString(title));
    if (!save)
        InstallItemFilter(dialog);
    if (OffersLibraryPlaces())
        AddLibraryPlaces(dialog, m_libraryKinds);
    else
        AddFolderPlaces(dialog);

    // The folder kind is tested first, so it overrides the save and multiple choice settings, just
    // as it does when the answer is collected below.
    if (type.kind == SFileSelectType::kFolderKind) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else if (save) {
        dialog.setFileMode(QFileDialog::AnyFile);
    } else if (type.multiSelect) {
        // Qt's ExistingFiles mode refuses names that do not exist, so a type that allows new files
        // among several needs the dialog's own mode.
        if (type.mustExist)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else
            dialog.AllowSeveralOrNewFiles();
        if (m_emptySelectsAll)
            dialog.ChooseAllListedFiles();
    } else {
        dialog.setFileMode(type.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    // Kind 10 and the kinds from 11 through the folder kind get no type list from here; kind 9,
    // for example, does.
    if (type.kind != kConvertKind && (type.kind < 11 || type.kind > SFileSelectType::kFolderKind))
        dialog.SetTypes(GetFilterList().filters, GetFilterList().GetCurrentIndex());
    // The folder is set before a name is proposed, because a bare file name is taken relative to
    // the dialog's current folder.
    dialog.setDirectory(StartFolder(m_directoryText));
    m_inLibrary = IsWindowsLibrary(CFileSpec(m_directoryText)) ? 1 : 0;
    // A name with a wildcard is a pattern, not a file: "run1.abc" is proposed, "*.abc" or
    // "run?.abc" is not.
    if (type.kind != SFileSelectType::kFolderKind && !m_fileNameText.IsEmpty() && m_fileNameText.Find(u'*') < 0 &&
        m_fileNameText.Find(u'?') < 0)
        dialog.selectFile(ToQString(m_fileNameText));

    // Cancelling leaves result, firstPath and m_selection as they were, though m_inLibrary has
    // already been set.
    if (dialog.exec() != QDialog::Accepted)
        return kCancelled;
    const QStringList files = dialog.AcceptedFiles();
    const CStr currentExtension = CFileSpec(GetFilterList().currentPattern).GetExtension();
    // Gives a name without an extension that of the current pattern: with "*.abc", "run1" becomes
    // "run1.abc" and "run1.xyz" stays. The pattern "*.*" has the extension ".*", which must not be
    // appended to a name.
    const auto complete = [&currentExtension](CFileSpec& spec) {
        if (spec.GetExtension().IsEmpty() && currentExtension != L".*")
            spec.SetExtension(currentExtension);
    };
    if (type.multiSelect && !save && type.kind != SFileSelectType::kFolderKind) {
        for (const QString& path : files) {
            // A file specification would read the backslash as a path into another folder, so such
            // a name is kept as plain text and gets no extension.
            if (NameHoldsBackslash(path)) {
                m_selection.push_back(FromQString(path));
                continue;
            }
            CFileSpec spec(FromQString(path));
            complete(spec);
            // A path that the specification turns into nothing is left out, so m_selection can
            // hold fewer entries than the dialog returned.
            if (!spec.GetFullPath().IsEmpty())
                m_selection.push_back(spec.GetFullPath());
        }
        // Taken from m_selection and not from the dialog's list, so it carries the completed
        // extension.
        if (!m_selection.empty())
            firstPath = m_selection.front();
        return kAccepted;
    }
    // Here firstPath keeps the path as the dialog returned it; an extension added below goes to
    // result and m_selection only.
    if (!files.isEmpty())
        firstPath = FromQString(files.front());
    if (type.kind == SFileSelectType::kFolderKind) {
        // The chosen path is set as a directory, so its last part is not taken for a file name and
        // no extension is added to it.
        result.Clear();
        result.SetDirectory(firstPath);
    } else if (!files.isEmpty() && NameHoldsBackslash(files.front())) {
        // No specification can hold this name, so result stays unchanged and the caller has the
        // file through firstPath and m_selection.
        m_selection.push_back(firstPath);
        return kAccepted;
    } else {
        result = CFileSpec(firstPath);
        complete(result);
    }
    m_selection.push_back(result.GetFullPath());
    return kAccepted;
}

// The proposal "run1.abc" gives the suffix "abc"; without an extension there, the type's pattern
// decides. A pattern such as "*.*" gives "*", which stands for any extension and so sets no
// suffix.
void CFileSelector::SetDefaultExtension(QFileDialog& dialog) const
{
    // A typed name without an extension takes the proposal's, else the kind's.
    CStr extension = m_initialSpec.GetExtensionNoDot();
    if (extension.IsEmpty())
        extension = CFileSpec(Type().filePattern).GetExtensionNoDot();
    if (extension != L"*")
        dialog.setDefaultSuffix(ToQString(extension));
}

void CFileSelector::InstallItemFilter(CShellFileDialog& dialog) const
{
    // Kinds 3 to 9 and from 11 up show only the files the selection offers.
    const std::int32_t kind = Type().kind;
    // Kinds below 3 and kind 10 switch the filter off explicitly, whatever the model was set to
    // before.
    dialog.Model()->SetItemFilter(kind >= 3 && kind != kConvertKind);
}

// The plain variant: Qt's own dialog with the type's single pattern, without the program's
// columns, item filter or sidebar places. It reports through the same outputs and return values as
// RunShellDialog.
int CFileSelector::RunClassicDialog(CFileSpec& result, CStr& firstPath, const CStr& title)
{
    const SFileSelectType& type = Type();
    // Qt shows the text before the parentheses and filters by what is inside them, so the pattern
    // is given twice, as in "*.abc (*.abc)".
    QFileDialog dialog(GetParentWindow(), ToQString(title), ToQString(m_directoryText),
                       ToQString(type.filePattern + L" (" + type.filePattern + L")"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool save = type.kind == 2 || type.kind > 14;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !type.allowOverwrite);
    // When neither flag is set, Qt's default mode stays, which also accepts the name of a file
    // that does not exist yet.
    if (type.multiSelect)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (type.mustExist)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (!type.buttonText.IsEmpty())
        dialog.setLabelText(QFileDialog::Accept, ToQString(type.buttonText));
    if (!m_fileNameText.IsEmpty() && m_fileNameText.Find(u'*') < 0)
        dialog.selectFile(ToQString(m_fileNameText));
    if (dialog.exec() != QDialog::Accepted)
        return kCancelled;
    const CStr extension = CFileSpec(GetFilterList().currentPattern).GetExtension();
    for (const QString& path : dialog.selectedFiles()) {
        firstPath = FromQString(path);
        result = CFileSpec(firstPath);
        // The same completion as in RunShellDialog, again leaving a name alone when the pattern's
        // extension is ".*".
        if (result.GetExtension().IsEmpty() && extension != L".*")
            result.SetExtension(extension);
        m_selection.push_back(result.GetFullPath());
        // A single choice ends after the first path, so m_selection gains one entry.
        if (!type.multiSelect)
            break;
    }
    return kAccepted;
}
