#pragma once
// CFileSelectComboField: the browse combo filled with the documents of one file type
// in its directory category (every folder of the category's library when it has one),
// optionally only those of one identity or passing attribute filters. The list is
// rebuilt on load and, through UpdateList, only when a folder changed. A selection
// commits only when it names a file.
//
// CMethodCombo: the combo of method files, whose first file entry is the default method.
// The method the document names is listed once, as its file's entry.

#include <cstdint>

#include "storage/gui/combos/ComboAddBrowseCtrl.h"

class CFileSelectComboField : public CComboAddBrowseCtrl {
public:
    CFileSelectComboField(int controlId, CFileSelectorInfo& category, CStr* boundText, const CStr& pattern,
                          bool showCurrentValue, const CStr& requiredText);
    ~CFileSelectComboField() override;

    // Rebuilds always.
    void Refresh() override;
    // The selected file, without text fallback.
    using CComboAddBrowseCtrl::GetSelectedFile;
    bool GetSelectedFile(CFileSpec& spec) override;
    // Rebuilds when a folder changed.
    void UpdateList() override;
    // Appends the category's files of the combo's type.
    virtual void FillFiles();
    // A last word on each file; true here.
    virtual bool AcceptFile(const CFileSpec& spec);

    // Empties and refills the list: the empty entry, the current value, the files, the
    // browse entry. Without force only when a folder changed.
    void Rebuild(bool force);
    // bound text := text, then a forced rebuild.
    void SetValue(const CStr& text);
    void SetShowBrowse(bool show);
    // An item without a file at the top of the list.
    void SetEmptyEntry(bool on, const CStr& text = CStr());
    void AddAttributeFilter(std::uint16_t attributeId, const CStr& value, bool mustEqual);
    // The value as decimal text, which must equal.
    void AddAttributeFilter(std::uint16_t attributeId, int value);

    // Loading rebuilds the list.
    void Load() override;
    // Runs a pending browse; true only when a file is selected.
    bool OnSelChange() override;

protected:
    // The folder (or library) the combo's type is listed from.
    CStr GetListFolder() const;

    std::int32_t m_showCurrentValue;
    CStr m_requiredText;
    std::uint8_t m_emptyEntry = 0;
    CStr m_emptyText;
};

class CMethodCombo : public CFileSelectComboField {
public:
    // The default method is the subset registered with the file subsystem under that id.
    CMethodCombo(int controlId, CStr* boundText, std::uint16_t defaultMethodId, const CStr& requiredText);
    ~CMethodCombo() override;

    // The default method first, then the method files.
    void FillFiles() override;
    // A file listed under the current value's text takes that item's place rather than
    // being listed a second time.
    int AddItemData(const CStr& text, std::uint32_t data, bool select = false) override;

private:
    std::uint16_t m_defaultMethodId;
};
