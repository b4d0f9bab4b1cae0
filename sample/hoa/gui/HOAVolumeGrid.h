#pragma once
// CHOAVolumeGrid: the one-column grid of the volume editor over its volume list, which it
// edits in place: every row a volume, rising strictly from row to row (an edited volume must
// lie between its neighbours), at most 1000 rows, never fewer than one (an emptied list
// becomes the single default volume 0.0001).

#include <vector>

#include "ui/fields/grid/VXGridSubEditor.h"

class CHOAVolumeGrid : public CVXGridSubEditor {
public:
    CHOAVolumeGrid(CVXBaseView* owner, std::vector<double>& volumes);
    ~CHOAVolumeGrid() override;

    // Rebuilds the rows from the list (the default volume in an empty list).
    void Fill();

    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    bool InsertRow(int row) override;
    bool DeleteRow(int row) override;
    void ClearAll() override;
    bool AppendRow() override;

    std::vector<double>& GetVolumes() const { return m_volumes; }

private:
    void InitGrid() override;
    void Reload() override { Fill(); }
    void PutRow(int row);

    std::vector<double>& m_volumes;
};
