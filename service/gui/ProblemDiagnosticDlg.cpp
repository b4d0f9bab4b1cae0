/*
 * Collects the user's problem description and a list of extra files, and packs them with the
 * unit's own files into one archive. Texts go from the data into the edits at the start and come
 * back through TakeFields, on OK and before a package is made. m_files is the true list; the
 * widget is rebuilt from it after each change, with an empty row at the end, so row numbers equal
 * file indices. Signals are blocked during the rebuild, so each change then sets the row and calls
 * UpdateButtons itself. OnCreatePackage asks for the archive's name and CreatePackageAt does the
 * work.
 */
#include "service/gui/ProblemDiagnosticDlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <ctime>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/startup/InstrumentComBase.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/diagnostics/ProblemPackage.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::int32_t kSampleCategory = 1;
constexpr std::int32_t kPackageCategory = 17;
constexpr std::int32_t kAddSelectorKind = 3;
constexpr std::int32_t kPackageSelectorKind = 16;
constexpr std::int32_t kZipFileType = 34;

// The text up to its first NUL character.
CStr FromQStringToNul(const QString& text) { return CStr(reinterpret_cast<const char16_t*>(text.utf16())); }

CStr EditText(const QWidget* edit)
{
    // A null widget fails both casts, since qobject_cast passes null through, and so gives an
    // empty text.
    if (const auto* line = qobject_cast<const QLineEdit*>(edit)) return FromQStringToNul(line->text());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(edit)) {
        // The edit keeps single line feeds; the stored form has CR LF between lines, as typed.
        QString text = plain->toPlainText();
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return FromQStringToNul(text);
    }
    return CStr();
}

void SetEditText(QWidget* edit, const CStr& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setText(ToQString(text));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) plain->setPlainText(ToQString(ToLineFeeds(text)));
}

CFileSelectorInfo* SelectorInfo(std::int32_t category)
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetSelectorInfo(category) : nullptr;
}

// The unit's current log file: the serial number with the extension "log" in its folder.
CFileSpec CurrentLogFile(const CInstConfigBase& config)
{
    CFileSpec file = config.GetDirectorySpec();
    file.SetName(config.GetFileStem());
    file.SetExtension(CStr(u"log"));
    return file;
}

}  // namespace

CProblemDiagnosticDlg::CProblemDiagnosticDlg(QWidget* parent, CProblemDiagnosticData& data,
                                             CInstrumentComSystem& system, std::shared_ptr<NInstLog::CInstLogBase> log)
    : CVXFormDialog(parent, kTemplateId), m_data(data), m_system(system), m_log(std::move(log))
{
}

bool CProblemDiagnosticDlg::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    for (int i = 0; i < CProblemDiagnosticData::kFieldCount; ++i)
        SetEditText(GetDlgItem(kFieldEdits[i]), m_data.GetUserFields()[static_cast<std::size_t>(i)]);
    SetEditText(GetDlgItem(kFreeText), m_freeText);
    FillFileList();
    if (QListWidget* list = List())
        QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int) { UpdateButtons(); });
    const std::pair<int, void (CProblemDiagnosticDlg::*)()> buttons[] = {
        {kAddFiles, &CProblemDiagnosticDlg::OnAddFiles},
        {kRemoveFile, &CProblemDiagnosticDlg::OnRemoveFile},
        {kRemoveAllFiles, &CProblemDiagnosticDlg::OnRemoveAllFiles},
        {kCreatePackage, &CProblemDiagnosticDlg::OnCreatePackage},
    };
    // Buttons that are not in the form are passed over. The lambda keeps its own copy of the
    // handler, since the array ends with this method.
    for (const auto& [id, handler] : buttons)
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(id)))
            QObject::connect(button, &QPushButton::clicked, button, [this, handler = handler] { (this->*handler)(); });
    // No row change may have been reported yet, so the starting state of the buttons is set by
    // hand.
    UpdateButtons();
    return result;
}

void CProblemDiagnosticDlg::OnOK()
{
    // The edits are read before the base ends the dialog.
    TakeFields();
    CVXFormDialog::OnOK();
}

