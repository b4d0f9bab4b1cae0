#pragma once
// CAdsorptiveComboBox: the choice of the adsorptive whose saturation-pressure table serves
// for Po calculated from Psat. It lists the adsorptive property files of the adsorptive
// library by description, in folder order, with the edited block's adsorptive selected;
// when the library has no file of that description, a default item (data -1) with the
// block's own description comes first and is selected. The list is made once.
//
// The chosen file is opened as an adsorptive section that the box keeps until another
// file is chosen; a file that does not open gives none, as does the default item, and
// the block then keeps what it holds.

#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "ui/fields/lists/VXComboBoxField.h"

class CGasAdsAdsorptiveData;

class CAdsorptiveComboBox : public CVXComboBoxField {
public:
    static constexpr int kDefaultItem = -1;

    CAdsorptiveComboBox(int controlId, const CStr& currentDescription);
    ~CAdsorptiveComboBox() override;

    // The section of the chosen library file (owned by the box), or null for the default
    // item, no selection or a file that does not open.
    CGasAdsAdsorptiveData* GetSelectedAdsorptive();
    // The data word of the item: its file's index, or kDefaultItem.
    int GetItemIndexData(int index) const;

private:
    struct SEntry {
        CFileSpec file;
        CStr description;
    };
    std::vector<SEntry> m_entries;
    std::unique_ptr<CGasAdsAdsorptiveData> m_opened;
    int m_openedEntry = -1;
    int m_rememberedSelection = -1;
};
