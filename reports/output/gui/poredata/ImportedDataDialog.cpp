#include "reports/output/gui/poredata/ImportedDataDialog.h"

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "isotherm/numeric/NumberTableLines.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/poredata/PoreDataText.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace {

constexpr std::int32_t kSingleFileKind = 1;
constexpr unsigned int kChooserTitle = 1613;

CImportedDataDialog::FileChooser& DefaultChooser()
{
    static CImportedDataDialog::FileChooser chooser;
    return chooser;
}

CImportedDataDialog*& Running()
{
    static CImportedDataDialog* running = nullptr;
    return running;
}

}  // namespace

void CImportedDataDialog::SetDefaultFileChooser(FileChooser chooser)
{
    DefaultChooser() = std::move(chooser);
}

CImportedDataDialog* CImportedDataDialog::GetRunning()
{
    return Running();
}

bool ChooseImportFile(CStr& path)
{
    SFileSelectType type;
    GetFileSelectType(type, kSingleFileKind);
    type.LoadTitle(kChooserTitle);
    type.SetSecondFilter(CStr(u"*.TXT"));
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    CFileSelectorInfo* info = nullptr;
    if (CFileSubsystem* files = GetFileSubsystem())
        info = &files->GetSelectorInfo(DirectoryCategory::Sample);
    CFileSelector selector(type, CStr(u"*.TXT"), info);
    if (!selector.OnOK() || selector.GetSelection().empty())
        return false;
    path = selector.GetSelection().front();
    return true;
}

CImportedDataDialog::CImportedDataDialog(QWidget* parent, CImportedPoreDataSetList& list)
    : CVXFormDialog(parent, kTemplate), m_list(list)
{
    m_chooser = DefaultChooser() ? DefaultChooser() : FileChooser(&ChooseImportFile);
    m_listField = AddField(std::make_unique<CVXListBoxField>(kListId));
    if (m_listField)
        m_listField->AddSelChangeHandler(this, &CImportedDataDialog::OnSelectionChanged, kListId, kListId);
    m_importButton = AddField(std::make_unique<CVXButtonField>(kImportId));
    if (m_importButton)
        m_importButton->AddClickHandler(this, &CImportedDataDialog::OnImportFile, kImportId, kImportId);
    m_deleteButton = AddField(std::make_unique<CVXButtonField>(kDeleteId));
    if (m_deleteButton)
        m_deleteButton->AddClickHandler(this, &CImportedDataDialog::OnDeleteSelected, kDeleteId, kDeleteId);
}

CImportedDataDialog::~CImportedDataDialog()
{
    if (Running() == this)
        Running() = nullptr;
}

bool CImportedDataDialog::OnInitDialog()
{
    const bool focus = CVXFormDialog::OnInitDialog();
    Running() = this;
    RefreshList();
    return focus;
}

void CImportedDataDialog::OnDestroyHook()
{
    if (Running() == this)
        Running() = nullptr;
    CVXFormDialog::OnDestroyHook();
}

void CImportedDataDialog::RefreshList()
{
    if (!m_listField)
        return;
    m_listField->ResetContent();
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_listField->AddItemData(m_list.GetAt(i).name, static_cast<std::uint32_t>(i));
    if (m_list.GetCount() > 0)
        m_listField->SetCurSel(0);
    if (m_importButton)
        m_importButton->Enable(m_list.GetCount() < static_cast<int>(CImportedPoreDataSetList::kMaxDataSets));
    EnableDelete();
}

void CImportedDataDialog::EnableDelete()
{
    if (m_deleteButton && m_listField)
        m_deleteButton->Enable(!m_listField->GetSelectedItems().empty());
}

int CImportedDataDialog::OnSelectionChanged(zEvent*)
{
    EnableDelete();
    return 0;
}

int CImportedDataDialog::OnImportFile(zEvent*)
{
    CStr path;
    if (!m_chooser || !m_chooser(path))
        return 1;
    m_lastMessage = CStr();
    errno = 0;
    std::string text;
    // A file that cannot be opened imports nothing, and the user hears why.
    if (!ReadTableFile(std::filesystem::path(path.ToUtf8()), text)) {
        CLogMessage().FileError(errno != 0 ? errno : ENOENT, CFileSpec(path));
        return 1;
    }
    std::istringstream file(std::move(text));
    ParsePoreDataText(file, m_list, m_lastMessage, path);
    if (!m_lastMessage.IsEmpty())
        CLogMessage().Warning(m_lastMessage);
    RefreshList();
    return 1;
}

int CImportedDataDialog::OnDeleteSelected(zEvent*)
{
    if (!m_listField)
        return 1;
    std::vector<int> chosen;
    for (int item : m_listField->GetSelectedItems())
        chosen.push_back(static_cast<int>(m_listField->GetItemData(item)));
    m_list.RemoveAt(chosen);
    RefreshList();
    return 1;
}