void CProblemDiagnosticDlg::TakeFields()
{
    // An edit that is not there leaves its stored text alone, where EditText would return an empty
    // one.
    for (int i = 0; i < CProblemDiagnosticData::kFieldCount; ++i)
        if (const QWidget* edit = GetDlgItem(kFieldEdits[i]))
            m_data.GetUserFields()[static_cast<std::size_t>(i)] = EditText(edit);
    if (const QWidget* edit = GetDlgItem(kFreeText)) m_freeText = EditText(edit);
    // The problem and the note go out, and the problem is kept, with single line feeds.
    m_data.GetUserFields()[1] = ToLineFeeds(m_data.GetUserFields()[1]);
    m_freeText = ToLineFeeds(m_freeText);
}

QListWidget* CProblemDiagnosticDlg::List() const { return qobject_cast<QListWidget*>(GetDlgItem(kFileList)); }

int CProblemDiagnosticDlg::SelectedRow() const
{
    const QListWidget* list = List();
    return list ? list->currentRow() : -1;
}

void CProblemDiagnosticDlg::FillFileList()
{
    QListWidget* list = List();
    if (!list) return;
    // clear() can change the current row, which would run UpdateButtons in the middle of the
    // rebuild.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const CStr& file : m_files) list->addItem(ToQString(file));
    // The empty row stands past the last file, so selecting it lets new files go in at the end.
    list->addItem(QString());
}

void CProblemDiagnosticDlg::UpdateButtons()
{
    const int row = SelectedRow();
    // With 3 files the rows are 0 to 3 and row 3 is the empty one, where both Remove buttons are
    // off.
    const bool onFile = row >= 0 && row < static_cast<int>(m_files.size());
    for (int id : {kRemoveFile, kRemoveAllFiles})
        if (QWidget* button = GetDlgItem(id)) button->setEnabled(onFile);
}

void CProblemDiagnosticDlg::InsertFiles(const std::vector<CStr>& chosen)
{
    const int row = SelectedRow();
    // No selection (-1) appends, and so does the empty row.
    const std::size_t position =
        row < 0 ? m_files.size() : std::min(static_cast<std::size_t>(row), m_files.size());
    // Every file goes in at the same position, so later ones end up before earlier ones: with A, B
    // in the list, row 1 selected and X, Y chosen, the result is A, Y, X, B.
    for (const CStr& file : chosen) m_files.insert(m_files.begin() + static_cast<std::ptrdiff_t>(position), file);
    FillFileList();
    // The row that was selected stays selected.
    if (QListWidget* list = List()) list->setCurrentRow(static_cast<int>(position + chosen.size()));
    UpdateButtons();
}

void CProblemDiagnosticDlg::OnAddFiles()
{
    CFileSpec proposal;
    if (CFileSelectorInfo* info = SelectorInfo(kSampleCategory)) proposal = info->GetLocationSpec();
    proposal.SetFileName(CStr(u"*.SMP"));
    SFileSelectType type;
    GetFileSelectType(type, kAddSelectorKind);
    type.LoadTitle(kAddTitleId);
    CFileSelector selector(type, proposal.GetFullPath(), SelectorInfo(kSampleCategory), 0, CStr());
    // A selector closed without OK leaves the list unchanged.
    if (!selector.OnOK()) return;
    // Kept as the selector names them: a file specification would read a backslash in a
    // name as a separator and could name a file outside the chosen folder.
    InsertFiles(selector.GetSelection());
}

