/*
 * Fills two drop-down lists from the shared adsorptive file list. The mnemonic list collects its
 * texts in a sorted set first and then adds one item per element, so duplicates across files
 * vanish before the control sees them. The local list gives its file items indexes into a table of
 * paths; a selection goes through that table to open the file, copy its record into the document's
 * data and fill the list again. The local combo also pushes a snapshot of the data at
 * construction, which Revert restores and the destructor drops.
 */
#include "isotherm/gui/AdsorptiveCombos.h"

#include <QWidget>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/manager/FileManager.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/ComboFolders.h"
#include "storage/gui/combos/SharedAdsorptiveList.h"

namespace {

const CStr kAdsorptivePattern(u"*.ADP");
// The code mode a loaded adsorptive file is held in.
constexpr int kAdsorptiveFileMode = 9;

const CStr& EntryText(const SAdsorptiveFileEntry& entry)
{
    return entry.description.IsEmpty() ? entry.file.GetFileName() : entry.description;
}

}  // namespace

CGasMnemonicComboBox::CGasMnemonicComboBox(int controlId, const CStr& current)
    : CComboAddBrowseCtrl(controlId, &GetSharedAdsorptiveText(), GetAdsorptiveCategoryRecord(), kAdsorptivePattern)
{
    InsertFileMnemonics();
    AddSetItems(current);
}

CGasMnemonicComboBox::CGasMnemonicComboBox(int controlId, const std::vector<CStr>& further, const CStr& current)
    : CComboAddBrowseCtrl(controlId, &GetSharedAdsorptiveText(), GetAdsorptiveCategoryRecord(), kAdsorptivePattern)
{
    InsertFileMnemonics();
    // The set must be complete before AddSetItems runs, since that call makes one item per
    // element. A further mnemonic that a file already gave is dropped by the insert.
    m_mnemonics.insert(further.begin(), further.end());
    AddSetItems(current);
}

CGasMnemonicComboBox::CGasMnemonicComboBox(int controlId, const MnemonicSet& mnemonics, const CStr& current)
    : CComboAddBrowseCtrl(controlId, &GetSharedAdsorptiveText(), GetAdsorptiveCategoryRecord(), kAdsorptivePattern),
      m_mnemonics(mnemonics)
{
    AddSetItems(current);
}

CGasMnemonicComboBox::~CGasMnemonicComboBox() = default;

int CGasMnemonicComboBox::AddItemData(const CStr& text, std::uint32_t data, bool select)
{
    if (!m_mnemonics.insert(text).second)
        return -1;
    return CComboAddBrowseCtrl::AddItemData(text, data, select);
}

void CGasMnemonicComboBox::InsertFileMnemonics()
{
    for (const SAdsorptiveFileEntry& entry : GetSharedAdsorptiveList()) {
        if (!entry.mnemonic.IsEmpty() && PassesFilters(entry.file))
            m_mnemonics.insert(entry.mnemonic);
    }
}

void CGasMnemonicComboBox::AddSetItems(const CStr& current)
{
    // Past the set: its elements are in it already.
    for (const CStr& mnemonic : m_mnemonics)
        CComboAddBrowseCtrl::AddItemData(mnemonic, kNoFile, mnemonic.CompareNoCase(current) == 0);
}

CLocalAdsorptiveCombo::CLocalAdsorptiveCombo(int controlId, CAdsorptiveDataSubset* adsorptive)
    : CComboAddBrowseCtrl(controlId, &GetSharedAdsorptiveText(), GetAdsorptiveCategoryRecord(), kAdsorptivePattern),
      m_adsorptive(adsorptive)
{
    // The result is kept because the destructor may pop only a snapshot that this combo pushed.
    if (m_adsorptive)
        m_snapshotTaken = m_adsorptive->PushSnapshot() != 0;
}

CLocalAdsorptiveCombo::~CLocalAdsorptiveCombo()
{
    if (m_adsorptive && m_snapshotTaken)
        m_adsorptive->PopSnapshot();
}

bool CLocalAdsorptiveCombo::Revert()
{
    if (!m_adsorptive)
        return false;
    if (!m_adsorptive->HasSnapshot())
        return false;
    return m_adsorptive->RestoreSnapshot() != 0;
}

void CLocalAdsorptiveCombo::Rebuild()
{
    ResetContent();
    // The bound text is set before the first AddItemData, which reads it back as the label of the
    // adsorptive the data holds.
    if (m_boundText)
        *m_boundText = m_adsorptive ? m_adsorptive->GetAdsorptiveName() : CStr();
    m_paths.clear();
    AddItemData(GetBoundText(), kNoFile, true);
    // The empty path pairs with the first item, which names no file, so the paths of the files
    // follow after it.
    AddPath(CStr());
    for (const SAdsorptiveFileEntry& entry : GetSharedAdsorptiveList()) {
        if (PassesFilters(entry.file))
            AddItemData(EntryText(entry), AddPath(entry.file.GetFullPath()), false);
    }
    CComboAddBrowseCtrl::UpdateList();
}

bool CLocalAdsorptiveCombo::Attach(IFieldOwner* owner)
{
    const bool attached = CComboAddBrowseCtrl::Attach(owner);
    Rebuild();
    return attached;
}

void CLocalAdsorptiveCombo::StoreText()
{
    if (m_adsorptive)
        m_adsorptive->SetAdsorptiveName(GetControlText());
}

void CLocalAdsorptiveCombo::Refresh()
{
    if (FoldersChanged())
        Rebuild();
}

void CLocalAdsorptiveCombo::Load()
{
    QWidget* window = GetWindow();
    // Updates are off while the list is emptied and refilled, so the user sees one repaint instead
    // of each step.
    if (window)
        window->setUpdatesEnabled(false);
    Rebuild();
    if (window) {
        SelectString(m_adsorptive ? m_adsorptive->GetAdsorptiveName() : CStr());
        CComboAddBrowseCtrl::Load();
        window->setUpdatesEnabled(true);
        window->update();
    }
}

bool CLocalAdsorptiveCombo::OnSelChange()
{
    // A cancelled browse ends here, before the adsorptive data is touched.
    if (OnBrowse(FileAttrId::Description) == kBrowseCancelled)
        return false;
    const int index = SelectedFileIndex();
    if (index < 0 || !m_adsorptive)
        return false;
    CFileManager* manager = FileManager();
    std::unique_ptr<CAdsorptiveDataSubset> file;
    if (manager) {
        // The file's own record is wanted, never a library adsorptive in its place.
        const CAdsorptiveLibraryGuard noLookup;
        file = OpenAdsorptiveFile(manager, CFileSpec(m_paths[index]), kAdsorptiveFileMode);
    }
    if (!file || !file->IsOpen() || !file->HasReadRecord()) {
        // Nothing was loaded: the list goes back to the adsorptive the data holds.
        Rebuild();
        return false;
    }
    m_adsorptive->CopyData(*file);
    file.reset();
    // Clearing comes after CopyData, so that a table the copy brings in does not survive it.
    if (m_clearCompressibility)
        m_adsorptive->ClearGasTable();
    Rebuild();
    return true;
}
