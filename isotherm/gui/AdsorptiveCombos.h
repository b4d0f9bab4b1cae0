#pragma once
// The adsorptive combos, both over the adsorptive property files of the adsorptive
// category (the shared adsorptive list) and bound to the one shared adsorptive text:
//
// CGasMnemonicComboBox lists the distinct adsorptive mnemonics of those files, sorted,
// with the current one selected. Its list is made once, at construction.
//
// CLocalAdsorptiveCombo edits a document's adsorptive data: its first item is the
// adsorptive the data holds, then every adsorptive file, then the browse entry.
// Choosing a file copies that file's adsorptive record into the data (a file whose
// record cannot be read loads nothing); Revert goes back to the data as it was when the
// combo was made.

#include <cstdint>
#include <set>
#include <vector>

#include "storage/gui/combos/ComboAddBrowseCtrl.h"

class CAdsorptiveDataSubset;

class CGasMnemonicComboBox : public CComboAddBrowseCtrl {
public:
    using MnemonicSet = std::set<CStr>;

    // The mnemonics of the adsorptive files.
    CGasMnemonicComboBox(int controlId, const CStr& current);
    // Those and the further ones.
    CGasMnemonicComboBox(int controlId, const std::vector<CStr>& further, const CStr& current);
    // Exactly another combo's set; no file is read.
    CGasMnemonicComboBox(int controlId, const MnemonicSet& mnemonics, const CStr& current);
    ~CGasMnemonicComboBox() override;

    const MnemonicSet& GetMnemonicSet() const { return m_mnemonics; }
    // A text already in the set adds nothing (-1); any other joins the set and the list.
    int AddItemData(const CStr& text, std::uint32_t data, bool select = false) override;

private:
    void InsertFileMnemonics();
    // One item per element, the current mnemonic (case ignored) selected.
    void AddSetItems(const CStr& current);

    MnemonicSet m_mnemonics;
};

class CLocalAdsorptiveCombo : public CComboAddBrowseCtrl {
public:
    // Takes an undo snapshot of the adsorptive (not owned).
    CLocalAdsorptiveCombo(int controlId, CAdsorptiveDataSubset* adsorptive);
    // Drops that snapshot.
    ~CLocalAdsorptiveCombo() override;

    // Restores the adsorptive from the snapshot; false when there is none.
    bool Revert();
    // Refills the list from the adsorptive's name and the adsorptive files.
    void Rebuild();
    // Clear the gas table of every file loaded from now on.
    void SetClearCompressibilityOnLoad(bool clear) { m_clearCompressibility = clear ? 1 : 0; }

    bool Attach(IFieldOwner* owner) override;
    // The control's text becomes the adsorptive's name.
    void StoreText() override;
    // Rebuilds when a folder changed.
    void Refresh() override;
    void Load() override;
    // Loads the chosen file into the adsorptive; false when no file was loaded.
    bool OnSelChange() override;

private:
    CAdsorptiveDataSubset* m_adsorptive;
    std::uint8_t m_clearCompressibility = 0;
    bool m_snapshotTaken = false;
};
