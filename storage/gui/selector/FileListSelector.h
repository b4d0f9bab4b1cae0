#pragma once
// CFileListSelector: the program's own file dialog with a second list, the chosen files
// in their order (CSelectedFilesCtrl), which edits the caller's list of paths in place.
// Add (or a double click in the folder's list) takes the files selected there, before the
// selected row of the chosen list, up to an optional limit; a file already chosen is not
// taken twice. Remove drops the selected rows. With no limit a check box is offered that
// makes the list irrelevant: while it is ticked both lists and both buttons are disabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "storage/gui/selector/FileSelector.h"

class CSelectedFilesCtrl;
class CVXButtonField;
class CVXCheckField;

class CFileListSelector : public CFileSelector {
public:
    static constexpr unsigned int kTemplate = 1091;
    static constexpr int kAddButtonId = 1444;
    static constexpr int kAllFilesBoxId = 1445;
    static constexpr int kRemoveButtonId = 1451;
    static constexpr unsigned int kLimitWarning = 2722;

    // paths: the caller's list, edited in place. allFiles: the caller's flag bound to the
    // box (none: no box). limit: the most paths the list takes; negative for no limit.
    CFileListSelector(SFileSelectType& type, std::vector<CStr>& paths, std::uint8_t* allFiles,
                      const CStr& initialPath, CFileSelectorInfo* info, int limit);
    ~CFileListSelector() override;

    // Add while the list is below the limit; Remove while it is not empty.
    void UpdateButtons();
    void Add();
    void Remove();

    CSelectedFilesCtrl* GetSelectedFiles() const { return m_selectedFiles; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;
    int OnListDoubleClick(zEvent* event) override;
    // OK takes the list as it stands, whatever the folder's list shows.
    void UpdateOkButton() override;

private:
    int OnAddClicked(zEvent* event);
    int OnRemoveClicked(zEvent* event);
    int OnBoxClicked(zEvent* event);
    bool IsBoxTicked() const;
    bool IsListed(const CStr& path) const;

    std::vector<CStr>& m_paths;
    std::uint8_t m_noFlag = 0;
    int m_limit;
    CSelectedFilesCtrl* m_selectedFiles = nullptr;
    CVXButtonField* m_addButton = nullptr;
    CVXButtonField* m_removeButton = nullptr;
    CVXCheckField* m_allFilesBox = nullptr;
};

// The multi-file selection window over the caller's list (edited in place), starting in the
// start directory (folder and name pattern), with at most maximumCount paths (negative:
// no limit, and the box is offered).
std::unique_ptr<CFileListSelector> MakeFileListSelector(SFileSelectType& type, std::vector<CStr>& paths,
                                                        const CStr& startDirectory, CFileSelectorInfo* info,
                                                        int maximumCount);
