#pragma once
// CComboAddBrowseCtrl: a combo box whose items stand for data files of one kind, each
// item carrying the index of its file's full path, with a browse entry at the end.
// Choosing the browse entry runs a file selection in the combo's directory category;
// the chosen file is added to the list and selected. The combo writes the text shown
// for the chosen file into the text member it is bound to.
//
// CComboBrowseCreate decides whether the browse may name a file that does not exist
// yet, and creates it; the combo's own policy allows neither.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "ui/fields/lists/VXComboBoxField.h"

class CCoordSubset;
class CFileManager;
class CFileSelectorInfo;
class CFileSpec;

class CComboBrowseCreate {
public:
    virtual ~CComboBrowseCreate();
    virtual bool CanCreate();
    // The document made for the new file (the caller deletes it at once), or null.
    virtual std::unique_ptr<CCoordSubset> CreateNewFile(const CFileSpec& spec);
};

class CComboAddBrowseCtrl : public CVXComboBoxField {
public:
    // The item data of items without a file.
    static constexpr std::uint32_t kNoFile = 0xFFFFFFFFu;

    // "• ": put before the browse text while the browse entry has not been used.
    static const CStr& BrowsePrefix();

    CComboAddBrowseCtrl(int controlId, CStr* boundText, CFileSelectorInfo& category, const CStr& pattern);
    ~CComboAddBrowseCtrl() override;

    // The bound text becomes the control's current text.
    virtual void StoreText();
    // Rebuilds the list; nothing here.
    virtual void Refresh();
    // Runs a pending browse and answers false here.
    virtual bool GetSelectedFile(CFileSpec& spec);
    // Appends the browse entry (when shown) and remembers the selection.
    virtual void UpdateList();

    // The selected item's file: a pending browse runs first; for an item without a file
    // the text fallback looks the bound text up among the files' descriptions. The bound
    // text takes the item's text. False (the argument untouched) when no file is selected.
    bool GetSelectedFile(CFileSpec& spec, bool textFallback);
    bool AddAndSelectFile(CFileSpec& spec) { return GetSelectedFile(spec, true); }
    // index := the last path whose description (attribute 4) is the bound text; nothing
    // for an empty bound text. Returns the number of paths.
    int FindFileIndex(int& index);
    void SetBoundText(const CStr& text);
    CStr GetBoundText() const;

    enum EBrowseResult { kNoBrowse, kBrowseAccepted, kBrowseCancelled };
    // When the selected item is the browse entry: runs the file selection and adds the
    // chosen file, shown by its attribute attributeId; a cancelled selection goes back to
    // the previous item. Every call remembers the selection it leaves.
    EBrowseResult OnBrowse(std::uint16_t attributeId);
    // Whether a folder of the location changed since the last check (the location's
    // folders, its library's folders, or the location itself changed).
    bool FoldersChanged();
    // Every attribute filter passes the file; an attribute without value passes.
    bool PassesFilters(const CFileSpec& spec);

    void SetCreatePolicy(std::shared_ptr<CComboBrowseCreate> policy);
    bool IsBrowseEntry(int index) const;
    // The text in the control: the edit or the selected item; empty for a simple combo.
    CStr GetControlText() const;
    const std::vector<CStr>& GetPaths() const { return m_paths; }

    // Field operations.
    bool Attach(IFieldOwner* owner) override;
    // The item's text without the browse prefix.
    CStr GetItemText(int index) const override;
    // A commit writes the shown text (StoreText).
    bool Commit() override;

protected:
    struct SAttributeFilter {
        std::uint8_t mustEqual = 1;
        CStr value;
        std::uint16_t id = 0;
    };

    // The user's choice, the browse it may run and the handlers that reload on it are one
    // action: a No to building a folder's cache, given in the browse or on the way, holds
    // for all of it.
    void OnControlSelectionChanged() override;
    // The category's location: its directory, or its library file.
    CStr GetLocation() const;
    // Appends a path; its index.
    std::uint32_t AddPath(const CStr& path);
    void RememberSelection();
    // The path index of the selected item; -1 for no selection or an item without a file.
    int SelectedFileIndex() const;
    CFileManager* FileManager() const;

    std::vector<CStr> m_paths;
    CStr* m_boundText;
    CStr m_browseText;
    CStr m_pattern;
    CFileSelectorInfo* m_category;
    bool m_library = false;
    int m_previousSelection = -1;
    std::map<CStr, std::int64_t> m_folderTimes;
    std::shared_ptr<CComboBrowseCreate> m_createPolicy;
    bool m_showBrowse = true;
    std::vector<SAttributeFilter> m_filters;

private:
    std::vector<CStr> m_folders;  // the folders of the last check
};