void CProblemDiagnosticDlg::OnRemoveFile()
{
    const int row = SelectedRow();
    if (m_files.empty() || row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_files.erase(m_files.begin() + row);
    FillFileList();
    // The same row now holds the next file, or the empty row if the last file was removed.
    if (QListWidget* list = List()) list->setCurrentRow(row);
    UpdateButtons();
}

void CProblemDiagnosticDlg::OnRemoveAllFiles()
{
    if (m_files.empty()) return;
    m_files.clear();
    FillFileList();
    // Row 0 is now the empty row, so UpdateButtons turns both Remove buttons off.
    if (QListWidget* list = List()) list->setCurrentRow(0);
    UpdateButtons();
}

CFileSpec CProblemDiagnosticDlg::DefaultArchive() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto config = m_system.GetConfig();
    CFileSpec archive;
    if (CFileSelectorInfo* info = SelectorInfo(kPackageCategory)) archive = info->GetLocationSpec();
    // tm_year counts from 1900 and tm_mon from 0: 124, 0 and 5 give 2024, 1 and 5. Without a
    // configuration the serial number is left empty.
    const CStr name(LoadFormat(kArchiveNameId) % (config ? config->GetSerial() : CStr()) % (local.tm_year + 1900) %
                    (local.tm_mon + 1) % local.tm_mday);
    archive.SetFileName(name + CStr(u".zip"));
    return archive;
}

void CProblemDiagnosticDlg::OnCreatePackage()
{
    SFileSelectType type;
    GetFileSelectType(type, kPackageSelectorKind);
    type.LoadTitle(kPackageTitleId);
    CFileSelector selector(type, DefaultArchive().GetFullPath(), SelectorInfo(kPackageCategory), 0, CStr());
    selector.AddTypeFilter(kZipFileType);
    // The selection is looked at only after an OK, and an empty one counts as a cancel.
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty()) return;
    CreatePackageAt(CFileSpec(selector.GetFirstSelection()));
}

bool CProblemDiagnosticDlg::CreatePackageAt(const CFileSpec& archive)
{
    const auto config = m_system.GetConfig();
    if (!config) return false;
    // Asked before anything is changed, so a No leaves the texts and the files as they were.
    if (UserInformationFile(config->GetDirectorySpec()).Exists()) {
        CLogMessage question;
        question.AskYesNoDefaultNo(kReplaceQuestionId);
        if (!question.IsYes()) return false;
    }
    // The texts go into the data here, so they are already stored there before the dialog's own
    // OK.
    TakeFields();
    // The edit gets the problem text back in the form that is now stored and packed.
    SetEditText(GetDlgItem(kFieldEdits[1]), m_data.GetUserFields()[1]);

    SProblemPackage package;
    package.hardwareFolder = config->GetDirectorySpec();
    const auto& fields = m_data.GetUserFields();
    package.values = {fields[0], fields[1], fields[2], fields[3], fields[4], m_freeText};
    // Label i takes the text kFirstLabelId + i, so those text ids must be consecutive.
    for (std::size_t i = 0; i < package.labels.size(); ++i)
        package.labels[i] = CStr(kFirstLabelId + static_cast<unsigned>(i));
    package.files = m_files;
    package.settingsFile = GetProgramSettings().GetFileSpec();
    // Must run before WriteProblemPackage, so that what it writes is in place when the files are
    // gathered.
    m_system.WriteInstrumentInfo();
    package.infoFile = config->GetInfoFile();
    package.logFile = CurrentLogFile(*config);
    package.calibrationFile = config->GetCalibrationFile();

    std::vector<CStr> missing;
    // A failed write ends here with one warning; the missing entries are reported only for an
    // archive that was written.
    if (!WriteProblemPackage(package, archive, missing)) {
        CLogMessage().Warning(CStr(LoadFormat(kNotWrittenId) % archive.GetFullPath()));
        return false;
    }
    // Missing entries bring only a warning, one path to a line: the archive exists, so the result
    // is still true.
    if (!missing.empty()) {
        CStr list;
        for (const CStr& path : missing) list += path + CStr(u"\n");
        CLogMessage().Warning(CStr(LoadFormat(kMissingEntriesId) % list));
    }
    return true;
}

// The dialog is a window: the data's run of it lives on the window side.
bool CProblemDiagnosticData::RunDialog(CInstrumentComSystem& system, std::shared_ptr<NInstLog::CInstLogBase> log)
{
    // Owned by the main window, as every dialog of the unit's menu.
    CWnd* main = platform::GetMainWnd();
    // Without a main window the dialog has no parent. It is given this object by reference, so
    // TakeFields writes straight into it.
    CProblemDiagnosticDlg dialog(main ? main->GetWidget() : nullptr, *this, system, std::move(log));
    return dialog.RunModal();
}
