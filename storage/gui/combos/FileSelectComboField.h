#pragma once
// CFileSelectComboField: the browse combo filled with the documents of one file type
// in its directory category (every folder of the category's library when it has one),
// optionally only those of one identity or passing attribute filters. The list is
// rebuilt on load and, through UpdateList, only when a folder changed. A selection
// commits only when it names a file. Where the user said No to building a folder's
// attribute cache, the files it does not hold are offered by their names, in the list's
// one order; the one chosen gives its description from its own header.
//
// The current value is selected as its file's entry where a file shows it (the list keeps
// one order whatever is chosen), else listed first.
//
// CMethodCombo: the combo of method files, whose first file entry is the default method.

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

    // Empties and refills the list: the empty entry, the current value when no file shows it,
    // the files, the browse entry. Without force only when a folder changed.
    void Rebuild(bool force);
    // A file's entry that shows the current value is the one selected.
    int AddItemData(const CStr& text, std::uint32_t data, bool select = false) override;
    // bound text := text, then a forced rebuild.
    void SetValue(const CStr& text);
    void SetShowBrowse(bool show);
    // An item without a file at the top of the list; it is the one selected while there is
    // no value.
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
    // Whether the value is the name a file is listed by, so that the file's entry is the
    // value's own; a description another file may share is not (choosing that file must
    // still apply it).
    virtual bool ValueNamesItsFile() const { return false; }

    std::int32_t m_showCurrentValue;
    CStr m_requiredText;
    std::uint8_t m_emptyEntry = 0;
    CStr m_emptyText;
    // While the list is rebuilt: a file's entry shows the current value.
    bool m_valueListed = false;
};

class CMethodCombo : public CFileSelectComboField {
public:
    // The default method is the subset registered with the file subsystem under that id.
    CMethodCombo(int controlId, CStr* boundText, std::uint16_t defaultMethodId, const CStr& requiredText);
    ~CMethodCombo() override;

    // The default method first, then the method files.
    void FillFiles() override;

protected:
    // A method is chosen by its name.
    bool ValueNamesItsFile() const override { return true; }

private:
    std::uint16_t m_defaultMethodId;
};
