#pragma once
// CSelectedFilesCtrl: the list of chosen files of CFileListSelector, one row per path of
// the caller's list, which it edits in place. New paths go before the selected row; rows
// are moved one place at a time (Ctrl+Up, Ctrl+Down).

#include <functional>
#include <vector>

#include "core/text/Str.h"
#include "ui/fields/lists/VXFancyListCtrl.h"

class CSelectedFilesCtrl : public CVXFancyListCtrl {
public:
    static constexpr int kControlId = 1450;

    CSelectedFilesCtrl(CVXBaseView* owner, std::vector<CStr>& paths);
    ~CSelectedFilesCtrl() override;

    // Called after a move by the user.
    void SetOnMoved(std::function<void()> moved) { m_onMoved = std::move(moved); }

    // One row per path, the first selected.
    void Fill();
    // Inserts the paths before the first selected row (at the start when none is) and
    // selects exactly them.
    void InsertPaths(const std::vector<CStr>& paths);
    // Removes the paths of the rows and fills the list again.
    void RemoveRows(std::vector<int> rows);
    // Swaps the two paths and their rows; the row at `to` becomes the selected one.
    void MoveRow(int from, int to);

    std::vector<int> SelectedRows() const;
    const std::vector<CStr>& GetPaths() const { return m_paths; }

protected:
    void OnMoveEntry(WPARAM keyCode, LPARAM index) override;

private:
    void SelectOnly(int first, int count);

    std::vector<CStr>& m_paths;
    std::function<void()> m_onMoved;
};
